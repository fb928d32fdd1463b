#include "engine/platform/web_request.h"

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr long kStatusOk = 200;

struct Download {
    size_t limit;
    std::string body;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Download& download = *static_cast<Download*>(target);
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

CURLcode Transfer(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), request);
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* const outcome = curl_multi_info_read(loop.get(), &count);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), request);
    return result;
}

WebResponse Get(const std::string& url, WebLimits limits, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    Download download{limits.bytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Or breaking off would wait for a slow name look-up.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &download);

    const CURLcode result = Transfer(request.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != kStatusOk) return {.error = fmt::format("HTTP status {}", status)};
    return {.body = std::move(download.body)};
}

}  // namespace

WebRequest::WebRequest(std::string url, WebLimits limits) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task<WebResponse(std::stop_token)> task(
        [url = std::move(url), limits](std::stop_token stop) { return Get(url, limits, stop); });
    response = task.get_future();
    worker = std::jthread(std::move(task));
}

bool WebRequest::IsDone() const {
    return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Sequence WebRequest::Finish() const {
    while (!IsDone()) co_await NextFrame();
}

}  // namespace Engine
