#pragma once

#include "game/fossils/fossil_data.h"

namespace Tarnwick {

class FossilPiece;

/// The record of a skeleton that was handed in, or that a schematic asks for.
struct SkeletonData {
    std::vector<FossilData> savedPieces;
    std::vector<FossilTag> savedTags;
    std::vector<Ref<FossilPiece>> fossilPieces;  ///< Not saved. They are gone soon after the submission.

    static void Describe(Description<SkeletonData>& self);

    /// The record of these pieces. It leaves the global save alone.
    static SkeletonData Of(const std::vector<Ref<FossilPiece>>& pieces);
    /// Replaces only what is saved.
    void CreateSchematicObject(const std::vector<Ref<FossilPiece>>& pieces);
    /// Becomes the record of these pieces, and notes their names in the global save.
    SkeletonData& GenerateSkeletonData(const std::vector<Ref<FossilPiece>>& pieces);

    /// Sorts `fossilPieces`, the most valuable first.
    int GetSkeletonValue();
    int GetSkeletonSize() const;
    bool IsPristine() const;
    bool IsClean() const;
    bool IsEveryPieceDamaged() const;

    void ConsumeSkeletonForMoney();
    void ConsumeSkeletonForSchematic();
};

}  // namespace Tarnwick
