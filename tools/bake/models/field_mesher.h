#pragma once

#include "bake/models/field.h"

namespace Bake {

/// Meshes the field on a grid with `detail` cells along its longest side, cuts the mesh along the borders between looks
/// and simplifies it to about `triangles`.
Surface MeshField(const Field& field, int detail, int triangles);

}  // namespace Bake
