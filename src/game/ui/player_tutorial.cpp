/*
 * Watches what lies around a player and shows a tip once its countdown has run out. KeepWatch
 * calls Scan at intervals, Scan picks the countdowns that apply, and CountDown marks a tip as
 * known and passes it to ShowTip. What is known lives in the save, so it is shared between
 * players, while the countdowns belong to each component. OnAnimAction marks a move as known when
 * it is performed, which stops its tip from coming.
 */
#include "game/ui/player_tutorial.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/button_sprite_set.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

namespace {

// The most colliders that one scan looks at. If 14 are in reach, the last 4 in the list are
// ignored.
constexpr size_t kMostScanned = 10;

}  // namespace

void PlayerTutorial::Describe(Description<PlayerTutorial>& self) {
    self.Field("myPlayer", &PlayerTutorial::myPlayer);
    self.Field("checkRadius", &PlayerTutorial::checkRadius);
    self.Field("refreshDelay", &PlayerTutorial::refreshDelay);
    self.Field("checkMask", &PlayerTutorial::checkMask);
    self.Field("countdownDragTip", &PlayerTutorial::countdownDragTip);
    self.Field("countdownDigTip", &PlayerTutorial::countdownDigTip);
    self.Field("countdownDodgeTip", &PlayerTutorial::countdownDodgeTip);
    self.Field("digButton", &PlayerTutorial::digButton);
    self.Field("digMessage", &PlayerTutorial::digMessage);
    self.Field("digMessageDuration", &PlayerTutorial::digMessageDuration);
    self.Field("dragButton", &PlayerTutorial::dragButton);
    self.Field("dragMessage", &PlayerTutorial::dragMessage);
    self.Field("dragMessageDuration", &PlayerTutorial::dragMessageDuration);
    self.Field("dodgeButton", &PlayerTutorial::dodgeButton);
    self.Field("dodgeMessage", &PlayerTutorial::dodgeMessage);
    self.Field("dodgeMessageDuration", &PlayerTutorial::dodgeMessageDuration);
    self.Operation("ShowTip", &PlayerTutorial::ShowTip);
}

void PlayerTutorial::OnEnable() {
    if (!myPlayer) myPlayer = Get<PlayerBehaviour>();
    // Without a manager there is neither listening nor scanning until the component is enabled
    // again.
    if (!PlayerManager::Instance()) return;
    Listen(myPlayer->OnAnimAction, &PlayerTutorial::OnAnimAction);
    Run(KeepWatch());
}

void PlayerTutorial::OnAnimAction(const std::string& action) {
    // Soft earth breaks at the first blow.
    if (action == "Dig" || action == "DigBreak") LiveSave().tipDig = true;
    if (action == "HoldStart") LiveSave().tipDrag = true;
    if (action == "Dodge") LiveSave().tipDodge = true;
}

bool PlayerTutorial::ShowTips() {
    const GlobalSave& save = LiveSave();
    // The journal and schematic flags count too, though no tip here sets them, so KeepWatch can go
    // on after digging, dragging and dodging are all known.
    return !(save.tipDodge && save.tipDig && save.tipDrag && save.tipJournal && save.tipSchematic);
}

// Scans once before it asks whether anything is left, so even a finished save gets one scan each
// time this is enabled.
Sequence PlayerTutorial::KeepWatch() {
    do {
        Scan();
        co_await Seconds(refreshDelay);
    } while (ShowTips());
}

void PlayerTutorial::Scan() {
    GlobalSave& save = LiveSave();
    // Dodging waits until digging and dragging are both known, and needs nothing nearby. By
    // default it loses 0.5 of its 3 seconds a scan, so the tip comes on the sixth.
    if (save.tipDig && save.tipDrag) return CountDown(countdownDodgeTip, save.tipDodge, "dodge");

    std::vector<Ref<Collider>> nearby = Physics().OverlapSphere(Position(), checkRadius, checkMask);
    nearby.resize(std::min(nearby.size(), kMostScanned));
    for (const Ref<Collider>& collider : nearby) {
        // Counted for each collider, so a crowd shortens the wait: three in reach take off 1.5
        // seconds a scan, and the drag tip comes on the second scan instead of the sixth. The
        // piece is looked for on the root, but a tile on the collider's own object.
        if (collider->Object().Root()->Get<FossilPiece>()) CountDown(countdownDragTip, save.tipDrag, "drag");
        const Ref<TileBasic> tile = collider->Get<TileBasic>();
        if (tile && tile->myTileSet && tile->myTileSet->breakable) CountDown(countdownDigTip, save.tipDig, "dig");
    }
}

// Both references write through, countdown to this component and known to the save. Once known is
// true the tip can't come again, even if several colliders in the same scan ask for it.
void PlayerTutorial::CountDown(float& countdown, bool& known, const std::string& tipType) {
    if (known) return;
    countdown -= refreshDelay;
    known = countdown <= 0;
    if (known) ShowTip(tipType);
}

void PlayerTutorial::ShowTip(const std::string& tipType) {
    const auto show = [this](Asset<Texture> picture, PlayerButtonName button, const std::string& message,
                             float duration) {
        // A tip without a picture needs the player to have a sprite set.
        if (!picture) picture = myPlayer->buttonSpriteSet->GetSpriteByButtonName(button);
        if (const auto ui = GameUIManager::Instance()) ui->SetMessage(picture, message, myPlayer, duration);
    };
    // Any other name matches none of these and shows nothing.
    if (tipType == "dig") show(digButton, PlayerButtonName::Action, digMessage, digMessageDuration);
    if (tipType == "drag") show(dragButton, PlayerButtonName::Grab, dragMessage, dragMessageDuration);
    if (tipType == "dodge") show(dodgeButton, PlayerButtonName::Dodge, dodgeMessage, dodgeMessageDuration);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerTutorial>;
