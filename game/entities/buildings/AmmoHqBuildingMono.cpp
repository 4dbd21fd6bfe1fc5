/*
 * Runs a factory that turns dropped tags into ammunition and shows both stocks. The data object
 * holds the counts; the tag and ammunition models are fixed lists whose first entries are switched
 * on to match. A routine started when the building leaves the pool checks for tags and room, plays
 * the press animation, and changes the counts once the animation time has passed. Tweens here
 * restore a model's resting place when killed, so code that reads a resting place kills the old
 * tweens first.
 */
#include "game/entities/buildings/AmmoHqBuildingMono.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

constexpr float kTagFlightSeconds = 0.1f;
// The ammunition piece leaves the press by this much (local) before it drops on its slot.
const Vector3 kAmmoPushOut{0.0f, -1.0f, 3.0f};
constexpr float kHintGrowth = 0.75f;
constexpr float kHintSeconds = 0.5f;
constexpr int kHintLoops = 6;

// `index` within a list of `count`; 0 for an empty list.
std::size_t ClampIndex(int index, std::size_t count) {
    // With 5 entries, index 7 becomes 4 and -1 becomes 0. The max keeps the upper bound from
    // dropping below the lower one, which std::clamp does not allow.
    const int last = std::max(0, static_cast<int>(count) - 1);
    return static_cast<std::size_t>(std::clamp(index, 0, last));
}

}  // namespace

int AmmoHqBuildingMono::level() const {
    const auto& vo = ammoBuildingVo();
    return vo != nullptr ? vo->buildingStatsVo.buildingLevel : 0;
}

template <class T>
T AmmoHqBuildingMono::AtLevel(const std::vector<T>& table) const {
    // A level past the end of the table uses its last entry. An empty table gives a zero value, so
    // a capacity without entries means no room.
    return table.empty() ? T{} : table[ClampIndex(level(), table.size())];
}

bool AmmoHqBuildingMono::TempHasCapacity() const {
    const auto& vo = ammoBuildingVo();
    return vo != nullptr && vo->buildingCurrency < AtLevel(maxTagCapacity);
}

void AmmoHqBuildingMono::Awake() { GenerateTagVisuals(); }

void AmmoHqBuildingMono::GenerateTagVisuals() {
    const StackableCurrency* prefab = pfCoinTagRef.get();
    if (prefab == nullptr || maxTagCapacity.empty()) {
        return;
    }
    // Enough tags for the last level are made up front; TempUpdateCoins later shows as many as are
    // held.
    const int count = maxTagCapacity.back();
    for (int i = 0; i < count; ++i) {
        Transform* pile = (i % 2 == 0 ? stackPointA : stackPointB).get();
        StackableCurrency* tag = Object::Instantiate(prefab, pile);
        tag->gameObject()->SetActive(true);
        // Tags alternate between two piles and each pair shares a height: tag 5 goes to
        // stackPointB at 0.2, beside tag 4 on stackPointA.
        tag->transform()->SetLocalPosition(Vector3::up() * (0.1f * static_cast<float>(i / 2)));
        tag->currencyType = CurrencyType::DOG_TAG_GREY;
        tag->UpdateVisuals();
        tag->DisableCollision();
        tagVisuals.emplace_back(tag->gameObject());
    }
}

void AmmoHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    HqBuildingKind::OnUnitVoSet(vo);
    // Recorded at binding, so a building that arrives at level 1 or higher is not taken for one
    // just built at the next update.
    shownLevel_ = level();
    FindPressTransforms();
    UpdateAmmoVisuals();
    ShowVariables();
    TempUpdateCoins();
}

void AmmoHqBuildingMono::OnUnitVoUpdated() {
    HqBuildingKind::OnUnitVoUpdated();
    const auto& vo = ammoBuildingVo();
    // Must be worked out before shownLevel_ is overwritten on the next line.
    const bool justBuilt = shownLevel_ == 0 && level() == 1;
    shownLevel_ = level();
    // The starter tags come with the step from level 0 to 1, and just when both stocks are empty.
    // Each call still checks capacity, so a small first level may take fewer.
    if (vo != nullptr && justBuilt && vo->buildingCurrency == 0 && vo->buildingAmmoCount == 0) {
        for (int i = 0; i < kStarterTags; ++i) {
            TempAddGreyTag(TransformVo::Empty(), true);
        }
    }
    FindPressTransforms();
    UpdateAmmoVisuals();
    ShowVariables();
}

void AmmoHqBuildingMono::ShowVariables() {
    if (GameObject* root = variablesRoot.get()) {
        root->SetActive(level() != 0);
    }
}

void AmmoHqBuildingMono::FindPressTransforms() {
    // Cleared and searched again on every update because the current root may differ after a level
    // change. If the factory is not found, both stay null and the press animation skips them.
    press = nullptr;
    pressStick = nullptr;
    const Transform* root = CurrentRoot();
    const Transform* factory = root != nullptr ? root->Find(kFactoryName) : nullptr;
    if (factory != nullptr) {
        press = factory->Find(kPressHeadName);
        pressStick = factory->Find(kPressCylinderName);
    }
}

void AmmoHqBuildingMono::UpdateAmmoVisuals() {
    const auto& vo = ammoBuildingVo();
    if (vo == nullptr) {
        return;
    }
    const std::shared_ptr<Material> material = AtLevel(ammoMaterials);
    for (std::size_t i = 0; i < ammoVisuals.size(); ++i) {
        if (MeshRenderer* piece = ammoVisuals[i].get()) {
            piece->SetSharedMaterial(material);
            piece->gameObject()->SetActive(static_cast<int>(i) < vo->buildingAmmoCount);
        }
    }
    UpdateCountText();
}

void AmmoHqBuildingMono::UpdateCountText() {
    if (TextLabel* label = countText.get()) {
        // The data object is dereferenced without a check; the callers here have tested it
        // beforehand.
        label->text = fmt::format("{0} / {1}", ammoBuildingVo()->buildingCurrency, AtLevel(maxTagCapacity));
    }
}

void AmmoHqBuildingMono::TempUpdateCoins() {
    const int held = ammoBuildingVo() != nullptr ? ammoBuildingVo()->buildingCurrency : 0;
    for (std::size_t i = 0; i < tagVisuals.size(); ++i) {
        if (GameObject* tag = tagVisuals[i].get()) {
            tag->SetActive(static_cast<int>(i) < held);
        }
    }
}

void AmmoHqBuildingMono::TempAddGreyTag(const TransformVo& from, bool isInstant) {
    if (!TempHasCapacity()) {
        return;
    }
    // The flight is set up before the count goes up because the old count is the new tag's index:
    // with 3 held, tag 3 flies, then the count becomes 4 and TempUpdateCoins shows tags 0 to 3.
    if (!isInstant) {
        AnimateAddedCurrency(from);
    }
    ammoBuildingVo()->buildingCurrency += 1;
    TempUpdateCoins();
    UpdateCountText();
}

void AmmoHqBuildingMono::AnimateAddedCurrency(const TransformVo& from) {
    if (tagVisuals.empty()) {
        return;
    }
    // This is a reference, so the clamped index is also written back to the building's count
    // before the caller adds 1.
    auto& held = ammoBuildingVo()->buildingCurrency;
    const std::size_t index = ClampIndex(held, tagVisuals.size());
    held = static_cast<int>(index);
    GameObject* tag = tagVisuals[index].get();
    if (tag == nullptr) {
        return;
    }
    Transform* t = tag->transform();
    // Killing comes before reading home: the OnKill callback of an unfinished flight puts the tag
    // back in its pile, whereas reading first would record a point in midair as home.
    Tweens::Kill(t);
    const Vector3 home = t->localPosition();
    t->SetPositionAndRotation(from.position, from.rotation);
    TransformTweens::LocalMove(t, home, kTagFlightSeconds).OnKill([t, home] { t->SetLocalPosition(home); });
    TransformTweens::LocalRotateQuaternion(t, Quaternion::identity(), kTagFlightSeconds);
}

bool AmmoHqBuildingMono::CanProduce() const {
    const auto& vo = ammoBuildingVo();
    return vo != nullptr && level() > 0 && vo->buildingCurrency > 0 &&
           vo->buildingAmmoCount < AtLevel(maxAmmoCapacity);
}

void AmmoHqBuildingMono::OnGetFromPool() {
    HqBuildingKind::OnGetFromPool();
    production_ = StartRoutine(TempUpdateRoutine());
}

void AmmoHqBuildingMono::OnReturnFromPool() {
    // The routine stops before the base class handles the return, so no production step runs on a
    // pooled building. OnGetFromPool starts a new one.
    StopRoutine(production_);
    production_ = {};
    HqBuildingKind::OnReturnFromPool();
}

// One tag becomes two pieces of ammunition every T seconds while there are tags and room.
Routine AmmoHqBuildingMono::TempUpdateRoutine() {
    while (enabled()) {
        if (CanProduce()) {
            // A quarter of the cycle goes to the grab and the rest to the move. With 8 s the grab
            // takes 2 s, the push out 4.5 s and the drop back 1.5 s.
            const float cycle = AtLevel(ammoGenerateTime);
            const float grab = cycle / 4.0f;
            const float move = 0.75f * cycle;
            DoGrabCoinAnimation(grab);
            co_await WaitForSeconds(grab);
            DoAmmoMoveAnimation(0.75f * move, 0.25f * move);
            co_await WaitForSeconds(move);
            // The data is fetched again after the waits. The tag count may have changed in the
            // meantime, which is why the subtraction stops at 0.
            const auto& vo = ammoBuildingVo();
            vo->buildingCurrency = std::max(0, vo->buildingCurrency - 1);
            vo->buildingAmmoCount += 2;
            UpdateAmmoVisuals();
            TempUpdateCoins();
        }
        // Waiting a frame even when nothing was produced keeps an idle factory from looping
        // without end inside one frame.
        co_await NextFrame();
    }
}

void AmmoHqBuildingMono::DoGrabCoinAnimation(float duration) {
    Transform* stick = pressStick.get();
    Transform* head = press.get();
    const Transform* start = animationStartRefPoint.get();
    // Takes the top tag, the last one shown: with 4 held that is index 3.
    GameObject* tagObject =
        tagVisuals.empty() ? nullptr
                           : tagVisuals[ClampIndex(ammoBuildingVo()->buildingCurrency - 1, tagVisuals.size())].get();
    Transform* tag = tagObject != nullptr ? tagObject->transform() : nullptr;
    for (Transform* t : {stick, head, tag}) {
        if (t != nullptr) {
            Tweens::Kill(t);
        }
    }
    // Reach and stroke fill the duration: for 2 s the tag travels 1.5 s and the press comes down
    // in 0.5 s. The press rises again from 2 s to 2.5 s, while the ammunition is already moving.
    const float reach = 0.75f * duration;
    const float stroke = 0.25f * duration;
    if (tag != nullptr && start != nullptr) {
        TransformTweens::Move(tag, start->position(), reach);
        TransformTweens::RotateQuaternion(tag, start->rotation(), reach);
    }
    // Read before the new tween has moved the tag, so this is still its place in the pile.
    const Vector3 tagHome = tag != nullptr ? tag->localPosition() : Vector3::zero();
    // Returns the used tag to its pile, hidden, so the same model can serve for a later tag.
    const auto putTagBack = [tag, tagHome] {
        if (tag != nullptr) {
            tag->SetLocalPosition(tagHome);
            tag->SetLocalRotation(Quaternion::identity());
            tag->gameObject()->SetActive(false);
        }
    };
    if (stick != nullptr) {
        const float stickY = stick->localScale().y;
        TransformTweens::ScaleY(stick, kPressStickScaleY, stroke).SetDelay(reach).SetEase(Ease::InQuad);
        TransformTweens::ScaleY(stick, stickY, stroke).SetDelay(duration).SetEase(Ease::OutQuad);
    }
    if (head != nullptr) {
        const float headY = head->localPosition().y;
        // Hiding the tag hangs on the end of the down stroke, so it vanishes under the press head.
        TransformTweens::LocalMoveY(head, kPressDownY, stroke).SetDelay(reach).SetEase(Ease::InQuad).OnKill(putTagBack);
        TransformTweens::LocalMoveY(head, headY, stroke).SetDelay(duration).SetEase(Ease::OutQuad);
    } else {
        // Without a press head no stroke can carry the callback, so a timer puts the tag away at
        // the same moment.
        Tweens::DelayedCall(duration, putTagBack).SetTarget(this);
    }
}

void AmmoHqBuildingMono::DoAmmoMoveAnimation(float out, float back) {
    if (ammoVisuals.empty()) {
        return;
    }
    // The current count is the index of the next free slot: with 2 pieces stored, piece 2 is
    // animated. It is shown now, though the count rises only after the move.
    MeshRenderer* piece = ammoVisuals[ClampIndex(ammoBuildingVo()->buildingAmmoCount, ammoVisuals.size())].get();
    const Transform* start = animationStartRefPoint.get();
    if (piece == nullptr || start == nullptr) {
        return;
    }
    piece->gameObject()->SetActive(true);
    Transform* t = piece->transform();
    Tweens::Kill(t);
    // Read after the kill, whose snap callback has put an interrupted piece back on its slot.
    const Vector3 slot = t->localPosition();
    t->SetPosition(start->position());
    const auto snap = [t, slot] { t->SetLocalPosition(slot); };
    TransformTweens::LocalMove(t, kAmmoPushOut, out).SetRelative().SetEase(Ease::Linear);
    // The push out is relative but the return aims at the slot itself, and snap sets the exact
    // position even if the tween is cut short.
    TransformTweens::LocalMove(t, slot, back).SetDelay(out).SetEase(Ease::Linear).OnKill(snap);
}

void AmmoHqBuildingMono::ShowUpgradeHint() {
    const Transform* root = CurrentRoot();
    // The search includes inactive objects, so the label can be found while its holder is hidden.
    const auto* holder = root != nullptr ? root->gameObject()->GetComponentInChildren<HqBuildingUpgradeHolder>(true) : nullptr;
    const Transform* unlocked = holder != nullptr ? holder->unlockedRoot.get() : nullptr;
    TextLabel* label = unlocked != nullptr ? unlocked->gameObject()->GetComponentInChildren<TextLabel>(true) : nullptr;
    if (label == nullptr) {
        return;
    }
    Transform* t = label->transform();
    // An earlier hint restores the label's scale when killed, so repeated hints do not start from
    // an enlarged size.
    Tweens::Kill(t);
    const Vector3 scale = t->localScale();
    // Six yoyo loops of 0.5 s give three pulses in 3 s, from scale 1 to 1.75 and back. The even
    // number ends the hint at the starting size.
    TransformTweens::Scale(t, scale + Vector3::one() * kHintGrowth, kHintSeconds)
        .SetLoops(kHintLoops, LoopType::Yoyo)
        .OnKill([t, scale] { t->SetLocalScale(scale); });
}

void AmmoHqBuildingMono::AddGreyTag(const TransformVo& positionToCopy) {
    const StackableCurrency* prefab = pfCoinTagRef.get();
    if (prefab == nullptr) {
        return;
    }
    StackableCurrency* tag = Object::Instantiate(prefab, transform());
    tag->gameObject()->SetActive(true);
    tag->transform()->SetPositionAndRotation(positionToCopy.position, positionToCopy.rotation);
    tag->currencyType = CurrencyType::DOG_TAG_GREY;
    tag->UpdateVisuals();
    // The tag joins the list without raising buildingCurrency, so the next TempUpdateCoins shows
    // or hides it by its index like the others.
    tagVisuals.emplace_back(tag->gameObject());
}

}  // namespace sv
