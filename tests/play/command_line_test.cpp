/*
 * Runs the built program through the shell, once for each row of a table, and checks its exit
 * status and all that it prints, inside a scratch folder that the fixture removes.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/files.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

/// The real program, started from a folder that is not its own, with saves of its own.
class CommandLine : public testing::Test {
protected:
    struct Result {
        int status;
        std::string output;
    };

    CommandLine() { fs::create_directories(folder); }
    ~CommandLine() override { fs::remove_all(folder); }

    Result Run(const std::string& command) const {
        // The data folder is set right before the command, so a row may put a variable of its own
        // in front of the program too.
        const int status =
            std::system(fmt::format("cd '{}' && XDG_DATA_HOME=$PWD {} >output 2>&1", folder.string(), command).c_str());
        // std::system gives a wait status: exit code 1 comes back as 256 and has to be unpacked.
        return {WEXITSTATUS(status), Engine::ReadFile(folder / "output").value_or("")};
    }

    // The process id keeps tests running at once out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("tarnwick-command-line-{}", getpid());
    const fs::path program = Engine::ProgramFolder() / "tarnwick";
    const std::string quoted = "'" + program.string() + "'";
};

TEST_F(CommandLine, AnswersOrRefusesInPlainWords) {
    // The copy leaves behind whatever lies beside the real program.
    fs::copy(program, folder / "lonely");
    const struct {
        std::string command;
        int status;
        // A pattern has to match the whole output, so a second line fails those that end after
        // one.
        const char* output;
    } cases[] = {
        {quoted + " --version", 0, "[0-9]\\.[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}\n"},
        {quoted + " --help", 0, "Usage: tarnwick.*--version.*"},
        {quoted + " --deeper", 1, "There is no option '--deeper'[^\n]*\n"},
        {quoted + " --version-host", 1, "[^\n]*needs a URL[^\n]*\n"},
        {"./lonely", 1, "Tarnwick can't find its game data[^\n]*\n"},
        {"SDL_VIDEODRIVER=dummy " + quoted, 1, "[^\n]*OpenGL[^\n]*\n"},
    };
    for (const auto& [command, status, output] : cases) {
        const Result result = Run(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_THAT(result.output, MatchesRegex(output)) << command;
    }
}

}  // namespace
}  // namespace Tarnwick
