/*
 * Provides the component and the data asset with which scene tests watch the engine. Witness hooks
 * append the object's name and the hook's to one list, while its fields give content text
 * something to set, refer to and call; Stock supplies call arguments, one of them nested.
 */
#pragma once

#include "support/world_test.h"

namespace Engine {

/// Writes down every hook that it gets.
class Witness : public Component {
public:
    // Shared by the witnesses of a whole test run, and it outlives a world, so take the notes
    // before the part to be checked.
    static inline std::vector<std::string> notes;

    int number = 0;
    Ref<Witness> partner;
    std::vector<Ref<SceneObject>> things;
    SceneEvent onPoked;
    // Lets a test act in the middle of the frame hooks.
    std::function<void()> inFrame;

    static void Describe(Description<Witness>& witness);
    static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    void Note(std::string_view what) const { notes.push_back(fmt::format("{} {}", Name(), what)); }
    void Poke(int amount) { number += amount; }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override;
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A data asset, for calls that take their argument from one.
struct Stock : Resource {
    // Nested so that a path such as Stock.lot.count has a second level to walk.
    struct Lot {
        int count = 0;
        static void Describe(Description<Lot>& lot) { lot.Field("count", &Lot::count); }
    };

    int count = 0;
    Lot lot;

    static void Describe(Description<Stock>& stock);
};

}  // namespace Engine
