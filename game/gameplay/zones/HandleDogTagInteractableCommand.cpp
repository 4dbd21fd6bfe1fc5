/*
 * Collects tags from the ground in two stages. Entering a tag's zone tests the wallet's limits and
 * queues the tag; OnUpdate later takes one from the front, pays it into the wallet and has its
 * object removed. The counts in accumulatedQueue_ must change together with the queue, since the
 * limit tests rely on them.
 */
#include "game/gameplay/zones/HandleDogTagInteractableCommand.h"

#include "game/data/vo/TransformVo.h"
#include "platform/engine/GameObject.h"

namespace sv {

void HandleDogTagInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    gameplaySignals->OnPlayerDied.AddListener(this, &HandleDogTagInteractableCommand::OnPlayerDied);
}

void HandleDogTagInteractableCommand::OnRemove() {
    BaseOnPlayerInteractableCommand::OnRemove();
    gameplaySignals->OnPlayerDied.RemoveListener(this,
                                                 &HandleDogTagInteractableCommand::OnPlayerDied);
}

std::int32_t HandleDogTagInteractableCommand::QueuedCount(CurrencyType type) const {
    const auto it = accumulatedQueue_.find(type);
    // A type that was never queued has no entry and counts as 0; looking it up adds none.
    return it == accumulatedQueue_.end() ? 0 : it->second;
}

bool HandleDogTagInteractableCommand::IsSoldierDead() const {
    const auto& unit = playerUnit ? playerUnit->unitVo() : nullptr;
    // A missing unit or missing unit data counts as dead, so nothing is picked up or paid in
    // without a soldier.
    return unit == nullptr || unit->unitStatsVo.isDead();
}

void HandleDogTagInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    if (IsSoldierDead()) {
        return;
    }
    const CurrencyVo& wallet = *playerModel->PlayerCurrency();
    // Queued tags are not in the wallet yet, so their number is passed along to be held against
    // the total; the line's own limit below gets the queued count of its type.
    if (wallet.IsCapacityFull(static_cast<std::int32_t>(currenciesInteracted_.size()))) {
        return;
    }
    GameObject* object = zone.interactableType() == InteractableType::DOG_TAG
                             ? zone.GetGameObject()
                             : nullptr;
    auto* tag = object != nullptr ? object->GetComponent<StackableCurrency>() : nullptr;
    if (tag == nullptr) {
        return;
    }
    const CurrencyType type = tag->currencyType;
    if (wallet.IsCurrencyCapacityFull(type, QueuedCount(type))) {
        modelSignals->OnPlayerCurrencyMaxItemCapacity.Dispatch(type);
        return;
    }
    // From here the tag is spoken for: without this it could be touched and queued again while it
    // waits.
    tag->DisableCollision();
    ++accumulatedQueue_[type];
    currenciesInteracted_.push_back({Ref<StackableCurrency>(tag), type});
}

void HandleDogTagInteractableCommand::OnUpdate() {
    if (currenciesInteracted_.empty() || IsSoldierDead()) {
        return;
    }
    // Copied, because pop_front destroys the entry. The type is stored beside the reference so
    // that the count can be lowered even when the tag's object is gone.
    const QueuedTag queued = currenciesInteracted_.front();
    currenciesInteracted_.pop_front();
    --accumulatedQueue_[queued.type];
    const Ref<StackableCurrency>& tag = queued.tag;
    if (!tag) {
        return;  // its object went with the scene
    }
    const CurrencyType type = tag->currencyType;
    // The tag's transform is read for the wallet before the signal asks for the tag's removal.
    playerModel->PlayerCurrency()->AddCurrency(type, 1, TransformVo(*tag->transform(), true),
                                               CurrencySource::GROUND);
    gameplaySignals->RemoveCurrency.Dispatch(tag);
}

// The queue waits for the revival, and the counts stay those of the queue: zeroing them
// would let a line take more tags than its limit once the queue comes in.
void HandleDogTagInteractableCommand::OnPlayerDied(const std::shared_ptr<UnitVo>& /*player*/) {
    // Counts are cleared and then rebuilt from the queue: grey, grey, yellow gives 2 and 1, and a
    // type with nothing queued ends at 0.
    for (auto& [type, count] : accumulatedQueue_) {
        count = 0;
    }
    for (const QueuedTag& queued : currenciesInteracted_) {
        ++accumulatedQueue_[queued.type];
    }
}

}  // namespace sv
