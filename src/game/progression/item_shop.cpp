/*
 * Sells copies of an item over a counter and steers what the keeper says. OnStart runs Open, which
 * follows the players' cash, so that a gain or a loss refreshes both the keeper's row and the buy
 * prompt. A successful grab goes through SellTo, which empties the display, takes the cost and
 * starts Restock, which waits for a clear spawn zone. Whether the display is active is the stock
 * itself, and the keeper's status in the live save tells a first talk from later ones.
 */
#include "game/progression/item_shop.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/conversation_npc.h"
#include "game/ui/prompt_factory.h"

namespace Tarnwick {

void ItemShop::Describe(Description<ItemShop>& self) {
    self.Field("shopKeeperDialog", &ItemShop::shopKeeperDialog);
    self.Field("hiddenPerson", &ItemShop::hiddenPerson);
    self.Field("cost", &ItemShop::cost);
    self.Field("itemPrefab", &ItemShop::itemPrefab);
    self.Field("itemDisplay", &ItemShop::itemDisplay);
    self.Field("itemSpawnZone", &ItemShop::itemSpawnZone);
    self.Field("itemSpawnTransform", &ItemShop::itemSpawnTransform);
    self.Field("spawnCheckMask", &ItemShop::spawnCheckMask);
    self.Field("restockScanRate", &ItemShop::restockScanRate);
    self.Field("priceAnimator", &ItemShop::priceAnimator);
    self.Field("restockFX", &ItemShop::restockFX);
    self.Field("showPrompt", &ItemShop::showPrompt);
    self.Operation("DoneTalking", &ItemShop::DoneTalking);
    self.Operation("SetItemDisplay", &ItemShop::SetItemDisplay);
    self.Operation("ChangeText", &ItemShop::ChangeText);
}

void ItemShop::OnStart() {
    if (PlayerManager::Instance()) Run(Open());
}

Sequence ItemShop::Open() {
    co_await FrameEnd();
    const auto followCash = [this](int /*amount*/) {
        ChangeText();
        RefreshPrompt();
    };
    PlayerManager::Instance()->OnPlayerGotMoney.Subscribe(this, followCash);
    PlayerManager::Instance()->OnPlayerLostMoney.Subscribe(this, followCash);
    ChangeText();
    // Comes last, because switching off the parent switches off this counter as well.
    if (Loader::Instance()->GetWorldType() == World::Lab && FirstTimeTalking()) Object().Parent()->SetActive(false);
}

bool ItemShop::CanAfford() const {
    return LiveSave().cash >= cost;
}

bool ItemShop::FirstTimeTalking() const {
    return LiveSave().GetHiddenPeopleStatus(hiddenPerson) == 0;
}

bool ItemShop::ShopUnlocked() const {
    return LiveSave().GetHiddenPeopleStatus(hiddenPerson) > 0;
}

void ItemShop::ChangeText() {
    const char* byCash = CanAfford() ? "canAfford" : "cannotAfford";
    // A first talk takes precedence over the cash. For a keeper already found and a cost of 250,
    // cash of 250 selects canAfford and 249 cannotAfford.
    shopKeeperDialog->SetCurrentRowByName(FirstTimeTalking() ? "firstTime" : byCash);
}

void ItemShop::DoneTalking() {
    if (!FirstTimeTalking()) return;
    // The status must be stored before ChangeText, which reads it to leave the firstTime row.
    LiveSave().SetHiddenPeopleStatus(hiddenPerson, 1);
    ChangeText();
}

void ItemShop::OnTouchStart(Ref<PlayerBehaviour> who) {
    touchingPlayers.push_back(who);
    ChangeText();
    RefreshPrompt();
}

void ItemShop::OnTouchEnd(Ref<PlayerBehaviour> who) {
    EraseFirst(touchingPlayers, who);
    RefreshPrompt();
}

void ItemShop::RefreshPrompt() {
    EraseDead(touchingPlayers);
    // Too little cash only hides the prompt; a grab still reaches OnGrab and plays buyFail.
    if (touchingPlayers.empty() || !CanAfford()) return showPrompt->Hide();
    showPrompt->SetLabel("Buy");
    showPrompt->ShowPrompt(touchingPlayers.back());
}

bool ItemShop::OnGrab(Ref<PlayerBehaviour> who) {
    // The press that lifts something in front of the counter reaches the counter too, and is no order.
    if (who->carryObject) return false;
    // Settled before SellTo, which empties the display and spends the cash, so that the same test
    // afterwards would fail.
    const bool sold = ItemAvailable() && CanAfford();
    if (sold) SellTo(who);
    priceAnimator.SetTrigger(sold ? "buySucceed" : "buyFail");
    return sold;
}

void ItemShop::SellTo(Ref<PlayerBehaviour> buyer) {
    // Must be off before Restock starts, whose loop ends at once while the item is on display.
    SetItemDisplay(false);
    PlayerManager::Instance()->LoseMoney(cost);
    const Ref<SceneObject> item =
        Instantiate(itemPrefab, {itemSpawnTransform->Position(), itemSpawnTransform->Rotation()});
    // An item that can't be carried stays where it was spawned.
    if (const Ref<ICanCarry> carriable = item->Get<ICanCarry>()) buyer->ForceGrab(carriable);
    Run(Restock());
}

Sequence ItemShop::Restock() {
    // The first look at the zone comes without a delay, so a clear one restocks straight away;
    // after that it is checked every restockScanRate seconds. The condition also ends the loop if
    // SetItemDisplay has brought the item back in the meantime.
    while (!ItemAvailable()) {
        if (IsSpawnZoneClear()) {
            restockFX->Play();
            SetItemDisplay(true);
            priceAnimator.SetTrigger("restock");
            co_return;
        }
        co_await Seconds(restockScanRate);
    }
}

bool ItemShop::IsSpawnZoneClear() const {
    // The box is tested with the zone's own rotation. Colliders outside spawnCheckMask and
    // triggers don't hold up the restock.
    return Physics()
        .OverlapBox(itemSpawnZone->WorldCenter(), itemSpawnZone->WorldShape().halfSize,
                    itemSpawnZone->Object().Rotation(), {spawnCheckMask, Triggers::Ignore})
        .empty();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ItemShop>;
