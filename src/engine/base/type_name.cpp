/*
 * Demangles a type's name and cuts off its scope.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view name = text ? text.get() : type.name();
    // Searching back from the first `<` ignores colons in template arguments: `A::B<C::D>` gives
    // `B<C::D>`.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

}  // namespace Engine
