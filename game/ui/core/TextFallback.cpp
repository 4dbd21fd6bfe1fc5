/*
 * Hides its own object first and shows it again only when the main font lacks a character and the
 * label has been copied to the fallbacks. A missing or empty main text counts as needing none.
 */
#include "game/ui/core/TextFallback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace sv {

bool TextFallback::TryFallback() {
    gameObject()->SetActive(false);
    if (!mainText || mainText->text().empty() || mainText->FontHasCharacters(mainText->text())) {
        return false;
    }
    const std::string& label = mainText->text();
    for (const Ref<Text>& fallback : {text, secondaryText}) {
        if (fallback) {
            fallback->SetText(label);
        }
    }
    gameObject()->SetActive(true);
    return true;
}

}  // namespace sv
