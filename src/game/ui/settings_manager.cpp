/*
 * Carries settings from the global record to the graphics, the sound buses and the camera, and
 * limits new values before storing them. ApplySavedSettings runs the saved values through the same
 * setters that the widgets use, so it needs a player manager. Resolutions are checked against
 * approvedResolutions, which GetResolutions fills and to which the indexes refer. A change of
 * quality is announced through OnQualityLevelChanged once the frame ends.
 */
#include "game/ui/settings_manager.h"

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/platform/system_info.h"
#include "engine/render/graphics.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/core/sound_buses.h"
#include "game/grid/level_grid.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

const Vec2 kTelevisionResolution{1920, 1080};
constexpr float kPictureWidth = 1280;
// The limits lie just outside the shapes that count: 4:3 is 1.333 and 16:9 is 1.778, so both pass,
// while 5:4 at 1.25 and 21:9 at 2.333 do not.
constexpr float kNarrowestShape = 1.3f;
constexpr float kWidestShape = 1.8f;
constexpr float kSavedResolutionShare = 0.666666f;
constexpr float kStrongestGrading = 3;
constexpr float kStrongestVibration = 2;
constexpr float kLoudestVolume = 2;

bool IsTelevision() {
    return HasText(Lowercase(System().deviceModel), "tv");
}

float Saved(float GlobalSave::*setting, float neutral) {
    return PlayerManager::Instance() ? LiveSave().*setting : neutral;
}

void SetGrading(float GlobalSave::*setting, float value) {
    if (!PlayerManager::Instance()) return;
    LiveSave().*setting = Clamp(value, -kStrongestGrading, kStrongestGrading);
    if (const auto camera = PlayerCamera::Instance()) camera->ConfigurePostProcess();
}

// Without a record the bus is left alone too. The assignment yields the clamped value, so bus and
// record get the same number.
void SetVolume(std::string_view bus, float GlobalSave::*setting, float volume) {
    if (PlayerManager::Instance()) Sound().SetBusVolume(bus, LiveSave().*setting = Clamp(volume, 0.0f, kLoudestVolume));
}

}  // namespace

void SettingsManager::Describe(Description<SettingsManager>& self) {
    self.Operation("ResetGraphicsSave", &SettingsManager::ResetGraphicsSave);
    self.Operation("ResetSettingsSave", &SettingsManager::ResetSettingsSave);
    self.Operation("ResetAllSaveSettings", &SettingsManager::ResetAllSaveSettings);
    self.Operation("SetFullscreen", &SettingsManager::SetFullscreen);
    self.Operation("ToggleFullscreen", &SettingsManager::ToggleFullscreen);
    self.Operation("SetQualityLevel", &SettingsManager::SetQualityLevel);
    self.Operation("SetBrightness", &SettingsManager::SetBrightness);
    self.Operation("SetContrast", &SettingsManager::SetContrast);
    self.Operation("SetVibration", &SettingsManager::SetVibration);
    self.Operation("SetMusicVolume", &SettingsManager::SetMusicVolume);
    self.Operation("SetSoundVolume", &SettingsManager::SetSoundVolume);
    self.Operation("SetUIVolume", &SettingsManager::SetUIVolume);
    self.Operation("GoToMenu", &SettingsManager::GoToMenu);
}

// The setters write back to the record that save refers to, so a value out of range is corrected
// there as well. Full screen has no call of its own because SetResolution applies it.
void SettingsManager::ApplySavedSettings() {
    const GlobalSave& save = LiveSave();
    SetResolution(save.resolution);
    SetQualityLevel(save.graphicsQuality);
    SetMusicVolume(save.musicVolume);
    SetSoundVolume(save.sfxVolume);
    SetUIVolume(save.sfxVolume);
    SetBrightness(save.brightness);
    SetContrast(save.contrast);
    SetVibration(save.vibrationIntensity);
}

void SettingsManager::Reset(bool graphics, bool settings) {
    LiveSave().ResetSettings(graphics, settings);
    ApplySavedSettings();
}

void SettingsManager::SetResolution(Vec2 resolution) {
    const Vec2 screen = Graphics().ScreenSize();
    // The screen's shape is kept at a width of 1280: a screen of 2560 x 1600 gives 1600 / 2560 *
    // 1280 = 800 for the height.
    const Vec2 usual =
        IsTelevision() ? kTelevisionResolution : Vec2(kPictureWidth, Round(screen.y / screen.x * kPictureWidth));
    // A size that is not on offer here, such as one saved on another screen, or none at all, gives the usual one.
    const Vec2 picture = Contains(GetResolutions(), resolution) ? resolution : usual;
    Graphics().SetResolution(picture);
    if (!PlayerManager::Instance()) return;
    LiveSave().SetResolution(picture);
    Graphics().SetFullScreen(LiveSave().fullscreen);
}

// An index outside the list is ignored. The size is passed by value, so GetResolutions may grow
// the list during the call.
void SettingsManager::SetResolution(int resIndex) {
    if (HasIndex(approvedResolutions, resIndex)) SetResolution(approvedResolutions[resIndex]);
}

const std::vector<Vec2>& SettingsManager::GetResolutions() {
    for (const Int2& mode : Graphics().Resolutions()) {
        // Whole-number division would turn 1280 / 720 into 1 and reject it; as a float it is
        // 1.778.
        const float shape = static_cast<float>(mode.x) / mode.y;
        if (shape > kNarrowestShape && shape < kWidestShape) AddUnique(approvedResolutions, Vec2(mode));
    }
    return approvedResolutions;
}

int SettingsManager::GetIndexOfCurrentResolution() const {
    const int index = IndexOf(approvedResolutions, Vec2(Graphics().Resolution()));
    return index >= 0 ? index : std::ssize(approvedResolutions) - 1;
}

// A zero size means that none has been saved. The fallback is then 1920 x 1080 on a television or
// with no modes listed, and otherwise about two thirds of the first mode.
Vec2 SettingsManager::GetSavedResolution() {
    if (PlayerManager::Instance() && LiveSave().resolution != Vec2(0)) return LiveSave().resolution;
    const std::vector<Int2> modes = Graphics().Resolutions();
    return IsTelevision() || modes.empty() ? kTelevisionResolution : Vec2(modes.front()) * kSavedResolutionShare;
}

std::string SettingsManager::GetResolutionString(Vec2 resolution) {
    return fmt::format("{}x{}", resolution.x, resolution.y);
}

std::string SettingsManager::GetCurrentResolutionAsString() {
    return GetResolutionString(Graphics().Resolution());
}

// The texts keep the order of the list, so a position here is also an index for SetResolution.
std::vector<std::string> SettingsManager::GetResolutionsAsStrings() {
    std::vector<std::string> texts;
    std::ranges::transform(GetResolutions(), std::back_inserter(texts), GetResolutionString);
    return texts;
}

void SettingsManager::SetFullscreen(float fullscreen) {
    if (PlayerManager::Instance()) Graphics().SetFullScreen(LiveSave().fullscreen = fullscreen != 0);
}

void SettingsManager::ToggleFullscreen() {
    // The qualified name skips the override in SettingsPage, which only notes a choice, so a
    // toggle takes effect at once.
    if (PlayerManager::Instance()) SettingsManager::SetFullscreen(!LiveSave().fullscreen);
}

// The fraction is dropped, so 1.9 asks for level 1. The level announced is read back from
// Graphics, not taken from the argument.
void SettingsManager::SetQualityLevel(float level) {
    Graphics().SetQuality(TruncateToInt(level));
    // Tiles cast shadows at none of the levels that can be chosen.
    if (const auto grid = LevelGrid::Instance()) grid->ShadowsOff();
    Run(AnnounceQuality(Graphics().Quality()));
}

Sequence SettingsManager::AnnounceQuality(int level) {
    co_await FrameEnd();
    OnQualityLevelChanged.Raise(level);
}

float SettingsManager::GetBrightness() const {
    return Saved(&GlobalSave::brightness, 0.5f);
}

void SettingsManager::SetBrightness(float brightness) {
    SetGrading(&GlobalSave::brightness, brightness);
}

float SettingsManager::GetContrast() const {
    return Saved(&GlobalSave::contrast, 0.5f);
}

void SettingsManager::SetContrast(float contrast) {
    SetGrading(&GlobalSave::contrast, contrast);
}

float SettingsManager::GetVibration() const {
    return Saved(&GlobalSave::vibrationIntensity, 1);
}

// The amount goes into the record only, limited to between 0 and 2.
void SettingsManager::SetVibration(float amount) {
    if (PlayerManager::Instance()) LiveSave().vibrationIntensity = Clamp(amount, 0.0f, kStrongestVibration);
}

float SettingsManager::GetMusicVolume() const {
    return Saved(&GlobalSave::musicVolume, 1);
}

void SettingsManager::SetMusicVolume(float newVolume) {
    SetVolume(kMusicBus, &GlobalSave::musicVolume, newVolume);
}

float SettingsManager::GetSoundVolume() const {
    return Saved(&GlobalSave::sfxVolume, 1);
}

void SettingsManager::SetSoundVolume(float newVolume) {
    SetVolume(kSfxBus, &GlobalSave::sfxVolume, newVolume);
}

// Writes the same field as SetSoundVolume but drives the other bus, so a caller that wants both in
// step has to call both.
void SettingsManager::SetUIVolume(float newVolume) {
    SetVolume(kUiBus, &GlobalSave::sfxVolume, newVolume);
}

void SettingsManager::GoToMenu() {
    Loader::Instance()->GoToMenu();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsManager>;
