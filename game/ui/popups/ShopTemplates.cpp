/*
 * Builds the shop's widget tree and registers it twice, once for the level and once for the lobby.
 * The tree is the same in both; the difference is a flag stored in the view. The builder makes the
 * fixed widgets and one hidden sample row and hands them to a ShopWindow component, whose SetUp
 * later fills in the counts and copies the sample for every offer and pack.
 */
#include "game/ui/popups/ShopTemplates.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/popups/ShopWindow.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace sv {
namespace {

using namespace screen_templates;

// The panel: the bucks and ticket counters, remove ads, the rows of packs and offers (copied
// from an inactive row) and, in a level, the close button.
void BuildShop(ObjectBuilder& t, ShopScreensView& view, bool isLobby) {
    // The flag changes nothing in this builder: the close button is made in both forms, and
    // ShopWindow::SetUp hides it in the lobby.
    view.isLobby = isLobby;
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "ShopWindow", {{0.5f, 0.5f}, {}, {1000.0f, 1700.0f}});
    Picture(panel, kPanel);
    auto& window = panel.Add<ShopWindow>();
    view.shopWindow = &window;
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}}), "SHOP", 64.0f);
    const ObjectBuilder counters = Widget(panel, "Counters", {{0.5f, 1.0f}, {0.0f, -190.0f}, {900.0f, 80.0f}});
    Label(Widget(counters, "BucksLabel", {{0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 80.0f}}), "BUCKS", 36.0f);
    window.bucksCount = &Label(Widget(counters, "Bucks", {{0.0f, 0.5f}, {300.0f, 0.0f}, {180.0f, 80.0f}}), "0", 40.0f);
    Label(Widget(counters, "TicketsLabel", {{1.0f, 0.5f}, {-340.0f, 0.0f}, {200.0f, 80.0f}}), "TICKETS", 36.0f);
    window.videoTicketCount = &Label(Widget(counters, "Tickets", {{1.0f, 0.5f}, {-150.0f, 0.0f}, {180.0f, 80.0f}}), "0", 40.0f);
    window.removeAdsButton = &LabelledButton<ButtonBase>(panel, "RemoveAds", {{0.5f, 1.0f}, {0.0f, -310.0f}, {700.0f, 120.0f}},
                                                         kButtonYellow, "REMOVE ADS");
    const ObjectBuilder rows = Widget(panel, "Rows", {{0.5f, 1.0f}, {0.0f, -900.0f}, {900.0f, 1000.0f}});
    // Stacks the rows by itself. With height and width control off, each keeps its own 900 by 120.
    // Seven rows take 7 x 120 + 6 x 20 = 960 of the 1000 units; an eighth would run past the
    // holder.
    auto& layout = rows.Add<VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childControlHeight = false;
    layout.childControlWidth = false;
    layout.childForceExpandHeight = false;
    window.rows = rows.object();
    // Placed under the panel and not under Rows, so the layout does not count it. ShopWindow finds
    // the texts by the child names "Label" and "Price" and hooks the tap to the ButtonBase, so all
    // three must stay.
    const ObjectBuilder row = Widget(panel, "RowTemplate", {{0.5f, 0.5f}, {}, {900.0f, 120.0f}});
    Picture(row, kButtonGrey).raycastTarget = true;
    row.Add<ButtonBase>();
    Label(Widget(row, "Label", {{0.0f, 0.5f}, {300.0f, 0.0f}, {560.0f, 110.0f}}), "", 40.0f, TextAnchor::MiddleLeft);
    Label(Widget(row, "Price", {{1.0f, 0.5f}, {-160.0f, 0.0f}, {280.0f, 110.0f}}), "", 40.0f);
    // Hides the sample itself. The copies start hidden too, and AddRow switches them on.
    row.object()->SetActive(false);
    window.rowTemplate = row.object();
    window.closeButton = &LabelledButton<ButtonBase>(panel, "CloseButton", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}},
                                                     kButtonRed, "X");
}

}  // namespace

// The lambdas supply the lobby flag, because a registered builder takes just the root and the
// view.
void RegisterShopTemplates() {
    RegisterScreen<ShopScreensView>(GameScreens::Shop,
                                    [](ObjectBuilder& t, ShopScreensView& v) { BuildShop(t, v, false); });
    RegisterScreen<ShopScreensView>(LobbyScreens::Shop,
                                    [](ObjectBuilder& t, ShopScreensView& v) { BuildShop(t, v, true); });
}

}  // namespace sv
