/*
 * Bakes everything for three command-line arguments and prints the mistakes to stderr; it exits
 * with 0 if there were none, 1 if there were some, and 2 for a wrong number of arguments.
 */
#include <fmt/format.h>

#include "bake/bakery.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: bake PROJECT DATA CACHE\n");
        return 2;
    }
    const Bake::Outcome outcome = Bake::BakeAll({argv[1], argv[2], argv[3]});
    for (const std::string& mistake : outcome.mistakes) fmt::print(stderr, "{}\n", mistake);
    if (outcome.baked > 0) fmt::print("Baked {} sources.\n", outcome.baked);
    return outcome.mistakes.empty() ? 0 : 1;
}
