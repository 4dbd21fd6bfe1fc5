#include "game/ui/shop/ShopOfferAreaView.h"

#include <fmt/format.h>

#include "game/ui/shop/SpecialOfferView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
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
    const std::string path = fmt::format("{0}/{1}/{2}", OfferPath, OfferAreaName(offerArea), prefab);
    const auto* original = Resources::Load<GameObject>(path);
    if (original == nullptr || !area) {
        Debug::LogError("No special offer template " + path);
        return nullptr;
    }
    GameObject* tile = Object::Instantiate(original, area.get());
    auto* offer = tile->GetComponent<SpecialOfferView>();
    if (offer == nullptr) {
        Debug::LogError("No special offer on the template " + path);
        Object::Destroy(tile);
        return nullptr;
    }
    offer->AddButtonListener(std::move(clickAction));
    SetActive(true);
    return offer;
}

}  // namespace sv
