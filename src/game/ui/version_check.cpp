#include "game/ui/version_check.h"

#include <charconv>

#include "engine/platform/system_info.h"
#include "engine/platform/web_request.h"
#include "engine/widgets/text_label.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kVersionFile = "TarnwickLatestVersion.txt";
constexpr std::string_view kVersionForm = "d.dddd.dd.dd";
constexpr size_t kLongestReply = 64;  ///< Bytes.

std::string Printable(std::string text) {
    std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
    return text;
}

}  // namespace

void VersionCheck::Describe(Description<VersionCheck>& self) {
    self.Field("messageComponents", &VersionCheck::messageComponents);
}

int VersionCheck::VersionAsInt(std::string_view version) {
    if (version.size() < kVersionForm.size()) return -1;
    std::string digits;
    for (size_t i = 0; i < kVersionForm.size(); ++i) {
        if (kVersionForm[i] == 'd') digits += version[i];
    }
    int number = 0;
    const char* const end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, number).ptr == end ? number : -1;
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
