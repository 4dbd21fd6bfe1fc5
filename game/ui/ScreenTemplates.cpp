/*
 * Puts the registration of the game's UI templates behind one entry point, which hands control in
 * turn to a register function for each area, from the lobby and HUD to the pop-ups and shops. The
 * templates themselves are defined by those functions, so this code holds no state and passes
 * nothing between them.
 */
#include "game/ui/ScreenTemplates.h"

#include <string>

#include "framework/screen/ScreenResources.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/hud/HudScreenTemplates.h"
#include "game/ui/items/ProductItemTemplates.h"
#include "game/ui/lobby/EquipmentTemplates.h"
#include "game/ui/lobby/LobbyScreenTemplates.h"
#include "game/ui/lobby/SettingsTemplates.h"
#include "game/ui/popups/LevelCompletedTemplate.h"
#include "game/ui/popups/NetworkAndAdPopupTemplates.h"
#include "game/ui/popups/OffersTemplates.h"
#include "game/ui/popups/RewardedPopupTemplates.h"
#include "game/ui/popups/ShopTemplates.h"
#include "game/ui/universal/MiniShopTemplates.h"
#include "game/ui/universal/PurchaseSuccessTemplates.h"
#include "game/ui/universal/TimedChestOpenTemplate.h"
#include "platform/engine/Resources.h"

namespace sv {
namespace {

template <class TView>
void RegisterScreen(std::string_view key) {
    Resources::RegisterTemplate(ScreenTemplatePath(std::string(key)),
                                [](ObjectBuilder& t) { t.Add<TView>(); });
}

}  // namespace

// A new group of templates needs its own call here; including its header registers nothing. No
// flag records that this has run, so a second call runs every group's registration again.
void RegisterScreenTemplates() {
    RegisterLobbyScreenTemplates();
    RegisterEquipmentTemplates();
    RegisterHudScreenTemplates();
    RegisterLevelCompletedTemplate();
    RegisterRewardedPopupTemplates();
    RegisterNetworkAndAdPopupTemplates();
    RegisterSettingsTemplates();
    RegisterOffersTemplates();
    RegisterShopTemplates();
    RegisterMiniShopTemplates();
    RegisterProductItemTemplates();
    RegisterPurchaseSuccessTemplates();
    RegisterTimedChestOpenTemplates();
}

}  // namespace sv
