#pragma once

#include <future>
#include <string>
#include <thread>

#include "engine/scene/sequence.h"

namespace Engine {

struct WebLimits {
    float seconds = 10;
    size_t bytes = 64 * 1024;
};

struct WebResponse {
    std::string body;
    std::string error;  ///< Empty if it went well.
};

/// One HTTP GET on a thread of its own. Dropping it breaks the request off at once.
///
///     WebRequest request(url);
///     co_await request.Finish();
class WebRequest {
public:
    explicit WebRequest(std::string url, WebLimits limits = {});

    bool IsDone() const;
    Sequence Finish() const;
    /// Blocks unless it is done.
    const WebResponse& Response() const { return response.get(); }

private:
    std::shared_future<WebResponse> response;
    std::jthread worker;
};

}  // namespace Engine
