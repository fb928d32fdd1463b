#include "support/speech.h"

#include "game/players/player_behaviour.h"
#include "game/progression/conversation_player.h"

namespace Tarnwick {
namespace {

/// The longest talk in the game, in seconds of reading.
constexpr float kLongestTalk = 60;

}  // namespace

bool IsSomebodyTalking() {
    const Ref<ConversationPlayer> bubble = ConversationPlayer::Instance();
    return bubble && bubble->isPlaying;
}

// A row without words, such as a pause, hides the bubble while the players are still held, so it waits for both.
bool HearOut(GameTest& game, int player) {
    if (!IsSomebodyTalking()) return true;
    const int seat = GameTest::Player(player)->playerID;
    return game.RunUntil(
        [&] {
            if (IsSomebodyTalking()) game.Tap("Action", seat);
            return !IsSomebodyTalking() && GameTest::Player(player)->allowInput;
        },
        kLongestTalk);
}

}  // namespace Tarnwick
