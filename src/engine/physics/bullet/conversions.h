#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/maths.h"

// Bullet doesn't care which hand space has, so numbers pass unchanged.
namespace Engine::Bullet {

inline btVector3 To(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 From(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat From(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}
inline btTransform Pose(Vec3 position, Quat rotation = {}) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), To(position));
}

}  // namespace Engine::Bullet
