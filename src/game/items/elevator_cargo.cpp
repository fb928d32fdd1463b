// The file in which cargo and riders travel, with their places relative to the platform.

#include "engine/base/text.h"
#include "game/core/save_with_level.h"
#include "game/core/saver.h"
#include "game/items/elevator.h"
#include "game/items/elevator_platform.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/spawn_point.h"
#include "game/progression/cheevo_tracker.h"

namespace Tarnwick {
namespace {

constexpr const char* kCargoFile = "elevator";

LevelData ReadCargoFile() {
    return Saver::Instance()->LoadRecord<LevelData>(SaveType::LevelDataJSON, kCargoFile).value_or(LevelData());
}

}  // namespace

std::vector<Ref<SceneObject>> Elevator::ObjectsOnBoard() const {
    return elevatorPlatform->elevatorItems;
}

SaveTransform Elevator::PoseOnPlatform(const SceneObject& object) const {
    const SceneObject& platform = *elevatorPlatformObject;
    return {platform.ToLocal(object.Position()), Inverse(platform.Rotation()) * object.Rotation(), object.WorldScale()};
}

/// None if it is unreadable or lies outside this level.
std::optional<SaveTransform> Elevator::UsablePose(std::string_view transformData) const {
    const std::optional<SaveTransform> pose = SaveTransform::Parse(transformData);
    return pose && !Loader::OutOfBounds(elevatorPlatformObject->ToWorld(pose->position)) ? pose : std::nullopt;
}

void Elevator::SaveElevatorObjects() {
    LiveSave().SetMinLevelUnlock(1);
    elevatorPlatform->RefreshElevatorItems();

    LevelData record;
    for (const Ref<SaveWithLevel>& cargo : FindAll<SaveWithLevel>()) {
        if (!cargo->inElevator || cargo->IsOnItsWayOut()) continue;
        Guarded(cargo.Get(), [&] {
            record.levelObjects.push_back(
                {cargo->GetAssetName(), PoseOnPlatform(cargo->Object()).ToText(), cargo->GetExtraData()});
        });
    }
    // Also those who aren't aboard, so that a game that was quit goes on where they stood.
    for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers) {
        if (player)
            record.levelPlayers.push_back(
                {std::to_string(player->playerID), PoseOnPlatform(player->Object()).ToText()});
    }
    Saver::Instance()->SaveTextData(ToJson(record), SaveType::LevelDataJSON, kCargoFile);
}

void Elevator::LoadElevatorObjects() {
    loadedObjects.clear();
    const LevelData record = ReadCargoFile();
    if (const auto tracker = CheevoTracker::Instance()) tracker->ElevatorItemsLoaded(std::ssize(record.levelObjects));
    for (const LevelObject& saved : record.levelObjects) {
        if (!UsablePose(saved.transformData)) {
            Log::Warning("Tried to load '{}' but failed.", saved.assetName);
            continue;
        }
        const Ref<SceneObject> object = SpawnLevelObject(saved, elevatorPlatformObject);
        const Ref<SaveWithLevel> cargo = object ? object->Get<SaveWithLevel>() : nullptr;
        if (!cargo) continue;
        // A save during the arrival must still find it aboard.
        cargo->inElevator = true;
        cargo->SetRigidbodyActive(false);
        loadedObjects.push_back(cargo);
    }
}

void Elevator::SetSpawnPositions() {
    const LevelData record = ReadCargoFile();
    for (const LevelPlayer& saved : record.levelPlayers) {
        const Ref<SpawnPoint> point = SpawnPoint::Of(TruncateToInt(ParseNumber(saved.playerID).value_or(-1)));
        const std::optional<SaveTransform> pose = UsablePose(saved.transformData);
        if (!point || !pose) continue;
        point->Object().SetParent(elevatorPlatformObject);
        pose->ApplyTo(point->Object(), true);
    }
}

void Elevator::ClearElevator() {
    Saver::Instance()->DeleteData(SaveType::LevelDataJSON, kCargoFile);
    for (const Ref<SceneObject>& item : std::exchange(elevatorPlatform->elevatorItems, {})) {
        const Ref<SaveWithLevel> cargo = item ? item->Get<SaveWithLevel>() : nullptr;
        if (cargo && cargo->inElevator) item->Destroy();
    }
}

}  // namespace Tarnwick
