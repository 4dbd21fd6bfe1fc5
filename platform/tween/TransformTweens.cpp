/*
 * Builds and starts tweens that move, turn, scale, punch, shake or hop a transform. A public call
 * picks an Access pair for one property and passes it to Make, which wraps it in closures over a
 * Ref, creates the core and starts it through Tweens. The core then reaches the transform through
 * those closures. EulerCore adjusts the end angles at startup, and ShapedCore swaps the straight
 * path for a function of progress. Shakes also share one seed, which advances with each shake
 * built.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweenCore.h"

namespace sv {
namespace {

using Vector3Core = ValueTweenCore<Vector3>;

// How one tween reads and writes its transform. Both are no-ops on a destroyed one.
template <class T>
struct Access {
    T (*get)(const Transform&);
    void (*set)(Transform&, const T&);
};

template <class T>
std::function<T()> Getter(const Ref<Transform>& ref, Access<T> access) {
    return [ref, access] {
        const Transform* t = ref.get();
        return t != nullptr ? access.get(*t) : T{};
    };
}

template <class T>
std::function<void(const T&)> Setter(const Ref<Transform>& ref, Access<T> access) {
    return [ref, access](const T& value) {
        if (Transform* t = ref.get()) {
            access.set(*t, value);
        }
    };
}

// The raw pointer serves as identity; whether the transform still exists is asked of the Ref. Both
// are set before Tweens::Start, while the core is still unlisted, so SetTarget just stores the
// pointer.
Tween StartOn(Transform* transform, const Ref<Transform>& ref, std::shared_ptr<TweenCore> core) {
    core->SetTarget(transform);
    core->targetAlive = [ref] { return static_cast<bool>(ref); };
    return Tweens::Start(std::move(core));
}

template <class T, class Core = ValueTweenCore<T>, class... Extra>
Tween Make(Transform* transform, Access<T> access, const T& endValue, float duration,
           Extra&&... extra) {
    // An empty handle accepts chained options and control calls and ignores them, so callers need
    // no null check of their own.
    if (transform == nullptr) {
        return Tween();
    }
    const Ref<Transform> ref(transform);
    auto core = std::make_shared<Core>(Getter(ref, access), Setter(ref, access), endValue, duration,
                                       std::forward<Extra>(extra)...);
    return StartOn(transform, ref, std::move(core));
}

const Access<Vector3> kPosition{[](const Transform& t) { return t.position(); },
                                [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
const Access<Vector3> kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                                     [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
const Access<Vector3> kLocalScale{[](const Transform& t) { return t.localScale(); },
                                  [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};
const Access<Quaternion> kRotation{[](const Transform& t) { return t.rotation(); },
                                   [](Transform& t, const Quaternion& q) { t.SetRotation(q); }};
const Access<Quaternion> kLocalRotation{
    [](const Transform& t) { return t.localRotation(); },
    [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }};
// Angles are tweened as three separate numbers and turned into a quaternion at each write, which
// lets a tween pass through more than a full turn; kRotation holds only an orientation and can't
// express that.
const Access<Vector3> kEuler{
    [](const Transform& t) { return t.eulerAngles(); },
    [](Transform& t, const Vector3& e) { t.SetRotation(Quaternion::Euler(e)); }};
const Access<Vector3> kLocalEuler{
    [](const Transform& t) { return t.localEulerAngles(); },
    [](Transform& t, const Vector3& e) { t.SetLocalRotation(Quaternion::Euler(e)); }};

// One axis of a vector property, leaving the other two as they are.
template <int Axis, const Vector3& (Transform::*Get)() const,
          void (Transform::*Set)(const Vector3&)>
Access<float> AxisOf() {
    return {[](const Transform& t) { return (t.*Get)()[Axis]; },
            [](Transform& t, const float& v) {
                // The vector is read afresh at every write, so tweens on different axes of one
                // property can run side by side without undoing each other.
                Vector3 value = (t.*Get)();
                value[Axis] = v;
                (t.*Set)(value);
            }};
}

// One axis of the world position, whatever the transform's parent.
template <int Axis>
Access<float> WorldAxis() {
    return {[](const Transform& t) { return t.position()[Axis]; },
            [](Transform& t, const float& v) {
                Vector3 value = t.position();
                value[Axis] = v;
                t.SetPosition(value);
            }};
}

template <int Axis>
Access<float> LocalAxis() {
    return AxisOf<Axis, &Transform::localPosition, &Transform::SetLocalPosition>();
}

// An Euler tween that, in Fast mode, turns the shortest way: the end angles are moved to
// within half a turn of the start, axis by axis, once the start is known.
class EulerCore final : public Vector3Core {
public:
    EulerCore(Getter getter, Setter setter, const Vector3& end, float duration, RotateMode mode)
        : Vector3Core(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

protected:
    // Reads the start, moves each end angle, then lets the base class start up with the result.
    // From 350 to 10, DeltaAngle gives 20, so the end becomes 370 and the turn covers 20 degrees
    // forward instead of 340 back.
    void Startup() override {
        // A relative end is an amount to turn by, not an angle to reach: shortening an offset of
        // 720 would leave no turn at all.
        if (mode_ == RotateMode::Fast && !relative) {
            // The getter's angles are in 0..360; take the end relative to them.
            const Vector3 start = ReadStart();
            const Vector3 end = endValue();
            SetStartValue(start);
            SetEnd(Vector3{start.x + Mathf::DeltaAngle(start.x, end.x),
                           start.y + Mathf::DeltaAngle(start.y, end.y),
                           start.z + Mathf::DeltaAngle(start.z, end.z)});
        }
        Vector3Core::Startup();
    }

private:
    RotateMode mode_;
};

// A tween whose value follows a shape around the start (punch, shake) or on the way to the
// end (jump) instead of a straight line.
class ShapedCore final : public Vector3Core {
public:
    using Shape = std::function<Vector3(const Vector3& from, const Vector3& to, float progress)>;

    ShapedCore(Getter getter, Setter setter, const Vector3& end, float duration, Shape shape)
        : Vector3Core(std::move(getter), std::move(setter), end, duration),
          shape_(std::move(shape)) {
        // The shape needs evenly running progress, so this replaces the core's OutQuad default,
        // which would crowd the swings into the early part. A later SetEase on the handle still
        // takes effect.
        ease = Ease::Linear;
    }

protected:
    Vector3 Evaluate(const Vector3& from, const Vector3& to, float e) const override {
        return shape_(from, to, e);
    }

private:
    Shape shape_;
};

Tween Shaped(Transform* transform, Access<Vector3> access, const Vector3& end, float duration,
             ShapedCore::Shape shape, bool relative) {
    Tween tween = Make<Vector3, ShapedCore>(transform, access, end, duration, std::move(shape));
    // Set after Make has already started the tween, so it must land before the first Goto runs
    // Startup. With a null transform the handle is empty and the call does nothing.
    return relative ? tween.SetRelative() : tween;
}

ShapedCore::Shape PunchShape(const Vector3& punch, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    // One half wave of the sine is one swing, and the linear fade reaches zero at u = 1. With 10
    // swings and elasticity 0.5, u = 0.05 gives 0.95 of the punch, and u = 0.15 gives -1 * 0.5 *
    // 0.85 = -0.425 of it.
    return [punch, swings, back](const Vector3& from, const Vector3&, float u) {
        float wave = std::sin(u * swings * Mathf::PI);
        if (wave < 0.0f) {
            wave *= back;
        }
        return from + punch * (wave * (1.0f - u));
    };
}

// Seeds differ from shake to shake; the sequence of seeds is fixed, so runs repeat.
std::uint32_t NextShakeSeed() {
    static std::uint32_t seed = 0x5eed;
    // Unsigned overflow wraps by definition, which the recurrence relies on. The seed is shared,
    // so a shake's jolts depend on how many were built before it.
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

Vector3 RandomUnit(std::minstd_rand& random) {
    std::uniform_real_distribution<float> coord(-1.0f, 1.0f);
    // Points are drawn from a cube and kept only inside the unit ball, since normalizing the
    // corners too would favour diagonal directions. The lower bound avoids dividing by a length
    // near zero.
    for (;;) {
        const Vector3 v{coord(random), coord(random), coord(random)};
        const float m = v.sqrMagnitude();
        if (m > 1e-4f && m <= 1.0f) {
            return v / std::sqrt(m);
        }
    }
}

// Jolts of the shake: offsets at evenly spaced times, zero at both ends.
std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    // Here vibrato counts jolts per second, while for a punch it counts swings over the whole
    // tween. A duration of 0.5 with vibrato 10 gives 5 segments, hence 4 jolts between two zero
    // ends; the minimum of 2 leaves one jolt in a very short shake.
    const int segments =
        std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
    std::minstd_rand random(NextShakeSeed());
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::vector<Vector3> offsets(static_cast<std::size_t>(segments) + 1, Vector3::zero());
    Vector3 direction = RandomUnit(random);
    for (int k = 1; k < segments; ++k) {
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(segments) : 1.0f;
        offsets[static_cast<std::size_t>(k)] = Vector3::Scale(direction, strength) * fade;
        // Swing back the other way, turned by up to `randomness` degrees about a random axis.
        Vector3 axis = Vector3::Cross(direction, RandomUnit(random));
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(direction, Vector3::up());
        }
        // The axis is perpendicular to the direction, so the drawn angle is exactly the deviation
        // from a straight reversal. With randomness 0 the jolts alternate along one line.
        direction = Quaternion::AngleAxis(turn(random), axis.normalized()) * -direction;
    }
    return offsets;
}

// Needs at least two offsets, or size() - 2 would wrap around; ShakeOffsets returns three or more.
ShapedCore::Shape ShakeShape(std::vector<Vector3> offsets) {
    return [offsets = std::move(offsets)](const Vector3& from, const Vector3&, float u) {
        const float segments = static_cast<float>(offsets.size() - 1);
        // An ease that overshoots can push u outside 0..1, and a negative value could not be
        // converted to an index.
        const float at = std::clamp(u, 0.0f, 1.0f) * segments;
        // With 6 offsets, u = 0.5 gives at = 2.5, halfway between offsets 2 and 3. At u = 1 the
        // index would be 5, with no offset after it, so it is held at 4 and f becomes 1, landing
        // on the final zero.
        const auto i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        const float f = at - static_cast<float>(i);
        return from + Vector3::LerpUnclamped(offsets[i], offsets[i + 1], f);
    };
}

ShapedCore::Shape JumpShape(float power, int jumps) {
    const float hops = static_cast<float>(std::max(1, jumps));
    return [power, hops](const Vector3& from, const Vector3& to, float u) {
        Vector3 p = Vector3::LerpUnclamped(from, to, u);
        const float hop = u * hops - std::floor(u * hops);
        // The parabola is 0 at both ends of a hop and 1 in the middle. With 2 jumps of power 3, u
        // = 0.25 is mid-hop and adds 3, while u = 0.5 and u = 1 add nothing, so the last hop lands
        // on `to`.
        p.y += 4.0f * power * hop * (1.0f - hop);
        return p;
    };
}

}  // namespace

Tween TransformTweens::Move(Transform* transform, const Vector3& endValue, float duration) {
    return Make(transform, kPosition, endValue, duration);
}

Tween TransformTweens::LocalMove(Transform* transform, const Vector3& endValue, float duration) {
    return Make(transform, kLocalPosition, endValue, duration);
}

Tween TransformTweens::MoveX(Transform* transform, float endValue, float duration) {
    return Make(transform, WorldAxis<0>(), endValue, duration);
}

Tween TransformTweens::MoveY(Transform* transform, float endValue, float duration) {
    return Make(transform, WorldAxis<1>(), endValue, duration);
}

Tween TransformTweens::MoveZ(Transform* transform, float endValue, float duration) {
    return Make(transform, WorldAxis<2>(), endValue, duration);
}

Tween TransformTweens::LocalMoveX(Transform* transform, float endValue, float duration) {
    return Make(transform, LocalAxis<0>(), endValue, duration);
}

Tween TransformTweens::LocalMoveY(Transform* transform, float endValue, float duration) {
    return Make(transform, LocalAxis<1>(), endValue, duration);
}

Tween TransformTweens::LocalMoveZ(Transform* transform, float endValue, float duration) {
    return Make(transform, LocalAxis<2>(), endValue, duration);
}

Tween TransformTweens::Rotate(Transform* transform, const Vector3& endEuler, float duration,
                              RotateMode mode) {
    return Make<Vector3, EulerCore>(transform, kEuler, endEuler, duration, mode);
}

Tween TransformTweens::LocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                                   RotateMode mode) {
    return Make<Vector3, EulerCore>(transform, kLocalEuler, endEuler, duration, mode);
}

Tween TransformTweens::RotateQuaternion(Transform* transform, const Quaternion& endValue,
                                        float duration) {
    return Make(transform, kRotation, endValue, duration);
}

Tween TransformTweens::LocalRotateQuaternion(Transform* transform, const Quaternion& endValue,
                                             float duration) {
    return Make(transform, kLocalRotation, endValue, duration);
}

Tween TransformTweens::Scale(Transform* transform, const Vector3& endValue, float duration) {
    return Make(transform, kLocalScale, endValue, duration);
}

Tween TransformTweens::Scale(Transform* transform, float endValue, float duration) {
    return Make(transform, kLocalScale, Vector3::one() * endValue, duration);
}

Tween TransformTweens::ScaleY(Transform* transform, float endValue, float duration) {
    return Make(transform, AxisOf<1, &Transform::localScale, &Transform::SetLocalScale>(), endValue,
                duration);
}

Tween TransformTweens::PunchPosition(Transform* transform, const Vector3& punch, float duration,
                                     int vibrato, float elasticity) {
    // A zero relative end makes the tween finish where it began; the shape adds only the
    // excursion.
    return Shaped(transform, kLocalPosition, Vector3::zero(), duration,
                  PunchShape(punch, vibrato, elasticity), true);
}

Tween TransformTweens::PunchScale(Transform* transform, const Vector3& punch, float duration,
                                  int vibrato, float elasticity) {
    return Shaped(transform, kLocalScale, Vector3::zero(), duration,
                  PunchShape(punch, vibrato, elasticity), true);
}

Tween TransformTweens::ShakePosition(Transform* transform, float duration, const Vector3& strength,
                                     int vibrato, float randomness, bool fadeOut) {
    // The offsets are drawn once, when the tween is built, so repeated loops replay the same
    // jolts. They are also drawn for a null transform, which moves the shared seed on.
    return Shaped(transform, kLocalPosition, Vector3::zero(), duration,
                  ShakeShape(ShakeOffsets(duration, strength, vibrato, randomness, fadeOut)), true);
}

Tween TransformTweens::ShakePosition(Transform* transform, float duration, float strength,
                                     int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3::one() * strength, vibrato, randomness,
                         fadeOut);
}

Tween TransformTweens::Jump(Transform* transform, const Vector3& endValue, float jumpPower,
                            int numJumps, float duration) {
    // The end is an absolute world position, and the hop is added to world y whatever the parent's
    // rotation.
    return Shaped(transform, kPosition, endValue, duration, JumpShape(jumpPower, numJumps), false);
}

}  // namespace sv
