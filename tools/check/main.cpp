// The last step of baking: the game's own classes read all that was baked and say what they can't use.

#include <fmt/format.h>

#include "engine/scene/content_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: check_content DATA\n");
        return 2;
    }
    Engine::ContentStore content(argv[1]);
    const std::vector<std::string> mistakes = Engine::CheckAllContent(content);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
}
