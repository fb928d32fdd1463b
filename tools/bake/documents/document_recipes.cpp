/*
 * Maps the endings of files that need little or no baking to folders of the data: Document
 * rewrites notation as JSON under the source's name, and Copy passes the bytes through.
 */
#include "bake/recipe.h"

namespace Bake {
namespace {

/// Notation that the game reads as it is, turned into JSON.
Recipe Document(std::string ending, std::string folder) {
    return {std::move(ending), {"documents"}, [folder](Job& job) {
                job.EmitDocument(folder + "/" + job.Name() + ".json", job.Document());
            }};
}

// Keeps the file's own name and ending, where Document ends the name in .json.
Recipe Copy(std::string ending, std::string folder) {
    return {std::move(ending), {"documents"}, [folder](Job& job) {
                job.Emit(folder + "/" + job.FileName(), job.Source().bytes);
            }};
}

const Recipe kRecipes[] = {
    Document(".scene", "scenes"),
    Document(".template", "templates"),
    Document(".data", "data"),

    Document(".material", "materials"),
    Copy(".glsl", "shaders"),

    Document(".animator", "animators"),

    Copy(".txt", "text"),

    Copy(".ogv", "video"),
};

}  // namespace
}  // namespace Bake
