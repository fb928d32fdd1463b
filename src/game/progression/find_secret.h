#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A hidden spot that the first player to walk into it finds for good.
class FindSecret : public Component, public ContactListener {
public:
    std::string secretName = "Null";

    static void Describe(Description<FindSecret>& self);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
