/*
 * Binds a headquarters building to its record and shows the visual root that fits the record's
 * level. The first binding and later updates both go through ShowLevel, which switches the other
 * roots off, but only updates may play effects. The currency stacker is linked to the record's
 * wallet while the record is being set, so it must already be known by then.
 */
#include "game/entities/buildings/BaseHqBuildingMono.h"

#include <algorithm>

#include "game/entities/animation/IUpgradeAnimation.h"
#include "game/entities/buildings/HqBuildingUnlockAtLevelProgress.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

void BaseHqBuildingMono::OnEnable() {
    baseBaseCurrencyStacker = GetComponentInChildren<BaseCurrencyStacker>(true);
}

const std::vector<Ref<HqBuildingUnlockAtLevelProgress>>& BaseHqBuildingMono::UnlockSigns() {
    // An empty optional means not searched yet; a building without signs stores an empty list and
    // is not searched again.
    if (!unlockSigns_) {
        const auto found = GetComponentsInChildren<HqBuildingUnlockAtLevelProgress>(true);
        unlockSigns_.emplace(found.begin(), found.end());
    }
    return *unlockSigns_;
}

void BaseHqBuildingMono::SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) {
    // A record of another kind is dropped by the cast, and the hook then receives null instead of
    // the original pointer.
    SetHqBuildingVo(std::dynamic_pointer_cast<HqBuildingVo>(vo));
    OnUnitVoSet(hqBuildingVo());
}

void BaseHqBuildingMono::TakeDamage(int /*amount*/) {
    Debug::LogWarning("Headquarters buildings take no damage: " + gameObject()->name());
}

void BaseHqBuildingMono::Heal(int /*amount*/) {
    Debug::LogWarning("Headquarters buildings cannot be healed: " + gameObject()->name());
}

int BaseHqBuildingMono::CurrentRootIndex() const {
    const auto vo = hqBuildingVo();
    if (vo == nullptr || levelVisualRoots.empty()) {
        return -1;
    }
    const int last = static_cast<int>(levelVisualRoots.size()) - 1;
    // With three roots, level 5 gives index 2 and level -1 gives index 0.
    return std::clamp(vo->buildingStatsVo.buildingLevel, 0, last);
}

Transform* BaseHqBuildingMono::CurrentRoot() const {
    const int index = CurrentRootIndex();
    return index < 0 ? nullptr : levelVisualRoots[static_cast<std::size_t>(index)].get();
}

void BaseHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseEntityMono::OnUnitVoSet(vo);
    ShowLevel(false);
    const auto building = hqBuildingVo();
    // A non-null root implies a record, since CurrentRootIndex gives -1 without one, so the record
    // can be dereferenced below.
    if (CurrentRoot() != nullptr && baseBaseCurrencyStacker) {
        // The aliasing pointer points at the wallet but shares ownership of the whole record, so
        // whoever keeps it keeps the record alive.
        baseBaseCurrencyStacker->BindCurrencyVo(
            std::shared_ptr<CurrencyVo>(building, &building->currencyVo));
    }
}

void BaseHqBuildingMono::OnUnitVoUpdated() {
    BaseEntityMono::OnUnitVoUpdated();
    ShowLevel(true);
}

void BaseHqBuildingMono::ShowLevel(bool playEffects) {
    const int current = CurrentRootIndex();
    if (current < 0) {
        return;
    }
    const bool visible = hqBuildingVo()->buildingStatsVo.shouldBeVisible;
    for (std::size_t i = 0; i < levelVisualRoots.size(); ++i) {
        Transform* root = levelVisualRoots[i].get();
        if (root == nullptr) {
            continue;
        }
        GameObject* object = root->gameObject();
        if (static_cast<int>(i) != current) {
            object->SetActive(false);
            continue;
        }
        // Read before the toggle below, which would otherwise make each refresh of the same level
        // look like a new activation and replay the effects.
        const bool wasActive = object->activeSelf();
        if (playEffects && refreshSameVisualWhenUpdated) {
            object->SetActive(false);
        }
        object->SetActive(visible);
        if (playEffects && !wasActive && visible) {
            PlayUpgradeEffects(*root, autoFindParticlesToPlay);
        }
    }
}

void BaseHqBuildingMono::PlayUpgradeEffects(Transform& root, bool playParticles) {
    GameObject* object = root.gameObject();
    if (playParticles) {
        for (ParticleSystem* particles : object->GetComponentsInChildren<ParticleSystem>()) {
            particles->Play(false);
        }
    }
    for (IUpgradeAnimation* animation : object->GetComponentsInChildren<IUpgradeAnimation>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(animation);
        // An animation that is not a Behaviour has no enabled state to ask, so it plays
        // regardless.
        if (behaviour == nullptr || behaviour->isActiveAndEnabled()) {
            animation->Play();
        }
    }
}

}  // namespace sv
