/*
 * Writes the label once, in Awake, so a group that changes later is not picked up by this object.
 * The group is asked for even when no Text is found.
 */
#include "game/ui/core/TempABSetVideoCouponContentText.h"

#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace sv {

void TempABSetVideoCouponContentText::Awake() {
    if (!textMeshProUGUI) {
        textMeshProUGUI = gameObject()->GetComponent<Text>();
    }
    const int group = ServicesKit::GetGroupForABTest("pricing");
    if (!textMeshProUGUI || (group != 0 && group != 1)) {
        return;
    }
    textMeshProUGUI->SetText(group == 0 ? kGroup0Text : kGroup1Text);
}

}  // namespace sv
