/*
 * Breaks tiles and checks which pieces come out of them, through a drop table written for the test
 * level. LayWith writes the table and then lays the map, and Item and Door build the text for
 * table entries and for a schematic door that asks for pieces. Two sources feed a drop: weighted
 * rolls for the kind of tile, and guesses at what the door still lacks, with desireDropChance
 * deciding between them. Tests of the weights set that chance to 0 to keep the guesses out.
 */
#include "game/fossils/big_fossil.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/grid_test.h"
#include "game/grid/item_drop.h"
#include "game/progression/guess_desired_fossil.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DropTest : public GridTest {
protected:
    /// `table` is the rest of the level's row of the drop table.
    void LayWith(const std::vector<std::string>& rows, const std::string& table, const std::string& scene = "") {
        // The table has to be in place before Lay, which starts the level.
        Define("data/DropTable.json", fmt::format("itemDrops: [{{ levelName: {} {} }}]", kTestLevel, table));
        Lay(rows, "drops: true scene {" + scene + "}");
    }

    static std::string Item(const std::string& name, const std::string& kind, int weight) {
        return fmt::format("{{ itemPrefab: @{} dropRates: [{{ tileType: {} dropRate: {} }}] }}", name, kind, weight);
    }

    static std::string Door(const std::string& pieces) {
        return "/Door { base: SchematicDoor position: [30 0 30] SchematicDoor { schematic {} } /Layout { "
               "SchematicLayout { pieces: [" +
               pieces + "] } } }";
    }

    static std::vector<std::string> Pieces() {
        std::vector<std::string> names;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) names.push_back(piece->Name());
        return names;
    }
};

TEST_F(DropTest, RollsGoByTheWeightsOfTheTilesKind) {
    LayWith({"shr"}, "desireDropChance: 0 items: [" + Item("SkullRex", "Soft", 1) + Item("TailLong", "Soft", 3) +
                         Item("Wing", "Soft", -5) + Item("Fin", "Hard", 1) + "]");
    std::map<std::string, int> counts;
    // For soft soil the weights are 1 and 3, so SkullRex should come up in a quarter of the rolls,
    // about 250 in 1000. The negative weight must count as nothing; added in, it would make the
    // total -1.
    for (int roll = 0; roll < 1000; ++roll) ++counts[FindFirst<ItemDrop>()->GetRandomDrop(*Tile(0, 0))->name];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["SkullRex"], 250, 50);
    // No item lists rock, so the roll gives nothing.
    EXPECT_FALSE(FindFirst<ItemDrop>()->GetRandomDrop(*Tile(2, 0)));
}

TEST_F(DropTest, APieceComesOutUnlessTheCellIsListedOrTaken) {
    LayWith({".s."}, "desireDropChance: 0 items: [" + Item("SkullRex", "Soft", 1) + "]");
    FindFirst<ItemDrop>()->blacklistTiles = {{21, 20}};
    int announced = 0;
    ItemDrop::OnFossilDropped.Subscribe(this, [&] { ++announced; });
    // The listed cell yields nothing the first time and uses up its entry. The second break gives
    // a piece, and the third gives none because that piece still lies in the cell.
    for (const int expected : {0, 1, 1}) {
        const int before = announced;
        TakeSounds();
        Place(TileName::Soft, 1, 0);
        Break(1, 0);
        EXPECT_EQ(announced, expected);
        EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Fossil_Appear"), announced - before);
    }
    RunSeconds(1);
    ASSERT_THAT(Pieces(), ElementsAre("SkullRex"));
    EXPECT_THAT(FindFirst<FossilPiece>()->Position(), IsNear(Cell(1, 0), 0.1f));
}

TEST_F(DropTest, DiggingSoilsAPieceBesideItButOpeningAPitDoesNot) {
    Lay({"+.s..s"}, "saved: [{ template: SkullRex at: [21 20] }]");
    // A reference into the live piece, so each check below reads its present dirt.
    float& dirt = FindFirst<FossilPiece>()->myProperties.currentDirtiness;
    dirt = 0;
    // This tile is four cells from the piece, too far to soil it; the one at column 2 is right
    // beside it.
    Break(5, 0);
    Place(TileName::Pit, 0, 0);
    EXPECT_EQ(dirt, 0);
    Break(2, 0);
    EXPECT_GT(dirt, 0);
}

TEST_F(DropTest, AGemIsCountedAsItDrops) {
    DefineTemplate("TestGem", "tag: Gem");
    LayWith({"r"}, "desireDropChance: 0 items: [" + Item("TestGem", "Rock", 1) + "]");
    Break(0, 0);
    EXPECT_EQ(Object("TestGem")->Position(), Cell(0, 0));
    EXPECT_EQ(LiveSave().scoreTotalGemsCollected, 1);
}

TEST_F(DropTest, ABigFossilNeedsABlockOfDirtToLieBuriedIn) {
    // With these weights nearly every roll asks for BigSkull. The lone tile at column 4 has no
    // dirt around it and must yield Fin all the same. The one at column 1 completes a block of two
    // by two with its three neighbours, whose middle is (0.5, 0.5).
    LayWith({"sh...",  //
             "rs..s"},
            "desireDropChance: 0 items: [" + Item("BigSkull", "Soft", 100000) + Item("Fin", "Soft", 1) + "]");
    Break(4, 0);
    Break(1, 0);
    RunSeconds(1);
    ASSERT_THAT(Pieces(), ElementsAre("Fin", "BigSkull"));
    EXPECT_THAT(FindFirst<BigFossil>()->Position(), IsNear(Cell(0.5f, 0.5f), 0.01f));
    EXPECT_TRUE(FindFirst<BigFossil>()->buried);
}

TEST_F(DropTest, RollingEndsWhenEveryRollAsksForAPieceThatNobodyWants) {
    LayWith({"s"}, "desireDropChance: 400");
    // With no door and no items there is nothing to give, and Break has to return rather than roll
    // on.
    Break(0, 0);
    EXPECT_THAT(Pieces(), IsEmpty());
}

TEST_F(DropTest, DiggingYieldsWhatTheDoorLacksHoweverTheOtherPiecesCame) {
    LayWith({".s..s..."}, "desireDropChance: 200", Door("@SkullBasic @SpineStraight @TailLong"));
    // A chance above 100 is cut to 100, so each dig goes by what the door lacks.
    EXPECT_EQ(FindFirst<ItemDrop>()->CheckDesireRate(), 100);
    // This piece did not come from digging, but it must still count as found, leaving the two digs
    // to bring the other two.
    SpawnLevelObject({"SpineStraight", SaveTransform{Cell(7, 0)}.ToText(), ""});
    Break(1, 0);
    Break(4, 0);
    EXPECT_THAT(Pieces(), testing::UnorderedElementsAre("SkullBasic", "SpineStraight", "TailLong"));

    // One that breaks, as under a lavamander that digs on in the same step, is wanted again at once.
    RunSeconds(1);
    const std::vector<Ref<FossilPiece>> pieces = FindAll<FossilPiece>();
    (*std::ranges::find(pieces, "SpineStraight", &FossilPiece::Name))->OnBreak();
    EXPECT_EQ(FindFirst<GuessDesiredFossil>()->GetNeededFossil(true)->Name(), "SpineStraight");
}

TEST_F(DropTest, BigPiecesAreGuessedFirstWhereTheyAreAllowed) {
    LayWith({"."}, "", Door("@BigSkull @TailLong"));
    // Repeated so that a lucky pick cannot pass for a rule.
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(FindFirst<GuessDesiredFossil>()->GetNeededFossil(true)->Name(), "BigSkull");
        EXPECT_EQ(FindFirst<GuessDesiredFossil>()->GetNeededFossil(false)->Name(), "TailLong");
    }
}

}  // namespace
}  // namespace Tarnwick
