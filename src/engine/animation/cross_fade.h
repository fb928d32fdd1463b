#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// What plays on one layer or track: the newest thing, fading in over those before it. A fade may be cut short by
/// another without a jump.
template <class Playing>
class CrossFade {
public:
    void Begin(Playing playing, float seconds) {
        if (seconds <= 0) entries.clear();
        entries.push_back({playing, seconds});
    }

    void Advance(float seconds) {
        for (Entry& entry : entries) entry.age += seconds;
        const auto full = std::ranges::find(entries.rbegin(), entries.rend(), 1.0f, &Entry::Share);
        if (full != entries.rend()) entries.erase(entries.begin(), full.base() - 1);
    }

    bool IsEmpty() const { return entries.empty(); }
    bool IsFading() const { return !entries.empty() && entries.back().Share() < 1; }
    Playing& Newest() { return entries.back().playing; }
    const Playing& Newest() const { return entries.back().playing; }

    /// Calls `visit(playing, weight)`, newest first.
    template <class Visit>
    void ForEach(Visit visit) {
        float left = 1;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            visit(entry->playing, left * entry->Share());
            left *= 1 - entry->Share();
        }
    }

private:
    struct Entry {
        Playing playing;
        float fadeTime = 0;
        float age = 0;

        float Share() const { return age >= fadeTime ? 1 : SmoothStep(0, 1, age / fadeTime); }
    };

    std::vector<Entry> entries;
};

}  // namespace Engine
