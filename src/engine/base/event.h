#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// Calls its handlers at once, in the order in which they subscribed. A subscription ends with its owner, so a static
/// event needs no clearing between worlds.
template <class... Args>
class Event {
public:
    /// `handler` is a member function of the owner or anything callable. It may leave out all of the arguments.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Subscribe(owner, handler, *owner);
    }

    /// The same, lasting only while `lifetime` exists.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler, const Referent& lifetime) {
        auto call = [owner, handler]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                (void)owner;
                if constexpr (std::is_invocable_v<Handler, Args...>) {
                    handler(args...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        };
        EditLiving().push_back({owner->Id(), lifetime.Id(), std::move(call)});
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Referent* owner) {
        std::erase_if(EditLiving(), [&](const Subscription& each) { return each.owner == owner->Id(); });
    }

    /// Handlers that subscribe or unsubscribe meanwhile take effect from the next raising.
    void Raise(Args... args) const {
        const auto snapshot = subscriptions;
        if (!snapshot) return;
        for (const Subscription& each : *snapshot) {
            if (each.IsAlive()) Guarded(Referent::WithId(each.owner), [&] { each.call(args...); });
        }
    }

private:
    struct Subscription {
        Identity owner;
        Identity lifetime;
        std::function<void(Args...)> call;

        bool IsAlive() const { return Referent::WithId(owner) && Referent::WithId(lifetime); }
    };
    using List = std::vector<Subscription>;

    /// The list is copied only when a raising holds it.
    List& EditLiving() {
        if (!subscriptions) subscriptions = std::make_shared<List>();
        if (subscriptions.use_count() > 1) subscriptions = std::make_shared<List>(*subscriptions);
        std::erase_if(*subscriptions, [](const Subscription& each) { return !each.IsAlive(); });
        return *subscriptions;
    }

    std::shared_ptr<List> subscriptions;
};

}  // namespace Engine
