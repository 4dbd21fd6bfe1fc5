/*
 * Looks up both face texts in Awake and lets SetUp choose between the stored results, so SetUp has
 * real text to write only after Awake has run.
 */
#include "game/ui/core/AdButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LocalizationManager.h"
#include "platform/engine/ui/Text.h"

namespace sv {

void AdButton::Awake() {
    ButtonBase::Awake();
    skipAd_ = Translate(skipItLocalized);
    watchAd_ = Translate(watchAdLocalized);
}

void AdButton::SetUp(int skipItemCount) {
    const bool skip = skipItemCount > 0;
    if (skipIt) {
        skipIt->SetActive(skip);
    }
    if (watchAd) {
        watchAd->SetActive(!skip);
    }
    if (adText) {
        adText->SetText(skip ? skipAd_ : watchAd_);
    }
}

std::string AdButton::Translate(const std::string& term) const {
    if (!adText || term.empty()) {
        return {};
    }
    // The table prefix goes in front: "skip_ad" is looked up as "Buttons/skip_ad".
    return LocalizationManager::GetTranslation(std::string(TABLE) + term);
}

}  // namespace sv
