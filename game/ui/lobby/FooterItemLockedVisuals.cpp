/*
 * Dresses a tab as locked or open, switching its icons and giving its titles the matching text and
 * colour.
 */
#include "game/ui/lobby/FooterItemLockedVisuals.h"

#include "game/data/utils/TextFormat.h"

namespace sv {
namespace {

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}  // namespace

void FooterItemLockedVisuals::SetUp(bool locked, std::int32_t unlockLevel) {
    ShowAll(lockedIcons, locked);
    ShowAll(unlockedIcons, !locked);
    // Only the locked text takes the level: the default text with level 3 reads "Unlock at LVL3".
    const std::string text = locked ? SafeFormat(lockedText, unlockLevel) : title;
    const Color& colour = locked ? disabledColor : activeColor;
    for (const Ref<Text>& label : itemTitle) {
        if (label) {
            label->SetText(text);
            label->SetColor(colour);
        }
    }
}

}  // namespace sv
