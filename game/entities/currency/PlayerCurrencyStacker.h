#pragma once

#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseCurrencyAligner;

// One tag per held unit, laid out by its aligner: an arriving tag glides from where the unit
// came from into the column, a spent unit takes the aligner's oldest tag of its type.
class PlayerCurrencyStacker : public BaseCurrencyStacker {
public:
    Ref<BaseCurrencyAligner> baseCurrencyAligner;

    GameObject* GetNextCurrencySource(CurrencyType type) const override;
    void OnCurrencyVisualReceived(StackableCurrency& tag) override;
    void GenerateInitial() override;

protected:
    void OnCurrencySpend(CurrencyType type) override;
};

}  // namespace sv
