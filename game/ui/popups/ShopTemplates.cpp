/*
 * Builds the shop screen once in code and registers it twice, for use inside a level and in the
 * lobby. BuildShop makes the panel from top to bottom and stores each live part (counters, offer
 * area, pack area, close button) in the ShopWindow on the panel, which the screen's view points
 * to. The offer and pack areas are built empty: they get a layout group and an area view here, and
 * whatever is put into them later is arranged by that group.
 */
#include "game/ui/popups/ShopTemplates.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/shop/ShopPackTemplates.h"
#include "game/ui/shop/ShopWindow.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"

namespace sv {
namespace {

using namespace screen_templates;

// The panel: the bucks and ticket counters, the special offers in a row, the pack tiles three
// to a row and, in a level, the close button.
void BuildShop(ObjectBuilder& t, ShopScreensView& view, bool isLobby) {
    // The tree below is the same in both cases, close button included; this flag is what tells the
    // view which of the two it is.
    view.isLobby = isLobby;
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "ShopWindow", {{0.5f, 0.5f}, {}, {1000.0f, 1700.0f}});
    Picture(panel, kPanel);
    auto& window = panel.Add<ShopWindow>();
    view.shopWindow = &window;
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}}), "SHOP", 64.0f);
    const ObjectBuilder counters = Widget(panel, "Counters", {{0.5f, 1.0f}, {0.0f, -190.0f}, {900.0f, 80.0f}});
    Label(Widget(counters, "BucksLabel", {{0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 80.0f}}), "BUCKS", 36.0f);
    window.bucksAmount = &Label(Widget(counters, "Bucks", {{0.0f, 0.5f}, {300.0f, 0.0f}, {180.0f, 80.0f}}), "0", 40.0f);
    Label(Widget(counters, "TicketsLabel", {{1.0f, 0.5f}, {-340.0f, 0.0f}, {200.0f, 80.0f}}), "TICKETS", 36.0f);
    window.videoTicketAmount = &Label(Widget(counters, "Tickets", {{1.0f, 0.5f}, {-150.0f, 0.0f}, {180.0f, 80.0f}}), "0", 40.0f);

    const ObjectBuilder offers = Widget(panel, "OfferArea", {{0.5f, 1.0f}, {0.0f, -450.0f}, {980.0f, 400.0f}});
    auto& offerRow = offers.Add<HorizontalLayoutGroup>();
    offerRow.spacing = 20.0f;
    offerRow.childAlignment = TextAnchor::MiddleCenter;
    // With size control and forced expansion off, the row only places its children and each offer
    // keeps its own size.
    offerRow.childControlHeight = false;
    offerRow.childControlWidth = false;
    offerRow.childForceExpandHeight = false;
    offerRow.childForceExpandWidth = false;
    auto& offerArea = offers.Add<ShopOfferAreaView>();
    // The cast is unchecked, so it relies on Widget having built the object with a RectTransform.
    offerArea.area = static_cast<RectTransform*>(offers.transform());
    window.offerArea = &offerArea;

    const ObjectBuilder packs = Widget(panel, "PackArea", {{0.5f, 0.0f}, {0.0f, 545.0f}, {960.0f, 1060.0f}});
    auto& grid = packs.Add<GridLayoutGroup>();
    // Three cells and two gaps take 3 × 300 + 2 × 15 = 930 of the 960 width. Four rows take 4 ×
    // 250 + 3 × 15 = 1045 of the 1060 height, so a fifth row would run past the area.
    grid.cellSize = Vector2(300.0f, 250.0f);
    grid.spacing = Vector2(15.0f, 15.0f);
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = TextAnchor::UpperCenter;
    auto& packArea = packs.Add<ShopPackAreaView>();
    packArea.area = static_cast<RectTransform*>(packs.transform());
    window.shopPackArea = &packArea;

    window.closeBtn = &LabelledButton<ButtonBase>(panel, "CloseButton", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}},
                                                  kButtonRed, "X");
}

}  // namespace

void RegisterShopTemplates() {
    // Registers the pack templates as well, so a caller needs just this one function for the whole
    // shop.
    RegisterShopPackTemplates();
    // The builder passed to RegisterScreen takes only the tree and the view, so each lambda fixes
    // the isLobby argument for its key.
    RegisterScreen<ShopScreensView>(GameScreens::Shop,
                                    [](ObjectBuilder& t, ShopScreensView& v) { BuildShop(t, v, false); });
    RegisterScreen<ShopScreensView>(LobbyScreens::Shop,
                                    [](ObjectBuilder& t, ShopScreensView& v) { BuildShop(t, v, true); });
}

}  // namespace sv
