/*
 * Draws diagnostics and a menu of shortcuts over a running level, and runs the entry that is
 * selected. Each overlay pass goes on only if cheats are enabled, the buttons are held and a level
 * is in play; it then reads the controls before it draws, so a move of the selection shows in the
 * same pass. The frame rate is measured by a sequence of its own, whether or not the menu is
 * showing.
 */
#include "game/core/cheat_overlay.h"

#include "engine/input/input.h"
#include "engine/platform/system_info.h"
#include "engine/render/graphics.h"
#include "engine/widgets/overlay.h"
#include "engine/widgets/selection.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/reset_tool.h"
#include "game/core/show_rigidbody_magnitude.h"
#include "game/fossils/schematic_door.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kLeastTimeBetweenCheats = 0.1f;
constexpr int kCheatMoney = 250;

void CheatUnlockLevels() {
    Log::Info("DevShortcut/Cheat: Player unlocked all levels");
    // Slots count from zero: with 5 levels the progress becomes 4, which unlocks 0 to 4.
    LiveSave().SetLevelProgress(Loader::Instance()->levelSet->LevelCount() - 1);
    PlayerManager::Instance()->SaveGlobalSave();
}

void CheatGetMoney() {
    Log::Info("DevShortcut/Cheat: Player gave themselves ${}", kCheatMoney);
    PlayerManager::Instance()->GotMoney(kCheatMoney);
}

void CheatCompleteSchematic() {
    Log::Info("DevShortcut/Cheat: Player unlocked all the schematics in this level");
    for (const Ref<SchematicDoor>& door : FindAll<SchematicDoor>()) door->MarkSchematicComplete();
}

void CheatItem(std::string_view item, std::string_view templateName) {
    Log::Info("DevShortcut/Cheat: Player cheated themselves a {}", item);
    const Ref<PlayerBehaviour> player = PlayerManager::FirstPlayer();
    const Ref<SceneObject> source = Resources().Template(templateName);
    if (!player || !source) return;
    // The copy appears ahead of the player and raised, turned the way the player faces.
    Instantiate(source, {player->Position() + player->Object().Forward() + kUp, player->Object().Rotation()});
}

/// Opens the page that starts the game over, for the next visitor at a show.
void CheatResetTool() {
    Log::Info("DevShortcut/Cheat: Player opened the reset tool");
    // A tool that is present but switched off is found too, so it is reused instead of a second
    // one being made.
    Ref<ResetTool> tool = FindFirst<ResetTool>(Inactive::Include);
    if (!tool) {
        const Ref<SceneObject> source = Resources().Template("ResetTool");
        if (!source) return;
        tool = Instantiate(source)->Get<ResetTool>();
    }
    tool->Object().SetActive(true);
    Selection().Select(tool->Object().FindBelow("Cancel"));
}

struct Cheat {
    const char* entry;
    void (*run)();
};

// The order here is the order on screen, and selectedButton is an index into it. The clamp and the
// drawing loop take their size from the table, so a new entry needs no other change. The lambdas
// must stay without captures to convert to plain function pointers.
constexpr Cheat kCheats[] = {
    {"unlock levels", CheatUnlockLevels},
    {"get money", CheatGetMoney},
    {"complete schematic", CheatCompleteSchematic},
    {"quality --", [] { Graphics().SetQuality(Graphics().Quality() - 1); }},
    {"quality ++", [] { Graphics().SetQuality(Graphics().Quality() + 1); }},
    {"get lamp", [] { CheatItem("Lamp", "Lamp"); }},
    {"get support", [] { CheatItem("Support", "Support_Level1"); }},
    {"get bomb", [] { CheatItem("Bomb", "Barrel"); }},
    {"get bridge", [] { CheatItem("Bridge", "Bridge"); }},
    {"reset tool", CheatResetTool},
};

bool IsAskedFor() {
    // One player has to hold both buttons; two players holding one each don't count.
    const auto holdsBoth = [](const InputPlayer& player) { return player.Held("Item L") && player.Held("Item R"); };
    return std::ranges::any_of(Input().Players(), holdsBoth) ||
           (Input().Key("Left Ctrl").Held() && Input().Key("Left Shift").Held());
}

}  // namespace

void CheatOverlay::Describe(Description<CheatOverlay>& self) {
    self.Field("cheatsEnabled", &CheatOverlay::cheatsEnabled);
    self.Field("checkFrequency", &CheatOverlay::checkFrequency);
}

Sequence CheatOverlay::CountFrames() {
    while (true) {
        const int frameStart = Time().FrameCount();
        co_await RealSeconds(checkFrequency);
        // With the default of 3 seconds, 180 frames give 60, and 179 give 59 because the cast
        // drops the fraction. checkFrequency is the divisor, so it has to be above zero.
        currentFramerate = static_cast<int>(static_cast<float>(Time().FrameCount() - frameStart) / checkFrequency);
    }
}

void CheatOverlay::OnOverlay() {
    if (!cheatsEnabled || !IsAskedFor() || !Loader::IsInPlay()) return;
    ReadControls();
    Draw();
}

void CheatOverlay::ReadControls() {
    float tilt = 0;
    for (const InputPlayer& player : Input().Players()) {
        tilt += player.Axis("Move Vertical");
        // The sticks of those after the one who pressed don't count in this pass.
        if (player.Down("Action")) {
            CheatButtonClick();
            break;
        }
    }
    // The selection moves one step per push of the stick. The exchange stores whether the sticks
    // are at rest now and returns whether they were at rest in the pass before. Tilts of 0, 0.4
    // and 0.9 in a row move it once, at 0.4; it can't move again until the sum has been back at 0.
    if (std::exchange(axisReset, tilt == 0) && tilt != 0) {
        // A positive tilt goes up the list, towards index 0. The ends don't wrap: with ten entries
        // the index stays within 0 to 9, which the unchecked lookups elsewhere rely on.
        selectedButton = Clamp<int>(selectedButton + (tilt > 0 ? -1 : 1), 0, std::ssize(kCheats) - 1);
    }
}

void CheatOverlay::CheatButtonClick() {
    // A press that comes too soon is dropped, not queued, and leaves lastCheatClick alone, so the
    // wait counts from the last press that ran.
    if (Time().RealNow() - lastCheatClick < kLeastTimeBetweenCheats) return;
    lastCheatClick = Time().RealNow();
    kCheats[selectedButton].run();
}

void CheatOverlay::Draw() const {
    Overlay().AddLine(std::to_string(currentFramerate));
    Overlay().AddLine("Graphics: " + Graphics().DeviceName());
    Overlay().AddLine("API: OpenGL");
    Overlay().AddLine("Device Name: " + MachineName());
    Overlay().AddLine("Device Model: " + System().deviceModel);
    for (const Ref<ShowRigidbodyMagnitude>& body : FindAll<ShowRigidbodyMagnitude>()) {
        Overlay().AddLine(fmt::format("{} speed: {:.1f}", body->Name(), body->magnitude));
    }
    // The selected entry is recognised by its address, so the loop has to bind by reference; a
    // copy would never match.
    for (const Cheat& cheat : kCheats) Overlay().AddLine(cheat.entry, &cheat == &kCheats[selectedButton]);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CheatOverlay>;
