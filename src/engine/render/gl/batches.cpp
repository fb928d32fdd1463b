#include "engine/render/gl/batches.h"

#include <map>
#include <tuple>

#include "engine/render/drawn_together.h"
#include "engine/render/linear_color.h"

namespace Engine::Gl {
namespace {

/// The cosine below which a triangle is seen edge on.
constexpr float kEdgeOn = 1e-4f;
/// In pixels, by quality level: a mesh is drawn with its lighter stand-in while that strays less than this from it on
/// the screen. The lowest level takes it sooner, which shows as slightly plainer skulls, chalk outlines and walls.
constexpr float kLeastSeenError[] = {3, 1.5f, 1.5f};
/// The shader that stands in for one that is missing.
constexpr std::string_view kFallbackShader = "Standard";

/// The most that one unit of a placed mesh measures, along any of its axes.
float GreatestScale(const Mat3& axes) {
    return std::sqrt(std::max({dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])}));
}

void Write(Instance& instance, const SurfaceShader::Property& property, Vec4 value) {
    value = property.ForShader(value);
    const int count = property.type == SurfaceShader::Type::Float ? 1 : 4;
    for (int i = 0; i < count; ++i) instance.numbers[property.instanceSlot + i] = value[i];
}

class Batcher {
public:
    Batcher(const DrawList& list, ContentStore& content, Batches::Purpose purpose, MergedShapes* shapes, float unseen)
        : list(list),
          content(content),
          forShadow(purpose == Batches::Purpose::Shadow),
          shapes(shapes),
          unseen(unseen) {}

    Batches Run() {
        draws.reserve(list.Meshes().size() + list.QuadGroups().size());
        instances.reserve(draws.capacity());
        const std::vector<DrawList::MeshItem>& meshes = list.Meshes();
        std::vector<bool> merged(meshes.size());
        if (shapes) MergeTogether(merged);
        for (size_t first = 0; first < meshes.size();) {
            if (merged[first]) {
                ++first;
                continue;
            }
            // A shadow has no material, so the submeshes of one renderer are cast together where they can be.
            size_t end = first + 1;
            if (forShadow && CastsPlainShadow(meshes[first])) {
                while (end < meshes.size() && !merged[end] && IsNextSubmesh(meshes[end - 1], meshes[end]) &&
                       CastsPlainShadow(meshes[end]))
                    ++end;
            }
            AddMesh(meshes[first], static_cast<int>(end - first));
            first = end;
        }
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
        /// Stands for this material in draw calls.
        const Material* look = nullptr;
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
        made.look = LookAlike(material, made.shader);
        return made;
    }

    /// What a draw call takes from a material: all but what its instances carry.
    struct SharedPart {
        const SurfaceShader* shader;
        Blend blend;
        bool twoSided;
        bool drawnOnTop;
        int order;
        std::vector<Properties::Entry> entries;

        bool operator==(const SharedPart&) const = default;
    };

    /// The first material seen that differs from this one only in what instances carry, such as its colour.
    const Material* LookAlike(const Material& material, const SurfaceShader* shader) {
        SharedPart part{
            shader, material.blend.value_or(shader->blend), material.twoSided, material.drawnOnTop, material.order, {}};
        for (const SurfaceShader::Property& property : shader->properties) {
            const Properties::Entry* entry = material.properties.Find(property.name);
            if (entry && property.instanceSlot < 0) part.entries.push_back(*entry);
        }
        for (const auto& [known, first] : lookAlikes) {
            if (known == part) return first;
        }
        lookAlikes.emplace_back(std::move(part), &material);
        return &material;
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

    void AddMesh(const DrawList::MeshItem& item, int submeshCount) {
        Add(item, list.GetView().Depth(item.bounds.Center()), nullptr, submeshCount);
    }

    /// Whether its shadow is its shape alone, with nothing to tell it from the shadow of another submesh.
    bool CastsPlainShadow(const DrawList::MeshItem& item) {
        const Prepared& material = Prepare(*item.material);
        if (!material.shader || material.shader->displaces) return false;
        const Blend blend = item.material->blend.value_or(material.shader->blend);
        if (blend != Blend::Opaque && !material.shader->writesDepth) return false;
        float alpha = material.instance.tint.a * item.tint.a;
        if (const Properties::Entry* tint = item.overrides ? item.overrides->Find(SurfaceShader::kTint) : nullptr)
            alpha = tint->numbers.a * item.tint.a;
        return alpha > 0;
    }

    static bool IsNextSubmesh(const DrawList::MeshItem& item, const DrawList::MeshItem& next) {
        return next.mesh == item.mesh && next.submesh == item.submesh + 1 && next.placement == item.placement &&
               next.overrides == item.overrides && next.tint == item.tint;
    }

    void AddQuads(const DrawList::QuadGroup& group) {
        if (group.vertexCount > 0) Add({nullptr, 0, group.material, group.overrides, Mat4(1)}, group.depth, &group);
    }

    /// How an item is drawn, once it is known to be drawn.
    struct Evaluated {
        Look look;
        Instance instance;
        Blend blend;
        bool writesDepth;
        Stage stage;
    };

    /// Items drawn together that can share a draw call, gathered into one mesh in the world's space.
    struct Bucket {
        MergedShapes::Key key;
        Evaluated evaluated;
        bool bakesTint;
        std::vector<std::pair<const DrawList::MeshItem*, Vec4>> parts;  ///< With the tint of each.
    };

    /// Whether an item can go into a mesh shared with others, and if so how.
    std::optional<Evaluated> Mergeable(const DrawList::MeshItem& item) {
        if (!item.together || !item.mesh || glm::determinant(Mat3(item.placement)) == 0) return std::nullopt;
        std::optional<Evaluated> evaluated = Evaluate(item, nullptr);
        if (!evaluated || evaluated->stage != Stage::Solid || evaluated->look.shader->displaces) return std::nullopt;
        if (!forShadow && evaluated->look.shader->readsLocalSpace) return std::nullopt;
        return evaluated;
    }

    void MergeTogether(std::vector<bool>& merged) {
        const std::vector<DrawList::MeshItem>& meshes = list.Meshes();
        std::vector<Bucket> buckets;
        std::vector<size_t> bucketOf(meshes.size(), SIZE_MAX);
        // The buckets of each place and look, in the order they were made; their names are the renderers' own. Only
        // looked into, never walked.
        std::map<std::tuple<const DrawnTogether*, std::string_view, int, int, const Material*, const Properties*, bool>,
                 std::vector<size_t>>
            bucketsAt;
        for (size_t index = 0; index < meshes.size(); ++index) {
            const DrawList::MeshItem& item = meshes[index];
            std::optional<Evaluated> evaluated = Mergeable(item);
            if (!evaluated) continue;
            const Vec4 tint = evaluated->instance.tint;
            const bool bakesTint = forShadow || evaluated->look.shader->tintScalesAlbedo;
            if (bakesTint) evaluated->instance.tint = Vec4(1, 1, 1, tint.a);
            evaluated->instance.placementRows = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
            const float patch = item.together->patch;
            const Vec3 center = item.bounds.Center();
            const Int2 place = patch > 0 ? Int2(glm::floor(Vec2(center.x, center.z) / patch)) : Int2(0);
            const bool named = !item.together->with.empty();
            MergedShapes::Key key{
                named ? nullptr : item.together, item.together->with,  place.x, place.y, evaluated->look.material,
                evaluated->look.overrides,       item.receivesShadows, 0};
            std::vector<size_t>& sameLook =
                bucketsAt[std::tuple(key.together, std::string_view(item.together->with), key.x, key.z, key.material,
                                     key.overrides, key.receivesShadows)];
            size_t found = SIZE_MAX;
            for (const size_t each : sameLook) {
                const Evaluated& other = buckets[each].evaluated;
                if (other.blend == evaluated->blend && other.writesDepth == evaluated->writesDepth &&
                    other.instance == evaluated->instance) {
                    found = each;
                    break;
                }
                // The same place and look, with other numbers for its instances.
                key.alike = std::max(key.alike, buckets[each].key.alike + 1);
            }
            if (found == SIZE_MAX) {
                found = buckets.size();
                sameLook.push_back(found);
                buckets.push_back(Bucket{std::move(key), *evaluated, bakesTint, {}});
            }
            buckets[found].parts.emplace_back(&item, tint);
            bucketOf[index] = found;
        }
        for (size_t index = 0; index < meshes.size(); ++index) {
            // One part alone is drawn as it is.
            if (bucketOf[index] != SIZE_MAX && buckets[bucketOf[index]].parts.size() > 1) merged[index] = true;
        }
        const MergedShapes::Facing facing = shapes->BeginPicture(list.GetView(), forShadow);
        for (Bucket& bucket : buckets) {
            if (bucket.parts.size() < 2) continue;
            // Renderers come in an order that changes as they are sorted into the ground; put in one of their own,
            // the same parts keep their mesh.
            SortParts(bucket.parts);
            std::vector<MergedShapes::Part> parts;
            parts.reserve(bucket.parts.size());
            for (const auto& [part, tint] : bucket.parts) {
                parts.push_back({&part->mesh->Data(), part->submesh, part->placement, bucket.bakesTint ? tint : Vec4(1),
                                 DetailOf(*part)});
            }
            Mesh& mesh = shapes->For(bucket.key, parts, [&] { return Gather(bucket, parts, forShadow, facing); });
            const DrawList::MeshItem& first = *bucket.parts.front().first;
            Bounds bounds = first.bounds;
            for (const auto& [part, tint] : bucket.parts) {
                bounds.Include(part->bounds.min);
                bounds.Include(part->bounds.max);
            }
            const DrawList::MeshItem item{&mesh,  0,      first.material,        first.overrides, Mat4(1),
                                          kWhite, bounds, first.receivesShadows, first.together};
            const float depth = list.GetView().Depth(bounds.Center());
            if (std::isfinite(depth)) Push(item, bucket.evaluated, depth, nullptr, 1, false);
        }
    }

    /// By where they stand, then by their shapes. Each part's place in the order is worked out once.
    static void SortParts(std::vector<std::pair<const DrawList::MeshItem*, Vec4>>& parts) {
        const auto orderOf = [](const DrawList::MeshItem& part) {
            const Vec4& place = part.placement[3];
            const std::vector<Vec3>& positions = part.mesh->Data().positions;
            const Vec3 first = positions.empty() ? Vec3(0) : positions[0];
            return std::tuple(place.x, place.z, place.y, part.submesh, positions.size(), first.x, first.y, first.z);
        };
        std::vector<std::pair<decltype(orderOf(*parts[0].first)), std::pair<const DrawList::MeshItem*, Vec4>>> ordered;
        ordered.reserve(parts.size());
        for (const auto& each : parts) ordered.emplace_back(orderOf(*each.first), each);
        std::ranges::sort(ordered, {}, &decltype(ordered)::value_type::first);
        for (size_t i = 0; i < parts.size(); ++i) parts[i] = ordered[i].second;
    }

    Mesh::Detail DetailOf(const DrawList::MeshItem& part) const {
        const View& view = list.GetView();
        const float screenScale = GreatestScale(Mat3(part.placement)) / view.HeightAt(view.Depth(part.bounds.Center()));
        return Batches::DetailFor(*part.mesh, part.submesh,
                                  forShadow ? Batches::Purpose::Shadow : Batches::Purpose::Picture, screenScale,
                                  unseen);
    }

    static const MeshData::Triangles& TrianglesOf(const DrawList::MeshItem& part, Mesh::Detail detail) {
        return detail == Mesh::Detail::Whole ? part.mesh->Data().submeshes[part.submesh]
                                             : part.mesh->CoarseShape(detail).submeshes[part.submesh];
    }

    /// The parts' triangles that may face whoever `facing` names, with only the vertices that they use. A shadow takes
    /// their positions alone. `chosen` holds each part's choice of shape, in the bucket's order.
    static MeshData Gather(const Bucket& bucket, const std::vector<MergedShapes::Part>& chosen, bool shadow,
                           const MergedShapes::Facing& facing) {
        MeshData data;
        data.submeshes.emplace_back();
        MeshData::Triangles& gathered = data.submeshes.front();
        const bool seenFromAPoint = facing.eye && !bucket.evaluated.look.material->twoSided;
        const bool cullsAway = facing.toLight != Vec3(0) || seenFromAPoint;
        // Clockwise seen from the front. One seen edge on covers nothing.
        const auto isAway = [&](Vec3 a, Vec3 b, Vec3 c) {
            const Vec3 front = cross(b - a, c - a);
            return seenFromAPoint ? dot(front, *facing.eye - a) <= -MergedShapes::kEyeRoom * Length(front)
                                  : dot(front, facing.toLight) <= kEdgeOn * Length(front);
        };
        size_t cornerCount = 0;
        size_t vertexCount = 0;
        for (size_t i = 0; i < bucket.parts.size(); ++i) {
            cornerCount += TrianglesOf(*bucket.parts[i].first, chosen[i].detail).size();
            vertexCount += bucket.parts[i].first->mesh->Data().positions.size();
        }
        // Room for all, so that nothing is moved as it grows; what culling leaves out costs only the room.
        gathered.reserve(cornerCount);
        // No more vertices than corners, where the parts are submeshes of one large mesh.
        vertexCount = std::min(vertexCount, cornerCount);
        data.positions.reserve(vertexCount);
        if (!shadow) {
            data.normals.reserve(vertexCount);
            data.uvs.reserve(vertexCount);
            data.colors.reserve(vertexCount);
        }
        std::vector<uint32_t> renumbered;
        std::vector<Vec3> placedCorners;
        for (size_t partIndex = 0; partIndex < bucket.parts.size(); ++partIndex) {
            const auto& [part, tint] = bucket.parts[partIndex];
            const MeshData& own = part->mesh->Data();
            const Mat3 axes(part->placement);
            // As the vertex shader turns normals: by the inverse of each axis' scale, so that they stay upright.
            const Vec3 scaleSquared(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
            const Vec3 colorScale = bucket.bakesTint ? Vec3(tint) : Vec3(1);
            // A mirrored part's triangles turn the other way round, so their corners are taken in the other order.
            const bool mirrored = glm::determinant(axes) < 0;
            renumbered.assign(own.positions.size(), UINT32_MAX);
            const MeshData::Triangles& triangles = TrianglesOf(*part, chosen[partIndex].detail);
            // Corners are shared by several triangles each, so all are placed first, once, unless the triangles are
            // few beside them, as in one submesh of many.
            const bool placesAll = triangles.size() >= own.positions.size();
            if (placesAll) {
                placedCorners.resize(own.positions.size());
                for (size_t i = 0; i < own.positions.size(); ++i)
                    placedCorners[i] = Vec3(part->placement * Vec4(own.positions[i], 1));
            }
            const auto placed = [&](uint32_t corner) {
                return placesAll ? placedCorners[corner] : Vec3(part->placement * Vec4(own.positions[corner], 1));
            };
            const auto add = [&](uint32_t corner, Vec3 position) {
                if (renumbered[corner] == UINT32_MAX) {
                    renumbered[corner] = static_cast<uint32_t>(data.positions.size());
                    data.positions.push_back(position);
                    if (!shadow) {
                        const Vec3 normal = ValueOr(own.normals, corner, kUp);
                        data.normals.push_back(Normalized(axes * (normal / scaleSquared)));
                        data.uvs.push_back(ValueOr(own.uvs, corner, Vec2(0)));
                        const Vec4 color = ValueOr(own.colors, corner, Vec4(1));
                        data.colors.push_back(Vec4(Vec3(color) * colorScale, color.a));
                    }
                }
                gathered.push_back(renumbered[corner]);
            };
            // Only the corners of the triangles that are kept, so that those left out cost neither vertices nor the
            // work of turning them.
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const uint32_t first = triangles[i];
                const uint32_t second = triangles[mirrored ? i + 2 : i + 1];
                const uint32_t third = triangles[mirrored ? i + 1 : i + 2];
                const Vec3 a = placed(first), b = placed(second), c = placed(third);
                if (cullsAway && isAway(a, b, c)) continue;
                add(first, a);
                add(second, b);
                add(third, c);
            }
        }
        return data;
    }

    void Add(const DrawList::MeshItem& item, float depth, const DrawList::QuadGroup* quads, int submeshCount = 1) {
        if (!std::isfinite(depth)) return;
        if (const std::optional<Evaluated> evaluated = Evaluate(item, quads))
            Push(item, *evaluated, depth, quads, submeshCount);
    }

    std::optional<Evaluated> Evaluate(const DrawList::MeshItem& item, const DrawList::QuadGroup* quads) {
        Prepared& material = Prepare(*item.material);
        if (!material.shader) return std::nullopt;
        Instance instance = material.instance;
        Look look{material.look, material.shader,
                  item.overrides ? Apply(*item.overrides, prepared.at(material.look), instance) : nullptr};
        if (item.tint != kWhite) instance.tint *= ToLinear(item.tint);
        const Mat4 rows = glm::transpose(item.placement);
        instance.placementRows = {rows[0], rows[1], rows[2]};

        Blend blend = item.material->blend.value_or(look.shader->blend);
        const bool writesDepth = blend == Blend::Opaque || look.shader->writesDepth;
        if (instance.tint.a <= 0 || (forShadow && !writesDepth)) return std::nullopt;
        if (blend == Blend::Opaque && instance.tint.a < 1) blend = Blend::Alpha;
        if (forShadow) blend = Blend::Opaque;
        Stage stage = blend == Blend::Opaque ? Stage::Solid : Stage::Blended;
        if (quads && quads->onFloor) stage = Stage::Floor;
        // Shadows differ by shape alone.
        if (forShadow && !look.shader->displaces) look = shadowLook ? *shadowLook : shadowLook.emplace(look);
        return Evaluated{look, instance, blend, writesDepth, stage};
    }

    void Push(const DrawList::MeshItem& item, const Evaluated& evaluated, float depth, const DrawList::QuadGroup* quads,
              int submeshCount, bool thins = true) {
        const auto& [look, instance, blend, writesDepth, stage] = evaluated;
        const Mat3 axes(item.placement);
        const bool mirrored = glm::determinant(axes) < 0;
        const float scale = GreatestScale(axes);
        const uint32_t kind =
            KindOf({look, item.mesh, item.submesh, submeshCount, stage, blend, writesDepth && stage != Stage::Floor,
                    mirrored, item.receivesShadows && !forShadow, scale, scale / list.GetView().HeightAt(depth), thins},
                   depth + Length(item.bounds.Size()) / 2);
        const int order = stage == Stage::Solid ? 0 : item.material->order;
        draws.push_back({stage, order, -depth, kind, depth, static_cast<uint32_t>(instances.size()), quads});
        instances.push_back(instance);
    }

    uint32_t KindOf(const Batch& batch, float farSide) {
        const auto [found, isNew] = kindNumbers.try_emplace(
            {batch.mesh ? &batch.mesh->Data() : nullptr, batch.look.material, batch.look.overrides, batch.submesh,
             batch.submeshCount, batch.stage, batch.mirrored, batch.receivesShadows},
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
    MergedShapes* shapes;
    float unseen;
    std::optional<Look> shadowLook;
    // Both are only looked into, never walked, so addresses don't decide any order.
    std::map<const Material*, Prepared> prepared;
    std::map<std::tuple<const MeshData*, const Material*, const Properties*, int, int, Stage, bool, bool>, uint32_t>
        kindNumbers;
    std::vector<std::pair<SharedPart, const Material*>> lookAlikes;
    std::vector<Kind> kinds;
    std::vector<Draw> draws;
    std::vector<Instance> instances;
};

}  // namespace

const Properties::Entry* Look::Find(std::string_view property) const {
    const Properties::Entry* entry = overrides ? overrides->Find(property) : nullptr;
    return entry ? entry : material->properties.Find(property);
}

MergedShapes::Facing MergedShapes::BeginPicture(const View& view, bool forShadow) {
    Facing wanted;
    if (forShadow) {
        wanted.toLight = -view.Forward();
    } else if (!view.IsOrthographic()) {
        const bool isNear = facing.eye && Distance(*facing.eye, view.Position()) <= kEyeRoom;
        wanted.eye = isNear ? facing.eye : view.Position();
    }
    if (std::exchange(facing, wanted) != wanted) slots.clear();
    for (auto& [key, slot] : slots) ++slot.idle;
    std::erase_if(slots, [](const auto& each) { return each.second.idle > kIdlePictures; });
    return facing;
}

Mesh& MergedShapes::For(const Key& key, std::vector<Part> parts, const std::function<MeshData()>& gather) {
    Slot& slot = slots[key];
    slot.idle = 0;
    if (!slot.mesh || slot.parts != parts) {
        // A mesh of its own each time rather than new data in the old one: a drawn mesh whose bounds change has every
        // renderer sorted into the index again, and no renderer draws this one.
        slot.mesh = std::make_shared<Mesh>(gather());
        gpu.CopyOf(*slot.mesh);
        slot.mesh->DropData();
        slot.parts = std::move(parts);
    }
    return *slot.mesh;
}

Mesh::Detail Batches::DetailFor(const Mesh& mesh, int submesh, Purpose purpose, float screenScale, float unseen) {
    const bool forShadow = purpose == Purpose::Shadow;
    const Mesh::Detail lighter = forShadow ? Mesh::Detail::Lightest : Mesh::Detail::Lighter;
    const float error = mesh.CoarseShape(lighter).errors[submesh];
    if (error > 0 && error * screenScale < unseen) return lighter;
    return forShadow ? Mesh::Detail::Lighter : Mesh::Detail::Whole;
}

float Batches::UnseenError(int quality, int pictureHeight) {
    return kLeastSeenError[quality] / static_cast<float>(std::max(pictureHeight, 1));
}

Batches Batches::From(const DrawList& list, ContentStore& content, Purpose purpose, MergedShapes* shapes,
                      float unseen) {
    return Batcher(list, content, purpose, shapes, unseen).Run();
}

}  // namespace Engine::Gl
