/*
 * Builds tweens for material properties, blend shapes and animator parameters by pairing a getter
 * with a setter. Material forms go through OnMaterial and component forms through ComponentTween;
 * both look their object up again on each read and write, so it may disappear while the tween
 * runs. The renderer forms fetch the material once, when the tween is made, and keep to that one
 * even if the renderer is given another later.
 */
#include "platform/tween/RenderTweens.h"

#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/ComponentTween.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// A material is held weakly: the tween never keeps a discarded material alive.
template <class T, class Get, class Set>
Tween OnMaterial(const std::shared_ptr<Material>& material, const void* target, const T& endValue,
                 float duration, Get get, Set set, std::function<bool()> ownerAlive = {}) {
    if (material == nullptr) {
        return Tween();
    }
    const std::weak_ptr<Material> weak = material;
    // Both conditions matter for a renderer's tween, since the material can outlive the renderer
    // when something else holds it. An empty ownerAlive must be tested first, because calling an
    // empty std::function throws.
    auto alive = [weak, ownerAlive] { return !weak.expired() && (!ownerAlive || ownerAlive()); };
    return Tweens::To(
               [weak, get]() -> T {
                   // The locked pointer keeps the material alive for the length of the read. If it
                   // is already gone, the getter yields T{}, which is 0 for a float.
                   const std::shared_ptr<Material> m = weak.lock();
                   return m != nullptr ? get(*m) : T{};
               },
               [weak, set](const T& value) {
                   // A write that comes after the material is gone is dropped.
                   if (const std::shared_ptr<Material> m = weak.lock()) {
                       set(*m, value);
                   }
               },
               endValue, duration)
        .SetTarget(target, alive);
}

// The id is captured by value because the accessor outlives this call inside the tween.
auto FloatOf(int id) {
    return [id](const Material& m) { return m.GetFloat(id); };
}
auto SetFloatOf(int id) {
    return [id](Material& m, float v) { m.SetFloat(id, v); };
}
auto ColorOf(int id) {
    return [id](const Material& m) { return m.GetColor(id); };
}
auto SetColorOf(int id) {
    return [id](Material& m, const sv::Color& c) { m.SetColor(id, c); };
}

// Holds a Ref, not the raw pointer, since the check is made long after this call, when the
// renderer may have been destroyed.
std::function<bool()> AliveCheck(Renderer* renderer) {
    const Ref<Renderer> ref(renderer);
    return [ref] { return static_cast<bool>(ref); };
}

}  // namespace

Tween RenderTweens::Float(const std::shared_ptr<Material>& material, int propertyId,
                          float endValue, float duration) {
    return OnMaterial<float>(material, material.get(), endValue, duration, FloatOf(propertyId),
                             SetFloatOf(propertyId));
}

Tween RenderTweens::Color(const std::shared_ptr<Material>& material, int propertyId,
                          const sv::Color& endValue, float duration) {
    // Inside this class Color names the method, so the type has to be written as sv::Color.
    return OnMaterial<sv::Color>(material, material.get(), endValue, duration,
                                 ColorOf(propertyId), SetColorOf(propertyId));
}

Tween RenderTweens::Float(Renderer* renderer, int propertyId, float endValue, float duration) {
    // Checked here because the material is read through the pointer below, before OnMaterial could
    // test anything. A renderer without a material still ends in an empty handle there.
    if (renderer == nullptr) {
        return Tween();
    }
    return OnMaterial<float>(renderer->material(), renderer, endValue, duration,
                             FloatOf(propertyId), SetFloatOf(propertyId), AliveCheck(renderer));
}

Tween RenderTweens::Color(Renderer* renderer, int propertyId, const sv::Color& endValue,
                          float duration) {
    if (renderer == nullptr) {
        return Tween();
    }
    // The target is the renderer, so a kill by target must name the renderer, not its material.
    return OnMaterial<sv::Color>(renderer->material(), renderer, endValue, duration,
                                 ColorOf(propertyId), SetColorOf(propertyId),
                                 AliveCheck(renderer));
}

Tween RenderTweens::BlendShape(SkinnedMeshRenderer* renderer, int index, float endWeight,
                               float duration) {
    // No null check is needed first: ComponentTween returns an empty handle before it uses the
    // pointer. The index is passed on without a range check.
    return ComponentTween<float>(
        renderer, endWeight, duration,
        [index](const SkinnedMeshRenderer& r) { return r.GetBlendShapeWeight(index); },
        [index](SkinnedMeshRenderer& r, float w) { r.SetBlendShapeWeight(index, w); });
}

Tween RenderTweens::AnimatorFloat(Animator* animator, int parameterId, float endValue,
                                  float duration) {
    return ComponentTween<float>(
        animator, endValue, duration,
        [parameterId](const Animator& a) { return a.GetFloat(parameterId); },
        [parameterId](Animator& a, float v) { a.SetFloat(parameterId, v); });
}

}  // namespace sv
