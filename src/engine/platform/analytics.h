#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/world.h"

namespace Engine {

/// Takes analytics events and writes them to the log. Nothing is sent anywhere.
class AnalyticsService : public Service {
public:
    AnalyticsService();

    /// Drawn anew at each launch: it says nothing about the machine.
    const std::string& Identifier() const { return identifier; }
    /// Logs "Analytics <name> {"key":value,...}".
    void Send(std::string_view name, const std::vector<std::pair<std::string, Value>>& values) const;

private:
    std::string identifier;
};

inline AnalyticsService& AnalyticsSink() {
    return World::Current().Get<AnalyticsService>();
}

}  // namespace Engine
