/*
 * Gives mounts their damage display and engine sound. Awake looks up the two clips that SoundLoop
 * later switches between. A new record clears the damage stages, and then both it and each hit go
 * through UpdateDamageStage, which picks the stage from the remaining share of health.
 */
#include "game/entities/mounts/BaseMount.h"

#include <algorithm>

#include "game/data/config/CD_SoundList.h"
#include "game/data/models/ConfigAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

namespace sv {

namespace {

std::shared_ptr<AudioClip> ClipOf(const CD_SoundList& list, SoundType type) {
    const AudioClipAsset* asset = list.Contains(type) ? list.Get(type) : nullptr;
    return asset != nullptr ? asset->clip : nullptr;
}

}  // namespace

BaseMount::~BaseMount() = default;

void BaseMount::Awake() {
    if (!_cdSoundList) {
        _cdSoundList = LoadConfigAsset<CD_SoundList>();
    }
    if (!_cdSoundList || !audioSource) {
        return;
    }
    idleClip = ClipOf(*_cdSoundList, idleSound);
    movingClip = ClipOf(*_cdSoundList, movingSound);
    audioSource->loop = true;
}

void BaseMount::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    // UpdateDamageStage returns early at half health or more, so without this reset a reused mount
    // would still show its former damage.
    for (const Ref<GameObject>& stage : damageStages) {
        if (stage) {
            stage->SetActive(false);
        }
    }
    UpdateDamageStage();
}

void BaseMount::TakeDamage(int amount) {
    BaseUnitMono::TakeDamage(amount);
    UpdateDamageStage();
}

void BaseMount::UpdateDamageStage() {
    if (damageStages.empty() || unitVo() == nullptr) {
        return;
    }
    const UnitStatsVo& stats = unitVo()->unitStatsVo;
    // A maximum of zero or less counts as no health left, which avoids the division and shows the
    // last stage.
    const float ratio = stats.maxHealth > 0
                            ? static_cast<float>(stats.currentHealth()) / static_cast<float>(stats.maxHealth)
                            : 0.0f;
    if (ratio >= kDamageShownBelow) {
        return;
    }
    const auto last = static_cast<float>(damageStages.size() - 1);
    // With four stages and a quarter of the health left, (1 - 0.5) x 3 = 1.5 is cut to 1: additive
    // mounts show stages 0 and 1, others stage 1 alone.
    const auto shown = static_cast<std::size_t>(std::clamp(1.0f - 2.0f * ratio, 0.0f, 1.0f) * last);
    for (std::size_t i = 0; i < damageStages.size(); ++i) {
        if (damageStages[i]) {
            damageStages[i]->SetActive(isDamageStageAdditive ? i <= shown : i == shown);
        }
    }
}

void BaseMount::SoundLoop(float speed) {
    if (!audioSource) {
        return;
    }
    const std::shared_ptr<AudioClip>& wanted = speed > kMovingSoundSpeed ? movingClip : idleClip;
    if (audioSource->clip() != wanted) {
        audioSource->SetClip(wanted);
    }
    if (!audioSource->isPlaying()) {
        audioSource->Play();
    }
}

}  // namespace sv
