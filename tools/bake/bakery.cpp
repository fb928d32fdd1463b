/*
 * Bakes each source through the recipe for its ending and makes the data folder match the results.
 * Workers produce receipts side by side: a receipt names the outputs by key and hash, while their
 * bytes lie in the cache under that hash. When the workers have finished, the calling thread
 * copies changed outputs into the data folder and clears out the rest, unless there were mistakes.
 * A source that fails to bake becomes a line in the outcome and doesn't stop the others.
 */
#include "bake/bakery.h"

#include <atomic>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/recipe.h"
#include "engine/base/files.h"
#include "engine/base/notation.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

std::string Hash(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

void Write(const fs::path& path, std::string_view bytes) {
    if (const auto error = ReplaceFile(path, bytes, Durability::Cached)) {
        throw Mistake(fmt::format("{} can't be written: {}.", path.string(), error.message()));
    }
}

/// One hash for each folder of the baker's own code.
std::map<std::string, std::string> HashCode(const fs::path& code) {
    // Sorted, because directories are listed in no fixed order and the chained hashes below depend
    // on it.
    std::set<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(code, missing)) files.insert(entry);
    std::map<std::string, std::string> hashes;
    for (const fs::path& file : files) {
        // The first part of the relative path picks the hash: fonts/typeface.cpp counts towards
        // 'fonts', while bakery.cpp gets an entry of its own.
        std::string& hash = hashes[*file.lexically_relative(code).begin()];
        hash = Hash(hash + ReadFile(file).value_or(""));
    }
    return hashes;
}

class Bakery {
public:
    explicit Bakery(const Folders& folders)
        : folders(folders),
          sources(Sources::Below(folders.project, "content")),
          codeHashes(HashCode(folders.project / "tools/bake")) {}

    Outcome Run() {
        std::vector<Result> results;
        // Filled before the workers start: the vector doesn't grow under them, and each index goes
        // to one worker, so the results need no lock.
        for (const auto& [name, file] : sources.files) results.push_back({name});

        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
            workers.emplace_back([&] {
                for (size_t index; (index = next++) < results.size();) Produce(results[index]);
            });
        }
        // Destroying a jthread joins it, so Deliver finds the results finished.
        workers.clear();
        return Deliver(results);
    }

private:
    struct Result {
        std::string fileName;
        Value receipt;  ///< The hashes of what was included, and of each output.
        bool baked = false;
        std::string mistake;
    };

    void Produce(Result& result) const {
        const Sources::File& source = sources.files.at(result.fileName);
        try {
            const Recipe* recipe = Recipe::For(result.fileName);
            if (!recipe) throw Mistake(source.path + ": No recipe bakes files with this ending.");

            // The key covers what is known before baking: the path, the bytes and the code.
            // Includes come to light only during the bake, so IsCurrent checks those.
            std::string inputs = source.path + source.bytes;
            for (const std::string& folder : recipe->codeFolders) {
                if (codeHashes.contains(folder)) inputs += codeHashes.at(folder);
            }
            const fs::path receiptFile = folders.cache / (Hash(inputs) + ".json");
            // A receipt that is absent or can't be parsed becomes an empty Value, which IsCurrent
            // turns down because it is no map.
            result.receipt = ParseJson(ReadFile(receiptFile).value_or("")).value_or(Value());
            if (IsCurrent(result.receipt)) return;

            Job job(sources, result.fileName);
            recipe->bake(job);
            result.receipt = Store(job);
            result.baked = true;
            // Comes after Store has written the outputs, so a bake that fails midway leaves no new
            // receipt.
            Write(receiptFile, WriteJson(result.receipt));
        } catch (const Mistake& mistake) {
            result.mistake = mistake.what();
        } catch (const std::exception& failure) {
            result.mistake = fmt::format("{}: {}", source.path, failure.what());
        }
    }

    bool IsCurrent(const Value& receipt) const {
        for (const auto& [name, hash] : receipt["includes"].Members()) {
            if (!sources.files.contains(name) || Hash(sources.files.at(name).bytes) != hash.AsString()) return false;
        }
        for (const auto& [key, hash] : receipt["outputs"].Members()) {
            if (!fs::exists(folders.cache / hash.AsString())) return false;
        }
        return receipt.IsMap();
    }

    Value Store(const Job& job) const {
        Value includes = Value::Map();
        for (const std::string& name : job.Includes()) includes.Add(name, Hash(sources.files.at(name).bytes));
        Value outputs = Value::Map();
        for (const auto& [key, bytes] : job.Outputs()) {
            // Named by their own hash, outputs with the same bytes share one file.
            Write(folders.cache / outputs.Add(key, Hash(bytes)).AsString(), bytes);
        }
        Value receipt;
        receipt.Add("includes", std::move(includes));
        receipt.Add("outputs", std::move(outputs));
        return receipt;
    }

    Outcome Deliver(const std::vector<Result>& results) const {
        Outcome outcome;
        std::map<std::string, std::string> makers;
        for (const Result& result : results) {
            outcome.baked += result.baked;
            if (!result.mistake.empty()) {
                outcome.mistakes.push_back(result.mistake);
                continue;
            }
            const std::string& path = sources.files.at(result.fileName).path;
            for (const auto& [key, hash] : result.receipt["outputs"].Members()) {
                // The first source to claim a key keeps it; a second is reported and its output is
                // not written.
                if (const auto [maker, isNew] = makers.emplace(key, path); !isNew) {
                    outcome.mistakes.push_back(fmt::format("{}: {} makes '{}' too.", path, maker->second, key));
                } else if (Hash(ReadFile(folders.data / key).value_or("absent")) != hash.AsString()) {
                    // Files that already hold the right bytes are left untouched.
                    Write(folders.data / key, ReadFile(folders.cache / hash.AsString()).value());
                }
            }
        }
        // A failed source has no entries in makers, so clearing out now would delete its earlier
        // outputs.
        if (outcome.mistakes.empty()) RemoveAllBut(makers);
        return outcome;
    }

    void RemoveAllBut(const std::map<std::string, std::string>& wanted) const {
        // Gathered first and removed afterwards, so the folder doesn't change while it is being
        // walked.
        std::vector<fs::path> stale;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folders.data, missing)) {
            if (entry.is_regular_file() && !wanted.contains(entry.path().lexically_relative(folders.data))) {
                stale.push_back(entry);
            }
        }
        for (const fs::path& file : stale) fs::remove(file);
    }

    const Folders& folders;
    const Sources sources;
    const std::map<std::string, std::string> codeHashes;
};

}  // namespace

Outcome BakeAll(const Folders& folders) {
    try {
        return Bakery(folders).Run();
    } catch (const std::exception& failure) {
        return {0, {failure.what()}};
    }
}

}  // namespace Bake
