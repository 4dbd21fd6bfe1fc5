#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/enums/PurchaseType.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopPackAreaView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class IClock;
class ShopPack;
class ShopScreensView;
class SpecialOfferView;

// The shop panel: the bucks and ticket counters, a tile per pack and per special offer, and
// the close button in a level. A tile's tap goes to the action of its kind.
class ShopWindow : public Behaviour {
public:
    using Data = ShopPanelData;
    using ShopPackData = ShopPackTileData;
    using OfferData = SpecialOfferData;

    Ref<Text> bucksAmount;
    Ref<Text> videoTicketAmount;
    Ref<ButtonBase> closeBtn;
    Ref<ShopPackAreaView> shopPackArea;
    Ref<ShopOfferAreaView> offerArea;

    bool showRemoveAds = true;
    std::int32_t currentBucks = 0;
    Ref<ShopScreensView> screenView;
    std::vector<Ref<SpecialOfferView>> offers;
    std::vector<Ref<ShopPack>> packs;
    std::map<std::int32_t, Ref<ShopPack>> packsByIndex;
    std::vector<ShopPackData> packDatas;
    // The wall clock the timed tiles count down against.
    std::shared_ptr<const IClock> clock;

    std::function<void(const std::string&)> OnSpecialOfferClicked;
    std::function<void(const std::string&, PurchaseType)> OnProductPurchased;
    std::function<void(std::int64_t, const ProductItem&)> OnBucksProductPurchased;
    std::function<void(const ProductItem&)> OnTimedClaimPurchased;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const Data& data, ShopScreensView& view);
    void SetUpPacks(const std::vector<ShopPackData>& datas);
    void SetUpOffers(const std::vector<OfferData>& datas, std::vector<Ref<SpecialOfferView>>& views,
                     ShopOfferAreaView* area);
    void SetActive(bool active);
    void OnClose();
    // The tap of the tile made from record `index` of the last records shown.
    void OnShopPackClicked(int index);

private:
    int closeToken_ = -1;
};

}  // namespace sv
