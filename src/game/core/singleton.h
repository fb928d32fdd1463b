#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Base of the managers of which the game has one. A subclass that overrides a hook calls this class's first.
template <class T>
class Singleton : public Component {
public:
    /// Found by a search on first use; none while no such manager is active. Never creates one.
    static Ref<T> Instance() {
        if (!instance) instance = FindFirst<T>();
        return instance;
    }

    void OnCreate() override {
        if (instance && instance != this) Object().Destroy();
    }

    void OnDestroy() override { instance = {}; }

private:
    static inline Ref<T> instance;
};

}  // namespace Tarnwick
