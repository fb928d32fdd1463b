/*
 * Compares the running version with a text file on the version host and shows the notice if the
 * host's is higher. OnStart runs Check as a sequence, so the game goes on while the request is
 * out. A failed request hides the notice.
 */
#include "game/ui/version_check.h"

#include "engine/platform/system_info.h"
#include "engine/platform/web_request.h"
#include "engine/widgets/text_label.h"
#include "game/core/level_data.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kVersionFile = "TarnwickLatestVersion.txt";
constexpr size_t kLongestReply = 64;  ///< Bytes.

// Drops line breaks, control bytes and bytes beyond ASCII, so that a reply stays on one log line.
std::string Printable(std::string text) {
    std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
    return text;
}

}  // namespace

void VersionCheck::Describe(Description<VersionCheck>& self) {
    self.Field("messageComponents", &VersionCheck::messageComponents);
}

int VersionCheck::VersionAsInt(std::string_view version) {
    return Tarnwick::VersionAsInt(version);
}

void VersionCheck::OnStart() {
    if (!System().versionHost.empty()) checking = Run(Check());
}

Sequence VersionCheck::Check() {
    const std::string& host = System().versionHost;
    const WebRequest request(fmt::format("{}{}{}", host, host.ends_with('/') ? "" : "/", kVersionFile),
                             {.bytes = kLongestReply});
    co_await request.Finish();

    const WebResponse& reply = request.Response();
    if (!reply.error.empty()) co_return ShowNotice(false);
    Log::Info("Web reports latest version to be {} and we're running version {}", Printable(reply.body),
              ApplicationVersion());
    // As numbers, 1.0002.03.04 is 100020304 and 1.0002.03.10 is 100020310, which is newer. A reply
    // that is no version gives -1, so no notice appears.
    if (VersionAsInt(ApplicationVersion()) < VersionAsInt(reply.body)) ShowNotice(true);
}

void VersionCheck::ShowNotice(bool shown) {
    for (const Ref<SceneObject>& piece : messageComponents) piece->SetActive(shown);
}

void DisplayVersionNum::OnStart() {
    Get<TextLabel>()->text = ApplicationVersion();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::VersionCheck>;
template class Registered<Tarnwick::DisplayVersionNum>;
