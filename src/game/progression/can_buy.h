#pragma once

namespace Tarnwick {

/// Goods that can stand on display until they are paid for.
class ICanBuy {
public:
    virtual ~ICanBuy() = default;
    virtual bool WasPurchased() const = 0;
    /// With false it stands fixed and can't be lifted. Does nothing once it has been purchased.
    virtual void SetBuyable(bool canBeBought) = 0;
    virtual void Purchase() = 0;
};

}  // namespace Tarnwick
