#pragma once

#include <memory>

#include "game/data/vo/NukeBuildingVo.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/Routine.h"

namespace sv {

class MeshRenderer;
class TextLabel;

// The nuke silo: counts down to the next launch, blinks "00:00" while a nuke is ready, and
// opens its lid and sinks its big red button as the player walks up to fire.
class NukeHqBuildingMono : public HqBuildingKind<NukeBuildingVo> {
public:
    static constexpr float kButtonSeconds = 0.3f;
    static constexpr float kLidSeconds = 1.0f;
    static constexpr float kLidOpenAngle = 90.0f;
    static constexpr float kBlinkSeconds = 0.4f;

    Ref<Transform> nukeRoot;
    Ref<Transform> lidRoot;
    Ref<MeshRenderer> button;
    Ref<TextLabel> remainingCounter;

    const std::shared_ptr<NukeBuildingVo>& nukeBuildingVo() const { return typedVo(); }

    Vector3 nukeFirePos() const;
    Quaternion nukeFireRot() const;
    Transform* GetNukeTransform() const { return nukeRoot.get(); }
    bool canBeFired() const;
    bool hasPressedButton() const { return _hasPressedButton; }
    bool isLidOpen() const { return _isLidOpen; }
    Transform* bigRedButton() const;

    void ResetFireTimer();
    void ResetFireTimerWithDelay(float delay);
    void SetFireTimerWithDelay(float remaningTime, float delay);
    void PushButton();
    void ReleaseButton();
    void OpenLid();
    void CloseLid();
    void EnableNukeVisual();
    void DisableNukeVisual();

    void Start() override;
    void LateUpdate() override;
    void OnUnitVoUpdated() override;
    void OnDisable() override;

private:
    int FireTimerAtLevel() const;
    void ShowCounter(bool shown);
    Routine NukeReadyAnimRoutine();

    bool _isLidOpen = false;
    bool _hasPressedButton = false;
    Vector3 _buttonStartPos;
    RoutineHandle _nukeAnimRoutine;
};

}  // namespace sv
