#include "engine/base/files.h"

#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A saved file that is replaced by one twice the size of a write block, so that a failure can land half way.
class Replacing : public testing::Test {
protected:
    Replacing() { EXPECT_FALSE(ReplaceFile(path, before)); }
    ~Replacing() override {
        SetReplaceFault({});
        fs::remove_all(folder);
    }

    /// Runs the replacement in a child process, which is killed or exits with what `inChild` gives.
    static int InChild(const std::function<int()>& inChild) {
        const pid_t child = fork();
        if (child == 0) _exit(inChild());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    /// Whatever else lies beside the file.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
            if (entry.path() != path) names.push_back(entry.path().filename());
        }
        return names;
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("tarnwick-replacing-{}", getpid());
    const fs::path path = folder / "Levels" / "globalSave";
    const std::string before = std::string(kWriteBlock / 2, 'o');
    const std::string after = std::string(kWriteBlock * 2, 'n');
};

/// Each system call of a replacement, with the file that a failure or a kill just before it leaves.
struct Moment {
    ReplaceStep step;
    int calls;  ///< Counted from 1; the second write is half way through the file.
    bool replaced;
};
constexpr Moment kMoments[] = {
    {ReplaceStep::Open, 1, false},      {ReplaceStep::Write, 1, false}, {ReplaceStep::Write, 2, false},
    {ReplaceStep::Sync, 1, false},      {ReplaceStep::Close, 1, false}, {ReplaceStep::Rename, 1, false},
    {ReplaceStep::SyncFolder, 1, true},
};

std::function<std::error_code(ReplaceStep)> At(Moment moment, const std::function<std::error_code()>& happen) {
    return [=, calls = 0](ReplaceStep step) mutable {
        return step == moment.step && ++calls == moment.calls ? happen() : std::error_code();
    };
}

TEST_F(Replacing, AFailedStepIsReportedAndLeavesTheOldFileWhole) {
    for (const Moment moment : kMoments) {
        SCOPED_TRACE(fmt::format("step {}, call {}", int(moment.step), moment.calls));
        ASSERT_FALSE(ReplaceFile(path, before));
        SetReplaceFault(At(moment, [] { return std::make_error_code(std::errc::no_space_on_device); }));

        EXPECT_EQ(ReplaceFile(path, after), std::errc::no_space_on_device);
        EXPECT_EQ(ReadFile(path), moment.replaced ? after : before);
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        SetReplaceFault({});
    }
}

TEST_F(Replacing, AProcessKilledAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    for (const Moment moment : kMoments) {
        SCOPED_TRACE(fmt::format("step {}, call {}", int(moment.step), moment.calls));
        ASSERT_FALSE(ReplaceFile(path, before));
        const int ending = InChild([&] {
            SetReplaceFault(At(moment, [] { return raise(SIGKILL), std::error_code(); }));
            return ReplaceFile(path, after) ? 1 : 2;
        });

        EXPECT_EQ(ending, -SIGKILL);
        EXPECT_EQ(ReadFile(path), moment.replaced ? after : before);
        // The next replacement goes through all the same.
        EXPECT_FALSE(ReplaceFile(path, after));
        EXPECT_EQ(ReadFile(path), after);
    }
}

TEST_F(Replacing, ADiskThatFillsUpHalfWayLeavesTheOldFileWhole) {
    const int ending = InChild([&] {
        // The system's own limit on the size of a file: the write stops short, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kWriteBlock, kWriteBlock};
        setrlimit(RLIMIT_FSIZE, &limit);
        return ReplaceFile(path, after) == std::errc::file_too_large ? 0 : 1;
    });

    EXPECT_EQ(ending, 0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

TEST_F(Replacing, AFolderInTheWayIsReportedAndKept) {
    fs::create_directories(folder / "Levels" / "Lab");
    EXPECT_EQ(ReplaceFile(folder / "Levels" / "Lab", after), std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(folder / "Levels" / "Lab"));
    EXPECT_EQ(ReplaceFile(path / "below", after), std::errc::not_a_directory);
    EXPECT_EQ(ReadFile(path), before);
}

}  // namespace
}  // namespace Engine
