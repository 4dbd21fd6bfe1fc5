#pragma once

namespace sv {

// Purchase taps of the starter pack, the equipment section and the mini-shop: none while a
// purchase runs, and none within a second of unscaled time after the last one let through.
class PurchaseClickGuard {
public:
    static constexpr double kClickInterval = 1.0;

    bool IsClickValid(bool purchaseInProgress, double unscaledNow) const {
        return !purchaseInProgress && unscaledNow >= _nextValidClickTime;
    }
    // True when the tap goes through; the next one then waits its second.
    bool TryAccept(bool purchaseInProgress, double unscaledNow) {
        if (!IsClickValid(purchaseInProgress, unscaledNow)) {
            return false;
        }
        _nextValidClickTime = unscaledNow + kClickInterval;
        return true;
    }

    double nextValidClickTime() const { return _nextValidClickTime; }

private:
    double _nextValidClickTime = 0.0;
};

}  // namespace sv
