/*
 * Owns the services and drives each frame through them. RunFrame fixes the order: scene changes
 * and start hooks, physics steps, input, frame hooks and sequences, drawing and sound, and
 * destructions last. Services are made on first use and dropped in reverse order.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/base/memory.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace Engine {

World::World(ContentStore& content, uint64_t seed) : content(content), random(seed) {
    // Throwing here leaves `current` on the existing world, since the destructor does not run for
    // an object whose constructor failed.
    if (current) throw std::logic_error("Only one world can exist at a time.");
    current = this;
    // Made first so that they go last: other services lean on them to the end.
    Get<Clock>();
    Get<Scheduler>();
    Get<Lifecycle>();
    Get<SceneService>();
}

World::~World() {
    // The objects go while all services still exist for their hooks to use.
    Scenes().DestroyEverything();
    while (!services.empty()) {
        std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        const Service* const dropped = last.get();
        last.reset();
        // The slot is cleared only now, so that Get does not make a second service while this one
        // is being destroyed.
        std::ranges::replace(bySlot, dropped, nullptr);
    }
    current = nullptr;
    ReturnFreedMemory();
}

void World::RunFrame(float realSeconds) {
    Clock& clock = Get<Clock>();
    Lifecycle& lifecycle = Get<Lifecycle>();
    Scheduler& scheduler = Get<Scheduler>();

    clock.BeginFrame(realSeconds);
    Scenes().CarryOutRequests();
    lifecycle.RunStartHooks();

    // A frame may owe no steps or several; each one completes its hooks, solving and waits before
    // the next begins.
    for (int steps = clock.TakeStepsOwed(); steps > 0; --steps) {
        clock.SetInStep(true);
        lifecycle.RunHooks(Hook::Step);
        RunServices(Phase::Solve);
        scheduler.ResumeAfterStep();
        clock.SetInStep(false);
    }

    RunServices(Phase::Input);
    RunServices(Phase::Interface);
    lifecycle.RunHooks(Hook::Frame);
    scheduler.ResumeInFrame();

    for (const Hook hook : {Hook::Animate, Hook::LateFrame, Hook::Overlay}) lifecycle.RunHooks(hook);
    for (const Phase phase : {Phase::BeforeDraw, Phase::Draw, Phase::AfterDraw, Phase::Sound}) RunServices(phase);

    scheduler.ResumeAtFrameEnd();
    lifecycle.CarryOutDestructions();
}

void World::Adopt(size_t slot, std::unique_ptr<Service> service) {
    // Slots are numbered across all worlds by first use, so this grows as needed and leaves null
    // for services not yet made.
    bySlot.resize(std::max(bySlot.size(), slot + 1));
    bySlot[slot] = service.get();
    services.push_back(std::move(service));
}

void World::RunServices(Phase phase) {
    // By index: a service may be the first to use another.
    for (size_t i = 0; i < services.size(); ++i) {
        Service& service = *services[i];
        Guarded(&service, [&] { service.OnPhase(phase); });
    }
}

}  // namespace Engine
