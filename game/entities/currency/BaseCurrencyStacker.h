#pragma once

#include <memory>
#include <optional>

#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/ext/ICurrencyStacker.h"
#include "game/data/utils/Event.h"
#include "game/data/vo/CurrencyVo.h"
#include "game/data/vo/TransformVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineEvent.h"

namespace sv {

class BaseCurrencyAligner;
class StackableCurrency;

// Draws one wallet: each unit added becomes a tag that flies in from where it came from,
// each unit spent a tag that goes. Tags are asked for and handed back through the two events
// (the currency visual manager answers a request before it returns); a stacker never makes
// or destroys a tag itself.
class BaseCurrencyStacker : public Behaviour, public ICurrencyStacker {
public:
    BaseCurrencyStacker() = default;
    // A copy starts unbound and with no listeners.
    BaseCurrencyStacker(const BaseCurrencyStacker& other) : Behaviour(other) {}

    EngineEvent<BaseCurrencyStacker&, CurrencyType> RequestNewCurrencyVis{"RequestNewCurrencyVis"};
    EngineEvent<BaseCurrencyStacker&, GameObject*> RemoveCurrencyVis{"RemoveCurrencyVis"};

    // The object whose world pose is where the next unit of the type leaves, or null.
    virtual GameObject* GetNextCurrencySource(CurrencyType type) const = 0;
    const std::shared_ptr<CurrencyVo>& currencyVo() const { return _currencyVo; }
    // Keeps the wallet and marks it as drawn by this stacker. A wallet inside a record is
    // bound through an aliasing pointer that keeps the record alive.
    virtual void BindCurrencyVo(std::shared_ptr<CurrencyVo> wallet);
    // The manager's answer to a request: a pooled tag of the type, its collider off.
    virtual void OnCurrencyVisualReceived(StackableCurrency& tag) = 0;
    // Listens to the wallet's add and spend events; ResetStacker stops.
    virtual void InitStacker();
    virtual void ResetStacker();
    // Rebuilds the picture from the wallet's contents.
    virtual void GenerateInitial() = 0;
    void ClearOldRequestCallbacks() {}

    std::optional<TransformVo> NextVisualItemPose(CurrencyType type) const override;
    const TransformVo& lastAddedCurrencySource() const { return _lastAddedCurrencySource; }

    void OnDestroy() override;

protected:
    virtual void OnCurrencyAdd(CurrencyType type, const TransformVo& source);
    virtual void OnCurrencySpend(CurrencyType /*type*/) {}
    // Whether spends are drawn at all.
    virtual bool drawsSpends() const { return true; }

    // Remembers where the unit came from and asks for its tag.
    void RequestTag(CurrencyType type, const TransformVo& source);
    void HandBack(StackableCurrency& tag);
    // Puts the tag at the remembered source pose.
    void PlaceAtSource(StackableCurrency& tag) const;
    std::int32_t CountOf(CurrencyType type) const;
    // A received tag into the aligner's column: gliding from the source, or at once when
    // the unit has no known origin.
    void DeliverToAligner(BaseCurrencyAligner* aligner, StackableCurrency& tag);
    // Every tag the aligner holds handed back, then the aligner cleared.
    void HandBackAll(BaseCurrencyAligner* aligner);

    std::shared_ptr<CurrencyVo> _currencyVo;
    TransformVo _lastAddedCurrencySource;

private:
    EventConnection addConnection_;
    EventConnection spendConnection_;
};

}  // namespace sv
