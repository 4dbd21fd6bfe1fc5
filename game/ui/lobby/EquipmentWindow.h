#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/StatBoostType.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/data/meta/StatChange.h"
#include "game/data/meta/StatTransaction.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/shop/ShopService.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/lobby/InventoryItem.h"
#include "game/ui/lobby/SlotItem.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopOfferView.h"
#include "game/ui/universal/OfferTileSet.h"
#include "game/ui/universal/PurchaseClickGuard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/RecyclingScrollList.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The order of the inventory list.
enum class InventoryFilter : std::int32_t { Quality = 0, Items = 1 };

// What the equipment section shows.
struct EquipmentWindowData {
    std::vector<InventoryItemData> Inventory;
    std::vector<SlotItemData> EquippedItems;
    std::vector<SpecialOfferData> Offers;
    std::int32_t HealthAmount = 0;
    std::int32_t AttackAmount = 0;
};

// The equipment section: the soldier's slots, the items in the bag in a scrolling list with a
// sort button, the soldier's health and attack, short alerts of stat changes, and offers that
// sell equipment while the bag is empty.
class EquipmentWindow : public MVCScreenView<> {
public:
    using Data = EquipmentWindowData;

    static constexpr std::string_view TABLE = "Equipment/";
    static constexpr std::string_view POS = "+";
    static constexpr std::string_view NEG = "-";

    // Layout.
    std::vector<Ref<SlotItem>> slotItems;
    Ref<RecyclingScrollList> inventoryList;
    Ref<Text> healthAmount;
    Ref<Text> attackAmount;
    Ref<ButtonBase> filterButton;
    Ref<Text> filterLabel;
    Ref<ShopOfferAreaView> offerArea;
    Ref<GameObject> emptyInventory;
    Ref<AlertView> alertView;
    float alertTime = 1.0f;
    Color alertColorPositive{0.0f, 1.0f, 0.0f, 1.0f};
    Color alertColorNegative{1.0f, 0.0f, 0.0f, 1.0f};

    // Set by the mediator.
    std::function<void(const EquipmentAddress&)> ItemInventoryClicked;
    std::function<void(EquipmentType)> EquippedItemClicked;
    std::function<void(const std::string&)> OnSpecialOfferClicked;

    EquipmentWindow() = default;
    EquipmentWindow(const EquipmentWindow& other);

    void SetUp(const Data& data);
    void SetFilterItemDatas();
    void SetItems();
    void SetEquippedItems(const std::vector<SlotItemData>& list);
    void SetUpOffers(const std::vector<SpecialOfferData>& list);
    void OnFill(int index, GameObject* cell);
    void OnInventoryItemClicked(std::int32_t index);
    void OnFilterClicked();
    void NextFilter();
    void EquipAnim(EquipmentType slot);
    // One alert after the other; a newer run ends this one.
    Task<> ShowAlerts(std::vector<StatChange> changes);
    void ResetAlertToken();

    InventoryFilter filter() const { return filter_; }
    const std::vector<InventoryItemData>& currentInventory() const { return inventory_; }
    const std::vector<Ref<SpecialOfferView>>& offerTiles() const { return offers_.tiles(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ButtonHook filter_button_;
    std::vector<ButtonHook> slotTaps_;
    std::vector<InventoryItemData> bagOrder_;
    // The bag in the shown order.
    std::vector<InventoryItemData> inventory_;
    InventoryFilter filter_ = InventoryFilter::Quality;
    OfferTileSet<SpecialOfferView> offers_;
    std::unique_ptr<CancellationTokenSource> alertSource_;
};

// Fills the equipment section from the service and refreshes it on every equip, purchase,
// store start and reconnection while it is open; its taps open the item detail window or buy
// an offer.
class EquipmentHandler : public Mediator {
public:
    static constexpr const char* kOfferName = "EquipmentOffer";

    Inject<EquipmentWindow*> view{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<ShopService> shopService{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void SetWindow();
    EquipmentWindow::Data GetEquipmentWindowData();

    void OnStatChange(StatTransaction transaction);
    void OnEquipped(EquipmentType slot);
    void ItemInventoryClicked(const EquipmentAddress& address);
    void EquippedItemClicked(EquipmentType slot);
    void OnSpecialOfferClick(const std::string& offerId);
    void OnPurchaseClick(const std::string& id, PurchaseType purchaseType);
    bool IsClickValid() const;

private:
    void OnProductPurchased(const std::string& productId);

    PurchaseClickGuard clickGuard_;
    int restoredToken_ = -1;
    int storeReadyToken_ = -1;
    bool registered_ = false;
};

}  // namespace sv
