/*
 * Finds an offer template by area and name, copies it under the area and connects its purchase
 * button.
 */
#include "game/ui/shop/ShopOfferAreaView.h"

#include <fmt/format.h>

#include "game/ui/shop/ShopOfferView.h"
#include "platform/engine/Resources.h"

namespace sv {

std::string ShopOfferAreaView::OfferAreaName(OfferArea area) {
    switch (area) {
        case OfferArea::MiniShop:
            return "MiniShop";
        case OfferArea::EquipmentSection:
            return "EquipmentSection";
        default:
            return "Shop";
    }
}

SpecialOfferView* ShopOfferAreaView::InstantiateSpecialOfferItem(
    const std::string& prefab, OfferArea offerArea, std::function<void(const std::string&)> clickAction) {
    // MiniShop with "CombinedOffer" gives "Prefabs/SpecialOffer/MiniShop/CombinedOffer";
    // RegisterSpecialOfferTemplate must have registered the same path.
    const std::string path = fmt::format("{0}/{1}/{2}", OfferPath, OfferAreaName(offerArea), prefab);
    auto* offer = InstantiateTile<SpecialOfferView>(Resources::Load<GameObject>(path), path);
    if (offer == nullptr) {
        return nullptr;
    }
    offer->AddButtonListener(std::move(clickAction));
    // Reached only with a tile in place, so a missing template does not turn on an empty area.
    SetActive(true);
    return offer;
}

}  // namespace sv
