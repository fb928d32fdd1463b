/*
 * Converts poses and level records to and from the form in which they are saved. A LevelObject or
 * LevelPlayer keeps its pose as a string, which SaveTransform::Parse turns back into numbers and
 * checks before ApplyTo may put them on an object. Of and ApplyTo must be given the same
 * `localSpace`, since the text doesn't record which space it was taken in.
 */
#include "game/core/level_data.h"

#include "engine/base/record.h"

namespace Tarnwick {
namespace {

/// Far beyond any level, and still well within what physics can count with.
constexpr float kLargestSavedNumber = 10'000;

bool IsSane(Vec3 vector) {
    // Any comparison with NaN is false, so this one test refuses missing numbers as well as huge
    // or infinite ones.
    return Length(vector) <= kLargestSavedNumber;
}

}  // namespace

void SaveTransform::Describe(Description<SaveTransform>& self) {
    self.Field("position", &SaveTransform::position);
    self.Field("rotation", &SaveTransform::rotation);
    self.Field("scale", &SaveTransform::scale);
}

std::optional<SaveTransform> SaveTransform::Parse(std::string_view text) {
    // A number that the text lacks stays NaN, and fails the tests below.
    const SaveTransform unread{Vec3(NAN), Quat(NAN, NAN, NAN, NAN), Vec3(NAN)};
    const std::optional<SaveTransform> read = FromJson(text, unread);
    return read && IsSane(read->position) && IsSane(read->scale) && IsFinite(read->rotation) ? read : std::nullopt;
}

SaveTransform SaveTransform::Of(const SceneObject& object, bool localSpace) {
    if (localSpace) return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    // The scale is local even for a world pose, and ApplyTo sets it back as local to match.
    return {object.Position(), object.Rotation(), object.LocalScale()};
}

std::string SaveTransform::ToText() const {
    return ToJson(*this);
}

void SaveTransform::ApplyTo(SceneObject& object, bool localSpace) const {
    if (localSpace) return object.SetLocalPose(position, rotation, scale);
    object.SetPose(position, rotation);
    object.SetLocalScale(scale);
}

void LevelObject::Describe(Description<LevelObject>& self) {
    self.Field("assetName", &LevelObject::assetName);
    self.Field("transformData", &LevelObject::transformData);
    self.Field("detailedData", &LevelObject::detailedData);
}

void LevelPlayer::Describe(Description<LevelPlayer>& self) {
    self.Field("playerID", &LevelPlayer::playerID);
    self.Field("transformData", &LevelPlayer::transformData);
}

void LevelData::Describe(Description<LevelData>& self) {
    self.Field("levelObjects", &LevelData::levelObjects);
    self.Field("levelPlayers", &LevelData::levelPlayers);
    self.Field("undiscoveredNotes", &LevelData::undiscoveredNotes);
    self.Field("saveVersion", &LevelData::saveVersion);
}

int VersionAsInt(std::string_view version) {
    int number = 0;
    // These are the places of the digits in "d.dddd.dd.dd": "1.0203.04.05" gives 102030405. The
    // characters between them aren't checked, nor is anything after place 11. Nine digits stay
    // below the limit of a 32-bit int.
    for (const size_t place : {0, 2, 3, 4, 5, 7, 8, 10, 11}) {
        if (place >= version.size() || version[place] < '0' || version[place] > '9') return -1;
        number = number * 10 + (version[place] - '0');
    }
    return number;
}

}  // namespace Tarnwick
