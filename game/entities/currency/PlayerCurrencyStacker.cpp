/*
 * Keeps a column of tag objects in step with the wallet by passing arrivals, spends and rebuilds
 * to the aligner, which picks the tag to give up. Without an aligner a source lookup returns null
 * and a spend draws nothing.
 */
#include "game/entities/currency/PlayerCurrencyStacker.h"

#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/StackableCurrency.h"

namespace sv {

GameObject* PlayerCurrencyStacker::GetNextCurrencySource(CurrencyType type) const {
    if (!baseCurrencyAligner) {
        return nullptr;
    }
    StackableCurrency* next = baseCurrencyAligner->GetNextCurrency(type);
    return next != nullptr ? next->gameObject() : nullptr;
}

void PlayerCurrencyStacker::OnCurrencyVisualReceived(StackableCurrency& tag) {
    DeliverToAligner(baseCurrencyAligner.get(), tag);
}

void PlayerCurrencyStacker::OnCurrencySpend(CurrencyType type) {
    if (!baseCurrencyAligner) {
        return;
    }
    if (StackableCurrency* tag = baseCurrencyAligner->RemoveCurrency(type)) {
        HandBack(*tag);
    }
}

void PlayerCurrencyStacker::GenerateInitial() {
    // The old tags go back first, so a second call does not add a new set on top of them.
    HandBackAll(baseCurrencyAligner.get());
    if (!_currencyVo) {
        return;
    }
    // A copy: the adds below raise events whose listeners may touch the wallet.
    const auto items = _currencyVo->currencies;
    for (const CurrencyItemVo& item : items) {
        // An amount of 3 adds three tags; zero or a negative amount adds none.
        for (std::int32_t i = 0; i < item.amount; ++i) {
            OnCurrencyAdd(item.currencyType, TransformVo::Empty());
        }
    }
}

}  // namespace sv
