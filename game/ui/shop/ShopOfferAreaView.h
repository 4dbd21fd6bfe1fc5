#pragma once

#include <functional>
#include <string>

#include "game/ui/shop/ShopAreaView.h"

namespace sv {

class SpecialOfferView;

// The special-offer tiles' area; each kind of window has its own offer templates.
class ShopOfferAreaView : public ShopAreaView {
public:
    static constexpr const char* OfferPath = "Prefabs/SpecialOffer";
    enum class OfferArea { Shop = 0, MiniShop = 1, EquipmentSection = 2 };

    static std::string OfferAreaName(OfferArea area);
    // The tile of "Prefabs/SpecialOffer/<area>/<prefab>" under the area; null when the
    // template is missing.
    SpecialOfferView* InstantiateSpecialOfferItem(const std::string& prefab, OfferArea offerArea,
                                                  std::function<void(const std::string&)> clickAction);
};

}  // namespace sv
