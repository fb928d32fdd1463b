// The file in which cargo and riders travel, with their places relative to the platform.

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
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

/// Where cargo tipped out goes, from the platform's middle: rows of three before the gate, the first nearest to it,
/// each a little higher, so that nothing lands inside another.
Vec3 TippedOutPlace(int index) {
    constexpr float kSpacing = 0.8f;
    const int row = index / 3;
    return {kSpacing * static_cast<float>(index % 3 - 1), 0.3f + 0.4f * static_cast<float>(row / 2),
            -2.2f - kSpacing * static_cast<float>(row % 2)};
}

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

void Elevator::TipOutCargo() {
    if (inMotion || !elevatorPlatform) return;
    // All that would travel, as the save finds it.
    elevatorPlatform->RefreshElevatorItems();
    elevatorPlatform->elevatorItems.clear();
    const Layer held("HeldObject");
    // A piece of a finished skeleton goes with the whole of it.
    std::vector<Ref<SceneObject>> moved;
    for (const Ref<SaveWithLevel>& cargo : FindAll<SaveWithLevel>()) {
        if (!cargo->inElevator || cargo->IsOnItsWayOut() || cargo->Object().GetLayer() == held) continue;
        cargo->inElevator = false;
        const Ref<SceneObject> whole = cargo->Object().Root();
        if (Contains(moved, whole)) continue;
        whole->SetPosition(elevatorPlatformObject->ToWorld(TippedOutPlace(static_cast<int>(moved.size()))));
        if (const Ref<Rigidbody> body = whole->Get<Rigidbody>()) body->velocity = body->angularVelocity = {};
        moved.push_back(whole);
    }
    if (!moved.empty()) Sound().PlayOneShot("event:/SFX/Prop_Knock", Position());
}

}  // namespace Tarnwick
