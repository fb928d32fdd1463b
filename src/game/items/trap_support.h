#pragma once

#include "game/items/support.h"

namespace Tarnwick {

class CaveInZone;

/// An old support that is all that holds up the roof over its cells.
class TrapSupport : public Support {
public:
    void Deploy(bool instantly) override;
    void OnBreak() override;

private:
    void OnDestroy() override;

    void GiveUpZone();

    Ref<CaveInZone> myCaveInZone;
};

}  // namespace Tarnwick
