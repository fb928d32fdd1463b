/*
 * Keeps one object alive across scene loads and looks after what surrounds a level: the pause
 * menu, the load screen, gravity and the fading of sound. OnCreate works out the game state from
 * the active scene's name, and OnStart makes the object permanent and sees to the first scene.
 * Later scenes arrive through the listener set in OnEnable. For a load screen, SetNextLevel has to
 * come before SetLoadScreen(true), which takes its colours from the scene named there.
 */
#include "game/core/loader.h"

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scenes.h"
#include "game/core/level_set.h"
#include "game/core/path_parameters.h"
#include "game/core/sound_buses.h"
#include "game/items/elevator.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {

void Loader::Describe(Description<Loader>& self) {
    self.Field("pathParams", &Loader::pathParams);
    self.Field("levelSet", &Loader::levelSet);
    self.Field("loadScreenColor", &Loader::loadScreenColor);
    self.Field("loadScreenTextColor", &Loader::loadScreenTextColor);
    self.Field("tellMeAboutYourself", &Loader::tellMeAboutYourself);
    self.Field("volumeFadetime", &Loader::volumeFadetime);
    self.Operation("LoadMap", &Loader::LoadMap);
    self.Operation("SaveAndLoadNewLevel", &Loader::SaveAndLoadNewLevel);
    self.Operation("GoToMenu", &Loader::GoToMenu);
    self.Operation("GoToCredits", &Loader::GoToCredits);
    self.Operation("SaveAndQuit", &Loader::SaveAndQuit);
    self.Operation("EraseData", &Loader::EraseData);
}

void Loader::OnCreate() {
    // This override hides the base's version, so the singleton's own set-up has to be called by
    // hand.
    Singleton::OnCreate();
    GetGameState();
}

void Loader::OnEnable() {
    Listen(Scenes().onLoaded, [this](Ref<Scene> scene, LoadMode) { SceneLoaded(scene); });
    TellMeAboutIt(fmt::format("Tarnwick  {} running in Standalone Build", ApplicationVersion()));
}

void Loader::OnStart() {
    Object().KeepAcrossLoads();
    Run(Begin());
}

Sequence Loader::Begin() {
    co_await FrameEnd();
    co_await FrameEnd();
    const std::string scene = Scenes().Active()->Name();
    // PlayerManager is used untested, so it has to exist by the end of the two frames above.
    PlayerManager::Instance()->AllowItems(scene != "Lab");
    if (scene != "Start") LoadPauseMenuWithJournal();
}

void Loader::SceneLoaded(Ref<Scene> scene) {
    if (scene->Name() != "Start" && scene->Name() != "EmptyScene") LoadPauseMenuWithJournal();
}

void Loader::LoadPauseMenuWithJournal() {
    // Begin and SceneLoaded both lead here, and these tests keep a second journal from being
    // loaded when the pause screen or its scene is already there.
    if (IsEnabled() && !PauseScreen::Instance() && !Scenes().Named("Journal")) Run(LoadPauseMenuWithJournalAsync());
}

Sequence Loader::LoadPauseMenuWithJournalAsync() {
    co_await Scenes().Load("Journal", LoadMode::Additive);
    // The pause screen comes with the loaded scene, so it can be closed only after the wait, and
    // is skipped if it still isn't there.
    if (const auto pauseScreen = PauseScreen::Instance()) pauseScreen->ClosePauseScreen();
}

namespace {

using WorldClues = std::span<const std::pair<std::string_view, World>>;

/// The world of the first clue that the name holds, in any case.
std::optional<World> FirstClue(std::string_view sceneName, WorldClues clues) {
    const std::string name = Lowercase(sceneName);
    // Order decides when a name holds several clues: the earlier entry wins. The clues must be in
    // lower case, because the name has been lowered and they are not.
    for (const auto& [clue, world] : clues) {
        if (HasText(name, clue)) return world;
    }
    return std::nullopt;
}

}  // namespace

World Loader::StringToWorldType(std::string_view sceneString) {
    constexpr std::pair<std::string_view, World> kClues[] = {
        {"lab", World::Lab},       {"start", World::Lab}, {"map", World::Lab},     {"digsite", World::DigSite},
        {"mush", World::Mushroom}, {"lava", World::Lava}, {"final", World::Abyss},
    };
    // "Mushroom_2" holds "mush" and gives Mushroom, while "Credits" holds no clue and falls back
    // to the dig site.
    return FirstClue(sceneString, kClues).value_or(World::DigSite);
}

std::optional<World> Loader::WorldOfLevel(std::string_view levelName) {
    constexpr std::pair<std::string_view, World> kClues[] = {
        {"lab", World::Lab},   {"dig", World::DigSite}, {"mush", World::Mushroom},
        {"lava", World::Lava}, {"final", World::Abyss},
    };
    // Unlike StringToWorldType this admits that it doesn't know: "Start" and "Map" hold none of
    // these clues and give nothing.
    return FirstClue(levelName, kClues);
}

Loader::GameState Loader::GetGameState() {
    const std::string scene = Lowercase(Scenes().Active()->Name());
    // Stores the world as well as returning the state, so `currentWorldType` is as fresh as the
    // last call. GetWorldType reads the active scene anew and stores nothing.
    currentWorldType = StringToWorldType(scene);
    if (scene == "start" || scene == "credits") return gameState = GameState::StartScreen;
    // Every scene that isn't the title, the credits or the map counts as in game, the lab
    // included.
    return gameState = scene == "map" ? GameState::LevelSelect : GameState::InGame;
}

World Loader::GetWorldType() const {
    return StringToWorldType(Scenes().Active()->Name());
}

int Loader::GetCurrentSceneIndex() const {
    // A negative index from the save becomes 0, so such a scene is indistinguishable from the
    // first slot.
    return std::max(0, LiveSave().GetLevelIndex(Scenes().Active()->Name()));
}

Ref<Elevator> Loader::GetElevator() {
    // Searches just while the reference is empty, and searches again on the next call if nothing
    // was found.
    if (!elevator) elevator = FindFirst<Elevator>();
    return elevator;
}

Vec3 Loader::GetElevatorPosition() {
    // For scenes with an elevator only: the result of the search isn't tested.
    return GetElevator()->Position();
}

void Loader::SetGravity(bool on) {
    // Remembers gravity only while there is some. Switching off twice would otherwise store zero,
    // and switching on again would bring nothing back.
    if (Physics().Gravity() != Vec3(0)) cacheGravity = Physics().Gravity();
    Physics().SetGravity(on ? cacheGravity : Vec3(0));
}

void Loader::FadeVolume(bool enabled) {
    // Ends a fade still under way, or two ramps would write the same bus volumes in turn.
    volumeFade.Stop();
    volumeFade = Run(RampVolume(enabled));
}

Sequence Loader::RampVolume(bool enabled) {
    co_await FrameEnd();
    const float normal = LiveSave().sfxVolume;
    const auto apply = [=](float fraction) {
        // At a saved volume of 0.8 and a fraction of 0.25, fading in gives 0.2 and fading out 0.6.
        // Both buses follow the effects volume.
        for (const std::string_view bus : {kSfxBus, kUiBus})
            Sound().SetBusVolume(bus, normal * (enabled ? fraction : 1 - fraction));
    };
    co_await Tween(volumeFadetime, apply, Timing::Real);
}

void Loader::SetLoadScreen(bool value) {
    if (value) {
        PlayerManager::Instance()->SetSustainedRumble(0);
        // Black is the level set's answer for the map, whose load screen keeps the colours of the level before.
        const std::string& scene = LiveSave().sceneToLoadNext;
        // The colours are settled before the interface is told to show or tint anything.
        if (const Color color = levelSet->GetLoaderColorForLevel(scene); color != kBlack) loadScreenColor = color;
        if (const Color color = levelSet->GetLoaderTextColorForLevel(scene); color != kBlack)
            loadScreenTextColor = color;
    }
    if (const auto interface = GameUIManager::Instance()) {
        if (!value) {
            interface->HideLoadScreen();
        } else {
            interface->ShowLoadScreen();
            // It may have come up a moment ago for another reason, as the first digger joined, in other colours.
            interface->TintLoadScreen();
        }
    }
    // Set even when there is no interface, so the flag follows the request and not what is on
    // screen.
    loading = value;
}

void Loader::SetNextLevel(std::string levelName) {
    LiveSave().sceneToLoadNext = std::move(levelName);
}

void Loader::TellMeAboutIt(std::string_view message, const Referent* context) const {
    if (tellMeAboutYourself) Log::Write(Log::Level::Info, fmt::format("Loader: {}", message), context);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Loader>;
