#pragma once

#include <map>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace Engine {

class Material;
class MeshRenderer;

/// The enabled mesh renderers, sorted into square patches of ground. One that stands still out of sight costs nothing.
class RendererIndex : public Service {
    struct Patch;

public:
    /// Where in the index a renderer is.
    class Place {
    public:
        Place() = default;
        Place(const Place&) = delete;
        ~Place() { Leave(); }

        /// Has it sorted anew before the next drawing.
        void Unsettle();
        void Leave();

    private:
        friend class RendererIndex;

        RendererIndex* index = nullptr;
        Patch* patch = nullptr;
        size_t slot = 0;
    };

    struct Entry {
        MeshRenderer* renderer;
        Bounds bounds;
        /// The frame in which it was last sorted in: since then it has neither moved nor changed its fields.
        int settledIn = 0;
    };

    RendererIndex();

    void Add(MeshRenderer& renderer) { Put(unsettled, {&renderer}); }
    /// Those with a mesh, on a layer of the view, that it may see.
    std::vector<const Entry*> SeenBy(const View& view);

    const Asset<Material>& PlainMaterial() const { return plain; }

private:
    struct Patch {
        std::vector<Entry> entries;
        Bounds bounds;  ///< Around all that has been in it.
        /// Of all that has been in it, a bit each, so that a view of other layers passes over it.
        uint32_t layers = 0;
    };

    void Put(Patch& patch, const Entry& entry);
    void Settle();

    Patch unsettled;
    std::map<std::array<int, 3>, Patch> patches;
    uint32_t reshapingsSeen = 0;
    Asset<Material> plain;
};

}  // namespace Engine
