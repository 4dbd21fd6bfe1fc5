/*
 * Sets up the bindings that the screen system shares between contexts, and keeps the resulting
 * signals, model and binder in its public members. The base bindings go in first, then the shared
 * objects, and last the mediator and the commands.
 */
#include "framework/screen/BaseUIContext.h"

#include "framework/screen/MVCScreenBinder.h"
#include "framework/screen/OpenNormalPanelCommand.h"
#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenManagerMediator.h"
#include "framework/screen/ScreenModel.h"
#include "platform/engine/Debug.h"

namespace sv {

std::shared_ptr<BaseUIContext> BaseUIContext::CreateWithRoot(GameObject* root) {
    Debug::Log("UI Canvas Context Created");
    return Create<BaseUIContext>(root);
}

void BaseUIContext::mapBindings() {
    MVCContext::mapBindings();
    InjectionBinder& binder = *injectionBinder();
    // The type is written with its namespace because the member of the same name hides it here.
    ScreenSignals = BindingExtension::BindCrossContextSingletonInstance<sv::ScreenSignals>(binder);
    BindingExtension::BindCrossContextSingleton<IScreenModel, ScreenModel>(binder);
    screenModel =
        BindingExtension::BindCrossContextSingletonInstance<IScreenModel, ScreenModel>(binder);
    screenBinder =
        BindingExtension::BindCrossContextSingletonInstance<IMVCScreenBinder, MVCScreenBinder>(
            binder);

    mediationBinder->Bind<ScreenManager>().To<ScreenManagerMediator>();
    // Commands are bound to the signal objects themselves, so ScreenSignals must be filled before
    // this point.
    commandBinder->Bind(ScreenSignals->RetrievePanel).To<RetrieveScreenPanelFromResourcesCommand>();
    commandBinder->Bind(ScreenSignals->OpenPanel).To<OpenNormalPanelCommand>();
}

}  // namespace sv
