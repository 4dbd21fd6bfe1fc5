#pragma once

#include <memory>

#include "framework/context/MVCContext.h"
#include "framework/screen/IMVCScreenBinder.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenSignals.h"

namespace sv {

// Base of the user-interface context: binds the screen signals, the screen model and the
// screen binder as shared singletons, the screen manager's mediator, and the open and load
// commands of the screen signals.
class BaseUIContext : public MVCContext {
public:
    BaseUIContext() = default;

    // A context made for `root` at once, announced in the log.
    static std::shared_ptr<BaseUIContext> CreateWithRoot(GameObject* root);

    std::shared_ptr<IMVCScreenBinder> screenBinder;
    std::shared_ptr<IScreenModel> screenModel;
    std::shared_ptr<sv::ScreenSignals> ScreenSignals;

protected:
    void mapBindings() override;
};

}  // namespace sv
