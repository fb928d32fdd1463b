#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace Engine {

enum class OperatingSystemFamily { Other, MacOS, Windows, Linux };
enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// Of the form d.dddd.dd.dd.
std::string_view ApplicationVersion();

/// What the machine calls itself.
std::string MachineName();

struct CalendarDay {
    int year;
    int dayOfYear;  ///< From 1.
};

/// In the machine's time zone. For stamps only: nothing that happens in the game may depend on it.
CalendarDay Today();

/// What the game runs on and how it was launched. These are plain values, so a test can be any machine.
class SystemInfo : public Service {
public:
    OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Linux;
    std::string operatingSystem;
    std::string processorType;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    DeviceType deviceType = DeviceType::Desktop;
    std::string deviceModel = "PC";

    // The application fills in the rest.
    std::string graphicsVendor;
    std::string graphicsName;
    int graphicsMegabytes = 0;
    std::string versionHost;  ///< Where to ask for the latest version; empty for nowhere.

    SystemInfo();
};

inline SystemInfo& System() {
    return World::Current().Get<SystemInfo>();
}

}  // namespace Engine
