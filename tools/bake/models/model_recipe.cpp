/*
 * Registers the recipe for `.model` files, which builds each variant of the document into a model
 * of its own and emits it as a binary glTF file.
 */
#include "bake/models/model_builder.h"

namespace Bake {
namespace {

void EmitModel(Job& job, const std::string& name, const Value& document, const Value& overrides) {
    const Model model = ModelBuilder(job).Build(document, overrides);
    // Tested first, so that a document without a single look passes quietly instead of failing
    // below.
    const bool onlyDeclares = model.nodes.size() == 1 && model.looks.empty();
    if (onlyDeclares) return;
    if (model.nodes.size() == 1 && model.nodes[0].surface.empty()) {
        throw Mistake(document, "Nothing is left of this model: it is all cut away, or thinner than its 'detail'.");
    }
    job.Emit("models/" + name + ".glb", WriteGlb(model));
}

const Recipe kModels(".model", {"models", "formulas"}, [](Job& job) {
    const Value document = job.Document();
    for (const auto& [name, overrides] : VariantsOf(document, job.Name())) EmitModel(job, name, document, overrides);
});

}  // namespace
}  // namespace Bake
