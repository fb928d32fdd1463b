/*
 * Runs the whole bakery on small projects in a temporary folder and checks what it rebuilds,
 * writes, deletes and complains of. Both tests bake the same project more than once, since they
 * are about what carries over from one bake to the next. The folder is removed after each test.
 */
#include "bake/bakery.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/recipe.h"
#include "engine/base/files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Puts the text of the file it names into its own output, which makes a .quote depend on another
// source.
const Recipe kQuoting(".quote", {}, [](Job& job) {
    const Value document = job.Document();
    job.Emit("quotes/" + job.Name(), job.Include(document["of"].AsString(), document["of"]).bytes);
});

class Baking : public testing::Test {
protected:
    ~Baking() override { fs::remove_all(root); }

    void Write(const std::string& name, std::string_view text) const {
        ASSERT_FALSE(ReplaceFile(root / "content" / name, text, Durability::Cached));
    }
    Outcome BakeProject() const { return BakeAll({root, root / "data", root / "cache"}); }

    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / fmt::format("tarnwick-baking-{}", getpid());
};

TEST_F(Baking, RedoesOnlyWhatChangedOrIncludesAChangeAndDropsWhatIsGone) {
    Write("Motto.txt", "dig");
    Write("Sign.quote", "of: Motto.txt");
    Write("Crate.template", "scale: 2");
    EXPECT_EQ(BakeProject().baked, 3);
    EXPECT_EQ(BakeProject().baked, 0);

    Write("Motto.txt", "brush");
    fs::remove(root / "content/Crate.template");
    // The two are Motto and Sign, which is unchanged itself but includes Motto.
    EXPECT_EQ(BakeProject().baked, 2);
    EXPECT_EQ(ReadFile(root / "data/quotes/Sign"), "brush");
    EXPECT_FALSE(fs::exists(root / "data/templates/Crate.json"));
}

TEST_F(Baking, TellsEveryMistakeEveryTime) {
    Write("Crate.template", "scale: 2\nmass 3");
    Write("Sign.quote", "\nof: Gone.txt");
    // A file that failed must not pass for done: with nothing changed, the second round has to
    // tell the same mistakes.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(BakeProject().mistakes,
                    ElementsAre("content/Crate.template:2: 'mass' needs a ':' or a '{' after it.",
                                "content/Sign.quote:2: There is no file 'Gone.txt'."));
    }
}

}  // namespace
}  // namespace Bake
