#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the Euler angles as given, so more than a turn is possible
};

// Tweens on a transform. The transform is the tween's target (for Tweens::Kill and
// friends); once its object is destroyed the tween dies without callbacks. Relative
// rotations always go through the Euler angles, so they can turn more than half a circle.
class TransformTweens {
public:
    static Tween Move(Transform* transform, const Vector3& endValue, float duration);
    static Tween LocalMove(Transform* transform, const Vector3& endValue, float duration);
    // One axis of the world position; the other two stay free for other code.
    static Tween MoveX(Transform* transform, float endValue, float duration);
    static Tween MoveY(Transform* transform, float endValue, float duration);
    static Tween MoveZ(Transform* transform, float endValue, float duration);
    // One axis of the local position; the other two stay free for other code.
    static Tween LocalMoveX(Transform* transform, float endValue, float duration);
    static Tween LocalMoveY(Transform* transform, float endValue, float duration);
    static Tween LocalMoveZ(Transform* transform, float endValue, float duration);

    static Tween Rotate(Transform* transform, const Vector3& endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
    static Tween LocalRotateQuaternion(Transform* transform, const Quaternion& endValue,
                                       float duration);

    static Tween Scale(Transform* transform, const Vector3& endValue, float duration);
    static Tween Scale(Transform* transform, float endValue, float duration);
    static Tween ScaleY(Transform* transform, float endValue, float duration);

    // Shaken away from the local position and back: `vibrato` swings, `elasticity` (0..1)
    // how far each swing goes past the start on the way back.
    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f);
    // Random jolts of the local position within `strength` per axis, `vibrato` per second,
    // each turning up to `randomness` degrees from the opposite of the last; back at the
    // start at the end.
    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Hops `numJumps` times of `jumpPower` height on the way to the world position `endValue`.
    static Tween Jump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps,
                      float duration);
};

}  // namespace sv
