/*
 * Makes damaged test inputs by applying a few random edits to a copy of a corpus entry, and
 * repairs PNG checksums so that damage can get past them. `Next` draws an entry and hands it to
 * `MutateOnce` several times; `Keep` feeds useful results back into the corpus that later draws
 * and splices use. All choices come from one random source, so the same seed gives the same inputs
 * only while the draws and the calls to `Keep` come in the same order.
 */
#include "fuzz/mutator.h"

#include <array>
#include <cstring>

namespace Tarnwick {
namespace {

// In bytes, 65536. Applied once all edits are done, so an input may be longer while it is being
// edited.
constexpr size_t kLargestInput = 1 << 16;
constexpr size_t kLargestCorpus = 512;
constexpr int kMostMutations = 8;

/// What readers of numbers, strings and nesting tend to get wrong.
constexpr std::array<std::string_view, 34> kTokens = {"null",
                                                      "true",
                                                      "false",
                                                      "-1",
                                                      "0",
                                                      "-0",
                                                      "1e39",
                                                      "-1e39",
                                                      "1e-50",
                                                      "2147483647",
                                                      "2147483648",
                                                      "-2147483649",
                                                      "4294967296",
                                                      "99999999999999999999",
                                                      "NaN",
                                                      "Infinity",
                                                      "0.5",
                                                      "\"\"",
                                                      "\"\\u0000\"",
                                                      "\"\\ud800\"",
                                                      "[]",
                                                      "{}",
                                                      "[[[[[[[[",
                                                      "{\"\":",
                                                      "\"..\"",
                                                      "\"/\"",
                                                      "\"../../etc\"",
                                                      ",",
                                                      ":",
                                                      "\\",
                                                      "\"",
                                                      "\xff\xfe",
                                                      "\x00",
                                                      "\"x\":{\"y\":[1,2,{\"z\":null}]}"};
// Zero, the highest byte value and characters that shape JSON or its numbers, put in singly or as
// long runs.
constexpr std::array<char, 16> kBytes = {0,   '\xff', '"', '\\', '{', '}', '[', ']',
                                         ',', ':',    '-', '0',  '9', 'e', '.', ' '};

// The CRC-32 that PNG uses, worked out bit by bit without a table. "123456789" gives 0xcbf43926,
// and no bytes give 0.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 could be sign-extended and flip the upper bits too.
        crc ^= static_cast<uint8_t>(byte);
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The caller makes sure that four bytes follow `at`. The bytes 0, 0, 1, 2 give 258.
uint32_t ReadBigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = at; index < at + 4; ++index) value = (value << 8) | static_cast<uint8_t>(bytes[index]);
    return value;
}

}  // namespace

// Works on a copy, so the corpus entry stays as it was. The corpus must not be empty.
std::string Mutator::Next() {
    std::string bytes = random.Pick(corpus);
    const int mutations = random.Between(1, kMostMutations);
    for (int count = 0; count < mutations; ++count) MutateOnce(bytes);
    if (bytes.size() > kLargestInput) bytes.resize(kLargestInput);
    return bytes;
}

void Mutator::Keep(std::string input) {
    if (corpus.size() < kLargestCorpus) {
        corpus.push_back(std::move(input));
    } else {
        // The seeds themselves stay.
        corpus[seedCount + random.Index(corpus.size() - seedCount)] = std::move(input);
    }
}

void Mutator::MutateOnce(std::string& bytes) {
    // `at` may equal the size, which suits inserting and cutting but not indexing, hence the
    // checks in the first three cases. For empty input both `at` and `length` are 0, and only
    // insertions and splices can make it grow.
    const size_t at = Place(bytes);
    const size_t length = std::min<size_t>(bytes.size() - at, random.Between(1, 32));
    switch (random.Between(0, 10)) {
        case 0:
            if (at < bytes.size()) bytes[at] ^= static_cast<char>(1 << random.Between(0, 7));
            break;
        case 1:
            if (at < bytes.size()) bytes[at] = static_cast<char>(random.Bits());
            break;
        case 2:
            if (at < bytes.size()) bytes[at] = kBytes[random.Index(kBytes.size())];
            break;
        case 3: bytes.erase(at, length); break;
        case 4:
            for (size_t count = random.Between(1, 8); count > 0; --count)
                bytes.insert(bytes.begin() + at, static_cast<char>(random.Bits()));
            break;
        // `substr` copies the run first, so the insertion can't disturb its own source.
        case 5: bytes.insert(Place(bytes), bytes.substr(at, length)); break;
        case 6: bytes.insert(at, kTokens[random.Index(kTokens.size())]); break;
        case 7: {
            // A number or a word in the text, swapped for one of the tokens.
            const size_t start = bytes.find_first_of("-0123456789tfn", at);
            if (start == std::string::npos) break;
            const size_t end = bytes.find_first_of(",}]", start);
            bytes.replace(start, (end == std::string::npos ? bytes.size() : end) - start,
                          kTokens[random.Index(kTokens.size())]);
            break;
        }
        case 8: {
            // Joins the head of this input to the tail of another: "abcdef" cut at 3 and "uvwxyz"
            // cut at 4 give "abcyz".
            const std::string& other = random.Pick(corpus);
            bytes = bytes.substr(0, at) + other.substr(std::min(other.size(), Place(other)));
            break;
        }
        case 9: bytes.resize(at); break;
        case 10:
            // Big runs: strings and lists far longer than any real save has.
            bytes.insert(at, std::string(random.Between(1, 4096), kBytes[random.Index(kBytes.size())]));
            break;
    }
}

void MendChunkChecksums(std::string& png) {
    constexpr size_t kSignature = 8;
    // A chunk is a length, a type, the data and a checksum, so it takes 12 bytes besides its data;
    // fewer than that at the end are left alone.
    for (size_t at = kSignature; at + 12 <= png.size();) {
        const uint32_t length = ReadBigEndian(png, at);
        // The loop's condition keeps this subtraction from wrapping. A damaged length that points
        // past the end hides where the next chunk starts, so the rest stays unmended.
        if (length > png.size() - at - 12) return;
        // The checksum covers type and data but not the length. For a first chunk with 13 bytes of
        // data, it takes 17 bytes from 12 on, is stored at 29, highest byte first, and the next
        // chunk starts at 33.
        const uint32_t crc = Crc32(std::string_view(png).substr(at + 4, length + 4));
        for (int index = 0; index < 4; ++index)
            png[at + 8 + length + index] = static_cast<char>(crc >> (24 - 8 * index));
        at += length + 12;
    }
}

}  // namespace Tarnwick
