/*
 * Keeps two looks of a fossil piece: the target, worked out from the dirt and crack counts and the
 * moss amount, and the one now shown. A setter stores its value, then either jumps to the target
 * or starts a tween that moves the shown look towards it and writes it to the bone and block
 * renderers. While creativeLocked is set none of this is written, and asking for the targets puts
 * on the locked material instead.
 */
#include "game/fossils/fossil_visuals.h"

#include "engine/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/fossil_textures.h"

namespace Tarnwick {
namespace {

template <class Bookmark>
const Bookmark& Nearest(const std::vector<Bookmark>& bookmarks, int index) {
    // Clamping lets any count pick an entry: with three bookmarks, -1 gives the first and INT_MAX,
    // the starting dirt count, gives the last. The list must have at least one entry, which
    // CheckContent looks for.
    return bookmarks[Clamp(index, 0, static_cast<int>(bookmarks.size()) - 1)];
}

}  // namespace

void FossilDirtBookmark::Describe(Description<FossilDirtBookmark>& self) {
    self.Field("boneDirt", &FossilDirtBookmark::boneDirt);
    self.Field("dirtHeight", &FossilDirtBookmark::dirtHeight);
}

void FossilCrackBookmark::Describe(Description<FossilCrackBookmark>& self) {
    self.Field("boneCracks", &FossilCrackBookmark::boneCracks);
    self.Field("blockCracks", &FossilCrackBookmark::blockCracks);
}

void FossilVisuals::Describe(Description<FossilVisuals>& self) {
    self.Field("fossilPiece", &FossilVisuals::fossilPiece);
    self.Field("boneRenderer", &FossilVisuals::boneRenderer);
    self.Field("boneBlockRenderer", &FossilVisuals::boneBlockRenderer);
    self.Field("lockedFossilMaterial", &FossilVisuals::lockedFossilMaterial);
    self.Field("creativeLocked", &FossilVisuals::creativeLocked);
    self.Field("dustParticles", &FossilVisuals::dustParticles);
    self.Field("cleanParticles", &FossilVisuals::cleanParticles);
    self.Field("dirtBookmarks", &FossilVisuals::dirtBookmarks);
    self.Field("crackBookmarks", &FossilVisuals::crackBookmarks);
    self.Field("tweenTime", &FossilVisuals::tweenTime);
    self.Operation("LockThisFossil", &FossilVisuals::LockThisFossil);
}

void FossilVisuals::CheckContent(std::vector<std::string>& faults) const {
    if (!boneRenderer || !boneBlockRenderer) faults.emplace_back("A fossil needs a bone and a block to show.");
    if (dirtBookmarks.empty() || crackBookmarks.empty()) faults.emplace_back("A list of bookmarks is empty.");
}

void FossilVisuals::SetDirtVisuals(int dirtIndex, bool instant) {
    if (creativeLocked) return;
    dirtLayers = dirtIndex;
    // The cracks jump to their own target, so a crack change still easing is finished at once and
    // the new tween moves only dirt and moss.
    shown.cracks = Target().cracks;
    Approach(instant);
}

void FossilVisuals::SetCrackVisuals(int crackIndex, bool instant) {
    if (creativeLocked) return;
    crackCount = crackIndex;
    shown.dirt = Target().dirt;
    Approach(instant);
}

void FossilVisuals::SetMossVisuals(float mossAmount, bool instant) {
    // The target is kept even on a locked fossil; there an instant call only puts the locked
    // material on again, and a tween writes nothing.
    targetMoss = mossAmount;
    Approach(instant);
}

void FossilVisuals::SetVisualsToTargets() {
    if (creativeLocked) return LockThisFossil();
    shown = Target();
    Show();
}

void FossilVisuals::ShowWorldSkin() {
    FossilPieceProperties& properties = fossilPiece->myProperties;
    const FossilSetTextures* rock = FossilTextures::Of(properties.worldType);
    if (!rock) return;
    rock->Dress(boneRenderer->overrides, boneBlockRenderer->overrides);
    // The piece's own dirtiness is cleared too, so that it agrees with what is shown. Without
    // textures for the world, the return above skips this step as well.
    if (properties.worldType == World::Abyss) {
        properties.currentDirtiness = 0;
        SetDirtVisuals(0, true);
    }
}

void FossilVisuals::GetDusted() {
    PlayOrWarn(dustParticles, "dust");
}

void FossilVisuals::GetAllClean() {
    PlayOrWarn(cleanParticles, "clean");
}

void FossilVisuals::LockThisFossil() {
    StopSequences();
    for (const Ref<MeshRenderer>& renderer : {boneRenderer, boneBlockRenderer}) {
        // The overrides would otherwise carry the world's textures and the last dirt, cracks and
        // moss over onto the new material.
        renderer->overrides = {};
        renderer->SetMaterial(lockedFossilMaterial);
    }
}

FossilVisuals::Look FossilVisuals::Target() const {
    return {Nearest(dirtBookmarks, dirtLayers), Nearest(crackBookmarks, crackCount), targetMoss};
}

void FossilVisuals::Approach(bool instant) {
    if (instant) return SetVisualsToTargets();
    // Only one tween may run, or two would both pull at the shown look in the same frame.
    easing.Stop();
    easing = Run(Ease());
}

// Each frame starts from what is shown, so the change is quick at first and settles softly.
Sequence FossilVisuals::Ease() {
    return Tween(tweenTime, [this](float progress) {
        if (creativeLocked) return;
        // Read anew at each step, so a count that changes while the tween runs is followed.
        const Look target = Target();
        const auto ease = [progress](float& value, float goal) {
            // From 0 to a goal of 1, progress of 0.25, 0.5 and 0.75 gives 0.25, 0.625 and about
            // 0.91; the last step sets the goal exactly.
            value = progress < 1 ? Lerp(value, goal, progress) : goal;
        };
        ease(shown.dirt.boneDirt, target.dirt.boneDirt);
        ease(shown.dirt.dirtHeight, target.dirt.dirtHeight);
        ease(shown.cracks.boneCracks, target.cracks.boneCracks);
        ease(shown.cracks.blockCracks, target.cracks.blockCracks);
        ease(shown.moss, target.moss);
        Show();
    });
}

void FossilVisuals::Show() {
    Properties& bone = boneRenderer->overrides;
    bone.SetFloat("_DirtBlend", shown.dirt.boneDirt);
    bone.SetFloat("_DamageMaskBlend", shown.cracks.boneCracks);
    bone.SetFloat("_Mossiness", shown.moss);

    Properties& block = boneBlockRenderer->overrides;
    block.SetFloat("_VertOffsetAmount", shown.dirt.dirtHeight);
    block.SetFloat("_DamageMaskBlend", shown.cracks.blockCracks);
    block.SetFloat("_Mossiness", shown.moss);
}

void FossilVisuals::PlayOrWarn(Ref<ParticleSystem> particles, std::string_view kind) const {
    if (particles) return particles->Play();
    Log::Warning("{} doesn't have any {} particles assigned!", Object().Parent()->name, kind);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilVisuals>;
