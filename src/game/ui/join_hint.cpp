/*
 * Fades its canvas group in once the level has stood empty for the delay, and out as soon as that
 * ends, all in real time.
 */
#include "game/ui/join_hint.h"

#include "engine/widgets/canvas_group.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void JoinHint::Describe(Description<JoinHint>& self) {
    self.Field("delay", &JoinHint::delay);
    self.Field("fadeTime", &JoinHint::fadeTime);
}

void JoinHint::OnFrame() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const bool empty = players && players->activePlayers.empty() && Loader::IsInPlay() && !Loader::Instance()->loading;
    const float now = Time().RealNow();
    if (!empty) {
        // -1 means not empty, so the next empty spell is timed from its own start.
        emptySince = -1;
    } else if (emptySince < 0) {
        emptySince = now;
    }
    const float target = empty && now - emptySince >= delay ? 1 : 0;
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // With fadeTime 0.4, a frame of 0.02 s moves alpha by 0.05; a fadeTime of 0 jumps at once.
    const float step = fadeTime > 0 ? Time().RealDelta() / fadeTime : 1;
    group->alpha =
        target > group->alpha ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JoinHint>;
