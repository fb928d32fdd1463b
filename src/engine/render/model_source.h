#pragma once

#include <string_view>

#include "engine/render/model_file.h"

namespace Engine {

/// The model "models/<name>.glb", kept by the content store. Null if it is missing, or after an error line if it can't
/// be used.
const ModelFile* FindModel(std::string_view name);
/// By the name of a mesh: "Model" or "Model/Node".
const ModelFile::Shape* FindShape(std::string_view meshName);

}  // namespace Engine
