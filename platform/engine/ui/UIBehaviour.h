#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

class RectTransform;

// Base of the UI components: they live on objects made with a RectTransform.
class UIBehaviour : public Behaviour {
public:
    // Null when the object was made with a plain Transform.
    RectTransform* rectTransform() const;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

}  // namespace sv
