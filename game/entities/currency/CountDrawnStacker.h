#pragma once

#include <functional>

#include "game/entities/currency/BaseCurrencyStacker.h"

namespace sv {

// A stacker that keeps no tag once it has arrived: its picture is redrawn from the wallet's
// counts on every spend and rebuild, and an arriving tag is handed back when it lands.
class CountDrawnStacker : public BaseCurrencyStacker {
public:
    static constexpr float kFlightSeconds = 0.1f;

    void GenerateInitial() override { UpdateVisualRepresentation(); }
    virtual void UpdateVisualRepresentation() = 0;

protected:
    void OnCurrencySpend(CurrencyType /*type*/) override { UpdateVisualRepresentation(); }
    // The tag goes back and the picture takes its unit.
    void HandBackAndRefresh(StackableCurrency& tag);
    // The same, later: for a tween's completion (nothing once stacker or tag is gone).
    std::function<void()> HandBackOnLanding(StackableCurrency& tag);
};

}  // namespace sv
