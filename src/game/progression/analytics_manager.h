#pragma once

#include "game/core/prelude.h"

namespace Engine {
struct ControllerNotice;
}  // namespace Engine

namespace Tarnwick {

class SchematicDoor;
struct SkeletonData;

/// Tells the analytics sink how the game is played. The events' names and keys are fixed, trailing blanks included.
class AnalyticsManager : public Component {
public:
    bool tellMeAboutYourself = true;

    static void Describe(Description<AnalyticsManager>& self);

private:
    using Values = std::vector<std::pair<std::string, Value>>;

    void OnEnable() override;
    void OnFrame() override;

    void ReportSystem() const;
    void LevelStarted();
    void LevelEnded();
    void DoorCompleted();
    void SkeletonSubmitted(SkeletonData& skeleton);
    void QuestCompleted(int questNum);
    void ControllerConnected(const ControllerNotice& notice);
    void PlayerDied(Vec3 position, int id, const std::string& reason);

    /// What doors, skeletons and quests all report, with their own values before the level's and after it.
    void SendMilestone(std::string_view name, const Values& before, const Values& after) const;
    void TellMeAboutIt(std::string_view message) const;

    Ref<SchematicDoor> thisLevelDoor;  ///< Only of a level that wasn't completed before. Time is counted only with one.
    bool levelCompleted = false;
    float timeCompletingScene = 0;  ///< Seconds until the door opened.
    float timeInLevel = 0;
};

}  // namespace Tarnwick
