/*
 * Binds the lobby's signals and models, ties each purchase signal to its own command, and opens
 * the footer on launch. A purchase request travels from a dispatch on IAPSignals to the command
 * bound here, so the sender needs to know only the signal. mapBindings must run before Launch,
 * because it sets the screenSignals that Launch dereferences.
 */
#include "game/core/contexts/LobbyContext.h"

#include "game/data/models/EntityDataModel.h"
#include "game/data/models/HqUnlockConfigModel.h"
#include "game/data/models/SoundModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/managers/SoundManagerMediatorLobby.h"
#include "game/entities/managers/SoundManagerView.h"
#include "game/services/purchase/PurchaseExtraTagCommand.h"
#include "game/services/purchase/PurchaseNoAdsPackCommand.h"
#include "game/services/purchase/PurchaseNukeCommand.h"
#include "game/services/purchase/PurchasePlaneCommand.h"
#include "game/services/purchase/PurchaseStarterPack_Command.h"
#include "game/services/purchase/PurchaseStorageBoostCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsCommand.h"
#include "game/services/purchase/PurchaseVideoCouponsV3Command.h"
#include "platform/ioc/BindingExtension.h"

namespace sv {

using BX = BindingExtension;

void LobbyContext::mapBindings() {
    MVCContext::mapBindings();
    InjectionBinder& binder = *injectionBinder();
    screenSignals = BX::BindCrossContextSingletonInstance<sv::ScreenSignals>(binder);
    iapSignals = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
    BX::BindCrossContextSingleton<IEntityDataModel, EntityDataModel>(binder);
    BX::BindCrossContextSingleton<IHqUnlockConfigModel, HqUnlockConfigModel>(binder);
    // GameContext binds ISoundModel to SoundModel as well, so a change of implementation has to be
    // made in both contexts to keep them alike.
    BX::BindCrossContextSingleton<ISoundModel, SoundModel>(binder);
    // Has to follow the binding of IAPSignals above, since every purchase row dereferences
    // iapSignals.
    MapPurchaseRows();
    // The lobby scene places a SoundManagerView under its root, and this pairing decides which
    // mediator that view gets in the lobby.
    mediationBinder->Bind<SoundManagerView>().To<SoundManagerMediatorLobby>();
}

// The level context binds the same requests; the two are never loaded together.
void LobbyContext::MapPurchaseRows() {
    commandBinder->Bind(iapSignals->PurchaseStarterPack).To<PurchaseStarterPack_Command>();
    commandBinder->Bind(iapSignals->PurchaseNoAdsPack).To<PurchaseNoAdsPackCommand>();
    commandBinder->Bind(iapSignals->PurchaseExtraTag).To<PurchaseExtraTagCommand>();
    commandBinder->Bind(iapSignals->PurchaseNuke).To<PurchaseNukeCommand>();
    commandBinder->Bind(iapSignals->PurchasePlane).To<PurchasePlaneCommand>();
    commandBinder->Bind(iapSignals->PurchaseVideoCoupons).To<PurchaseVideoCouponsCommand>();
    commandBinder->Bind(iapSignals->PurchaseVideoCouponsV3).To<PurchaseVideoCouponsV3Command>();
    commandBinder->Bind(iapSignals->PurchaseStorageBoost).To<PurchaseStorageBoostCommand>();
}

void LobbyContext::Launch() { ScreenSignalsExt::Open(*screenSignals, LobbyScreens::Footer); }

}  // namespace sv
