#pragma once

#include <functional>

#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Ref.h"

namespace sv {

// Hooks a button to an action its screen's mediator sets later (or clears): the tap calls the
// action as it stands then. The token takes the hook off again.
inline int HookAction(const Ref<ButtonBase>& button, std::function<void()>& action) {
    if (!button) {
        return -1;
    }
    return button->onClick.AddListener([&action] {
        if (action) {
            action();
        }
    });
}

inline void UnhookAction(const Ref<ButtonBase>& button, int& token) {
    if (button && token >= 0) {
        button->onClick.RemoveListener(token);
    }
    token = -1;
}

}  // namespace sv
