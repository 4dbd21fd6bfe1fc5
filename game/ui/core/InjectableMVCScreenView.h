#pragma once

#include "framework/view/MVCScreenView.h"

namespace sv {

// A screen whose own members are injected, so the view can hold models, services and signal
// groups itself (the screens that run without a mediator of their own).
template <class TParam = void>
class InjectableMVCScreenView : public MVCScreenView<TParam> {
public:
    InjectableMVCScreenView() { this->SetIsInjectable(true); }
};

}  // namespace sv
