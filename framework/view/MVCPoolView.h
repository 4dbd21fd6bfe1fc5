#pragma once

#include "framework/pool/IObjectPoolModel.h"
#include "framework/view/MVCView.h"
#include "platform/ioc/Inject.h"

namespace sv {

// A view that takes objects from the pools: it receives the pool model by injection when its
// mediators are made.
class MVCPoolView : public MVCView {
public:
    Inject<IObjectPoolModel> Pool{this};

    MVCPoolView() { SetIsInjectable(true); }
};

}  // namespace sv
