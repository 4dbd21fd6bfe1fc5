#pragma once

#include <functional>
#include <utility>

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

// A tap on the button runs its action until it is unhooked or hooked again; the view that owns
// it unhooks when it goes.
class ButtonHook {
public:
    void Hook(const Ref<ButtonBase>& button, std::function<void()> action) {
        Unhook();
        if (button) {
            button_ = button;
            token_ = button->onClick.AddListener(std::move(action));
        }
    }
    void Unhook() {
        if (button_ && token_ >= 0) {
            button_->onClick.RemoveListener(token_);
        }
        button_ = {};
        token_ = -1;
    }

private:
    Ref<ButtonBase> button_;
    int token_ = -1;
};

}  // namespace sv
