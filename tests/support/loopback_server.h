#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace Engine {

/// A real web server on this machine that says what the test tells it to.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { close(listener); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)); }

    /// Waits for the next request and gives its text; empty if none comes.
    std::string Answer(std::string_view answer) const {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, kPatienceMilliseconds) <= 0) return "";
        const int client = accept(listener, nullptr, nullptr);
        char question[1024] = {};
        recv(client, question, sizeof question - 1, 0);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
        return question;
    }

private:
    static constexpr int kPatienceMilliseconds = 10'000;

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

}  // namespace Engine
