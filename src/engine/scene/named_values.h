#pragma once

#include <optional>
#include <string_view>

#include "engine/base/maths.h"

namespace Engine {

/// Lets clips drive values of a component that are not described fields, such as a material's properties.
class NamedValues {
public:
    /// None if the component has no such value.
    virtual std::optional<Vec4> NamedValue(std::string_view name) const = 0;
    virtual void SetNamedValue(std::string_view name, Vec4 value) = 0;

protected:
    ~NamedValues() = default;
};

}  // namespace Engine
