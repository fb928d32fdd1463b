/*
 * Turns a sound document into events: the members marked as events are taken out first, and the
 * fields left over become defaults for them.
 */
#include "bake/sounds/event_maker.h"

namespace Bake::Sounds {
namespace {

void BakeSounds(Job& job) {
    Value document = job.Document();
    const Value events = TakeMembers(document, [](std::string_view key) { return key.starts_with("event:"); });
    for (auto [path, fields] : events.Members()) {
        if (!fields.IsMap()) throw Mistake(fields, "An event's fields go in braces.");
        for (const auto& [key, fallback] : document.Members()) {
            // An event's own field wins, since a default is added only where the key is absent.
            if (!fields.Find(key)) fields.Add(key, fallback);
        }
        EventMaker(job, path, fields).Emit();
    }
}

/// Such a file is baked into those that include it.
void CheckSyntax(Job& job) {
    // Reading the document is the whole check; nothing is emitted.
    job.Document();
}

const Recipe kRecipes[] = {
    {".sound", {"sounds"}, BakeSounds},
    {".soundkit", {"sounds"}, CheckSyntax},
};

}  // namespace
}  // namespace Bake::Sounds
