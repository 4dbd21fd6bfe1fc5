/*
 * Moves wounded soldiers from a queue to the medic tent. OnUnitDied fills the queue, and OnUpdate
 * gives at most one soldier per tick to a free bearer through Fetch, which starts a routine for
 * the chase, the carry and the delivery. The tent's pendingCount rises as a soldier is queued and
 * falls as he is delivered or found gone from the queue. OnInit has to find the tent first, since
 * the other methods use Tent() unchecked.
 */
#include "game/gameplay/combat/LifeSaverUpdaterCommand.h"

#include <algorithm>

#include "game/entities/animation/FakeChild.h"
#include "game/entities/units/FootSolider.h"
#include "game/gameplay/combat/CombatLookups.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

float DistanceBetween(const Component& a, const Component& b) {
    return Vector3::Distance(a.transform()->position(), b.transform()->position());
}

// Lets go of a carried soldier however the carry ends, stopped routines included: he stays
// where the stretcher left him.
struct CarryFollower {
    // Stays null for a bearer without a stretcher transform, and Release then does nothing.
    Ref<FakeChild> follower;
    CarryFollower() = default;
    // Copying is barred, so one owner alone destroys the follower.
    CarryFollower(const CarryFollower&) = delete;
    CarryFollower& operator=(const CarryFollower&) = delete;
    ~CarryFollower() { Release(); }
    void Release() {
        if (follower) {
            Object::Destroy(follower);
            // Reset so that the destructor, which runs after an explicit Release too, finds
            // nothing left to destroy.
            follower = Ref<FakeChild>();
        }
    }
};

}  // namespace

// The base's start is skipped on purpose: the hooks below are all this command listens to
// besides its tick, and a level without a tent ends it at once.
void LifeSaverUpdaterCommand::OnInit() {
    gameplaySignals->OnUnitDied.AddListener(this, &LifeSaverUpdaterCommand::OnUnitDied);
    gameplaySignals->OnLifeSaverSpawned.AddListener(this,
                                                    &LifeSaverUpdaterCommand::OnLifeSaverSpawned);
    gameplaySignals->OnCombatDone.AddListener(this, &LifeSaverUpdaterCommand::OnCombatDone);
    levelSignals->OnSectionComplete.AddListener(this, &LifeSaverUpdaterCommand::OnSectionComplete);
    levelSignals->OnNewSectionLoaded.AddListener(this,
                                                 &LifeSaverUpdaterCommand::OnNewSectionLoaded);
    auto* tentMono =
        BuildingComponent<MedicTentHqBuildingMono>(*runtimeHqModel, BuildingType::MEDIC_TENT);
    // The signal handlers dereference the tent without a check, so the command must not go on
    // without one.
    if (tentMono == nullptr) {
        Debug::LogError(kNoMedicTent);
        Remove();
        return;
    }
    _medicTentHqBuilding = Ref<MedicTentHqBuildingMono>(tentMono);
    LayDownTheFallen();
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitType == UnitType::LIFE_SAVER) {
            if (auto* bearer = ComponentOf<LifeSaverUnit>(*unit)) {
                _lifeSaverUnits.emplace_back(bearer);
            }
        }
    }
    // Comes after the list is filled, because a bearer's stand follows from its place in that
    // list.
    SendBearersToStands();
}

void LifeSaverUpdaterCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    gameplaySignals->OnUnitDied.RemoveListener(this, &LifeSaverUpdaterCommand::OnUnitDied);
    gameplaySignals->OnLifeSaverSpawned.RemoveListener(
        this, &LifeSaverUpdaterCommand::OnLifeSaverSpawned);
    gameplaySignals->OnCombatDone.RemoveListener(this, &LifeSaverUpdaterCommand::OnCombatDone);
    levelSignals->OnSectionComplete.RemoveListener(this,
                                                   &LifeSaverUpdaterCommand::OnSectionComplete);
    levelSignals->OnNewSectionLoaded.RemoveListener(this,
                                                    &LifeSaverUpdaterCommand::OnNewSectionLoaded);
    _unitsThatAreMarkedForRecovery.clear();
    _lifeSaverUnitRoutines.clear();  // the base stopped them
}

// Soldiers that were wounded before this level started lie on the stretchers already.
void LifeSaverUpdaterCommand::LayDownTheFallen() {
    // These soldiers pass by the queue and the bearers and are placed at once.
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->team != 0 || !unit->unitStatsVo.isDead() || !unit->markedAsInjured) {
            continue;
        }
        if (auto* wounded = ComponentOf<CombatUnit>(*unit)) {
            LayOnNextStretcher(*wounded);
            ++Tent()->pendingCount;
        }
    }
}

void LifeSaverUpdaterCommand::SendBearersToStands() {
    for (const auto& handle : _lifeSaverUnits) {
        if (LifeSaverUnit* bearer = handle.get()) {
            bearer->isFree = true;
            SendToStand(*bearer);
        }
    }
}

void LifeSaverUpdaterCommand::SendToStand(LifeSaverUnit& bearer) {
    // The stand number is the bearer's index, so the third in the list goes to stand 2. Bearers
    // that are gone keep their entry, which leaves the others' stands unchanged.
    for (std::size_t i = 0; i < _lifeSaverUnits.size(); ++i) {
        if (_lifeSaverUnits[i].get() == &bearer) {
            bearer.MoveTo(Tent()->GetLifeSaverStandPosition(static_cast<int>(i)), kStandFacing);
            return;
        }
    }
}

void LifeSaverUpdaterCommand::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    if (!unit || unit->team != 0 || !unit->markedAsInjured) {
        return;
    }
    // The count rises together with the queue entry, so the decrement in OnUpdate or at delivery
    // has its match.
    if (auto* wounded = ComponentOf<CombatUnit>(*unit)) {
        _unitsThatAreMarkedForRecovery.emplace_back(wounded);
        ++Tent()->pendingCount;
    }
}

void LifeSaverUpdaterCommand::OnLifeSaverSpawned(const std::shared_ptr<UnitVo>& unit) {
    if (auto* bearer = unit ? ComponentOf<LifeSaverUnit>(*unit) : nullptr) {
        _lifeSaverUnits.emplace_back(bearer);
    }
    // Runs after the newcomer is added, so it gets a stand along with the rest.
    SendBearersToStands();
}

void LifeSaverUpdaterCommand::OnCombatDone(bool hasWon) {
    // After a lost fight the queue stays and the running fetches go on.
    if (!hasWon) {
        return;
    }
    _unitsThatAreMarkedForRecovery.clear();
    // Stopped before the stretchers are cleared: a routine that went on would lower pendingCount
    // below 0 and put its soldier on the emptied list.
    StopFetches();
    ClearStretchers();
    // Each stops where it is; whoever it carried stays there.
    for (const auto& handle : _lifeSaverUnits) {
        if (LifeSaverUnit* bearer = handle.get()) {
            bearer->isFree = true;
            bearer->MoveTo(Vector3::zero());
        }
    }
}

void LifeSaverUpdaterCommand::OnNewSectionLoaded() {
    ClearStretchers();
    for (const auto& handle : _lifeSaverUnits) {
        if (LifeSaverUnit* bearer = handle.get()) {
            bearer->isFree = true;
        }
    }
}

void LifeSaverUpdaterCommand::ClearStretchers() {
    MedicTentHqBuildingMono& tent = *Tent();
    tent.pendingCount = 0;
    tent.medicTentVo()->woundedSoldierList.clear();
    // Refreshed last, when the count and the list are both empty.
    tent.UpdateWoundedSoldiersText();
}

void LifeSaverUpdaterCommand::OnUpdate() {
    // Just the front is checked; a vanished soldier further back is dropped once he gets there.
    while (!_unitsThatAreMarkedForRecovery.empty() &&
           _unitsThatAreMarkedForRecovery.front().get() == nullptr) {
        _unitsThatAreMarkedForRecovery.pop_front();  // gone from the battlefield meanwhile
        --Tent()->pendingCount;
    }
    if (_unitsThatAreMarkedForRecovery.empty()) {
        return;
    }
    // With three soldiers waiting and two free bearers, the first two ticks send one bearer each
    // and the third soldier waits until a bearer is free again.
    if (LifeSaverUnit* bearer = FirstFreeBearer()) {
        // Not null here, because the loop above dropped vanished soldiers from the front.
        CombatUnit* wounded = _unitsThatAreMarkedForRecovery.front().get();
        _unitsThatAreMarkedForRecovery.pop_front();
        Fetch(*bearer, *wounded);
    }
}

LifeSaverUnit* LifeSaverUpdaterCommand::FirstFreeBearer() const {
    for (const auto& handle : _lifeSaverUnits) {
        if (LifeSaverUnit* bearer = handle.get(); bearer != nullptr && bearer->isFree) {
            return bearer;
        }
    }
    return nullptr;
}

void LifeSaverUpdaterCommand::Fetch(LifeSaverUnit& bearer, CombatUnit& wounded) {
    // Taken at once, so the next tick does not choose the same bearer again.
    bearer.isFree = false;
    // A bearer can be freed while its earlier routine still runs, as OnNewSectionLoaded does. That
    // routine is stopped here, or the two would send the bearer to different places.
    std::erase_if(_lifeSaverUnitRoutines, [this, &bearer](const auto& entry) {
        if (entry.first.get() != &bearer) {
            return false;
        }
        updateProvider->StopCoroutine(entry.second);
        return true;
    });
    // The routine gets handles, not references, because it outlives this call and either unit may
    // be gone when it resumes.
    const RoutineHandle routine = StartRoutine(
        FetchRoutine(UnitHandle<LifeSaverUnit>(&bearer), UnitHandle<CombatUnit>(&wounded)));
    _lifeSaverUnitRoutines.emplace_back(UnitHandle<LifeSaverUnit>(&bearer), routine);
}

Routine LifeSaverUpdaterCommand::FetchRoutine(UnitHandle<LifeSaverUnit> bearerHandle,
                                              UnitHandle<CombatUnit> woundedHandle) {
    const auto bothHere = [&] { return bearerHandle.get() && woundedHandle.get(); };
    // Both handles and the distance are checked again after each wait, and the target is the
    // soldier's position at that moment.
    while (bothHere() && DistanceBetween(*bearerHandle.get(), *woundedHandle.get()) >= kPickUpWithin) {
        bearerHandle.get()->MoveTo(woundedHandle.get()->transform()->position());
        co_await WaitForSeconds(kFollowEverySeconds);
    }
    if (!bothHere()) {
        co_return;
    }
    LifeSaverUnit& bearer = *bearerHandle.get();
    CombatUnit& wounded = *woundedHandle.get();
    // Other combat units are carried without the animation.
    if (auto* soldier = dynamic_cast<FootSolider*>(&wounded)) {
        soldier->PlayInjuredAnimation();
    }
    // Lives in the routine's own frame, so its destructor runs when the routine returns early or
    // is destroyed while waiting.
    CarryFollower carry;
    if (Transform* stretcher = bearer.stretcherTransform.get()) {
        // Put on the stretcher first; the follower then holds him there at zero offset while the
        // bearer walks.
        wounded.transform()->SetPositionAndRotation(stretcher->position(), stretcher->rotation());
        auto* follower = wounded.gameObject()->AddComponent<FakeChild>();
        follower->SetFakeParent(stretcher, FakeChild::UpdateType::UPDATE);
        follower->SetLocalPosRot(Vector3::zero(), Quaternion::identity());
        carry.follower = Ref<FakeChild>(follower);
    }
    // A tent without an entrance point is approached at its own position.
    const Vector3 entrance = Tent()->entrancePoint ? Tent()->entrancePoint->position()
                                                   : Tent()->transform()->position();
    bearer.MoveTo(entrance);
    co_await WaitUntil([&] {
        LifeSaverUnit* b = bearerHandle.get();
        // A vanished bearer ends the wait too, or the routine would never resume.
        return b == nullptr ||
               Vector3::Distance(b->transform()->position(), entrance) < kDeliveredWithin;
    });
    // Released before he is laid down, or the follower would pull him back to the bearer's
    // stretcher.
    carry.Release();
    // The references taken before the wait may be used again just when both handles still resolve.
    if (!bothHere()) {
        co_return;
    }
    --Tent()->pendingCount;
    LayOnNextStretcher(wounded);
    bearer.isFree = true;
    SendToStand(bearer);
}

void LifeSaverUpdaterCommand::LayOnNextStretcher(CombatUnit& wounded) {
    MedicTentHqBuildingMono& tent = *Tent();
    auto& list = tent.medicTentVo()->woundedSoldierList;
    // An id already listed is not entered twice, so one soldier takes up one place.
    if (std::find(list.begin(), list.end(), wounded.unitVo()->id) == list.end()) {
        list.push_back(wounded.unitVo()->id);
    }
    // Places count from 0: the third soldier makes the list three long and gets index 2.
    const int index = static_cast<int>(list.size()) - 1;
    wounded.transform()->SetPositionAndRotation(tent.GetWoundedSoliderPosition(index),
                                                tent.GetWoundedSoliderRotation(index));
    tent.UpdateWoundedSoldiersText();
}

void LifeSaverUpdaterCommand::StopFetches() {
    // Entries of finished routines stay listed until the bearer's next fetch, so a handle stopped
    // here may belong to one that has already ended.
    for (const auto& [bearer, routine] : _lifeSaverUnitRoutines) {
        updateProvider->StopCoroutine(routine);
    }
    _lifeSaverUnitRoutines.clear();
}

}  // namespace sv
