/*
 * Sorts renderers into patches of ground, so that a view can pass over many at once. A renderer
 * that is new or has changed waits in `unsettled`; `SeenBy` first settles those into patches by
 * their current bounds, then tests patches and their entries. Each renderer's `Place` knows its
 * patch and slot, which makes leaving quick but has to be kept right whenever entries move.
 */
#include "engine/render/renderer_index.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"

namespace Engine {
namespace {

constexpr float kPatchSize = 6;

/// Large things get patches of their own, so that they don't drag their small neighbours into every view.
std::array<int, 3> PatchKey(const Bounds& bounds) {
    const Vec3 place = bounds.Center() / kPatchSize;
    // Height plays no part. A small thing centred at x 7, z -1 gets {0, -1, 1}.
    return {Length(bounds.Size()) > kPatchSize, FloorToInt(place.z), FloorToInt(place.x)};
}

}  // namespace

void RendererIndex::Place::Unsettle() {
    if (!patch || patch == &index->unsettled) return;
    // Fetched before `Leave`, which clears `patch` and may put another renderer in this slot.
    MeshRenderer& renderer = *patch->entries[slot].renderer;
    Leave();
    index->Add(renderer);
}

void RendererIndex::Place::Leave() {
    if (!patch) return;
    std::vector<Entry>& entries = std::exchange(patch, nullptr)->entries;
    // The last entry fills the gap and its renderer learns the new slot. The patch's bounds and
    // layers don't shrink, so they may cover more than its entries but not less.
    entries[slot] = entries.back();
    entries[slot].renderer->place.slot = slot;
    entries.pop_back();
}

RendererIndex::RendererIndex() : plain(Resources().Find<Material>("Plain")) {}

void RendererIndex::Put(Patch& patch, const Entry& entry) {
    Place& place = entry.renderer->place;
    place.index = this;
    place.patch = &patch;
    place.slot = patch.entries.size();
    if (patch.entries.empty()) patch.bounds = entry.bounds;
    patch.bounds.Include(entry.bounds.min);
    patch.bounds.Include(entry.bounds.max);
    patch.layers |= 1u << entry.renderer->Object().GetLayer().Index();
    patch.entries.push_back(entry);
}

void RendererIndex::Settle() {
    // When meshes have been reshaped since the last call, any stored bounds may be out of date, so
    // every renderer is settled anew.
    if (std::exchange(reshapingsSeen, Mesh::Reshapings()) != Mesh::Reshapings()) {
        for (auto& [key, patch] : patches) {
            while (!patch.entries.empty()) patch.entries.back().renderer->place.Unsettle();
        }
    }
    for (const Entry& entry : unsettled.entries) {
        const Bounds bounds = entry.renderer->WorldBounds();
        // `Put` points the renderer's place at its new patch, so the old list can simply be
        // cleared afterwards.
        Put(patches[PatchKey(bounds)], {entry.renderer, bounds, Time().FrameCount()});
    }
    unsettled.entries.clear();
    std::erase_if(patches, [](const auto& each) { return each.second.entries.empty(); });
}

std::vector<const RendererIndex::Entry*> RendererIndex::SeenBy(const View& view) {
    Settle();
    std::vector<const Entry*> seen;
    for (const auto& [key, patch] : patches) {
        if (!(patch.layers & view.LayerBits()) || !view.Sees(patch.bounds)) continue;
        for (const Entry& entry : patch.entries) {
            const MeshRenderer& renderer = *entry.renderer;
            // The layer first: a camera that draws one layer alone, such as a mask's, has all others to pass over.
            if (view.Shows(renderer.Object().GetLayer().Index()) && view.Sees(entry.bounds) && renderer.GetMesh()) {
                // Points into the patch's own list, so the result is good only until the index
                // next changes.
                seen.push_back(&entry);
            }
        }
    }
    return seen;
}

}  // namespace Engine
