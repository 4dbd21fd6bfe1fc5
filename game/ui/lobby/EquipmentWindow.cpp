/*
 * Shows the bag, the worn items, the soldier's figures and the stat alerts, and connects them to
 * the game's services. The handler gathers a fresh data record and passes it to SetUp, which keeps
 * the bag's own order, sorts a copy and lets the scrolling list fill its rows from that copy
 * through OnFill. Taps travel back through the view's function members, which the handler sets in
 * OnRegister and clears in OnRemove. Row numbers always refer to the sorted copy, so a new sort
 * has to be followed by SetItems.
 */
#include "game/ui/lobby/EquipmentWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "game/data/enums/PoolKey.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/CommonUniTasks.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/vo/WeaponVo.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/core/SetShown.h"
#include "game/ui/lobby/EquipmentVisuals.h"
#include "platform/engine/Time.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/EnumTable.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {
namespace {

// The damage the section shows is ten seconds' worth.
constexpr int kDamageSeconds = 10;

// Both sorts are stable, so ties stay in bag order. Quality puts the highest rarity value first
// and relies on the order of that enum. Items compares type, then id, but not rarity, so two
// copies of one item with different rarities stay as the bag had them.
void SortInventory(std::vector<InventoryItemData>& list, InventoryFilter filter) {
    if (filter == InventoryFilter::Quality) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.Address.Rarity > b.Address.Rarity;
        });
        return;
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a.Address.Type != b.Address.Type) {
            return a.Address.Type < b.Address.Type;
        }
        return a.Address.ItemId < b.Address.ItemId;
    });
}

// Names the order now in use, not the one the next tap will choose.
const char* FilterName(InventoryFilter filter) {
    return filter == InventoryFilter::Quality ? "Quality" : "Items";
}

}  // namespace

// Copies the layout fields alone. The callbacks, bag, offers and alert source start out fresh and
// the filter returns to Quality, so a copy never calls the original's handler. A new layout field
// must be added here or copies will lack it.
EquipmentWindow::EquipmentWindow(const EquipmentWindow& other)
    : MVCScreenView<>(other),
      slotItems(other.slotItems),
      inventoryList(other.inventoryList),
      healthAmount(other.healthAmount),
      attackAmount(other.attackAmount),
      filterButton(other.filterButton),
      filterLabel(other.filterLabel),
      offerArea(other.offerArea),
      emptyInventory(other.emptyInventory),
      alertView(other.alertView),
      alertTime(other.alertTime),
      alertColorPositive(other.alertColorPositive),
      alertColorNegative(other.alertColorNegative) {}

void EquipmentWindow::Awake() {
    MVCScreenView<>::Awake();
    filter_button_.Hook(filterButton, [this] { OnFilterClicked(); });
    for (const Ref<SlotItem>& cell : slotItems) {
        if (cell) {
            // The slot is captured by value now, but the callback is looked up at each tap,
            // because the handler may set it later or clear it.
            cell->AddListener([this, slot = cell->slot] {
                if (EquippedItemClicked) {
                    EquippedItemClicked(slot);
                }
            });
        }
    }
}

// The fill callback captures this view, so it is taken off the list while the view is disabled.
// Rows can be filled again only after another SetUp.
void EquipmentWindow::OnDisable() {
    if (inventoryList) {
        inventoryList->SetFillCallback(nullptr);
    }
    MVCScreenView<>::OnDisable();
}

void EquipmentWindow::OnDestroy() {
    filter_button_.Unhook();
    // Cancelling before the source goes away ends an alert run that is still waiting, so it does
    // not go on to use the view.
    if (alertSource_) {
        alertSource_->Cancel();
        alertSource_.reset();
    }
    ItemInventoryClicked = nullptr;
    EquippedItemClicked = nullptr;
    OnSpecialOfferClicked = nullptr;
    MVCScreenView<>::OnDestroy();
}

// The order matters: the bag is stored first because SetFilterItemDatas copies from it, and old
// rows are recycled before the new bag arrives because SetItems does nothing for an empty one.
void EquipmentWindow::SetUp(const Data& data) {
    bagOrder_ = data.Inventory;
    if (inventoryList) {
        inventoryList->RecycleAll();
        inventoryList->SetFillCallback(
            [this](int index, GameObject* cell) { OnFill(index, cell); });
    }
    SetFilterItemDatas();
    SetItems();
    SetEquippedItems(data.EquippedItems);
    if (healthAmount) {
        healthAmount->SetText(std::to_string(data.HealthAmount));
    }
    if (attackAmount) {
        attackAmount->SetText(std::to_string(data.AttackAmount));
    }
    const bool empty = bagOrder_.empty();
    SetShown(emptyInventory, empty);
    if (empty) {
        SetUpOffers(data.Offers);
    }
}

void EquipmentWindow::SetFilterItemDatas() {
    if (filterLabel) {
        filterLabel->SetText(FilterName(filter_));
    }
    // Each order starts from the bag's own, so equal records keep it.
    inventory_ = bagOrder_;
    SortInventory(inventory_, filter_);
}

void EquipmentWindow::SetItems() {
    if (!inventory_.empty() && inventoryList) {
        inventoryList->Init(static_cast<int>(inventory_.size()));
    }
}

// A cell takes the last record whose type matches its slot. Cells without a match are set up with
// an empty optional, so an item that was taken off does not stay on show.
void EquipmentWindow::SetEquippedItems(const std::vector<SlotItemData>& list) {
    for (const Ref<SlotItem>& cell : slotItems) {
        if (!cell) {
            continue;
        }
        std::optional<EquipmentAddress> worn;
        for (const SlotItemData& record : list) {
            if (record.Address.Type == cell->slot) {
                worn = record.Address;
            }
        }
        cell->SetUp(worn);
    }
}

// Without an offer area the factory returns null and no parent is passed. Each tile's tap looks up
// OnSpecialOfferClicked when it happens, so tiles need no rebuilding when the handler changes.
void EquipmentWindow::SetUpOffers(const std::vector<SpecialOfferData>& list) {
    ShopOfferAreaView* area = offerArea.get();
    offers_.SetUp(
        list,
        [this, area](const SpecialOfferData& offer) -> SpecialOfferView* {
            return area == nullptr
                       ? nullptr
                       : area->InstantiateSpecialOfferItem(
                             offer.Prefab, ShopOfferAreaView::OfferArea::EquipmentSection,
                             [this](const std::string& id) {
                                 if (OnSpecialOfferClicked) {
                                     OnSpecialOfferClicked(id);
                                 }
                             });
        },
        area != nullptr ? area->gameObject() : nullptr);
}

void EquipmentWindow::OnFill(int index, GameObject* cell) {
    if (index < 0 || index >= static_cast<int>(inventory_.size()) || cell == nullptr) {
        return;
    }
    if (auto* item = cell->GetComponent<InventoryItem>()) {
        item->SetUp(inventory_[static_cast<std::size_t>(index)], index);
        // The listener captures no row number but receives it with the tap, so it suits a cell
        // that is reused for another row.
        item->TryAddListener([this](std::int32_t tapped) { OnInventoryItemClicked(tapped); });
    }
}

// The range is checked again because the bag may have shrunk since the row was filled: row 5 of a
// bag that now holds 5 items is ignored.
void EquipmentWindow::OnInventoryItemClicked(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(inventory_.size())) {
        return;
    }
    if (ItemInventoryClicked) {
        ItemInventoryClicked(inventory_[static_cast<std::size_t>(index)].Address);
    }
}

// Sorts again from the bag stored by the last SetUp, without asking the service. The chosen filter
// also holds for later SetUp calls.
void EquipmentWindow::OnFilterClicked() {
    NextFilter();
    SetFilterItemDatas();
    SetItems();
}

void EquipmentWindow::NextFilter() {
    filter_ = filter_ == InventoryFilter::Quality ? InventoryFilter::Items : InventoryFilter::Quality;
}

void EquipmentWindow::EquipAnim(EquipmentType slot) {
    for (const Ref<SlotItem>& cell : slotItems) {
        if (cell && cell->slot == slot) {
            cell->EquipAnim();
            return;
        }
    }
}

// The old source is cancelled before it is replaced, so the earlier run sees its own token end
// while the new run gets one that is still open.
void EquipmentWindow::ResetAlertToken() {
    if (alertSource_) {
        alertSource_->Cancel();
    }
    alertSource_ = std::make_unique<CancellationTokenSource>();
}

// The changes are taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait. Changes of zero are skipped and take up no time.
Task<> EquipmentWindow::ShowAlerts(std::vector<StatChange> changes) {
    ResetAlertToken();
    // The token is kept locally because a newer run replaces alertSource_ while this one waits.
    const CancellationToken run = alertSource_->Token();
    for (const StatChange& change : changes) {
        if (change.Delta == 0.0) {
            continue;
        }
        const bool gain = change.Delta > 0.0;
        // Tested on each pass, since a newer run may have started or the alert view may have gone
        // during the wait.
        if (run.IsCancellationRequested() || !alertView) {
            co_return;
        }
        alertView->SetColor(gain ? alertColorPositive : alertColorNegative);
        // The view hides itself once the time is up; this alert's own source keeps that
        // hide from landing on the next one.
        CancellationTokenSource shown = CancellationTokenSource::CreateLinkedTokenSource({run});
        // The sign is passed separately, so the amount loses its own: a change of -7.5 is sent as
        // "-" and 7.5, in the negative colour.
        alertView->ShowAlert(
            EquipmentVisuals::StatLine(change.Type, gain ? POS : NEG, std::fabs(change.Delta)),
            alertTime, shown.Token());
        try {
            co_await CommonUniTasks::Delay(alertTime, run, true);
        } catch (const OperationCanceledException&) {
            // Leaves without hiding the alert view, which may already be showing the newer run's
            // alert.
            co_return;
        }
        shown.Cancel();
        alertView->SetActive(false);
    }
}

// Callbacks and listeners are attached before the first SetWindow. Each one added here needs its
// counterpart in OnRemove.
void EquipmentHandler::OnRegister() {
    Mediator::OnRegister();
    registered_ = true;
    view->ItemInventoryClicked = [this](const EquipmentAddress& address) {
        ItemInventoryClicked(address);
    };
    view->EquippedItemClicked = [this](EquipmentType slot) { EquippedItemClicked(slot); };
    view->OnSpecialOfferClicked = [this](const std::string& id) { OnSpecialOfferClick(id); };
    globalSignals->OnStatChange.AddListener(this, &EquipmentHandler::OnStatChange);
    globalSignals->ItemEquipped.AddListener(this, &EquipmentHandler::OnEquipped);
    iapSignals->OnProductPurchased.AddListener(this, &EquipmentHandler::OnProductPurchased);
    // A reconnection before the store is ready is skipped, as the store's initialized listener
    // below refreshes the window later.
    restoredToken_ = ZelOfflineDetection::AddOnConnectionRestored([this] {
        if (iapModel->IsInitialized()) {
            SetWindow();
        }
    });
    storeReadyToken_ = Sdk::purchases().AddInitializedListener([this] { SetWindow(); });
    SetWindow();
}

void EquipmentHandler::OnRemove() {
    // The exchange lets the clean-up run once per registration, so a repeated or early call
    // removes nothing. The listeners capture this handler and must be gone before it is.
    if (std::exchange(registered_, false)) {
        view->ItemInventoryClicked = nullptr;
        view->EquippedItemClicked = nullptr;
        view->OnSpecialOfferClicked = nullptr;
        globalSignals->OnStatChange.RemoveListener(this, &EquipmentHandler::OnStatChange);
        globalSignals->ItemEquipped.RemoveListener(this, &EquipmentHandler::OnEquipped);
        iapSignals->OnProductPurchased.RemoveListener(this, &EquipmentHandler::OnProductPurchased);
        ZelOfflineDetection::RemoveOnConnectionRestored(std::exchange(restoredToken_, -1));
        Sdk::purchases().RemoveInitializedListener(std::exchange(storeReadyToken_, -1));
    }
    Mediator::OnRemove();
}

void EquipmentHandler::SetWindow() { view->SetUp(GetEquipmentWindowData()); }

// Adds the equipment boosts to the soldier's base values. With an attack boost of 12.5 and a
// weapon of 4 damage per second, attack is 12.5 + 10 * 4 = 52.5, shown as 52. If the unit or
// weapon data is not found, the boost alone is shown.
EquipmentWindow::Data EquipmentHandler::GetEquipmentWindowData() {
    EquipmentWindow::Data data;
    equipmentService->GetCurrentInventory(data.Inventory, data.EquippedItems);
    double health = equipmentService->GetBoostValue(StatBoostType::Health);
    double attack = equipmentService->GetBoostValue(StatBoostType::Attack);
    if (const auto unit =
            std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(PoolKey::PlayerPrefab))) {
        health += unit->unitStatsVo.maxHealth;
        std::shared_ptr<WeaponVo> weapon;
        if (levelConfig->GetWeaponConfig(unit->weaponType, weapon) && weapon) {
            attack += static_cast<double>(kDamageSeconds * weapon->GetDps());
        }
    }
    // Fractions are cut after the sum, not before: 99.5 + 0.5 shows 100, where cutting each part
    // first would show 99.
    data.HealthAmount = static_cast<std::int32_t>(std::trunc(health));
    data.AttackAmount = static_cast<std::int32_t>(std::trunc(attack));
    shopService->GetEquipmentSectionOffers(data.Offers);
    return data;
}

// The window shows the new figures before the alerts start. The alerts run unawaited, tied to the
// view, and end those of an earlier change that are still running.
void EquipmentHandler::OnStatChange(StatTransaction transaction) {
    SetWindow();
    view->ShowAlerts(std::move(transaction.ChangedStats)).TieTo(Ref<EquipmentWindow>(view.get())).Forget();
}

void EquipmentHandler::OnEquipped(EquipmentType slot) { view->EquipAnim(slot); }

void EquipmentHandler::OnProductPurchased(const std::string& /*productId*/) { SetWindow(); }

void EquipmentHandler::ItemInventoryClicked(const EquipmentAddress& address) {
    ScreenSignalsExt::Open(*screenSignals, LobbyScreens::InventoryView, address);
}

// Asks the service at the moment of the tap rather than using the shown data; an empty slot opens
// nothing.
void EquipmentHandler::EquippedItemClicked(EquipmentType slot) {
    if (const std::optional<EquipmentAddress> worn = equipmentService->GetEquippedItem(slot)) {
        ScreenSignalsExt::Open(*screenSignals, LobbyScreens::InventoryView, *worn);
    }
}

// The product view is reported before the click guard decides, so a tap the guard turns down is
// reported too.
void EquipmentHandler::OnSpecialOfferClick(const std::string& offerId) {
    TarnAnalyticsWrapper::ProductViewed(offerId, kOfferName);
    OnPurchaseClick(offerId, PurchaseType::Offer);
}

bool EquipmentHandler::IsClickValid() const {
    return clickGuard_.IsClickValid(iapModel->IsLastPurchaseInProgress(),
                                    Time::unscaledTimeAsDouble());
}

// The purchase signal goes out only if the guard accepts the click. Unscaled time is used so that
// pausing or slowing the game does not affect the guard's clock.
void EquipmentHandler::OnPurchaseClick(const std::string& id, PurchaseType purchaseType) {
    if (clickGuard_.TryAccept(iapModel->IsLastPurchaseInProgress(), Time::unscaledTimeAsDouble())) {
        iapSignals->OnPurchaseClick.Dispatch(id, purchaseType);
    }
}

}  // namespace sv
