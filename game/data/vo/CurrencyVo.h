#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/utils/Event.h"
#include "game/data/vo/CurrencyItemVo.h"
#include "game/data/vo/TransformVo.h"
#include "platform/engine/Ref.h"
#include "platform/store/Record.h"

namespace sv {

class Behaviour;

// A wallet of the player, a building, a stacker or a mount purchase. Its events fire once
// per unit, after the amount has already changed.
class CurrencyVo {
public:
    Event<CurrencyVo&, CurrencyType, const TransformVo&, CurrencySource> OnCurrencyAdd;
    Event<CurrencyVo&, CurrencyType, CurrencySource> OnCurrencySpend;
    // At most one item per currency type.
    std::vector<CurrencyItemVo> currencies;
    // The stacker that shows this wallet; run time only.
    Ref<Behaviour> baseCurrencyStackerRef;
    bool hasCapacity = false;
    // Limit of grey plus yellow tags together.
    std::int32_t totalCapacity = 0;
    // Limit per currency type.
    std::int32_t maxItemCapacity = 0;

    std::int32_t GetCurrency(CurrencyType type) const;
    // Overwrites (or appends) without events or capacity checks.
    void SetCurrency(CurrencyType type, std::int32_t amount);
    void AddCurrency(CurrencyType type, std::int32_t amount, const TransformVo& source,
                     CurrencySource currencySource);
    void AddCurrency(CurrencyType type, std::int32_t amount, CurrencySource currencySource);
    // No floor at 0: callers check first.
    void SpendCurrency(CurrencyType type, std::int32_t amount, CurrencySource currencySource);
    bool HasEnoughCurrency(const std::vector<CurrencyItemVo>& price) const;
    // Grey plus yellow (ammunition is not counted) plus the addition reach the total.
    bool IsCapacityFull(std::int32_t addition) const;
    bool IsCurrencyCapacityFull(CurrencyType type, std::int32_t addition) const;
    // Empties the items; capacity settings and listeners stay.
    void Clear() { currencies.clear(); }

    template <class V>
    void Visit(V& v) {
        v("OnCurrencyAdd", OnCurrencyAdd, runtimeOnly);
        v("OnCurrencySpend", OnCurrencySpend, runtimeOnly);
        v("currencies", currencies);
        v("baseCurrencyStackerRef", baseCurrencyStackerRef, runtimeOnly);
        v("hasCapacity", hasCapacity);
        v("totalCapacity", totalCapacity);
        v("maxItemCapacity", maxItemCapacity);
    }

private:
    CurrencyItemVo* Find(CurrencyType type);
    const CurrencyItemVo* Find(CurrencyType type) const;
    void ChangeBy(CurrencyType type, std::int64_t delta);
};

}  // namespace sv
