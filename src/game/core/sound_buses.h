/*
 * Gives the mixer bus paths for music, sound effects and interface sounds as shared constants.
 */
#pragma once

#include <string_view>

namespace Tarnwick {

inline constexpr std::string_view kMusicBus = "bus:/Master_Buss/Music_Buss";
inline constexpr std::string_view kSfxBus = "bus:/Master_Buss/SFX_Buss";
inline constexpr std::string_view kUiBus = "bus:/Master_Buss/UI_Buss";

}  // namespace Tarnwick
