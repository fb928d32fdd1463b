// What lies off the way in the dark maze and among the blasting walls, where the whole campaign's run doesn't go: the
// idol in its ring of rock, the bomb keeper behind the first wall and the idol's hall behind the third, each reached
// with the stick and the buttons alone.

#include "game/progression/cheevo_manager.h"
#include "game/progression/hidden_person.h"
#include "support/blaster.h"
#include "support/speech.h"

namespace Tarnwick {
namespace {

class MushroomDeeps : public GameTest {
protected:
    Explorer explorer{*this};
    Blaster blaster{*this, explorer};
};

TEST_F(MushroomDeeps, InTheDarkMazeTheIdolIsDugFromItsRing) {
    EnterLevel("14Mushroom");
    // The idol's note lies beside it, inside the ring.
    ASSERT_TRUE(explorer.DigOut({11, 29}));
    ASSERT_TRUE(explorer.GoTo({11, 0, 30}));
    EXPECT_TRUE(RunUntil([] { return CheevoManager::Instance()->Achieved("IDOL_1"); }, 3));
}

TEST_F(MushroomDeeps, BlastsFreeTheBombKeeperAndTheIdolsHall) {
    EnterLevel("16Mushroom");
    const Vec3 keeper = FindFirst<HiddenPerson>()->Position();
    ASSERT_TRUE(blaster.ClearTheWayTo(keeper)) << explorer.LastTrouble();
    // He speaks as soon as he is touched.
    (void)explorer.Approach(keeper);
    ASSERT_TRUE(HearOut(*this));
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("SHOP_DYNAMITE"));

    const Vec3 note{8, 0, 23};
    ASSERT_TRUE(blaster.ClearTheWayTo(note)) << explorer.LastTrouble();
    ASSERT_TRUE(explorer.GoTo(note));
    EXPECT_TRUE(RunUntil([] { return LiveSave().IsJournalNoteUnlocked("Idol16"); }, 3));
}

}  // namespace
}  // namespace Tarnwick
