#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// Opacity and input switches for a subtree. The values combine with the groups above
// (alpha multiplies, the switches must all be on) up to a group that ignores its parents.
// Opacity does not affect input: a group at alpha 0 still takes clicks.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined opacity over `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    template <class F>
    static void ForEachGroup(const GameObject& object, F&& visit);

    float alpha_ = 1.0f;
};

}  // namespace sv
