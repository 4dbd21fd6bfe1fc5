#include "game/ui/shop/ShopPackAreaView.h"

#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

namespace sv {

ShopPack* ShopPackAreaView::InstantiateShopItem(TransactionType transaction, ProductType productType,
                                                std::function<void(int)> clickAction) {
    const std::string prefab = ShopPackExtensions::GetPackPrefab(transaction, productType);
    const GameObject* original = ShopPackExtensions::GetShopPackPrefab(transaction, productType);
    if (original == nullptr || !area) {
        Debug::LogError("No shop pack template " + prefab);
        return nullptr;
    }
    GameObject* tile = Object::Instantiate(original, area.get());
    auto* pack = tile->GetComponent<ShopPack>();
    if (pack == nullptr) {
        Debug::LogError("No shop pack on the template " + prefab);
        Object::Destroy(tile);
        return nullptr;
    }
    pack->SetClickAction(std::move(clickAction));
    pack->Prefab = prefab;
    SetActive(true);
    return pack;
}

}  // namespace sv
