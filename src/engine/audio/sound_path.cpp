/*
 * Reads a sound path from content and takes it only if the content store has the event's entry;
 * otherwise the field keeps its old path.
 */
#include "engine/audio/sound_path.h"

#include "engine/audio/sound_event.h"
#include "engine/scene/world.h"

namespace Engine {

void Codec<SoundPath>::Read(SoundPath& path, const Value& value, Reader& reader) {
    const std::string& text = value.AsString();
    const bool isSilence = value.IsNull() || (value.IsString() && text.empty());
    if (!isSilence && !World::Current().Content().Has(SoundEvent::KeyOf(text))) {
        return reader.Expected(value, "the path of a sound event");
    }
    path = text;
}

}  // namespace Engine
