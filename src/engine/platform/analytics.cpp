/*
 * Logs analytics events as one-line JSON objects, and draws the service's random identifier when
 * it is created.
 */
#include "engine/platform/analytics.h"

#include <random>

#include "engine/base/log.h"
#include "engine/base/notation.h"

namespace Engine {

AnalyticsService::AnalyticsService() {
    // Not the world's random source, whose draws decide the game.
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so the identifier is 32 characters long.
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void AnalyticsService::Send(std::string_view name, const std::vector<std::pair<std::string, Value>>& values) const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : values) entries.push_back(fmt::format("\"{}\":{}", key, WriteJson(value)));
    // Doubled braces print as single ones, so an event without values ends in {}.
    Log::Info("Analytics {} {{{}}}", name, fmt::join(entries, ","));
}

}  // namespace Engine
