// Rescuing keepers, buying from their stalls, secrets and the fisher.

#include <set>

#include "../items/item_test.h"
#include "engine/widgets/text_label.h"
#include "game/camera/player_camera.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door_template.h"
#include "game/grid/level_grid.h"
#include "game/items/lamp.h"
#include "game/progression/conversation_npc.h"
#include "game/progression/find_secret.h"
#include "game/progression/fossil_fisher.h"
#include "game/progression/hidden_person.h"
#include "game/progression/item_shop.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds the moves that shop tests repeat. Their ASSERTs leave only the helper, not the test that
// called it; a caller that cannot go on after a failure wraps the call in ASSERT_NO_FATAL_FAILURE.
class ShopTest : public ItemTest {
public:
    // Taps through a dialogue that must already be playing. At most 30 presses, 0.3 seconds apart,
    // make a dialogue that never ends fail after about nine seconds instead of hanging the run.
    void HearOut(Ref<ConversationBookmark> speaker) {
        ASSERT_TRUE(speaker->isPlayingDialog);
        for (int presses = 0; presses < 30 && speaker->isPlayingDialog; ++presses) {
            Tap("Action");
            RunSeconds(0.3f);
        }
        ASSERT_FALSE(speaker->isPlayingDialog);
    }
    /// Walks up to it from the south.
    void StepUpTo(Vec3 point) {
        // Walking stops two units short; the push north then brings the player up against the
        // thing and turned towards it, and the last wait lets the movement settle.
        ASSERT_TRUE(WalkTo(point - kForward * 2.0f));
        SetStick(kNorth);
        RunSeconds(1);
        SetStick({});
        RunSeconds(0.2f);
    }
    // Defines the level Lab anew around the given stall, so a later EnterLevel("Lab") returns to
    // the stall named last.
    void EnterMarket(const std::string& stall) {
        DefineLevel("Lab", "world: Lab  version: 1.0000.00.01  origin: [20 20]  legend { w { scene: " + stall +
                               R"( } }  map: ["..w.." "....." "....." "1...."])");
        EnterLevel("Lab");
    }
};

TEST_F(ShopTest, ARescuedKeeperLeavesTheLevelAndSellsToThoseWhoCanPay) {
    Play({"1...k"}, "legend { k { scene: LostLampKeeper } }");
    EnterMarket("LampStall");
    // The keeper has not been rescued yet, so the stall stands there without a shop.
    EXPECT_THAT(FindAll<ItemShop>(), IsEmpty());

    EnterLevel(kTestLevel);
    // The dialogue is not below the HiddenPerson itself, so the search goes up to the parent and
    // down again.
    const auto keeper = FindFirst<HiddenPerson>()->Object().Parent()->GetInChildren<ConversationBookmark>();
    SetStick(kEast);
    // Walking east into the keeper is the rescue. The count in the save marks the moment, and
    // HearOut then insists that the dialogue has begun.
    ASSERT_TRUE(RunUntil([] { return LiveSave().foundLamps == 1; }));
    SetStick({});
    ASSERT_NO_FATAL_FAILURE(HearOut(keeper));
    EXPECT_TRUE(Player()->allowInput);
    EnterLevel(kTestLevel);
    // The rescue is kept in the save, so the level no longer holds the keeper when it is entered
    // again.
    EXPECT_THAT(FindAll<HiddenPerson>(), IsEmpty());

    EnterLevel("Lab");
    const Ref<ItemShop> shop = FindFirst<ItemShop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(On<TextLabel>("Amount")->text, std::to_string(shop->cost));
    // One coin short: the hold must neither hand over a lamp nor touch the cash.
    LiveSave().cash = shop->cost - 1;
    StepUpTo(shop->Position());
    Hold("Grab", 0.5f);
    EXPECT_THAT(FindAll<Lamp>(), IsEmpty());
    EXPECT_EQ(LiveSave().cash, shop->cost - 1);
    // Remembers which conversation the keeper holds ready while the player cannot pay, to compare
    // with after the cash changes.
    const int refusal = shop->shopKeeperDialog->currentConvoIndex;

    // The missing coin comes through PlayerManager rather than by writing to the save, and the
    // keeper's conversation changes at once, with no frame run in between.
    PlayerManager::Instance()->GotMoney(1);
    EXPECT_NE(shop->shopKeeperDialog->currentConvoIndex, refusal);
    Hold("Grab", 0.5f);
    EXPECT_THAT(FindAll<Lamp>(), SizeIs(1));
    EXPECT_EQ(LiveSave().cash, 0);
    // The purchase used up the whole cash, so the next lamp is out of reach and the keeper is back
    // at the refusal.
    EXPECT_EQ(shop->shopKeeperDialog->currentConvoIndex, refusal);

    ASSERT_TRUE(WalkTo(shop->shopKeeperDialog->Position() - kForward * 2.0f));
    Approach(&shop->shopKeeperDialog->Object());
    Tap("Action");
    HearOut(shop->shopKeeperDialog);
}

TEST_F(ShopTest, EachStallHandsOverOneToolAndRestocksWhenItIsCarriedOff) {
    const std::tuple<const char*, HiddenPeople, const char*> stalls[] = {
        {"LampStall", HiddenPeople::LampPerson, "Lamp"},
        {"SupportStall", HiddenPeople::SupportPerson, "Support_Level1"},
        {"BridgeStall", HiddenPeople::BridgePerson, "Bridge"},
        {"BombStall", HiddenPeople::BombPerson, "Barrel"},
    };
    for (const auto& [stall, keeper, tool] : stalls) {
        SCOPED_TRACE(stall);
        // A new world for each stall keeps the keeper, cash and tools of the previous turn out of
        // this one.
        NewWorld();
        Play({"1."});
        // Stands in for the rescue. It has to come before the market is entered, as a stall
        // without its keeper offers no shop.
        LiveSave().SetHiddenPeopleStatus(keeper, 1);
        EnterMarket(stall);
        const Ref<ItemShop> shop = FindFirst<ItemShop>();
        ASSERT_TRUE(shop);
        // Enough for two, so a second charge would show: after one purchase exactly one cost must
        // be left, though the tool is lifted twice.
        LiveSave().cash = 2 * shop->cost;
        StepUpTo(shop->Position());
        // Put down at once, it can be lifted again for nothing.
        Hold("Grab", 0.1f);
        RunSeconds(2);
        // Press keeps the button down, unlike the short Hold before it, so the tool stays in hand
        // until the Release further down.
        Press("Grab");
        RunSeconds(2);
        ASSERT_TRUE(Player()->carryObject);
        EXPECT_THAT(Player()->carryObject->GetSceneObject()->name, testing::StartsWith(tool));
        EXPECT_EQ(LiveSave().cash, shop->cost);
        // The stall stays empty while the tool is still beside it; it restocks once the tool has
        // been carried away and let go.
        EXPECT_FALSE(shop->ItemAvailable());

        ASSERT_TRUE(WalkTo(Cell(1, 1)));
        Release("Grab");
        EXPECT_TRUE(RunUntil([shop] { return shop->ItemAvailable(); }, 2));
    }
}

TEST_F(ShopTest, ASecretScoresOnceAndNeverComesBack) {
    Play({"1..q...q"}, "legend { q { scene { base: Secret  FindSecret { secretName: Nook } } } }");
    ASSERT_TRUE(WalkTo(Cell(3, 0)));
    // Both secrets are called Nook. Finding the one at column 3 removes that one alone, and the
    // other at column 7 is still there. On the next entry the name counts as found, so neither
    // appears and the score stays 1.
    EXPECT_THAT(FindAll<FindSecret>(), SizeIs(1));
    EXPECT_EQ(CountHeard("Secret_Found"), 1);
    EnterLevel(kTestLevel);
    EXPECT_THAT(FindAll<FindSecret>(), IsEmpty());
    EXPECT_EQ(LiveSave().scoreUnlockedSecrets, 1);
}

TEST_F(ShopTest, TheFisherFishesForAFeeAndLetsThePlayersGo) {
    Launch();
    EnterLevel("04DigSite");
    // Switched off so that they cannot disturb the long waits and talks.
    Object("Crawlers")->SetActive(false);
    const Ref<FossilFisher> fisher = FindFirst<FossilFisher>();
    Player()->Object().SetPosition(fisher->Position() - kForward * 2.5f);
    Approach(&fisher->Object());
    Tap("Action");
    ASSERT_NO_FATAL_FAILURE(HearOut(fisher->dialogIntro));

    // One coin short again: the fee is not taken, and the next talk is the one about not being
    // able to pay.
    LiveSave().cash = fisher->price - 1;
    Hold("Special", 1.5f);
    EXPECT_EQ(LiveSave().cash, fisher->price - 1);
    Tap("Action");
    ASSERT_NO_FATAL_FAILURE(HearOut(fisher->dialogCantAfford));

    // The first catch is followed by a dialogue that has to be heard out before input returns;
    // after the second, input is back without one.
    for (const bool boasts : {true, false}) {
        const size_t pieces = FindAll<FossilPiece>().size();
        LiveSave().cash = fisher->price;
        Hold("Special", 1.5f);
        // The label is compared with literal text, while the cash follows fisher->price, so a
        // change to the fee in the level needs a change here too.
        EXPECT_EQ(fisher->specialPromptFactory->useSpecial->label->text, "Get Fossil 250");
        EXPECT_EQ(LiveSave().cash, 0);
        EXPECT_FALSE(Player()->allowInput);
        RunSeconds(fisher->spawnDelay + fisher->postSpawnDelay);
        EXPECT_THAT(FindAll<FossilPiece>(), SizeIs(pieces + 1));
        if (boasts) HearOut(fisher->dialogFishComplete);
        EXPECT_TRUE(Player()->allowInput);
        EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    }
}

/// Where the campaign lays a fisher, the piece that it lands is one that a door there wants, on floor that a digger can
/// reach, and the team has its hands and its camera back afterwards.
TEST_F(ShopTest, EachFisherOfTheCampaignLandsAWantedPieceOnOpenFloor) {
    Launch();
    for (const char* level : {"09DigSite", "15Mushroom", "24Lava"}) {
        SCOPED_TRACE(level);
        EnterLevel(level);
        const Ref<FossilFisher> fisher = FindFirst<FossilFisher>();
        ASSERT_TRUE(fisher);
        std::set<std::string> wanted;
        for (const Ref<SchematicDoorTemplate>& outline : FindAll<SchematicDoorTemplate>())
            wanted.insert(outline->desiredPiece->Name());
        // Taken before the fee is paid, since the landed piece is found as the difference between
        // this list and the one afterwards.
        const std::vector<Ref<FossilPiece>> before = FindAll<FossilPiece>();

        Player()->Object().SetPosition(fisher->Position() - kForward * 2.5f);
        Approach(&fisher->Object());
        Tap("Action");
        ASSERT_NO_FATAL_FAILURE(HearOut(fisher->dialogIntro));
        LiveSave().cash = fisher->price;
        Hold("Special", 1.5f);
        ASSERT_EQ(LiveSave().cash, 0);
        RunSeconds(fisher->spawnDelay + fisher->postSpawnDelay + 2);
        // HearOut fails on a silent speaker, so it is called only if the dialogue is playing.
        if (fisher->dialogFishComplete->isPlayingDialog) HearOut(fisher->dialogFishComplete);

        std::vector<Ref<FossilPiece>> landed;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
            if (!Contains(before, piece)) landed.push_back(piece);
        }
        // An ASSERT, because the lines below read landed[0].
        ASSERT_THAT(landed, SizeIs(1));
        EXPECT_TRUE(wanted.contains(landed[0]->Name())) << landed[0]->Name();
        const Vec3 at = landed[0]->Position();
        // The grid is asked at height 0 and the piece's own height is tested separately: a piece
        // that sank through the floor would pass the first check but not the second.
        EXPECT_TRUE(LevelGrid::Instance()->IsPositionWalkable(WithY(at, 0))) << at.x << " " << at.z;
        EXPECT_GT(at.y, -0.2f);
        EXPECT_TRUE(Player()->allowInput);
        EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    }
}

}  // namespace
}  // namespace Tarnwick
