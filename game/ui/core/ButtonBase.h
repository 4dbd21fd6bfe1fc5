#pragma once

#include <string>
#include <string_view>

#include "game/data/enums/SoundType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIBehaviour.h"
#include "platform/engine/ui/UIEvent.h"

namespace sv {

class Animator;
class Text;

// The game's button: a localised label, a press animation, a tap sound on every press and
// `onClick` for a click while the button is enabled.
class ButtonBase : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    // The prefix of every label term.
    static constexpr std::string_view TABLE = "Buttons/";
    static int Up();
    static int Down();

    Ref<Text> actionText;
    std::string actionLocalized;
    Ref<Animator> anim;
    SoundType tapSound = SoundType::TAP;
    UIEvent<> onClick;

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    void SetActive(bool active);

protected:
    void SetLabel();
};

}  // namespace sv
