#pragma once

#include <memory>
#include <vector>

#include "engine/base/content_store.h"
#include "engine/base/random_source.h"
#include "engine/base/ref.h"

namespace Engine {

/// The moments of a frame at which services work, in their order.
enum class Phase {
    Solve,      ///< In every physics step, after the step hooks.
    Input,      ///< After the steps: devices are sampled and input handlers run.
    Interface,  ///< The selection moves.
    BeforeDraw,
    Draw,
    AfterDraw,
    Sound,
};

/// Something of which a world has one: made on first use, dropped with the world after all its objects.
class Service : public Referent {
public:
    virtual void OnPhase(Phase) {}
};

/// One run of the game. It reads no clock and no device on its own: the same seed, frame times and input give the
/// same run. Only one world exists at a time, and `Time()`, `Scenes()` and their like reach into it.
class World {
public:
    explicit World(ContentStore& content, uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    void RunFrame(float realSeconds);

    template <std::derived_from<Service> T>
    T& Get() {
        static const size_t slot = slotCount++;
        if (slot >= bySlot.size() || !bySlot[slot]) Adopt(slot, std::make_unique<T>());
        return static_cast<T&>(*bySlot[slot]);
    }

    ContentStore& Content() { return content; }
    RandomSource& Random() { return random; }

    /// Asks whoever runs the frames to stop.
    void Quit() { hasQuit = true; }
    bool HasQuit() const { return hasQuit; }

private:
    void Adopt(size_t slot, std::unique_ptr<Service> service);
    void RunServices(Phase phase);

    static inline World* current = nullptr;
    static inline size_t slotCount = 0;

    ContentStore& content;
    RandomSource random;
    std::vector<std::unique_ptr<Service>> services;  ///< In the order of their making.
    std::vector<Service*> bySlot;
    bool hasQuit = false;
};

inline RandomSource& Random() {
    return World::Current().Random();
}

inline void QuitApplication() {
    World::Current().Quit();
}

}  // namespace Engine
