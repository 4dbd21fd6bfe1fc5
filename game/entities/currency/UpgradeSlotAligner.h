#pragma once

#include "game/entities/currency/BaseCurrencyAligner.h"

namespace sv {

// The fixed point of a building's upgrade slot: a tag is pulled onto it and the slot bounces.
// It holds no tags, so only AddCurrencyWithAnim does anything.
class UpgradeSlotAligner : public BaseCurrencyAligner {
public:
    static constexpr float kPullSeconds = 0.2f;
    static constexpr float kBounceSeconds = 0.4f;
    static constexpr float kBounce = 0.3f;

    void AddCurrencyInstant(StackableCurrency& tag) override;
    void AddCurrencyWithAnim(StackableCurrency& tag) override;
    StackableCurrency* RemoveCurrency(CurrencyType type) override;
    StackableCurrency* GetNextCurrency(CurrencyType type) override;
    void AddAllInstant(const std::vector<StackableCurrency*>& tags) override;
    std::vector<StackableCurrency*> GetAll() override;
    void Clear() override;

    // Restarts the slot's bounce from `restingScale`.
    static void Bounce(Transform* slot, const Vector3& restingScale);
};

}  // namespace sv
