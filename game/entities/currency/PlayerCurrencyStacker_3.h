#pragma once

#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/Ref.h"

namespace sv {

class MeshRenderer;

// Two pile meshes set at once. Arriving tags glide into the aligner's column above the piles
// and all of them vanish after 0.3 s without a new arrival; the piles then show the totals.
// Both piles flash red while the wallet is full.
class PlayerCurrencyStacker_3 : public BaseCurrencyStacker {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kQuietSeconds = 0.3f;
    static constexpr float kFlashSeconds = 1.0f;

    Ref<MeshRenderer> currencyGrey;
    Ref<MeshRenderer> currencyYellow;
    Ref<BaseCurrencyAligner> baseCurrencyAligner;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
    void OnCurrencyVisualReceived(StackableCurrency& tag) override;
    void GenerateInitial() override;
    void UpdateVisualRepresentation();

    bool hasChanged() const { return _hasChanged; }
    bool isCapacityFullAnimPlaying() const { return _isCapacityFullAnimPlaying; }

    void Update() override;

protected:
    void OnCurrencyAdd(CurrencyType type, const TransformVo& source) override;
    void OnCurrencySpend(CurrencyType type) override;
    // The top of the type's pile (grey or yellow), the unit being added counted.
    Vector3 LocalNextPoint(CurrencyType type) const;

private:
    void CheckCapacity();

    float _lastChangeTime = 0.0f;
    bool _hasChanged = false;
    bool _isCapacityFullAnimPlaying = false;
};

}  // namespace sv
