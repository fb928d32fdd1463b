#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A piece of motion: tracks that drive the nodes below an object, and calls at key frames. See docs/animation.md.
class Clip {
public:
    enum class Property { Position, Rotation, Scale, Active, Field };

    struct Track {
        std::string node;  ///< Empty for the object itself.
        Property property = Property::Field;
        bool isOffset = false;  ///< From the rest pose.
        std::string component;
        std::string field;
        int axis = -1;  ///< The one number that is driven; below 0 for all.
        Keyframes keys;
    };

    struct Call {
        float time = 0;
        std::string node;
        std::string name;
        Value argument;
        bool isEvent = false;  ///< Told to a cut-out's subscribers instead of calling an operation.
    };

    float length = 0;  ///< Seconds; above 0 once read.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Call> calls;  ///< By time.

    /// Adds the calls from `from` up to but not including `to`, both counted in runs of the clip. The end of a clip
    /// that doesn't loop is included.
    void CollectCalls(double from, double to, bool looping, std::vector<const Call*>& due) const;
    /// The time in the clip after that many runs.
    float TimeAt(double runs, bool looping) const;

private:
    friend struct Codec<Clip>;

    void ReadMember(const std::string& node, const std::string& key, const Value& value, Reader& reader);
    void ReadCalls(const std::string& node, const Value& list, bool areEvents, Reader& reader);
    void ReadTrack(const std::string& node, const std::string& key, const Value& value, Reader& reader);
};

/// The object that a clip played on `root` means by a node's name or path.
Ref<SceneObject> FindNode(SceneObject& root, std::string_view node);

template <>
struct Codec<Clip> {
    static void Read(Clip& clip, const Value& value, Reader& reader);
};

}  // namespace Engine
