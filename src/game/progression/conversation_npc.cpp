/*
 * Lets players start a bookmark's conversation by walking up and using the character. Touches fill
 * touchingPlayers, from which RefreshPrompt decides whether the prompt shows and for whom. OnUse
 * starts the conversation and may turn the character to the player; ConversationEnded turns it
 * back.
 */
#include "game/progression/conversation_npc.h"

#include "engine/physics/collider.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/show_prompt.h"

namespace Tarnwick {
namespace {

constexpr float kPromptHeadroom = 0.5f;

}  // namespace

void ConversationNPC::Describe(Description<ConversationNPC>& self) {
    self.Base<ConversationBookmark>();
    self.Field("useTalkToPrompt", &ConversationNPC::useTalkToPrompt);
    self.Field("promptText", &ConversationNPC::promptText);
    self.Field("turnToPlayer", &ConversationNPC::turnToPlayer);
    self.Field("turnTime", &ConversationNPC::turnTime);
}

void ConversationNPC::OnCreate() {
    ConversationBookmark::OnCreate();
    Object().SetLayer("Interact");
    if (!useTalkToPrompt) return;

    // The prompt hangs half a unit above the collider's top: a top at 2 puts it at 2.5. It is made
    // a child of this object.
    const Bounds body = Object().GetInChildren<Collider>()->WorldBounds();
    const Vec3 overhead = WithY(body.Center(), body.max.y + kPromptHeadroom);
    showPrompt = Instantiate(Resources().Template("TalkPrompt"), {overhead, Quat(), &Object()})->Get<ShowPrompt>();
}

void ConversationNPC::OnEnable() {
    if (const auto players = PlayerManager::Instance()) Listen(players->OnPlayerRemoved, &ConversationNPC::OnTouchEnd);
}

bool ConversationNPC::OnUse(Ref<PlayerBehaviour> who) {
    if (isPlayingDialog) return false;
    PlayDialog();
    // PlayDialog returns nothing and may decline, so the flag tells whether a conversation really
    // began.
    if (!isPlayingDialog) return false;

    RefreshPrompt();
    if (turnToPlayer && who) {
        // During a turn the current rotation is only a point on the way, so the start recorded
        // earlier is kept. Zeroing the height below keeps the character from tilting.
        if (!turning.IsRunning()) startRotation = Object().Rotation();
        TurnTo(LookRotation(WithY(who->Position() - Position(), 0)));
    }
    return true;
}

void ConversationNPC::ConversationEnded() {
    ConversationBookmark::ConversationEnded();
    if (startRotation) TurnTo(*startRotation);
}

void ConversationNPC::TurnTo(Quat rotation) {
    // Two turns at once would fight over the rotation. The new one begins from wherever the old
    // one stopped.
    turning.Stop();
    turning = Run(Tween(turnTime, [this, from = Object().Rotation(), rotation](float amount) {
        Object().SetRotation(Lerp(from, rotation, amount));
    }));
}

void ConversationNPC::OnTouchStart(Ref<PlayerBehaviour> who) {
    if (who && !isPlayingDialog) touchingPlayers.push_back(who);
    RefreshPrompt();
}

void ConversationNPC::OnTouchEnd(Ref<PlayerBehaviour> who) {
    if (!who) return touchingPlayers.clear();
    if (EraseFirst(touchingPlayers, who)) RefreshPrompt();
}

void ConversationNPC::RefreshPrompt() {
    if (!showPrompt || !Object().IsActive()) return;
    // Destroyed players go first, because the prompt is set up for the last in the list, the
    // latest to arrive.
    EraseDead(touchingPlayers);
    if (touchingPlayers.empty() || isPlayingDialog) return showPrompt->Hide();
    showPrompt->SetGraphics(touchingPlayers.back(), promptText);
    showPrompt->Show();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ConversationNPC>;
