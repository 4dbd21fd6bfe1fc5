#pragma once

#include <functional>

#include "game/data/enums/SectionType.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// One tab of the lobby's footer: its selected and unselected faces and its button, which hands
// the tab's section to the footer.
class FooterItem : public Behaviour {
public:
    SectionType footerType = SectionType::Campaign;
    // Either face may be missing.
    Ref<GameObject> active;
    Ref<GameObject> inactive;
    Ref<ButtonBase> footerButton;
    std::function<void(SectionType)> clickAction;

    void SetState(SectionType selected);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    ButtonHook click_;
};

}  // namespace sv
