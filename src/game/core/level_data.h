#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// A pose as level records hold it: a JSON text of its own inside a string.
struct SaveTransform {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    static void Describe(Description<SaveTransform>& self);
    /// None if the text is unreadable, lacks a number or holds an absurd one.
    static std::optional<SaveTransform> Parse(std::string_view text);
    static SaveTransform Of(const SceneObject& object, bool localSpace);

    std::string ToText() const;
    void ApplyTo(SceneObject& object, bool localSpace) const;
};

struct LevelObject {
    std::string assetName;  ///< Of the template to create.
    std::string transformData;
    std::string detailedData;

    static void Describe(Description<LevelObject>& self);

    std::optional<SaveTransform> GetSaveTransform() const { return SaveTransform::Parse(transformData); }
};

struct LevelPlayer {
    std::string playerID;  ///< In decimal.
    std::string transformData;

    static void Describe(Description<LevelPlayer>& self);
};

/// What a level, or the elevator, holds from one visit to the next.
struct LevelData {
    std::vector<LevelObject> levelObjects;
    std::vector<LevelPlayer> levelPlayers;
    int undiscoveredNotes = 1;
    std::string saveVersion;

    static void Describe(Description<LevelData>& self);
};

/// The nine digits of "d.dddd.dd.dd" as one number, or -1.
int VersionAsInt(std::string_view version);

}  // namespace Tarnwick
