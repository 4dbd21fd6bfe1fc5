#pragma once

#include <string>

#include "framework/screen/IPanel.h"
#include "framework/screen/PanelCallback.h"

namespace sv {

enum class ConfirmPanelEvent { Cancel = 0, Confirm = 1 };

// What the confirm dialog's mediator drives. Listeners come back as tokens.
class IConfirmPanel {
public:
    virtual ~IConfirmPanel() = default;

    virtual IPanel& Panel() = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetConfirmButtonLabel(const std::string& text) = 0;
    virtual void SetCancelButtonLabel(const std::string& text) = 0;
    // Shows the sprite "GUI/Sprites/" + name at its own size.
    virtual void SetIconName(const std::string& name) = 0;
    virtual int AddOnConfirm(PanelCallback callback) = 0;
    virtual void RemoveOnConfirm(int token) = 0;
    virtual int AddOnCancel(PanelCallback callback) = 0;
    virtual void RemoveOnCancel(int token) = 0;
};

}  // namespace sv
