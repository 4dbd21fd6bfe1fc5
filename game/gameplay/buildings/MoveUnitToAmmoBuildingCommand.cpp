/*
 * Sends one soldier to the ammo building for a crate that is reserved before he sets off. OnInit
 * makes the reservation and starts the walk, and FetchCrate waits for arrival or an interruption.
 * TakeCrate turns the reservation into a taken crate, while OnRemove gives back one that was not
 * used. The reserved_ flag tells which of the two is still due.
 */
#include "game/gameplay/buildings/MoveUnitToAmmoBuildingCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/animation/UpgradeAnimations.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

std::int32_t MoveUnitToAmmoBuildingCommand::BoostedDamageFor(std::int32_t buildingLevel) {
    switch (buildingLevel) {
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 20;
        case 4:
            return 35;
        default:
            // A level outside 1 to 4 gives no boost.
            return 0;
    }
}

void MoveUnitToAmmoBuildingCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    auto* soldier = unitVo->gameObjectRef ? unitVo->gameObjectRef->GetComponent<FootSolider>()
                                          : nullptr;
    // The soldier is checked first, so no crate is reserved when there is nobody to fetch it.
    if (soldier == nullptr || !ReserveCrate()) {
        Remove();
        return;
    }
    soldier_ = UnitHandle<FootSolider>(soldier);
    target_ = ammoView_->transform()->position();
    // The flag is added with a bitwise or, which leaves the soldier's other flags as they were.
    soldier->aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
        Enum<AIFlags>::ToNumber(soldier->aiFeatures.aiFlags) |
        Enum<AIFlags>::ToNumber(AIFlags::CAN_MOVE));
    soldier->MoveTo(target_);
    levelSignals->OnNewSectionLoaded.AddListener(this,
                                                 &MoveUnitToAmmoBuildingCommand::OnNewSectionLoaded);
    StartRoutine(FetchCrate());
}

void MoveUnitToAmmoBuildingCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    levelSignals->OnNewSectionLoaded.RemoveListener(
        this, &MoveUnitToAmmoBuildingCommand::OnNewSectionLoaded);
    GiveBackReservation();
}

bool MoveUnitToAmmoBuildingCommand::ReserveCrate() {
    AmmoHqBuildingMono* view = nullptr;
    const auto building = runtimeHqModel->GetBuildingByType(BuildingType::AMMO_BUILDING);
    if (!BuildingVoExt::TryToGetGameObjectRefComponent(building.get(), view)) {
        return false;
    }
    const auto& vo = view->ammoBuildingVo();
    if (vo == nullptr || vo->buildingStatsVo.buildingLevel == 0 ||
        vo->pendingCount >= vo->buildingAmmoCount) {
        return false;
    }
    ammo_ = vo;
    ammoView_ = view;
    ++ammo_->pendingCount;
    reserved_ = true;
    return true;
}

Routine MoveUnitToAmmoBuildingCommand::FetchCrate() {
    co_await WaitUntil([this] { return Arrived() || Interrupted(); });
    // An interruption wins over arrival: a soldier who gets there just as combat starts takes no
    // crate.
    if (FootSolider* soldier = soldier_.get(); soldier != nullptr && !Interrupted()) {
        TakeCrate(*soldier);
    }
    Remove();
}

bool MoveUnitToAmmoBuildingCommand::Arrived() const {
    const FootSolider* soldier = soldier_.get();
    return soldier != nullptr &&
           Vector3::Distance(soldier->transform()->position(), target_) < kArrivalDistance;
}

bool MoveUnitToAmmoBuildingCommand::Interrupted() const {
    const FootSolider* soldier = soldier_.get();
    // A missing soldier counts as interrupted; otherwise the wait would never end, since he cannot
    // arrive either.
    return soldier == nullptr || soldier->isDead() ||
           CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT);
}

void MoveUnitToAmmoBuildingCommand::TakeCrate(FootSolider& soldier) {
    soldier.StopMoveTo(false);
    const std::int32_t level = ammo_->buildingStatsVo.buildingLevel;
    // The boost is set, not added, so a second crate does not stack on the first.
    unitVo->boostedDamage = BoostedDamageFor(level);
    modelSignals->OnUnitUpdated.Dispatch(unitVo.get());
    if (auto* animation = soldier.gameObject()->GetComponentInChildren<UnitUpgradeAnimation>(true)) {
        // Building levels start at 1 and this argument at 0, so level 1 passes 0.
        animation->PlayAmmoUpgrade(level - 1);
    }
    // Stock and pending fall together, so the crates free for others stay the same: 3 with 2
    // pending becomes 2 with 1 pending, one free both times.
    --ammo_->buildingAmmoCount;
    --ammo_->pendingCount;
    // Cleared here so that OnRemove does not lower the pending count a second time.
    reserved_ = false;
    if (ammoView_) {
        ammoView_->UpdateAmmoVisuals();
    }
    gameplaySignals->OnUnitGrabbedAmmo.Dispatch(unitVo.get());
}

// Every reservation is matched by exactly one return: a crate taken or given back here.
void MoveUnitToAmmoBuildingCommand::GiveBackReservation() {
    if (reserved_) {
        reserved_ = false;
        --ammo_->pendingCount;
    }
}

void MoveUnitToAmmoBuildingCommand::OnNewSectionLoaded() { Remove(); }

}  // namespace sv
