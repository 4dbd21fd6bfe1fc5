#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"
#include "platform/tween/Ease.h"

namespace sv {

enum class RevealAnimSide : std::int32_t { UP = 0, RIGHT = 1, LEFT = 2, DOWN = 3 };

// Slides its object in from one screen edge every time it is enabled, in real time.
class UIOnEnableAnimation : public Behaviour {
public:
    float animDelay = 0.0f;
    Ease animEase = Ease::OutQuad;
    float animDur = 0.3f;
    RevealAnimSide revealAnim = RevealAnimSide::UP;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Slides away one screen towards the side and then calls `onCompleted`.
    void Hide(std::function<void()> onCompleted);

private:
    // One screen height or width towards the side; throws std::out_of_range for another value.
    Vector3 Offset() const;

    Vector3 origin_;
};

}  // namespace sv
