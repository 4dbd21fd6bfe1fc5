#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class AudioSource;
class Camera;
class Disc;
class ParticleSystem;
class Rectangle;
class SkinnedMeshRenderer;

// Turns its object to face the way it came from, so a model dragged along looks ahead of it.
class LookAtPositionDifference : public Behaviour {
public:
    float rotationSpeed = 90.0f;  // degrees per second
    Vector3 overrideForward = Vector3::forward();

    void OnEnable() override;
    void Update() override;

private:
    Vector3 _prev;
};

// A billboard: keeps facing the output camera about the vertical axis.
class RotateToCamera : public Behaviour {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Ref<Camera> _camera;
};

// The parachute's canopy; blend shape 0 is its openness (0 folded, 100 open).
class Parachute : public Behaviour {
public:
    static constexpr float kOpen = 100.0f;
    static constexpr float kFolded = 0.0f;

    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;

    void Open(float duration) { BlendTo(kOpen, duration); }
    void Close(float duration) { BlendTo(kFolded, duration); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void BlendTo(float weight, float duration);

    Tween _tween;
};

// Slides the dashes of a ground disc round, wrapping the offset back to 0 past 1.
class PlayDiscIndicatorAnimation : public Behaviour {
public:
    Ref<Disc> disc;
    float speed = 1.0f;

    void Update() override;
};

// A ground progress bar: a rectangle whose hard-edged fill rises with the ratio.
class RectangleProgress : public Behaviour {
public:
    static constexpr float kEdgeWidth = 0.01f;

    Ref<Rectangle> rectangle;

    void Fill(float ratio);
};

// Plays a footstep once each time the foot comes down below the step height.
class FootHitParticle : public Behaviour {
public:
    static constexpr float kGroundHeight = 0.5f;

    Ref<ParticleSystem> ps;  // authored, not played: the sound is the feedback
    Ref<AudioSource> audioSource;

    void LateUpdate() override;

private:
    bool _hasHitGround = false;
};

}  // namespace sv
