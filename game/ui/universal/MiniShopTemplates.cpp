/*
 * Builds the mini-shop screen in code and registers it together with three offer tiles for its
 * area. The builder makes the widgets and stores references to them in the window, which fills
 * them with data later; the title therefore starts empty.
 */
#include "game/ui/universal/MiniShopTemplates.h"

#include "game/data/screens/UniversalScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopPackAreaView.h"
#include "game/ui/shop/ShopPackTemplates.h"
#include "game/ui/universal/MiniShopWindow.h"

namespace sv {
namespace {

namespace Kit = screen_templates;

void BuildMiniShop(const ObjectBuilder& t, MiniShopWindow& window) {
    window.canvasGroup = t.object()->GetComponent<CanvasGroup>();
    const ObjectBuilder background = t.Child<RectTransform>("Background");
    Kit::FullScreen(background);
    Image& veil = Kit::Picture(background, Kit::kPanelDark);
    veil.SetAlpha(0.7f);
    // The veil is itself a close button, so it must take raycasts for a tap beside the panel to
    // close the pop-up.
    veil.raycastTarget = true;
    window.backgroundCloseButton = &background.Add<ButtonBase>();

    const ObjectBuilder panel = Kit::Widget(t, "Panel", {{0.5f, 0.5f}, {}, {1000.0f, 1200.0f}});
    // Takes raycasts so that a tap on the panel's empty parts does not fall through to the closing
    // veil behind it.
    Kit::Picture(panel, Kit::kPanel).raycastTarget = true;
    window.title = &Kit::Label(
        Kit::Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 90.0f}}), "", 60.0f);
    window.offerArea = &Kit::TileRow<ShopOfferAreaView>(
        panel, "OfferArea", {{0.5f, 1.0f}, {0.0f, -380.0f}, {960.0f, 420.0f}});
    window.packArea = &Kit::TileRow<ShopPackAreaView>(
        panel, "PackArea", {{0.5f, 0.0f}, {0.0f, 420.0f}, {960.0f, 260.0f}});
    window.closeButton = &Kit::LabelledButton<ButtonBase>(
        panel, "CloseButton", {{0.5f, 0.0f}, {0.0f, 120.0f}, {360.0f, 120.0f}}, Kit::kButtonGrey,
        "CLOSE");
}

}  // namespace

void RegisterMiniShopTemplates() {
    Kit::RegisterScreen<MiniShopWindow>(UniversalScreens::MiniShop, BuildMiniShop);
    using Area = ShopOfferAreaView::OfferArea;
    // The last argument is the number of item cards: three for the VIP offer, one for the others.
    RegisterSpecialOfferTemplate(Area::MiniShop, "NoAdsBasicOffer", "NO ADS", 1);
    RegisterSpecialOfferTemplate(Area::MiniShop, "NoAdsVipOffer", "NO ADS VIP", 3);
    RegisterSpecialOfferTemplate(Area::MiniShop, "NoAdsCheapOffer", "NO ADS", 1);
}

}  // namespace sv
