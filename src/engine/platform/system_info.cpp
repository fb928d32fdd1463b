/*
 * Gathers facts about the machine from /proc/cpuinfo, uname and sysconf, and the date from the
 * system clock. SystemInfo reads its facts once, when it is made, while MachineName and Today ask
 * anew at each call.
 */
#include "engine/platform/system_info.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr long kMegabyte = 1 << 20;

// Gives what follows the first ": " on the first line that starts with the label, so the first
// processor listed answers for all. Empty if no line fits.
std::string ProcessorFact(std::string_view label) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with(label) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

}  // namespace

std::string_view ApplicationVersion() {
    return TARNWICK_VERSION;
}

std::string MachineName() {
    utsname system{};
    uname(&system);
    return system.nodename;
}

CalendarDay Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and days from 0: 125 and 0 become year 2025, day 1.
    return {local.tm_year + 1900, local.tm_yday + 1};
}

SystemInfo::SystemInfo()
    : processorType(ProcessorFact("model name")),
      processorMegahertz(std::atoi(ProcessorFact("cpu MHz").c_str())),
      memoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte)) {
    utsname system{};
    uname(&system);
    operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}  // namespace Engine
