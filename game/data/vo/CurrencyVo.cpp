/*
 * Keeps one amount per currency type in a list searched from the front, where a type without an
 * item counts as 0. Adding and spending both go through ChangeBy, which reads, clamps and writes
 * back, and only then fire their events. The capacity checks merely answer a question: adding does
 * not consult them.
 */
#include "game/data/vo/CurrencyVo.h"

#include <algorithm>
#include <limits>

namespace sv {

// The pointer leads into the vector, so it must not be kept across an append or a Clear.
CurrencyItemVo* CurrencyVo::Find(CurrencyType type) {
    const auto it =
        std::find_if(currencies.begin(), currencies.end(),
                     [type](const CurrencyItemVo& item) { return item.currencyType == type; });
    return it == currencies.end() ? nullptr : &*it;
}

const CurrencyItemVo* CurrencyVo::Find(CurrencyType type) const {
    // Dropping const is sound because the other overload only searches and changes nothing.
    return const_cast<CurrencyVo*>(this)->Find(type);
}

std::int32_t CurrencyVo::GetCurrency(CurrencyType type) const {
    const CurrencyItemVo* item = Find(type);
    return item ? item->amount : 0;
}

void CurrencyVo::SetCurrency(CurrencyType type, std::int32_t amount) {
    if (CurrencyItemVo* item = Find(type)) {
        item->amount = amount;
    } else {
        currencies.push_back({type, amount});
    }
}

void CurrencyVo::ChangeBy(CurrencyType type, std::int64_t delta) {
    // Held to the 32-bit range: a huge cheat or a damaged save must not wrap a wallet around.
    const std::int64_t amount = std::clamp<std::int64_t>(GetCurrency(type) + delta,
                                                         std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    SetCurrency(type, static_cast<std::int32_t>(amount));
}

void CurrencyVo::AddCurrency(CurrencyType type, std::int32_t amount, const TransformVo& source,
                             CurrencySource currencySource) {
    ChangeBy(type, amount);
    // Adding 3 fires three events, and each listener already sees the full new amount. An amount
    // of 0 or less fires none.
    for (std::int32_t i = 0; i < amount; ++i) {
        OnCurrencyAdd.Invoke(*this, type, source, currencySource);
    }
}

void CurrencyVo::AddCurrency(CurrencyType type, std::int32_t amount,
                             CurrencySource currencySource) {
    AddCurrency(type, amount, TransformVo::Empty(), currencySource);
}

void CurrencyVo::SpendCurrency(CurrencyType type, std::int32_t amount,
                               CurrencySource currencySource) {
    // Widened before the minus sign, since the lowest 32-bit value cannot be negated in 32 bits.
    ChangeBy(type, -static_cast<std::int64_t>(amount));
    for (std::int32_t i = 0; i < amount; ++i) {
        OnCurrencySpend.Invoke(*this, type, currencySource);
    }
}

bool CurrencyVo::HasEnoughCurrency(const std::vector<CurrencyItemVo>& price) const {
    // An empty price is met by every wallet.
    return std::all_of(price.begin(), price.end(), [this](const CurrencyItemVo& item) {
        return GetCurrency(item.currencyType) >= item.amount;
    });
}

bool CurrencyVo::IsCapacityFull(std::int32_t addition) const {
    if (!hasCapacity) {
        return false;
    }
    // Reaching the limit already counts as full: 6 grey, 3 yellow and an addition of 1 fill a
    // total of 10.
    const std::int64_t tags = static_cast<std::int64_t>(GetCurrency(CurrencyType::DOG_TAG_GREY)) +
                              GetCurrency(CurrencyType::DOG_TAG_YELLOW) + addition;
    return tags >= totalCapacity;
}

bool CurrencyVo::IsCurrencyCapacityFull(CurrencyType type, std::int32_t addition) const {
    if (!hasCapacity) {
        return false;
    }
    return static_cast<std::int64_t>(GetCurrency(type)) + addition >= maxItemCapacity;
}

}  // namespace sv
