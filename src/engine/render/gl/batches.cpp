#include "engine/render/gl/batches.h"

#include <map>
#include <tuple>

#include "engine/render/linear_color.h"

namespace Engine::Gl {
namespace {

/// The shader that stands in for one that is missing.
constexpr std::string_view kFallbackShader = "Standard";

void Write(Instance& instance, const SurfaceShader::Property& property, Vec4 value) {
    value = property.ForShader(value);
    const int count = property.type == SurfaceShader::Type::Float ? 1 : 4;
    for (int i = 0; i < count; ++i) instance.numbers[property.instanceSlot + i] = value[i];
}

class Batcher {
public:
    Batcher(const DrawList& list, ContentStore& content, Batches::Purpose purpose)
        : list(list), content(content), forShadow(purpose == Batches::Purpose::Shadow) {}

    Batches Run() {
        draws.reserve(list.Meshes().size() + list.QuadGroups().size());
        instances.reserve(draws.capacity());
        for (const DrawList::MeshItem& item : list.Meshes()) AddMesh(item);
        for (const DrawList::QuadGroup& group : list.QuadGroups()) AddQuads(group);

        for (Draw& draw : draws) {
            if (draw.stage == Stage::Solid) draw.turn = kinds[draw.kind].nearestFarSide;
        }
        std::ranges::sort(draws, {}, [](const Draw& draw) {
            return std::tuple(draw.stage, draw.order, draw.turn, draw.kind, draw.depth, draw.instance);
        });
        return Merge();
    }

private:
    /// What is worked out once for each material.
    struct Prepared {
        const SurfaceShader* shader = nullptr;
        Instance instance;
        std::vector<std::pair<std::vector<Properties::Entry>, const Properties*>> variants;
    };

    struct Kind {
        Batch batch;
        float nearestFarSide;  ///< Going by the far side puts the ground after what stands on it.
    };

    struct Draw {
        Stage stage;
        int order;
        float turn;
        uint32_t kind;
        float depth;
        uint32_t instance;
        const DrawList::QuadGroup* quads;
    };

    Prepared& Prepare(const Material& material) {
        const auto [found, isNew] = prepared.try_emplace(&material);
        Prepared& made = found->second;
        if (!isNew) return made;
        made.shader = SurfaceShader::Find(content, material.shader).get();
        if (!made.shader) made.shader = SurfaceShader::Find(content, kFallbackShader).get();
        if (!made.shader) return made;
        made.instance.tint = ToLinear(material.properties.GetColor(SurfaceShader::kTint));
        for (const SurfaceShader::Property& property : made.shader->properties) {
            if (property.instanceSlot < 0) continue;
            Write(made.instance, property, material.properties.GetVector(property.name, property.defaultValue));
        }
        return made;
    }

    /// Puts into the instance what it can hold. For the rest it gives the first overrides that say the same.
    static const Properties* Apply(const Properties& overrides, Prepared& material, Instance& instance) {
        std::vector<Properties::Entry> rest;
        for (const Properties::Entry& entry : overrides.Entries()) {
            if (entry.name == SurfaceShader::kTint) instance.tint = ToLinear(Color::From(entry.numbers));
            const SurfaceShader::Property* property = material.shader->FindProperty(entry.name);
            if (property && property->instanceSlot >= 0) {
                Write(instance, *property, entry.numbers);
            } else if (property) {
                rest.push_back(entry);
            }
        }
        if (rest.empty()) return nullptr;
        for (const auto& [entries, first] : material.variants) {
            if (entries == rest) return first;
        }
        material.variants.emplace_back(std::move(rest), &overrides);
        return &overrides;
    }

    void AddMesh(const DrawList::MeshItem& item) { Add(item, list.GetView().Depth(item.bounds.Center()), nullptr); }

    void AddQuads(const DrawList::QuadGroup& group) {
        if (group.vertexCount > 0) Add({nullptr, 0, group.material, group.overrides, Mat4(1)}, group.depth, &group);
    }

    void Add(const DrawList::MeshItem& item, float depth, const DrawList::QuadGroup* quads) {
        Prepared& material = Prepare(*item.material);
        if (!material.shader || !std::isfinite(depth)) return;
        Instance instance = material.instance;
        Look look{item.material, material.shader,
                  item.overrides ? Apply(*item.overrides, material, instance) : nullptr};
        if (item.tint != kWhite) instance.tint *= ToLinear(item.tint);
        const Mat4 rows = glm::transpose(item.placement);
        instance.placementRows = {rows[0], rows[1], rows[2]};

        Blend blend = item.material->blend.value_or(look.shader->blend);
        const bool writesDepth = blend == Blend::Opaque || look.shader->writesDepth;
        if (instance.tint.a <= 0 || (forShadow && !writesDepth)) return;
        if (blend == Blend::Opaque && instance.tint.a < 1) blend = Blend::Alpha;
        if (forShadow) blend = Blend::Opaque;
        Stage stage = blend == Blend::Opaque ? Stage::Solid : Stage::Blended;
        if (quads && quads->onFloor) stage = Stage::Floor;
        // Shadows differ by shape alone.
        if (forShadow && !look.shader->displaces) look = shadowLook ? *shadowLook : shadowLook.emplace(look);

        const Mat3 axes(item.placement);
        const bool mirrored = glm::determinant(axes) < 0;
        const float scale = std::sqrt(std::max({dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])}));
        const uint32_t kind =
            KindOf({look, item.mesh, item.submesh, stage, blend, writesDepth && stage != Stage::Floor, mirrored,
                    item.receivesShadows && !forShadow, scale, scale / list.GetView().HeightAt(depth)},
                   depth + Length(item.bounds.Size()) / 2);
        const int order = stage == Stage::Solid ? 0 : item.material->order;
        draws.push_back({stage, order, -depth, kind, depth, static_cast<uint32_t>(instances.size()), quads});
        instances.push_back(instance);
    }

    uint32_t KindOf(const Batch& batch, float farSide) {
        const auto [found, isNew] =
            kindNumbers.try_emplace({batch.mesh, batch.look.material, batch.look.overrides, batch.submesh, batch.stage,
                                     batch.mirrored, batch.receivesShadows},
                                    static_cast<uint32_t>(kinds.size()));
        if (isNew) kinds.push_back({batch, farSide});
        Kind& kind = kinds[found->second];
        kind.nearestFarSide = std::min(kind.nearestFarSide, farSide);
        kind.batch.greatestScale = std::max(kind.batch.greatestScale, batch.greatestScale);
        kind.batch.greatestScreenScale = std::max(kind.batch.greatestScreenScale, batch.greatestScreenScale);
        return found->second;
    }

    Batches Merge() const {
        Batches result;
        result.instances.reserve(draws.size());
        const Draw* previous = nullptr;
        for (const Draw& draw : draws) {
            const Instance& instance = instances[draw.instance];
            // All quads of a draw call are one instance.
            const bool continues =
                previous && previous->kind == draw.kind && (!draw.quads || instances[previous->instance] == instance);
            if (!continues) {
                Batch& started = result.batches.emplace_back(kinds[draw.kind].batch);
                started.firstInstance = result.instances.size();
                started.firstVertex = result.quadVertices.size();
            }
            Batch& batch = result.batches.back();
            if (!continues || !draw.quads) {
                result.instances.push_back(instance);
                ++batch.instanceCount;
            }
            if (draw.quads) {
                const auto own =
                    std::span(list.QuadVertices()).subspan(draw.quads->firstVertex, draw.quads->vertexCount);
                result.quadVertices.insert(result.quadVertices.end(), own.begin(), own.end());
                batch.vertexCount += own.size();
            }
            previous = &draw;
        }
        return result;
    }

    const DrawList& list;
    ContentStore& content;
    bool forShadow;
    std::optional<Look> shadowLook;
    // Both are only looked into, never walked, so addresses don't decide any order.
    std::map<const Material*, Prepared> prepared;
    std::map<std::tuple<const Mesh*, const Material*, const Properties*, int, Stage, bool, bool>, uint32_t> kindNumbers;
    std::vector<Kind> kinds;
    std::vector<Draw> draws;
    std::vector<Instance> instances;
};

}  // namespace

const Properties::Entry* Look::Find(std::string_view property) const {
    const Properties::Entry* entry = overrides ? overrides->Find(property) : nullptr;
    return entry ? entry : material->properties.Find(property);
}

Batches Batches::From(const DrawList& list, ContentStore& content, Purpose purpose) {
    return Batcher(list, content, purpose).Run();
}

}  // namespace Engine::Gl
