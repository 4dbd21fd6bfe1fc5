#pragma once

#include <vector>

#include "game/data/enums/CurrencyType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"

namespace sv {

class StackableCurrency;

// Lays out the tags a stacker hands it and decides how they get to their place. It never
// takes tags from the pool or gives them back: its stacker does.
class BaseCurrencyAligner : public Behaviour {
public:
    BaseCurrencyAligner() = default;
    // A copy starts with no listeners.
    BaseCurrencyAligner(const BaseCurrencyAligner& other) : Behaviour(other) {}

    EngineEvent<BaseCurrencyAligner&> OnAlignerEnabled{"OnAlignerEnabled"};
    EngineEvent<BaseCurrencyAligner&> OnAlignerDisabled{"OnAlignerDisabled"};
    EngineEvent<StackableCurrency&> OnCurrencyRemoved{"OnCurrencyRemoved"};

    virtual void AddCurrencyInstant(StackableCurrency& tag) = 0;
    virtual void AddCurrencyWithAnim(StackableCurrency& tag) = 0;
    // The tag that leaves, or null.
    virtual StackableCurrency* RemoveCurrency(CurrencyType type) = 0;
    // The tag RemoveCurrency would take next, or null.
    virtual StackableCurrency* GetNextCurrency(CurrencyType type) = 0;
    virtual void AddAllInstant(const std::vector<StackableCurrency*>& tags) = 0;
    virtual std::vector<StackableCurrency*> GetAll() = 0;
    // Forgets the held tags (they are handed back first).
    virtual void Clear() = 0;

    void OnEnable() override { OnAlignerEnabled.Raise(*this); }
    void OnDisable() override { OnAlignerDisabled.Raise(*this); }

protected:
    // What an aligner that does not hold tags answers: an error in the log, nothing done.
    static void LogUnsupported(const char* aligner, const char* operation);
};

}  // namespace sv
