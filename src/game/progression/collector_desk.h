#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Engine {
class CutoutAnimation;
}

namespace Tarnwick {

class ConversationBookmark;
class Elevator;

/// The radio through which the collector ends a new game's tutorial, hands out quests and rewards them.
class CollectorDesk : public Component {
public:
    Ref<CutoutAnimation> mySkeletonAnimation;              ///< The signal that the collector has something new to say.
    AnimatorRef myAnimator;                                ///< The radio's lights.
    std::vector<Ref<ConversationBookmark>> conversations;  ///< Of the tutorial.
    int currentConversation = 0;
    Ref<SceneObject> dialogRoot;  ///< The desk itself if none.
    Ref<ConversationBookmark> questConversations;
    Ref<SceneObject> talkTarget;  ///< Hidden once no quest is left.
    Ref<SceneObject> rewardSpawn;
    SoundPath audioAnswer = "event:/SFX/Radio_Static";  ///< As a player takes up the radio.

    static void Describe(Description<CollectorDesk>& self);

    void PlayConversation();
    void PlayDialogTutorial();
    void PlayDialogQuest();
    /// Moves on from a quest's ending to the next offer, and from an offer to its quest.
    void QuestDialogComplete();
    /// Selects the conversation that the saved state of the quests calls for.
    void InitializeQuestText();
    void GiveRewardNow() { Run(GiveReward()); }
    void SetTutorialComplete();
    void SetConversationNumber(int value) { currentConversation = value; }
    /// By the name of the bookmark's object.
    void SetConversation(const std::string& matchThis);
    void SetFlashing(bool value);
    void SetRadioLights(bool value) { myAnimator.SetBool("Flashing", value); }
    void SetConversationToNoQuests() { talkTarget->SetActive(false); }
    bool OnUse(Ref<PlayerBehaviour> /*who*/) { return true; }

private:
    void OnCreate() override;
    void OnStart() override;

    /// `stage` is "Intro", "Middle" or "End". False, and nothing selected, if there is no such quest.
    bool Select(int quest, std::string_view stage);
    void SelectOrWarn(int quest, std::string_view stage);
    void AnnounceEnding(int quest);
    /// False, and nobody left to talk to, after the last quest.
    bool OfferNextQuest();
    Sequence GiveReward();

    Ref<Elevator> elevator;
    bool giveReward = false;  ///< When the conversation that is playing ends.
};

}  // namespace Tarnwick
