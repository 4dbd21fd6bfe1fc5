/*
 * Shows the details of the unit whose key came with the request to open the screen. Start takes
 * that key from the screen's parameters and Init looks up the template and fills whichever widgets
 * are set. The close button only asks the screen signals to clear this screen.
 */
#include "game/ui/lobby/ArmyInfoWindow.h"

#include <any>
#include <memory>
#include <string>

#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/vo/WeaponVo.h"
#include "game/ui/lobby/ArmyIcon.h"

namespace sv {

void ArmyInfoWindow::Awake() {
    InjectableMVCScreenView<>::Awake();
    close_.Hook(close, [this] { Close(); });
}

void ArmyInfoWindow::Start() {
    InjectableMVCScreenView<>::Start();
    if (!entityDataModel.get()) {
        return;  // its injection failed, and said so
    }
    // The pointer form of any_cast gives null for parameters of another type instead of throwing;
    // the key then falls back to None.
    const PoolKey* key = vo() ? std::any_cast<PoolKey>(&vo()->Params()) : nullptr;
    Init(key != nullptr ? *key : PoolKey::None);
}

void ArmyInfoWindow::OnDestroy() {
    close_.Unhook();
    InjectableMVCScreenView<>::OnDestroy();
}

void ArmyInfoWindow::Init(PoolKey key) {
    const auto unit = std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(key));
    if (!unit) {
        return;
    }
    if (unitName) {
        unitName->SetText(unit->VisualName);
    }
    if (life) {
        life->SetText(std::to_string(unit->unitStatsVo.maxHealth));
    }
    std::shared_ptr<WeaponVo> weapon;
    // Without a weapon configuration the damage text keeps what it showed, while the picture below
    // is still set.
    if (damage && levelConfig->GetWeaponConfig(unit->weaponType, weapon) && weapon) {
        damage->SetText(std::to_string(weapon->GetDps() * kDamageSeconds));
    }
    ArmyIcon::Show(unitIcon, *unit);
}

void ArmyInfoWindow::Close() {
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::ArmyInfo);
}

}  // namespace sv
