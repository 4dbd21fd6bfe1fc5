#pragma once

#include <cmath>

#include "framework/view/MVCScreenView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace sv {

// A screen that can step out of sight and back while it stays open, by the opacity of the
// canvas group at its root. Its mediator decides when (see BaseMVCScreenMediator).
template <class TParam = void>
class BaseMVCScreenView : public MVCScreenView<TParam> {
public:
    // Set in the screen's template; the group on the screen's own object when left unset.
    Ref<CanvasGroup> _canvasGroup;
    // Hidden from the moment the mediator registers.
    bool startHidden = false;

    void Show() { SetAlpha(1.0f); }
    void Hide() { SetAlpha(0.0f); }
    // Fully shown, give or take less than a tenth.
    bool IsVisible() const {
        const CanvasGroup* group = Group();
        return group == nullptr || std::fabs(group->alpha() - 1.0f) < 0.1f;
    }

private:
    CanvasGroup* Group() const {
        if (_canvasGroup) {
            return _canvasGroup.get();
        }
        const GameObject* object = this->gameObject();
        return object != nullptr ? object->template GetComponent<CanvasGroup>() : nullptr;
    }
    void SetAlpha(float alpha) {
        if (CanvasGroup* group = Group()) {
            group->SetAlpha(alpha);
        }
    }
};

}  // namespace sv
