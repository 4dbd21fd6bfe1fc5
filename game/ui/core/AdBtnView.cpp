/*
 * Picks one of two faces by a count and passes click listeners through to the button; a reference
 * left unset is skipped.
 */
#include "game/ui/core/AdBtnView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace sv {

// A count of 1 shows skipIt and hides watchAd; 0 or a negative count does the reverse.
void AdBtnView::SetUp(int skipItCount) {
    if (skipIt) {
        skipIt->SetActive(skipItCount > 0);
    }
    if (watchAd) {
        watchAd->SetActive(skipItCount <= 0);
    }
}

int AdBtnView::AddListener(std::function<void()> action) {
    return button ? button->onClick.AddListener(std::move(action)) : -1;
}

void AdBtnView::RemoveListener(int token) {
    if (button) {
        button->onClick.RemoveListener(token);
    }
}

void AdBtnView::SetActive(bool state) {
    gameObject()->SetActive(state);
}

}  // namespace sv
