/*
 * Builds the offer containers, the two pack offers and the restore note, and registers each
 * builder under its screen key. The container builders lay out empty slots and leave their views
 * alone. The other builders put up a tap-blocking background and a panel, then hand the view
 * pointers to the texts, buttons and holders it works with. The prices written here are
 * placeholders that stay until the view replaces them.
 */
#include "game/ui/popups/OffersTemplates.h"

#include <string>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/game/NoAdsPackScreensView.h"
#include "game/ui/game/OfferButtonsHolderView.h"
#include "game/ui/game/OffersContainerView.h"
#include "game/ui/game/RestoreSuccessfulPopupScreensView.h"
#include "game/ui/game/StarterPackScreensView.h"

namespace sv {
namespace {

using namespace screen_templates;

// Places for offer widgets, empty until the shop's offers come in.
void BuildSlots(const ObjectBuilder& t, const Box& column, int slots) {
    const ObjectBuilder holder = Widget(t, "Slots", column);
    for (int i = 0; i < slots; ++i) {
        // Heights count from the holder's centre: 80 below its top edge for the first slot, then
        // 170 down for each next one. A column 520 high with three slots gives 180, 10 and -160;
        // one 350 high with two gives 95 and -75. Slots are 150 high, so 20 units stay free
        // between them.
        const float y = column.size.y / 2.0f - 80.0f - static_cast<float>(i) * 170.0f;
        Widget(holder, "OfferSlot" + std::to_string(i), {{0.5f, 0.5f}, {0.0f, y}, {150.0f, 150.0f}});
    }
}

// A column of three slots at the left edge. The view parameter is there to fit the shape of a
// builder and is not used.
template <class TView>
void BuildContainer(ObjectBuilder& t, TView&) {
    BuildSlots(t, {{0.0f, 0.5f}, {100.0f, 200.0f}, {170.0f, 520.0f}}, 3);
}

// The counterpart at the right edge, with two slots in a shorter column. The offset is negative
// because it runs inwards from the right.
void BuildButtonsHolder(ObjectBuilder& t, OfferButtonsHolderView&) {
    BuildSlots(t, {{1.0f, 0.5f}, {-100.0f, 200.0f}, {170.0f, 350.0f}}, 2);
}

ObjectBuilder Panel(ObjectBuilder& t, const char* title) {
    // The background is what stops taps from reaching the screens below, so it has to cover the
    // full 1080 by 1920 and stay a raycast target.
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {900.0f, 1100.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -90.0f}, {820.0f, 110.0f}}), title, 64.0f);
    return panel;
}

void BuildStarterPack(ObjectBuilder& t, StarterPackScreensView& view) {
    const ObjectBuilder panel = Panel(t, "STARTER PACK");
    const ObjectBuilder discount = Widget(panel, "DiscountPrice", {{0.5f, 0.5f}, {0.0f, 60.0f}, {500.0f, 80.0f}});
    // The view gets the holder as well as the text inside it, so the whole line can be switched on
    // or off without touching the text.
    view.discountPriceContainer = discount.object();
    view.fakeDiscountPrice = &Label(Widget(discount, "Text", {{0.5f, 0.5f}, {}, {500.0f, 80.0f}}), "19.99", 44.0f);
    const ObjectBuilder price = Widget(panel, "PriceHolder", {{0.5f, 0.5f}, {0.0f, -40.0f}, {500.0f, 100.0f}});
    view.priceHolder = price.object();
    view.price = &Label(Widget(price, "Text", {{0.5f, 0.5f}, {}, {500.0f, 100.0f}}), "9.99", 60.0f);
    // Sits on the same spot as the price holder, 40 below the centre, so the two must not show
    // together. It starts hidden, which makes the price the default.
    const ObjectBuilder offline = Widget(panel, "NoInternet", {{0.5f, 0.5f}, {0.0f, -40.0f}, {800.0f, 100.0f}});
    Label(offline, "No internet connection", 44.0f);
    view.noInternetText = offline.object();
    offline.object()->SetActive(false);
    view.buttonBase = &LabelledButton<ButtonBase>(panel, "GetIt", {{0.5f, 0.0f}, {0.0f, 260.0f}, {460.0f, 130.0f}},
                                                  kButtonGreen, "GET IT");
    // Relies on LabelledButton naming its text child "Label". The result of Find is used without a
    // test, so a new name there has to be followed here, and the button must be stored in the view
    // first.
    view.getItText = view.buttonBase->transform()->Find("Label")->gameObject();
    view.noThanksButton = &LabelledButton<ButtonBase>(panel, "NoThanks", {{0.5f, 0.0f}, {0.0f, 100.0f}, {400.0f, 100.0f}},
                                                      kButtonGrey, "NO THANKS", 36.0f);
}

// Plainer than the starter pack: the two price texts go straight to the view, with no holders
// around them and no offline note.
void BuildNoAdsPack(ObjectBuilder& t, NoAdsPackScreensView& view) {
    const ObjectBuilder panel = Panel(t, "NO ADS PACK");
    view.facePriceText = &Label(Widget(panel, "FacePrice", {{0.5f, 0.5f}, {0.0f, 60.0f}, {500.0f, 80.0f}}), "19.99", 44.0f);
    view.priceText = &Label(Widget(panel, "Price", {{0.5f, 0.5f}, {0.0f, -40.0f}, {500.0f, 100.0f}}), "9.99", 60.0f);
    view.getItButton = &LabelledButton<ButtonBase>(panel, "GetIt", {{0.5f, 0.0f}, {0.0f, 260.0f}, {460.0f, 130.0f}},
                                                   kButtonGreen, "GET IT");
    view.noThanksButton = &LabelledButton<ButtonBase>(panel, "NoThanks", {{0.5f, 0.0f}, {0.0f, 100.0f}, {400.0f, 100.0f}},
                                                      kButtonGrey, "NO THANKS", 36.0f);
}

// Does not go through Panel, because this note has a smaller panel and a line of text where the
// title would be.
void BuildRestoreSuccessful(ObjectBuilder& t, RestoreSuccessfulPopupScreensView& view) {
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {800.0f, 600.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Text", {{0.5f, 1.0f}, {0.0f, -170.0f}, {720.0f, 220.0f}}),
          "Your purchases have been restored!", 48.0f);
    view.exitButton = &LabelledButton<ButtonBase>(panel, "Exit", {{0.5f, 0.0f}, {0.0f, 110.0f}, {400.0f, 120.0f}},
                                                  kButtonGreen, "OK");
}

}  // namespace

// OffersContainerView is registered twice, under the level's key and the lobby's, with the same
// builder, so a change to that layout shows in both places.
void RegisterOffersTemplates() {
    RegisterScreen<OffersContainerView>(GameScreens::OffersContainer, BuildContainer<OffersContainerView>);
    RegisterScreen<OffersContainerView>(LobbyScreens::OffersContainer, BuildContainer<OffersContainerView>);
    RegisterScreen<OfferButtonsHolderView>(GameScreens::OfferButtonsHolder, BuildButtonsHolder);
    RegisterScreen<StarterPackScreensView>(GameScreens::StarterPack, BuildStarterPack);
    RegisterScreen<NoAdsPackScreensView>(GameScreens::NoAdsPack, BuildNoAdsPack);
    RegisterScreen<RestoreSuccessfulPopupScreensView>(GameScreens::RestoreSuccessfulPopup,
                                                      BuildRestoreSuccessful);
}

}  // namespace sv
