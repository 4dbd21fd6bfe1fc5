#pragma once

#include <cstdint>
#include <memory>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/mounts/BaseMount.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

class Camera;

// The soldier's health (and his mount's while he rides) in a small bar floating above him.
// It shows when a value changes and fades 2 s later; low health pulses a full-screen overlay.
class PlayerHealthBarScreensView : public MVCScreenView<> {
public:
    static constexpr float kLowHealthShare = 0.4f;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kPulseSpeed = 1.25f;
    static constexpr float kHeightOnFoot = 3.0f;
    static constexpr float kHeightMounted = 6.0f;

    Ref<CanvasGroup> healthBarGroup;
    Ref<Image> fillImage;
    Ref<Image> mountFillImage;
    Ref<GameObject> mountHealthRoot;
    Ref<CanvasGroup> lowDamageIndicator;
    Ref<Transform> playerTransform;

    void OnPlayerHealthChange(std::int32_t current);
    void SetCurrentHealthMount(std::int32_t current);
    void SetMaxHealth(std::int32_t max);
    void SetMaxHealthMount(std::int32_t max);
    void SetMountHealthEnabled(bool enabled);

    bool isMountEnabled() const { return isMountEnabled_; }
    bool isLowHealth() const { return isLowHealth_; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Shows `fraction` on `fill` and restarts the bar's 2 s before it fades.
    void ShowFraction(Image* fill, float fraction);
    void PulseLowHealth(float deltaTime);
    void FadeOut(float deltaTime);
    void FollowPlayer();

    std::int32_t prevHealth_ = 0;
    std::int32_t prevMountHealth_ = 0;
    std::int32_t maxHealth_ = 0;
    std::int32_t maxMountHealth_ = 0;
    float lastChangeTime_ = 0.0f;
    bool isLowHealth_ = false;
    int nextAlphaDir_ = 1;
    // A handle: the level's camera goes with its scene while this screen may stay.
    Ref<Camera> worldToScreenCamera_;
    bool isMountEnabled_ = false;
    // The end-of-frame placement skips the frame the view was enabled in.
    bool placedOnce_ = false;
};

class PlayerHealthBarScreensMediator : public Mediator {
public:
    Inject<PlayerHealthBarScreensView*> view{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<MountSignals> mountSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnPlayerTakeDamage(std::int32_t health);
    void OnMountAttached(const Ref<BaseMount>& mount);
    void OnMountDetached(const Ref<BaseMount>& mount);

    bool registered_ = false;
    std::shared_ptr<UnitVo> playerMountVo_;
};

}  // namespace sv
