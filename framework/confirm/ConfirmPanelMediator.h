#pragma once

#include <memory>

#include "framework/confirm/ConfirmPanelVO.h"
#include "framework/confirm/IConfirmPanel.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the request's icon and answers for the dialog: the request's callback runs once, then
// the dialog closes through the screen manager (by clearing its layer), so the manager's
// bookkeeping and OnPanelClosed stay right.
class ConfirmPanelMediator : public Mediator {
public:
    Inject<IConfirmPanel*> view{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    // The view's request when it is a confirm request.
    std::shared_ptr<ConfirmPanelVO> vo() const;

private:
    void OnConfirm();
    void OnCancel();
    void Answer(PanelCallback ConfirmPanelVO::*callback);
    void Unsubscribe();

    int confirmToken_ = 0;
    int cancelToken_ = 0;
    bool answered_ = false;
};

}  // namespace sv
