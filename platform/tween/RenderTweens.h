#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class Animator;
class Material;
class Renderer;
class SkinnedMeshRenderer;

// Tweens on what is drawn: material properties by id, blend shapes, animator floats.
// A material tween is the material's (Tweens::Kill(material.get()) stops it); the renderer
// forms tween the renderer's own material and belong to the renderer. Once the material or
// the component is gone the tween dies quietly. A null target gives an empty handle.
class RenderTweens {
public:
    static Tween Float(const std::shared_ptr<Material>& material, int propertyId, float endValue,
                       float duration);
    static Tween Color(const std::shared_ptr<Material>& material, int propertyId,
                       const sv::Color& endValue, float duration);
    static Tween Float(Renderer* renderer, int propertyId, float endValue, float duration);
    static Tween Color(Renderer* renderer, int propertyId, const sv::Color& endValue,
                       float duration);
    static Tween BlendShape(SkinnedMeshRenderer* renderer, int index, float endWeight,
                            float duration);
    static Tween AnimatorFloat(Animator* animator, int parameterId, float endValue,
                               float duration);
};

}  // namespace sv
