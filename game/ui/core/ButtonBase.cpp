#include "game/ui/core/ButtonBase.h"

#include "game/entities/managers/SoundEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/LocalizationManager.h"
#include "platform/engine/ui/Text.h"

namespace sv {

int ButtonBase::Up() {
    static const int id = Animator::StringToHash("Up");
    return id;
}

int ButtonBase::Down() {
    static const int id = Animator::StringToHash("Down");
    return id;
}

void ButtonBase::Awake() {
    UIBehaviour::Awake();
    SetLabel();
}

void ButtonBase::OnPointerDown(PointerEventData& /*eventData*/) {
    if (anim) {
        anim->SetTrigger(Down());
    }
    // On the press, so a finger that slides off still hears its tap.
    SoundEvents::ButtonClick.Dispatch(tapSound);
}

void ButtonBase::OnPointerUp(PointerEventData& /*eventData*/) {
    if (anim) {
        anim->SetTrigger(Up());
    }
}

void ButtonBase::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled()) {
        onClick.Invoke();
    }
}

void ButtonBase::SetActive(bool active) { gameObject()->SetActive(active); }

// An untranslated term shows as written, so a missing text is visible, not blank.
void ButtonBase::SetLabel() {
    if (!actionText || actionLocalized.empty()) {
        return;
    }
    const std::string term = std::string(TABLE) + actionLocalized;
    std::string translation;
    actionText->SetText(LocalizationManager::TryGetTranslation(term, translation) ? translation
                                                                                 : actionLocalized);
}

}  // namespace sv
