/*
 * Runs an HTTP GET on a worker thread and hands the outcome over through a future. The constructor
 * packs Get into a task; Get sets up the request, Transfer drives it until it ends or a stop is
 * asked for, and Receive gathers the body. A failed transfer comes back as a text in the
 * response's error, with no body. All calls to curl go through the function pointers in Http,
 * which are looked up once.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace Engine {
namespace {

// The longest wait before the transfer loop looks round again; a stop request wakes it sooner.
constexpr int kPollMilliseconds = 100;
constexpr const char* kHttpLibrary = "libcurl.so.4";

/// The HTTP library, loaded on the first request: linked in, it and the libraries that it needs would take several
/// megabytes of every run.
struct Http {
    static const Http& Get() {
        // Made once, even if several workers arrive together. A failed load is kept too, so it
        // isn't tried again in this run.
        static const Http http;
        return http;
    }

    /// False if the library can't be found or set up.
    bool ready = false;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    CURLcode (*easySetOption)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetInfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_strerror) easyError = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeUp = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

private:
    Http() {
        // The library is left open, because the pointers found in it are used for the rest of the
        // run.
        void* library = dlopen(kHttpLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        bool complete = true;
        // Looks a function up and casts it to the type of the pointer that it fills. A single
        // missing name leaves the whole library unused.
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        find(easyInit, "curl_easy_init");
        find(easyCleanup, "curl_easy_cleanup");
        find(easySetOption, "curl_easy_setopt");
        find(easyGetInfo, "curl_easy_getinfo");
        find(easyError, "curl_easy_strerror");
        find(multiInit, "curl_multi_init");
        find(multiCleanup, "curl_multi_cleanup");
        find(multiAdd, "curl_multi_add_handle");
        find(multiRemove, "curl_multi_remove_handle");
        find(multiPerform, "curl_multi_perform");
        find(multiPoll, "curl_multi_poll");
        find(multiWakeUp, "curl_multi_wakeup");
        find(multiInfoRead, "curl_multi_info_read");
        decltype(&curl_global_init) globalInit = nullptr;
        find(globalInit, "curl_global_init");
        // The order matters: globalInit may be null unless every name was found.
        ready = complete && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};
constexpr long kStatusOk = 200;

struct Download {
    size_t limit;
    std::string body;
};

// The write callback of curl, which always passes 1 as the unnamed size, so count is in bytes.
// Returning less than count makes curl end the transfer with CURLE_WRITE_ERROR. A body of exactly
// the limit still fits.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Download& download = *static_cast<Download*>(target);
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

CURLcode Transfer(const Http& http, CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(http.multiInit(), http.multiCleanup);
    // Called on the thread that asks for the stop, to end a poll early. It is declared after the
    // loop and so destroyed before it, which keeps the callback from reaching a loop that is
    // already cleaned up.
    const std::stop_callback wake(stop, [&] { http.multiWakeUp(loop.get()); });
    http.multiAdd(loop.get(), request);
    int count = 0;
    // Here count is the number of transfers still running, so 0 ends the loop. If a stop was asked
    // for beforehand, nothing is sent.
    while (!stop.stop_requested() && http.multiPerform(loop.get(), &count) == CURLM_OK && count > 0) {
        http.multiPoll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* const outcome = http.multiInfoRead(loop.get(), &count);
    // Without a message the transfer didn't end by itself, as after a stop. The result is copied
    // now because curl's message doesn't outlive the removal below.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    http.multiRemove(loop.get(), request);
    return result;
}

WebResponse Get(const std::string& url, WebLimits limits, const std::stop_token& stop) {
    const Http& http = Http::Get();
    if (!http.ready) return {.error = fmt::format("{} can't be loaded", kHttpLibrary)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(http.easyInit(), http.easyCleanup);
    Download download{limits.bytes};
    http.easySetOption(request.get(), CURLOPT_URL, url.c_str());
    http.easySetOption(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // At least 1 ms, because curl takes 0 as no limit: 0.0004 seconds would be cut to 0.
    http.easySetOption(request.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    // Signals concern the whole process, so curl must not use them for time-outs on a worker
    // thread.
    http.easySetOption(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Or breaking off would wait for a slow name look-up.
    http.easySetOption(request.get(), CURLOPT_QUICK_EXIT, 1L);
    http.easySetOption(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    http.easySetOption(request.get(), CURLOPT_WRITEDATA, &download);

    const CURLcode result = Transfer(http, request.get(), stop);
    // Receive causes this error when the body would pass the limit.
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
    if (result != CURLE_OK) return {.error = http.easyError(result)};
    long status = 0;
    http.easyGetInfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Redirects aren't followed, as curl does so only when told to, so a 301 ends up here as an
    // error.
    if (status != kStatusOk) return {.error = fmt::format("HTTP status {}", status)};
    return {.body = std::move(download.body)};
}

}  // namespace

WebRequest::WebRequest(std::string url, WebLimits limits) {
    std::packaged_task<WebResponse(std::stop_token)> task(
        [url = std::move(url), limits](std::stop_token stop) { return Get(url, limits, stop); });
    // Has to be taken before the task is moved into the thread.
    response = task.get_future();
    // The thread passes its own stop token to the task. Destroying the request therefore asks the
    // transfer to stop, then waits for the thread to end.
    worker = std::jthread(std::move(task));
}

bool WebRequest::IsDone() const {
    // A wait of zero only looks at the state and returns at once.
    return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Looks once a frame, and ends without waiting if the answer is there. The sequence reads this
// request at each look, so the request must outlive it.
Sequence WebRequest::Finish() const {
    while (!IsDone()) co_await NextFrame();
}

}  // namespace Engine
