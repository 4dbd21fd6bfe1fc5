#pragma once

#include "game/entities/currency/CountDrawnStacker.h"
#include "platform/engine/Ref.h"

namespace sv {

// The storage box: one bar scaled by the grey count (yellow tags do not change it); tags fly
// to the bar's top and vanish.
class StorageBoxCurrencyStacker : public CountDrawnStacker {
public:
    static constexpr float kTagHeight = 0.0485f;

    Ref<Transform> visual;
    Ref<Transform> nextCurrencySource;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
    void OnCurrencyVisualReceived(StackableCurrency& tag) override;
    void UpdateVisualRepresentation() override;
};

}  // namespace sv
