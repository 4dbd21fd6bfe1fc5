#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

class Animator;

// The press animation of a standard button: "Down" on the press, "Up" on the release.
class ButtonAnimationHelper : public UIBehaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler {
public:
    static int Up();
    static int Down();

    Ref<Animator> anim;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace sv
