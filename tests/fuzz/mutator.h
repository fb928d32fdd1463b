#pragma once

#include <string>
#include <vector>

#include "engine/base/random_source.h"

namespace Tarnwick {

/// Makes damaged copies of the files that a save folder can hold, the same ones for the same seed: bits flipped, runs
/// cut, doubled or spliced from another file, and the numbers and words that readers trip on put in. What it makes
/// can be kept, so that later inputs grow from those that got furthest.
class Mutator {
public:
    Mutator(std::vector<std::string> seeds, uint64_t seed) : corpus(std::move(seeds)), random(seed) {}

    std::string Next();
    /// Adds the input to those it grows from, in place of an older one once there are many.
    void Keep(std::string input);

private:
    void MutateOnce(std::string& bytes);
    size_t Place(const std::string& bytes) { return random.Index(bytes.size() + 1); }

    std::vector<std::string> corpus;
    size_t seedCount = corpus.size();
    Engine::RandomSource random;
};

/// Gives each chunk of a PNG file the checksum that its bytes call for, so that a damaged header or image reaches the
/// decoder instead of being refused at the first chunk.
void MendChunkChecksums(std::string& png);

}  // namespace Tarnwick
