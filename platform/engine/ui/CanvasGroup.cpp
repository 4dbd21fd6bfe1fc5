/*
 * Combines the opacity and input switches of the enabled groups on an object and its ancestors.
 * ForEachGroup walks upwards and ends after an object whose group ignores its parents; with no
 * group found, the results are 1 and true.
 */
#include "platform/engine/ui/CanvasGroup.h"

namespace sv {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

template <class F>
void CanvasGroup::ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // Visited before the walk can stop, so a group that ignores its parents still counts
            // itself.
            visit(*group);
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

// Nested groups at 0.5 and 0.4 give 0.2.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace sv
