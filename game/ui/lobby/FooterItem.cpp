/*
 * Passes a tap to the owner's callback and picks the tab's face by comparing sections; a tap alone
 * changes no face, since that waits for SetState.
 */
#include "game/ui/lobby/FooterItem.h"

namespace sv {

void FooterItem::SetState(SectionType selected) {
    const bool own = selected == footerType;
    if (active) {
        active->SetActive(own);
    }
    if (inactive) {
        inactive->SetActive(!own);
    }
}

void FooterItem::Awake() {
    click_.Hook(footerButton, [this] { OnClick(); });
}

void FooterItem::OnDestroy() {
    click_.Unhook();
}

void FooterItem::OnClick() {
    if (clickAction) {
        clickAction(footerType);
    }
}

}  // namespace sv
