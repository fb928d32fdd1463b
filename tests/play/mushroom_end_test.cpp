// What lies off the way in the last levels of the mushroom caves, where the whole campaign's run doesn't go: the notes
// in their pockets of rock, the idol beyond the loose roofs, and the giant of the spore field, each reached with the
// stick and the buttons alone.

#include "game/fossils/fossil_piece.h"
#include "game/grid/cave_in_zone.h"
#include "game/grid/level_grid.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "support/explorer.h"

namespace Tarnwick {
namespace {

class MushroomEnd : public GameTest {
protected:
    Explorer explorer{*this};
};

TEST_F(MushroomEnd, TheSporeFieldKeepsItsNoteInAPocketOfRock) {
    EnterLevel("17Mushroom");
    ASSERT_TRUE(explorer.DigOut({38, 26}));
    ASSERT_TRUE(explorer.GoTo({39, 0, 26}));
    EXPECT_TRUE(RunUntil([] { return LiveSave().IsJournalNoteUnlocked("SporeField"); }, 3));
}

TEST_F(MushroomEnd, TheGiantsRibcageByTheCampCanBeDraggedByOneDigger) {
    EnterLevel("17Mushroom");
    Ref<FossilPiece> ribcage;
    for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
        if (piece->Name().starts_with("BigRibcage") && Distance(piece->Position(), {22, 0, 18.5f}) < 1) ribcage = piece;
    }
    ASSERT_TRUE(ribcage);
    ASSERT_TRUE(explorer.GoTo({22, 0, 17.2f}));
    Face({0, 1});
    Press("Grab");
    SetStick({0, -1});
    RunSeconds(2);
    SetStick({});
    Release("Grab");
    EXPECT_LT(ribcage->Position().z, 18);
}

TEST_F(MushroomEnd, TheThreeChambersKeepTheirNoteWalledUpEastOfTheCamp) {
    EnterLevel("18Mushroom");
    for (const int x : {33, 34, 35}) ASSERT_TRUE(explorer.DigOut({x, 16}));
    (void)explorer.GoTo({36, 0, 16});  // The page is picked up a step short of the cell.
    EXPECT_TRUE(RunUntil([] { return LiveSave().IsJournalNoteUnlocked("ThreeChambers"); }, 3));
}

TEST_F(MushroomEnd, TheFallingRoofsKeepANoteInTheWestAndTheIdolBeyondTheGallery) {
    EnterLevel("19Mushroom");
    // The note in the west lies behind a plug of rock; the idol's at the far end of the gallery, whose roofs may come
    // down on the digger on the way.
    ASSERT_TRUE(explorer.DigOut({12, 25}));
    ASSERT_TRUE(explorer.GoTo({10, 0, 25}));
    EXPECT_TRUE(RunUntil([] { return LiveSave().IsJournalNoteUnlocked("FallingRoofs"); }, 3));
    for (int attempt = 0; attempt < 3 && !LiveSave().IsJournalNoteUnlocked("Idol19"); ++attempt) {
        if (explorer.DigOut({38, 28})) (void)explorer.GoTo({39, 0, 29});
        (void)RunUntil([] { return Player()->allowInput; }, 20);  // up again after a fall of roof
    }
    EXPECT_TRUE(LiveSave().IsJournalNoteUnlocked("Idol19"));
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("IDOL_1"));
}

TEST_F(MushroomEnd, TheGalleryRoofsBringEachOtherDownAsFarAsTheIdolsPocket) {
    EnterLevel("19Mushroom");
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const auto kindAt = [&](int x, int y) { return grid->GetTileNameAt(x, y); };
    // The floor that each roof of the gallery shares with the next, the idol's pocket and the coins by the camp.
    const std::vector<Int2> shared{{34, 21}, {35, 21}, {36, 25}, {37, 25}};
    for (const Int2& cell : shared) ASSERT_EQ(kindAt(cell.x, cell.y), TileName::Ground);
    // A start on the last roof, which only the others can bring down.
    grid->DestroyTile(grid->GetTileAt(38, 27));
    RunFrames(2);
    ASSERT_EQ(kindAt(38, 27), TileName::Ground);

    On<CaveInZone>("CaveIn 2")->ForceCaveIn();  // the roof at the mouth of the gallery
    RunSeconds(20);

    for (const Int2& cell : shared) EXPECT_NE(kindAt(cell.x, cell.y), TileName::Ground) << cell.x << " " << cell.y;
    EXPECT_NE(kindAt(38, 27), TileName::Ground);
    EXPECT_EQ(kindAt(39, 29), TileName::Ground);
    EXPECT_EQ(kindAt(10, 20), TileName::Ground);
}

}  // namespace
}  // namespace Tarnwick
