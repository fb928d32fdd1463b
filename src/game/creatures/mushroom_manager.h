#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/singleton.h"

namespace Tarnwick {

class MushroomCreature;

/// Makes a level's mushrooms and spores, and keeps them few and apart.
class MushroomManager : public Singleton<MushroomManager> {
public:
    Event<Ref<MushroomCreature>> OnBroken;

    int maxMushrooms = 20;
    Ref<SceneObject> sporePrefab;
    Ref<MushroomCreature> mushroomPrefab;
    Ref<SceneObject> sweepFX;
    SoundPath audioSpawn = "event:/SFX/Mushroom_Spawn";
    float sizeMin = 0.5f;
    float sizeMax = 2;

    std::vector<Ref<SceneObject>> activeMushrooms;

    static void Describe(Description<MushroomManager>& self);
    static float RoundToNearest(float inNumber, float roundDecimal);

    bool IsFull() const { return std::ssize(activeMushrooms) >= maxMushrooms; }
    /// There is room for one in each quarter of a cell.
    bool CanSpawnHere(Vec3 spot) const;
    /// None if the level is full or the spot is taken.
    Ref<MushroomCreature> SpawnMushroom(Vec3 position, Ref<SceneObject> parent = {});
    bool SpawnSpore(Vec3 position);
    void DestroyMushroom(Ref<SceneObject> mushroom, float delay);
    /// Shreds of moss that fly off a brushed piece.
    void MossSweep(Vec3 dir, Vec3 position) const;

private:
    void OnEnable() override;
    void OnStart() override { Run(CountUnlessLoaded()); }

    Sequence CountUnlessLoaded();
    void HandleLevelLoad();
    Sequence Recount();

    bool levelLoaded = false;
};

}  // namespace Tarnwick
