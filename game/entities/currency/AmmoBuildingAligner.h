#pragma once

#include "game/entities/currency/BaseCurrencyAligner.h"

namespace sv {

// The ammunition building's aligner: it lays out nothing, every operation is refused.
class AmmoBuildingAligner : public BaseCurrencyAligner {
public:
    void AddCurrencyInstant(StackableCurrency& tag) override;
    void AddCurrencyWithAnim(StackableCurrency& tag) override;
    StackableCurrency* RemoveCurrency(CurrencyType type) override;
    StackableCurrency* GetNextCurrency(CurrencyType type) override;
    void AddAllInstant(const std::vector<StackableCurrency*>& tags) override;
    std::vector<StackableCurrency*> GetAll() override;
    void Clear() override;
};

}  // namespace sv
