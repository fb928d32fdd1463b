/*
 * Records a group of fossil pieces as plain data: asset names, transforms, neighbours and tags. Of
 * builds a record without side effects, and GenerateSkeletonData builds on it and also unlocks the
 * names in the global save. The queries on value, size and condition read the live fossilPieces
 * instead, so they say nothing about a record that holds only saved data.
 */
#include "game/fossils/skeleton_data.h"

#include "game/core/global_save.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {

void FossilData::Describe(Description<FossilData>& self) {
    self.Field("assetName", &FossilData::assetName);
    self.Field("transformData", &FossilData::transformData);
    self.Field("connectionNames", &FossilData::connectionNames);
    self.Field("fossilTags", &FossilData::fossilTags);
    self.Field("symmetrical", &FossilData::symmetrical);
}

void SkeletonData::Describe(Description<SkeletonData>& self) {
    self.Field("savedPieces", &SkeletonData::savedPieces);
    self.Field("savedTags", &SkeletonData::savedTags);
}

SkeletonData SkeletonData::Of(const std::vector<Ref<FossilPiece>>& pieces) {
    // CreateSchematicObject leaves fossilPieces alone, so they are set here.
    SkeletonData data{.fossilPieces = pieces};
    data.CreateSchematicObject(pieces);
    return data;
}

void SkeletonData::CreateSchematicObject(const std::vector<Ref<FossilPiece>>& pieces) {
    savedPieces.clear();
    savedTags.clear();
    for (const auto& piece : pieces) {
        // Null entries are skipped here but stay in fossilPieces, so the two lists can differ in
        // length and their indices need not agree.
        if (!piece) continue;
        const Ref<FossilInitializer> saved = piece->GetInitializer();
        savedTags.insert(savedTags.end(), piece->fossilTags.begin(), piece->fossilTags.end());
        savedPieces.push_back({saved->GetAssetName(), saved->GetTransformData(), piece->GetConnectedFossilNames(),
                               piece->fossilTags, piece->symmetrical});
    }
}

SkeletonData& SkeletonData::GenerateSkeletonData(const std::vector<Ref<FossilPiece>>& pieces) {
    *this = Of(pieces);
    // A name that is already unlocked is not added twice.
    for (const FossilData& piece : savedPieces) AddUnique(LiveSave().unlockedFossils, piece.assetName);
    return *this;
}

int SkeletonData::GetSkeletonValue() {
    return SkeletonUtility::Instance()->GetAddedFossilValue(fossilPieces);
}

int SkeletonData::GetSkeletonSize() const {
    return SkeletonUtility::Instance()->GetSkeletonSize(std::ssize(fossilPieces));
}

bool SkeletonData::IsPristine() const {
    // Missing pieces count as undamaged, and an empty list is pristine.
    return std::ranges::none_of(fossilPieces, [](auto piece) { return piece && piece->myProperties.IsDamaged(); });
}

bool SkeletonData::IsClean() const {
    return std::ranges::none_of(fossilPieces, [](auto piece) { return piece && piece->myProperties.IsDirty(); });
}

bool SkeletonData::IsEveryPieceDamaged() const {
    // Missing pieces are passed over, so an empty list gives true here as well as in IsPristine.
    return std::ranges::all_of(fossilPieces, [](auto piece) { return !piece || piece->myProperties.IsDamaged(); });
}

}  // namespace Tarnwick
