/*
 * Links a confirm view to the request it shows. OnRegister subscribes to both answers and keeps
 * the tokens that Unsubscribe needs later. Either answer ends in Answer, which receives the
 * matching callback as a member pointer.
 */
#include "framework/confirm/ConfirmPanelMediator.h"

namespace sv {

std::shared_ptr<ConfirmPanelVO> ConfirmPanelMediator::vo() const {
    // Null when the panel holds no request or one of another type.
    return std::dynamic_pointer_cast<ConfirmPanelVO>(view->Panel().vo());
}

void ConfirmPanelMediator::OnRegister() {
    const Ref<ConfirmPanelMediator> self(this);
    confirmToken_ = view->AddOnConfirm([self] {
        if (self) {
            self->OnConfirm();
        }
    });
    cancelToken_ = view->AddOnCancel([self] {
        if (self) {
            self->OnCancel();
        }
    });
    if (const auto request = vo()) {
        view->SetIconName(request->Icon);
    }
}

void ConfirmPanelMediator::OnRemove() {
    Unsubscribe();
}

void ConfirmPanelMediator::Unsubscribe() {
    if (IConfirmPanel* panel = view.get()) {
        panel->RemoveOnConfirm(confirmToken_);
        panel->RemoveOnCancel(cancelToken_);
    }
    confirmToken_ = cancelToken_ = 0;
}

void ConfirmPanelMediator::OnConfirm() {
    Answer(&ConfirmPanelVO::OnConfirm);
}

void ConfirmPanelMediator::OnCancel() {
    Answer(&ConfirmPanelVO::OnCancel);
}

void ConfirmPanelMediator::Answer(PanelCallback ConfirmPanelVO::*callback) {
    if (answered_) {
        return;  // a second click while the dialog closes
    }
    // Set before the callback runs, so an answer raised from inside it is ignored too.
    answered_ = true;
    // Taken first: the answer may change the scene.
    const auto request = vo();
    const auto signals = screenSignals.get();
    // Read as the general type, so the layer is cleared even when there is no confirm request or
    // callback.
    const std::shared_ptr<IPanelVO> placed = view->Panel().vo();
    if (request && (*request).*callback) {
        const PanelCallback answer = (*request).*callback;
        answer();
    }
    if (placed != nullptr) {
        signals->ClearLayerPanel.Dispatch(placed->LayerIndex());
    }
}

}  // namespace sv
