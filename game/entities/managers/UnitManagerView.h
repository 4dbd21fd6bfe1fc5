#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/view/MVCPoolView.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseEntityMono;
class BaseUnitMono;

// The level's units in the scene: one pooled object per unit record, ticked twice a frame
// (every unit's UpdateTick, then after the frame its LateUpdateTick). Only this view ticks
// units. While disabled it ignores loads, additions and removals but keeps ticking the units
// it has.
class UnitManagerView : public MVCPoolView {
public:
    static constexpr std::size_t kCapacity = 256;

    UnitManagerView() { _units.reserve(kCapacity); }
    // A copy starts with no units.
    UnitManagerView(const UnitManagerView& other) : MVCPoolView(other) {
        _units.reserve(kCapacity);
    }

    // Raised with the record of every unit that died.
    EngineEvent<const std::shared_ptr<UnitVo>&> OnUnitDied{"OnUnitDied"};

    // The record's object from its pool, bound, placed and listened to; null (logged) when the
    // pool has none.
    BaseUnitMono* SpawnNewUnit(const std::shared_ptr<UnitVo>& vo);
    // The listed units go back to the pool and the records of `units` take their place.
    void OnUnitLoaded(const std::vector<std::shared_ptr<UnitVo>>& units);
    void OnUnitAdded(const std::shared_ptr<UnitVo>& vo);
    // Only a listed unit's object goes back: an unspawned or twice-removed record returns nothing.
    void OnUnitRemoved(const std::shared_ptr<UnitVo>& vo);
    void OnUnitUpdated(const std::shared_ptr<UnitVo>& vo);
    void OnUnitDead(BaseEntityMono& entity);
    void Init() {}
    // Every unit object back to the pool, enabled or not (the level ends).
    void ReturnAll();

    std::size_t unitCount() const { return _units.size(); }
    BaseUnitMono* unitAt(std::size_t index) const;

    // The two passes; the ticker below calls them, whatever the view's switch.
    void TickUnits();
    void LateTickUnits();

    void Awake() override;

private:
    struct Listed {
        Ref<BaseUnitMono> unit;
        int deadToken = 0;
    };

    void TickEach(void (BaseUnitMono::*tick)());
    void Unlisten(const Listed& listed);
    void ReturnToPool(const Listed& listed);
    void ReturnListed();

    std::vector<Listed> _units;
};

// Drives the view's passes from its own behaviour, so that switching the view off does not
// freeze the battlefield.
class UnitTicker : public Behaviour {
public:
    Ref<UnitManagerView> view;

    void Update() override;
    void LateUpdate() override;
};

}  // namespace sv
