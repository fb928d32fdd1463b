find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty_main.cpp" CONTENT "int main() {}\n")

add_library(common_headers OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
set(TARNWICK_COMMON_HEADERS
    <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common_headers PRIVATE ${TARNWICK_COMMON_HEADERS})

# tarnwick_module(name [USES modules...] [PACKAGES pkg-config names...] [LIBRARIES linker names...])
#
# Makes a module of every source below the current folder. Modules are linked as objects, not as archives, because a
# class that only content names has no caller to pull it in. Each is also linked alone with what it USES, so that a
# call against the direction of the layers fails the build.
function(tarnwick_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES;PACKAGES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    target_precompile_headers(${name}_objects REUSE_FROM common_headers)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${module_USES} ${module_LIBRARIES})
    add_dependencies(${name} ${name}_objects)
    if(module_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED ${module_PACKAGES})
        target_include_directories(${name}_objects SYSTEM PRIVATE ${${name}_packages_INCLUDE_DIRS})
        target_link_libraries(${name} INTERFACE ${${name}_packages_LINK_LIBRARIES})
    endif()

    add_executable(${name}_links_alone "${CMAKE_BINARY_DIR}/empty_main.cpp")
    target_link_libraries(${name}_links_alone PRIVATE ${name})
    set_target_properties(${name}_links_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# tarnwick_program(name main.cpp modules...)
function(tarnwick_program name main)
    add_executable(${name} ${main})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
