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

    /// Whether the write, in a child process, reports the disk full when a write stops short half way. The system's own
    /// limit on the size of a file does that.
    static bool FailsForAFullDisk(const std::function<std::error_code()>& write) {
        return InChild([&] {
                   std::signal(SIGXFSZ, SIG_IGN);
                   const rlimit limit{kWriteBlock, kWriteBlock};
                   setrlimit(RLIMIT_FSIZE, &limit);
                   return write() == std::errc::file_too_large ? 0 : 1;
               }) == 0;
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
    EXPECT_TRUE(FailsForAFullDisk([&] { return ReplaceFile(path, after); }));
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

/// A level's files, saved as a set over an earlier save.
class ReplacingASet : public Replacing {
protected:
    ReplacingASet() {
        for (const auto& [name, bytes] : kBefore) EXPECT_FALSE(ReplaceFile(folder / name, bytes));
    }

    /// The set's files as they are: all old or all new, or each name with what it holds.
    std::string State() const {
        std::string state;
        bool old = true, fresh = true;
        for (int file = 0; file < 3; ++file) {
            const std::string bytes = ReadFile(folder / kNames[file]).value_or("none");
            old &= bytes == kBefore[file].second;
            fresh &= bytes == kAfter[file].bytes;
            state += fmt::format("{}: {}; ", kNames[file], bytes.substr(0, 8));
        }
        return old ? "old" : fresh ? "new" : state;
    }

    /// What lies in the folder but the set's files.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && std::ranges::find(kNames, entry.path().filename()) == std::end(kNames))
                names.push_back(fs::relative(entry.path(), folder));
        }
        return names;
    }

    static constexpr const char* kNames[] = {"globalSave", "elevatorObjects.json", "01DigSiteGrid.png"};
    const std::pair<std::string, std::string> kBefore[3] = {
        {kNames[0], "old record"}, {kNames[1], "old cargo"}, {kNames[2], std::string(kWriteBlock / 2, 'o')}};
    const std::string bigGrid = std::string(kWriteBlock * 2, 'n');
    const FileInSet kAfter[3] = {{kNames[0], "new record"}, {kNames[1], "new cargo"}, {kNames[2], bigGrid}};
};

/// Each system call of a set's replacement that a failure or a kill could come before, and what it leaves.
constexpr Moment kSetMoments[] = {
    {ReplaceStep::Open, 1, false},        // the first new file
    {ReplaceStep::Write, 4, false},       // half way through the last
    {ReplaceStep::Close, 3, false},       //
    {ReplaceStep::SyncFolder, 1, false},  // the new files are all there
    {ReplaceStep::Open, 4, false},        // the record of the set
    {ReplaceStep::Sync, 4, false},        //
    {ReplaceStep::Rename, 1, false},      // the record is put in place: from here on the set is new
    {ReplaceStep::SyncFolder, 2, true},   //
    {ReplaceStep::Rename, 2, true},       // the first new file is moved into place
    {ReplaceStep::Rename, 4, true},       // the last
    {ReplaceStep::SyncFolder, 3, true},   //
    {ReplaceStep::Remove, 1, true},       // the record
};

TEST_F(ReplacingASet, AFailureAtAnyStepLeavesEveryOldFileOrEveryNewOne) {
    for (const Moment moment : kSetMoments) {
        SCOPED_TRACE(fmt::format("step {}, call {}", int(moment.step), moment.calls));
        for (const FileInSet& file : kAfter)
            ASSERT_FALSE(ReplaceFile(folder / file.name, kBefore[&file - kAfter].second));
        SetReplaceFault(At(moment, [] { return std::make_error_code(std::errc::no_space_on_device); }));

        EXPECT_EQ(ReplaceFiles(folder, kAfter), std::errc::no_space_on_device);
        SetReplaceFault({});
        // A set that was committed is put in place by the time the folder is read again.
        EXPECT_FALSE(FinishReplacing(folder));
        EXPECT_EQ(State(), moment.replaced ? "new" : "old");
        EXPECT_THAT(Others(), testing::IsEmpty());
    }
}

TEST_F(ReplacingASet, AProcessKilledAtAnyStepLeavesEveryOldFileOrEveryNewOneForTheNextLaunch) {
    for (const Moment moment : kSetMoments) {
        SCOPED_TRACE(fmt::format("step {}, call {}", int(moment.step), moment.calls));
        for (const FileInSet& file : kAfter)
            ASSERT_FALSE(ReplaceFile(folder / file.name, kBefore[&file - kAfter].second));
        const int ending = InChild([&] {
            SetReplaceFault(At(moment, [] { return raise(SIGKILL), std::error_code(); }));
            return ReplaceFiles(folder, kAfter) ? 1 : 2;
        });

        EXPECT_EQ(ending, -SIGKILL);
        EXPECT_FALSE(FinishReplacing(folder));
        EXPECT_EQ(State(), moment.replaced ? "new" : "old");
        EXPECT_THAT(Others(), testing::IsEmpty());
        // And the next save goes through all the same.
        EXPECT_FALSE(ReplaceFiles(folder, kAfter));
        EXPECT_EQ(State(), "new");
    }
}

TEST_F(ReplacingASet, AFullDiskHalfWayLeavesTheOldSet) {
    EXPECT_TRUE(FailsForAFullDisk([&] { return ReplaceFiles(folder, kAfter); }));
    EXPECT_EQ(State(), "old");
    EXPECT_THAT(Others(), testing::IsEmpty());
}

TEST_F(ReplacingASet, NamesThatLeadOutOfTheFolderOrOntoAFolderAreRefused) {
    for (const char* name : {"../outside", "/tmp/outside", "Levels/../../outside", "two\nlines"}) {
        const FileInSet files[] = {{kNames[0], "new record"}, {name, "escaped"}};
        EXPECT_EQ(ReplaceFiles(folder, files), std::errc::invalid_argument) << name;
    }
    const FileInSet overAFolder[] = {{kNames[0], "new record"}, {"Levels", "a file"}};
    EXPECT_EQ(ReplaceFiles(folder, overAFolder), std::errc::is_a_directory);
    EXPECT_EQ(State(), "old");
    EXPECT_THAT(Others(), testing::IsEmpty());
}

TEST_F(ReplacingASet, WhatCutWritesLeftIsTidiedButNeverAFileThatHasNoOtherCopy) {
    // A set that was cut after its record: its new files are the only copies, one of them of a file that is new.
    const auto put = [&](const fs::path& name, std::string_view bytes) {
        ASSERT_FALSE(ReplaceFile(folder / name, bytes, Durability::Cached));
    };
    put("globalSave.set.new", "new record");
    put("Levels/Lab.json.set.new", "new lab");
    put("replacing.set", "files replaced together\nglobalSave\nLevels/Lab.json\n../escape\n");
    put("escape.set.new", "not named");
    // Single writes cut short, and files that only look alike.
    put("01DigSiteGrid.png.4711.new", "half");
    put("Levels/Lab.json.12.new", "half");
    put("Snapshot_1.new", "a player's");
    put("notes.v2.new", "a player's");

    EXPECT_FALSE(FinishReplacing(folder));
    EXPECT_EQ(ReadFile(folder / "globalSave"), "new record");
    EXPECT_EQ(ReadFile(folder / "Levels/Lab.json"), "new lab");
    EXPECT_THAT(Others(), testing::UnorderedElementsAre("Levels/Lab.json", "Snapshot_1.new", "notes.v2.new"));
}

}  // namespace
}  // namespace Engine
