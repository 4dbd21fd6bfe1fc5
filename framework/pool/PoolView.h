#pragma once

#include "framework/pool/IObjectPoolModel.h"
#include "framework/view/MVCView.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The plain pool view: a view that is handed the pool model by injection when its mediators
// are made. The game's pooled managers use MVCPoolView instead.
class PoolView : public MVCView {
public:
    Inject<IObjectPoolModel> pool{this};

    PoolView() { SetIsInjectable(true); }
};

}  // namespace sv
