#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "game/entities/currency/BaseCurrencyAligner.h"
#include "platform/engine/Ref.h"

namespace sv {

class Transform;

// The column of tags on the soldier's back: one group per type of `currencyOrder`, tags 0.1
// apart, each group oldest (lowest) first. After every frame each tag glides toward its slot,
// so a tag added or removed anywhere lets the ones above it slide into place.
class PlayerCurrencyAligner : public BaseCurrencyAligner {
public:
    static constexpr float kSlotHeight = 0.1f;
    static constexpr float kGlideSpeed = 65.0f;    // units per second
    static constexpr float kTurnSpeed = 720.0f;    // degrees per second

    std::vector<CurrencyType> currencyOrder;
    // Optional shadow under the column: shown while it holds tags, its y-scale their count.
    Ref<Transform> fakeShadowRoot;
    // Height of the first slot above the aligner.
    float grayStartOffset = 0.0f;
    // Extra gap after each type's group.
    float yellowStartOffset = 0.0f;

    void AddCurrencyInstant(StackableCurrency& tag) override;
    void AddCurrencyWithAnim(StackableCurrency& tag) override;
    StackableCurrency* RemoveCurrency(CurrencyType type) override;
    StackableCurrency* GetNextCurrency(CurrencyType type) override;
    void AddAllInstant(const std::vector<StackableCurrency*>& tags) override;
    std::vector<StackableCurrency*> GetAll() override;
    void Clear() override;
    std::size_t count() const;

    void Awake() override { Clear(); }
    void LateUpdate() override;

private:
    using Queue = std::deque<Ref<StackableCurrency>>;

    // The queue of the type, or null (logged) when the column does not hold that type.
    Queue* QueueOf(CurrencyType type);
    bool Append(StackableCurrency& tag);
    void LayOutAtOnce();
    void UpdateShadow();

    std::vector<std::pair<CurrencyType, Queue>> _currencyMap;
};

}  // namespace sv
