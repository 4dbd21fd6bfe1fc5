/*
 * Joins a screen view and the IConfirmPanel interface in one object. Text setters go through
 * Write, which skips a missing label, and the two events carry the answers to listeners. Button
 * clicks reach those events only after Awake has attached the handlers.
 */
#pragma once

#include "framework/confirm/IConfirmPanel.h"
#include "framework/view/MVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIEvent.h"

namespace sv {

// A yes/no dialog: a title, a description, two buttons and an icon. Placed and registered by
// the screen manager like every screen.
class ConfirmPanel : public MVCScreenView<>, public IConfirmPanel {
public:
    UIEvent<> onConfirm;
    UIEvent<> onCancel;
    // These references may be empty; the code tests each one before using it.
    Ref<Text> TitleLabel;
    Ref<Text> DescriptionLabel;
    Ref<Text> CancelButtonText;
    Ref<Text> ConfirmButtonText;
    Ref<Image> Icon;
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;

    void Awake() override;

    IPanel& Panel() override { return *this; }
    void SetTitle(const std::string& text) override { Write(TitleLabel, text); }
    void SetDescription(const std::string& text) override { Write(DescriptionLabel, text); }
    void SetConfirmButtonLabel(const std::string& text) override { Write(ConfirmButtonText, text); }
    void SetCancelButtonLabel(const std::string& text) override { Write(CancelButtonText, text); }
    void SetIconName(const std::string& name) override;
    int AddOnConfirm(PanelCallback callback) override;
    // Takes the token that AddOnConfirm returned. The two events keep separate listeners, so a
    // token from AddOnCancel does not belong here.
    void RemoveOnConfirm(int token) override { onConfirm.RemoveListener(token); }
    int AddOnCancel(PanelCallback callback) override;
    void RemoveOnCancel(int token) override { onCancel.RemoveListener(token); }

    void OnConfirmClick();
    void OnCancelClick();

private:
    static void Write(const Ref<Text>& label, const std::string& text);
};

}  // namespace sv
