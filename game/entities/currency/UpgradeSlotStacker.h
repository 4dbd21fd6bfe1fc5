#pragma once

#include <vector>

#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseCurrencyAligner;

// Tags paid into a building fly onto its current upgrade slot and vanish. The current slot
// is the aligner enabled most recently (a building shows one slot per level). Spends are not
// drawn, and a slot is never the source of a tag.
class UpgradeSlotStacker : public BaseCurrencyStacker {
public:
    static constexpr float kLandSeconds = 0.2f;  // unscaled

    // Every aligner below the stacker, inactive ones included; collected when authored.
    std::vector<Ref<BaseCurrencyAligner>> _baseCurrencyAligners;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
    void OnCurrencyVisualReceived(StackableCurrency& tag) override;
    void GenerateInitial() override {}
    BaseCurrencyAligner* currentEnabledAligner() const { return _currentEnabledAligner.get(); }
    // Authoring aid: every aligner below the stacker; the first becomes current.
    void CollectAligners();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool drawsSpends() const override { return false; }

private:
    void ListenToAligners();
    void StopListeningToAligners();
    void OnSubAlignerEnabled(BaseCurrencyAligner& aligner);

    Ref<BaseCurrencyAligner> _currentEnabledAligner;
    std::vector<int> alignerTokens_;
};

}  // namespace sv
