/*
 * Connects the dialog's widgets to its events. Awake attaches the button handlers, which lead
 * through the click methods to onConfirm and onCancel. A missing button, label or icon is skipped.
 */
#include "framework/confirm/ConfirmPanel.h"

#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

void ConfirmPanel::Awake() {
    MVCScreenView<>::Awake();
    // The handlers capture this Ref and test it on each click, rather than trusting a bare
    // pointer.
    const Ref<ConfirmPanel> self(this);
    if (ConfirmButton) {
        ConfirmButton->onClick.AddListener([self] {
            if (self) {
                self->OnConfirmClick();
            }
        });
    }
    if (CancelButton) {
        CancelButton->onClick.AddListener([self] {
            if (self) {
                self->OnCancelClick();
            }
        });
    }
}

void ConfirmPanel::Write(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ConfirmPanel::SetIconName(const std::string& name) {
    if (!Icon) {
        return;
    }
    const auto* asset = Resources::Load<SpriteAsset>("GUI/Sprites/" + name);
    // An unknown name clears the icon instead of leaving the previous sprite.
    Icon->SetSprite(asset != nullptr ? asset->sprite : nullptr);
    // Without a sprite there is no native size to take, so the icon keeps its current one.
    if (asset != nullptr && asset->sprite != nullptr) {
        Icon->SetNativeSize();
    }
}

int ConfirmPanel::AddOnConfirm(PanelCallback callback) {
    return onConfirm.AddListener(std::move(callback));
}

int ConfirmPanel::AddOnCancel(PanelCallback callback) {
    return onCancel.AddListener(std::move(callback));
}

void ConfirmPanel::OnConfirmClick() {
    if (onConfirm.listenerCount() > 0) {
        onConfirm.Invoke();
    }
}

void ConfirmPanel::OnCancelClick() {
    if (onCancel.listenerCount() > 0) {
        onCancel.Invoke();
    }
}

}  // namespace sv
