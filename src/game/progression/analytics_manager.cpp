/*
 * Listens to the game's events and turns them into named records for the analytics sink. OnEnable
 * reports the machine and subscribes; from then on the handlers run when their events fire.
 * LevelStarted looks for the door of an uncompleted level, OnFrame runs two clocks while there is
 * one, and LevelEnded reports and clears them. Records leave through Send, those of doors,
 * skeletons and quests by way of SendMilestone, which adds the level's state.
 */
#include "game/progression/analytics_manager.h"

#include "engine/input/input.h"
#include "engine/platform/analytics.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr int kMegahertzStep = 100;
constexpr int kMegabyteStep = 1000;

// Rounds to the nearest multiple of the step: 16384 with step 1000 gives 16.384, then 16, then
// 16000. What is below half a step becomes 0.
int RoundToStep(int value, int step) {
    return RoundToInt(static_cast<float>(value) / static_cast<float>(step)) * step;
}

// The list is taken by value, so the version is added to this call's own copy and comes last in
// each record.
void Send(std::string_view name, std::vector<std::pair<std::string, Value>> values) {
    values.emplace_back("Version", ApplicationVersion());
    AnalyticsSink().Send(name, values);
}

}  // namespace

void AnalyticsManager::Describe(Description<AnalyticsManager>& self) {
    self.Field("tellMeAboutYourself", &AnalyticsManager::tellMeAboutYourself);
}

void AnalyticsManager::OnEnable() {
    ReportSystem();
    Listen(Loader::OnLevelLoad, &AnalyticsManager::LevelStarted);
    Listen(Loader::OnLevelUnload, &AnalyticsManager::LevelEnded);
    Listen(Input().onControllerConnected, &AnalyticsManager::ControllerConnected);
    Listen(GlobalSave::OnQuestCompleted, &AnalyticsManager::QuestCompleted);
    Listen(GlobalSave::OnQuestAccepted, &AnalyticsManager::QuestCompleted);
    Listen(SkeletonUtility::OnSkeletonSubmit, &AnalyticsManager::SkeletonSubmitted);

    // Dereferenced at once, so the player manager must exist before this component is enabled.
    PlayerManager& players = *PlayerManager::Instance();
    // Deaths are announced by each player, not by the manager, so the subscription is made as a
    // player joins and dropped as they leave.
    Listen(players.OnPlayerAdded,
           [this](Ref<PlayerBehaviour> player) { Listen(player->OnPlayerDeath, &AnalyticsManager::PlayerDied); });
    Listen(players.OnPlayerRemoved, [this](Ref<PlayerBehaviour> player) { player->OnPlayerDeath.Unsubscribe(this); });
}

void AnalyticsManager::OnFrame() {
    if (!thisLevelDoor) return;
    // The first clock stops when the door is completed and the second runs on. A door completed
    // after 90 seconds in a level left after 150 gives 90 and 150.
    if (!levelCompleted) timeCompletingScene += Time().Delta();
    timeInLevel += Time().Delta();
}

void AnalyticsManager::ReportSystem() const {
    const SystemInfo& system = System();
    TellMeAboutIt(fmt::format("OS {} CPU {} Memory {} GPU {} DeviceType {}", system.operatingSystem,
                              system.processorType, system.memoryMegabytes, system.graphicsName,
                              EnumName(system.deviceType)));
    Send("SystemReport", {{"UID", AnalyticsSink().Identifier()},
                          {"OS Simple", EnumName(system.operatingSystemFamily)},
                          {"OS Detail", system.operatingSystem},
                          {"CPU Speed", RoundToStep(system.processorMegahertz, kMegahertzStep)},
                          {"CPU Type", system.processorType},
                          {"Memory", RoundToStep(system.memoryMegabytes, kMegabyteStep)},
                          {"GPU Vendor", system.graphicsVendor},
                          {"GPU Memory", RoundToStep(system.graphicsMegabytes, kMegabyteStep)},
                          {"GPU Name", system.graphicsName},
                          {"DeviceType", EnumName(system.deviceType)}});
}

void AnalyticsManager::LevelStarted() {
    timeCompletingScene = 0;
    // The lab gets no door, so neither clock runs there.
    if (Loader::Instance()->currentWorldType == World::Lab) return;
    const int index = Loader::Instance()->GetCurrentSceneIndex();
    // Progress counts the completed levels from the start: with a progress of 3, index 2 is
    // completed and index 3 is not.
    levelCompleted = index < LiveSave().GetLevelProgress();
    if (levelCompleted) return TellMeAboutIt(fmt::format("{} has already been completed.", index));

    TellMeAboutIt(fmt::format("Entering uncompleted level, {}", index));
    // May find none, and then the clocks stand still for this level.
    thisLevelDoor = FindFirst<SchematicDoor>();
    if (thisLevelDoor) Listen(thisLevelDoor->OnSchematicCompleted, &AnalyticsManager::DoorCompleted);
}

void AnalyticsManager::LevelEnded() {
    // The exchange empties the member before the door is let go, so OnFrame stops counting and the
    // next level starts without an old door.
    if (const auto door = std::exchange(thisLevelDoor, {})) door->OnSchematicCompleted.Unsubscribe(this);
    TellMeAboutIt(fmt::format("Played this level for {}", timeInLevel));
    // Must come before the reset below, which clears the time that is sent. The time is 0 where no
    // door was followed.
    Send("TimeInLevel", {{"UID", AnalyticsSink().Identifier()},
                         {"Level", Scenes().Active()->Name()},
                         {"Level Time", timeInLevel},
                         {"Cash", LiveSave().cash},
                         {"Session Time", Time().Now()}});
    timeCompletingScene = timeInLevel = 0;
    levelCompleted = false;
}

void AnalyticsManager::DoorCompleted() {
    // Stops timeCompletingScene but keeps the door, so timeInLevel goes on until the level is
    // left.
    levelCompleted = true;
    TellMeAboutIt(fmt::format("This level was completed in {}", timeCompletingScene));
    SendMilestone("SchematicCompleted", {}, {});
}

void AnalyticsManager::SkeletonSubmitted(SkeletonData& skeleton) {
    SendMilestone("SkeletonSubmitted", {},
                  {{"Skeleton Size", static_cast<int>(skeleton.savedPieces.size())},
                   {"Skeleton Value", skeleton.GetSkeletonValue()}});
}

void AnalyticsManager::QuestCompleted(int questNum) {
    SendMilestone("QuestCompleted", {{"Quest Number", questNum}}, {});
}

void AnalyticsManager::ControllerConnected(const ControllerNotice& notice) {
    const std::string_view type = EnumName(notice.controller.type);
    TellMeAboutIt(fmt::format("Controller Connected: {}", type));
    Send("ControllerConnected", {{"Type", type}, {"ID", notice.controllerId}, {"Name", notice.controller.name}});
}

void AnalyticsManager::PlayerDied(Vec3 position, int id, const std::string& reason) {
    TellMeAboutIt(fmt::format("Player {} died by {} time: {}", id, reason, timeInLevel));
    // The level time here is the whole stay, while SendMilestone sends the time that stops at the
    // door.
    Send("PlayerDeath", {{"Player ID", id},
                         {"Reason", reason},
                         {"Where", ToValue(position)},
                         {"Level", Scenes().Active()->Name()},
                         {"Level Time", timeInLevel},
                         {"Session Time", Time().Now()}});
}

// The order is UID, `before`, level and its time, `after`, cash, session time, number of players,
// and then the version from Send. A quest thus has its number right after the UID, and a skeleton
// its size and value right after the level's time.
void AnalyticsManager::SendMilestone(std::string_view name, const Values& before, const Values& after) const {
    Values values = before;
    values.emplace(values.begin(), "UID", AnalyticsSink().Identifier());
    values.emplace_back("Level", Scenes().Active()->Name());
    values.emplace_back("Level Time ", timeCompletingScene);
    values.insert(values.end(), after.begin(), after.end());
    values.emplace_back("Cash", LiveSave().cash);
    values.emplace_back("Session Time", Time().Now());
    values.emplace_back("Number of Players", static_cast<int>(PlayerManager::Instance()->activePlayers.size()));
    Send(name, std::move(values));
}

// The switch silences only the log; the records are sent either way.
void AnalyticsManager::TellMeAboutIt(std::string_view message) const {
    if (tellMeAboutYourself) Log::Info("Analytics: {}", message);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::AnalyticsManager>;
