/*
 * Runs a level's supply crates from landing to removal. Each update drops at most one crate for a
 * placement near the soldier, then removes crates that hold no grey tags; a signal can also ask
 * for a crate at a given position. New crates go through SpawnDropBoxAt into dropBoxVos, and
 * crates already standing at start are adopted into the same list. Cleanup and the coupon listener
 * both walk that list, so a crate left out of it would be neither refreshed nor removed when
 * empty.
 */
#include "game/gameplay/zones/DropBoxUpdaterCommand.h"

#include <algorithm>

#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/gameplay/zones/SpawnDropBoxFunction.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void DropBoxUpdaterCommand::OnInit() {
    const auto player = runtimeUnitModel->GetPlayer();
    if (player && player->gameObjectRef) {
        playerSoldier = Ref<BaseUnitMono>(player->gameObjectRef->GetComponent<BaseUnitMono>());
    }
    FindAlreadyPresentDropBoxes();
    gameplaySignals->SpawnDropBoxAt.AddListener(this, &DropBoxUpdaterCommand::SpawnDropBoxAt);
    modelSignals->OnVideoCouponConsumableChanged.AddListener(
        this, &DropBoxUpdaterCommand::OnVideoCouponConsumableChanged);
    modelSignals->OnBuildingRemoved.AddListener(this, &DropBoxUpdaterCommand::OnBuildingRemoved);
}

void DropBoxUpdaterCommand::OnRemove() {
    gameplaySignals->SpawnDropBoxAt.RemoveListener(this, &DropBoxUpdaterCommand::SpawnDropBoxAt);
    modelSignals->OnVideoCouponConsumableChanged.RemoveListener(
        this, &DropBoxUpdaterCommand::OnVideoCouponConsumableChanged);
    modelSignals->OnBuildingRemoved.RemoveListener(this, &DropBoxUpdaterCommand::OnBuildingRemoved);
}

void DropBoxUpdaterCommand::FindAlreadyPresentDropBoxes() {
    const bool tickets = iapModel->GetVideoCouponCount() > 0;
    for (const auto& building : runtimeBuildingModel->AllBuildings()) {
        if (!building || building->buildingType != BuildingType::DROP_BOX) {
            continue;
        }
        if (auto crate = std::dynamic_pointer_cast<CurrencyHolderBuildingVo>(building)) {
            if (DropBoxBuildingMono* mono = CrateOf(*crate)) {
                mono->SetRvTicketVisualsEnabled(tickets);
            }
            // Listed even when it has no scene behaviour, because emptiness is judged from the
            // data alone.
            dropBoxVos.push_back(std::move(crate));
        }
    }
}

void DropBoxUpdaterCommand::OnUpdate() {
    SpawnAtDropPointInReach();
    RemoveEmptyCrates();
}

// The last drop point in the list that is in reach; one crate a frame.
void DropBoxUpdaterCommand::SpawnAtDropPointInReach() {
    const BaseUnitMono* soldier = playerSoldier.get();
    if (soldier == nullptr) {
        return;
    }
    auto& placements = runtimeLevelData->runtimeLevelDataVo()->dropPlacements;
    const Vector3 at = soldier->transform()->position();
    for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
        if (Vector3::Distance(Vector3(it->point), at) < it->radius) {
            const std::int32_t count = it->greyTagCount;
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // element itself: with three placements and the last in reach, this erases index 2.
            // The count is copied beforehand because the erase destroys the placement, and the
            // loop must end here because its iterator is no longer valid.
            placements.erase(std::next(it).base());
            SpawnDropBox(count);
            return;
        }
    }
}

void DropBoxUpdaterCommand::RemoveEmptyCrates() {
    // Counting down means an erase shifts only crates already checked: if crate 1 of three is
    // empty, crate 2 moves to index 1 and the next test is index 0. The index is signed so that an
    // empty list starts at -1 and skips the loop.
    for (auto i = static_cast<std::ptrdiff_t>(dropBoxVos.size()) - 1; i >= 0; --i) {
        const auto crate = dropBoxVos[static_cast<std::size_t>(i)];
        if (crate->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY) == 0) {
            // Leaves the list before the model is told, so OnBuildingRemoved finds no match and
            // cannot disturb this loop. The local shared pointer keeps the crate alive for the
            // call.
            dropBoxVos.erase(dropBoxVos.begin() + i);
            runtimeBuildingModel->RemoveBuilding(crate);
        }
    }
}

void DropBoxUpdaterCommand::SpawnDropBox(std::int32_t count) {
    const BaseUnitMono* soldier = playerSoldier.get();
    if (soldier == nullptr) {
        return;
    }
    // The offset runs along world z whatever way the soldier faces: from z 10 the crate lands
    // between z 11 and 13.
    const Vector3 ahead =
        soldier->transform()->position() + Vector3(0.0f, 0.0f, 1.0f) * random->Range(kMinAhead, kMaxAhead);
    SpawnDropBoxAt(std::make_shared<Vector3>(ahead), count, false);
}

void DropBoxUpdaterCommand::SpawnDropBoxAt(const Stored<Vector3>& position, std::int32_t count,
                                           bool forceUnlocked) {
    // A null position falls back to the world origin.
    const auto building = mvcFunctionBinder->Run<std::shared_ptr<BuildingVo>, SpawnDropBoxFunction>(
        position ? *position : Vector3::zero(), count);
    const auto crate = std::dynamic_pointer_cast<CurrencyHolderBuildingVo>(building);
    if (!crate) {
        Debug::LogError("Handle Me");
        return;
    }
    if (DropBoxBuildingMono* mono = CrateOf(*crate)) {
        if (forceUnlocked) {
            mono->DisableRewarded();
        } else {
            mono->SetRvTicketVisualsEnabled(iapModel->GetVideoCouponCount() > 0);
        }
        mono->PlayDropAnimation();
    }
    dropBoxVos.push_back(crate);
}

void DropBoxUpdaterCommand::OnVideoCouponConsumableChanged(std::int32_t count) {
    for (const auto& crate : dropBoxVos) {
        if (DropBoxBuildingMono* mono = CrateOf(*crate)) {
            mono->SetRvTicketVisualsEnabled(count > 0);
        }
    }
}

// A crate cleared elsewhere (a section change) is not removed a second time.
void DropBoxUpdaterCommand::OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building) {
    // Matches by pointer identity, so the removal of a building that is not a listed crate changes
    // nothing.
    std::erase_if(dropBoxVos, [&building](const auto& crate) { return crate == building; });
}

DropBoxBuildingMono* DropBoxUpdaterCommand::CrateOf(const CurrencyHolderBuildingVo& crate) {
    return crate.gameObjectRef ? crate.gameObjectRef->GetComponent<DropBoxBuildingMono>() : nullptr;
}

}  // namespace sv
