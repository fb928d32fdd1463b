#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

/// Applies the settings of the global record to screen, sound and controllers, and keeps the record in step. Without a
/// player manager there is no record: setters do nothing, and getters give a neutral value.
class SettingsManager : public Singleton<SettingsManager> {
public:
    /// At the end of the frame in which the level was set.
    static inline Event<int> OnQualityLevelChanged;

    std::vector<Vec2> approvedResolutions;  ///< Those from 4:3 to 16:9.

    static void Describe(Description<SettingsManager>& self);

    void ApplySavedSettings();
    virtual void ResetGraphicsSave() { Reset(true, false); }
    virtual void ResetSettingsSave() { Reset(false, true); }
    void ResetAllSaveSettings() { Reset(true, true); }

    /// Limits the picture to one of the approved sizes. Any other gives the usual picture: 1280 wide in the screen's
    /// shape, and 1920 x 1080 on a television.
    void SetResolution(Vec2 resolution);
    void SetResolution(int resIndex);
    const std::vector<Vec2>& GetResolutions();
    /// The last index if the current resolution is not approved; -1 if none is.
    int GetIndexOfCurrentResolution() const;
    /// The one in the record, once one has been applied.
    static Vec2 GetSavedResolution();
    static std::string GetResolutionString(Vec2 resolution);
    static std::string GetCurrentResolutionAsString();
    std::vector<std::string> GetResolutionsAsStrings();

    virtual void SetFullscreen(float fullscreen);
    void ToggleFullscreen();
    /// Leaves the record alone.
    void SetQualityLevel(float level);

    float GetBrightness() const;
    void SetBrightness(float brightness);
    float GetContrast() const;
    void SetContrast(float contrast);
    float GetVibration() const;
    void SetVibration(float amount);

    float GetMusicVolume() const;
    void SetMusicVolume(float newVolume);
    /// Effects and interface have a bus each but share one saved volume.
    float GetSoundVolume() const;
    void SetSoundVolume(float newVolume);
    float GetUIVolume() const { return GetSoundVolume(); }
    void SetUIVolume(float newVolume);

    void GoToMenu();

    void OnStart() override { GetResolutions(); }

private:
    void Reset(bool graphics, bool settings);
    Sequence AnnounceQuality(int level);
};

}  // namespace Tarnwick
