/*
 * Spawns pooled objects for unit records, lists them with the token of their death listener, and
 * ticks the listed ones each frame. Loads and additions go through SpawnNewUnit into _units;
 * removals and bulk returns take the entry out of _units before ReturnToPool drops the listener
 * and hands the object back. A death only raises OnUnitDied: the object stays listed until its
 * record is removed or the whole list is returned.
 */
#include "game/entities/managers/UnitManagerView.h"

#include <algorithm>
#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Debug.h"
#include "platform/store/EnumTable.h"

namespace sv {

void UnitManagerView::Awake() {
    MVCPoolView::Awake();
    UnitTicker* ticker = GetComponent<UnitTicker>();
    // A ticker already on the object is reused, because a second one would run both passes twice a
    // frame.
    if (ticker == nullptr) {
        ticker = gameObject()->AddComponent<UnitTicker>();
    }
    ticker->view = this;
}

BaseUnitMono* UnitManagerView::SpawnNewUnit(const std::shared_ptr<UnitVo>& vo) {
    const std::string key(Enum<PoolKey>::Name(vo->poolKey));
    GameObject* object = Pool.get() ? Pool->Get(key) : nullptr;
    BaseUnitMono* unit = object != nullptr ? object->GetComponent<BaseUnitMono>() : nullptr;
    if (unit == nullptr) {
        Debug::LogError("UnitManagerView: no unit object under " + key + " for " + vo->id);
        // An object that lacks the unit component has still left the pool, so it goes back before
        // null is returned.
        if (object != nullptr) {
            Pool->Return(object);
        }
        return nullptr;
    }
    // Set before SetVo, so whatever reacts to the new record can already reach its object.
    vo->gameObjectRef = object;
    unit->SetVo(vo);
    unit->ApplyCachedTransformFromVo();
    return unit;
}

void UnitManagerView::OnUnitLoaded(const std::vector<std::shared_ptr<UnitVo>>& units) {
    if (!enabled()) {
        return;
    }
    ReturnListed();
    for (const auto& vo : units) {
        OnUnitAdded(vo);
    }
}

void UnitManagerView::OnUnitAdded(const std::shared_ptr<UnitVo>& vo) {
    if (!enabled() || vo == nullptr) {
        return;
    }
    BaseUnitMono* unit = SpawnNewUnit(vo);
    if (unit == nullptr) {
        return;
    }
    const int token = unit->OnDead.Add([this](BaseEntityMono& entity) { OnUnitDead(entity); });
    _units.push_back({Ref<BaseUnitMono>(unit), token});
}

void UnitManagerView::OnUnitRemoved(const std::shared_ptr<UnitVo>& vo) {
    if (!enabled() || vo == nullptr) {
        return;
    }
    const auto found = std::find_if(_units.begin(), _units.end(), [&](const Listed& listed) {
        const BaseUnitMono* unit = listed.unit.get();
        // Matches by id, so a different record instance with the same id still finds the unit.
        // Entries whose unit or record is gone are passed over.
        return unit != nullptr && unit->unitVo() != nullptr && unit->unitVo()->id == vo->id;
    });
    if (found == _units.end()) {
        return;
    }
    // Copied first because erase invalidates the iterator, and erased before the return so the
    // pool never runs while the unit is still listed.
    const Listed listed = *found;
    _units.erase(found);
    ReturnToPool(listed);
}

void UnitManagerView::OnUnitUpdated(const std::shared_ptr<UnitVo>& vo) {
    if (vo == nullptr) {
        return;
    }
    for (const Listed& listed : _units) {
        BaseUnitMono* unit = listed.unit.get();
        // Uses the record's own equality, not its address, and stops at the first match.
        if (unit != nullptr && unit->unitVo() != nullptr && *unit->unitVo() == *vo) {
            unit->OnUnitVoUpdated();
            return;
        }
    }
}

void UnitManagerView::OnUnitDead(BaseEntityMono& entity) {
    if (const auto* unit = dynamic_cast<const BaseUnitMono*>(&entity);
        unit != nullptr && unit->unitVo()) {
        OnUnitDied.Raise(unit->unitVo());
    }
}

void UnitManagerView::ReturnAll() {
    ReturnListed();
}

void UnitManagerView::ReturnListed() {
    // Taken out first: a pool listener that touches the list sees it empty.
    std::vector<Listed> listed;
    listed.swap(_units);
    // The swap leaves _units with the empty local's storage, so the capacity has to be reserved
    // again.
    _units.reserve(kCapacity);
    for (const Listed& entry : listed) {
        ReturnToPool(entry);
    }
}

void UnitManagerView::Unlisten(const Listed& listed) {
    if (BaseUnitMono* unit = listed.unit.get()) {
        unit->OnDead.Remove(listed.deadToken);
    }
}

void UnitManagerView::ReturnToPool(const Listed& listed) {
    // Comes before the return: a listener left on a reused object would report its next death
    // twice.
    Unlisten(listed);
    BaseUnitMono* unit = listed.unit.get();
    if (unit != nullptr && Pool.get()) {
        Pool->Return(unit->gameObject());
    }
}

BaseUnitMono* UnitManagerView::unitAt(std::size_t index) const {
    return index < _units.size() ? _units[index].unit.get() : nullptr;
}

// The count is read once: a unit added during a pass is first ticked next frame, and the pass
// ends at the list's end when units leave during it.
void UnitManagerView::TickEach(void (BaseUnitMono::*tick)()) {
    const std::size_t count = _units.size();
    for (std::size_t i = 0; i < count && i < _units.size(); ++i) {
        if (BaseUnitMono* unit = _units[i].unit.get()) {
            (unit->*tick)();
        }
    }
}

void UnitManagerView::TickUnits() {
    TickEach(&BaseUnitMono::UpdateTick);
}

void UnitManagerView::LateTickUnits() {
    TickEach(&BaseUnitMono::LateUpdateTick);
}

void UnitTicker::Update() {
    if (UnitManagerView* v = view.get()) {
        v->TickUnits();
    }
}

void UnitTicker::LateUpdate() {
    if (UnitManagerView* v = view.get()) {
        v->LateTickUnits();
    }
}

}  // namespace sv
