#pragma once

#include "bake/models/field.h"
#include "bake/models/model.h"

namespace Bake {

/// Walks a `.model` document and meshes what it describes. docs/models.md has the vocabulary.
class ModelBuilder {
public:
    explicit ModelBuilder(Job& job) : job(job) {}

    /// `overrides` take the place of the document's own variables of those names.
    Model Build(const Value& document, const Value& overrides);

private:
    /// What an item inherits from those around it.
    struct Context {
        Scope scope;
        std::map<std::string, const Value*> parts;
        Mat4 placement{1};
        Vec3 mirrored{1};  ///< -1 on each axis that is mirrored.
        Look look;
        bool keepsLook = false;  ///< Inside a cut that names no colour.
        bool isTool = false;     ///< Inside a cut, keep or paint.
        bool crisp = false;
        float blend = 0;
        std::optional<float> crease;
        int triangles = 600;
        int detail = 64;
        int node = 0;
        int depth = 0;

        /// The length in the model of one unit here.
        float Unit() const { return std::cbrt(std::abs(glm::determinant(placement))); }
    };

    /// Adds an item with all its repeats and mirror images. `overrides` outrank the item's own variables.
    void AddItem(const std::string& word, const Value& map, Context context, Field& into, const Value& overrides = {});
    void AddCopy(Settings& settings, Context& context, Field& into);
    void Declare(const Value& map, Context& context, const Value& overrides);
    static void Inherit(Settings& settings, Context& context);

    Field AddShape(Settings& settings, const Context& context, Roughness roughness);
    Field AddChildren(Settings& settings, const Context& context);
    Field AddUsed(Settings& settings, Context context);
    void OpenNode(Settings& settings, Context& context);
    void AddSurface(Surface surface, const Context& context);

    const Value& Included(const Value& name, const Context& context);
    int IndexOf(const Look& look);

    Job& job;
    Model model;
    RandomSource random;
    std::map<std::string, Value> documents;
};

}  // namespace Bake
