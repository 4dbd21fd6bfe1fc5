#pragma once

#include "game/entities/currency/CountDrawnStacker.h"
#include "platform/engine/Ref.h"

namespace sv {

class MeshRenderer;

// Two pile meshes whose counts tween over 0.5 s; an arriving tag flies onto its pile in 0.1 s
// and vanishes. No tag object is kept once it has arrived.
class PlayerCurrencyStacker_2 : public CountDrawnStacker {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kCountSeconds = 0.5f;

    Ref<MeshRenderer> currencyGrey;
    Ref<MeshRenderer> currencyYellow;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
    void OnCurrencyVisualReceived(StackableCurrency& tag) override;
    void UpdateVisualRepresentation() override;

private:
    // One step above the pile's top, the unit being added already counted.
    Vector3 LocalNextPoint(CurrencyType type) const;
};

}  // namespace sv
