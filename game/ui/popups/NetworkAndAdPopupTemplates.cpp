/*
 * Builds the object trees of the network, ad and waiting screens and registers each under its
 * screen key. The small helpers at the top make the shared pieces (veil, button, spinner, dialog
 * panel), and one Build function per screen puts them together and stores pointers to the parts in
 * its view, which drives them from then on. The veil is built first in each tree, so that the
 * panel added after it lies on top. The two plain waiting screens share the spinner tree and
 * differ in view type and key.
 */
#include "game/ui/popups/NetworkAndAdPopupTemplates.h"

#include <string>
#include <string_view>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/UIRotationAnimation.h"
#include "game/ui/game/AdBreakScreensView.h"
#include "game/ui/game/IncomingAdWindow.h"
#include "game/ui/game/InterOpenSplashScreensView.h"
#include "game/ui/game/InternetRequireScreensView.h"
#include "game/ui/universal/NoNetworkPopupView.h"
#include "game/ui/universal/ProcessingOverlayView.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

namespace Kit = screen_templates;

// Pictures of the sprites manifest.
constexpr std::string_view kPanel = "Textures/UI/Panel";
constexpr std::string_view kPanelDark = "Textures/UI/PanelDark";
constexpr std::string_view kBarBack = "Textures/UI/BarBack";
constexpr std::string_view kBarFill = "Textures/UI/BarFill";
constexpr std::string_view kButtonGreen = "Textures/UI/ButtonGreen";
constexpr std::string_view kButtonGrey = "Textures/UI/ButtonGrey";
// Serves both as the turning mark of the spinner and as the picture of the ad break.
constexpr std::string_view kStar = "Textures/UI/Star";

// A dark veil over everything below that takes the taps meant for it.
Image& Veil(const ObjectBuilder& parent, float alpha) {
    const ObjectBuilder veil = parent.Child<RectTransform>("Background");
    Kit::FullScreen(veil);
    Image& image = Kit::Picture(veil, kPanelDark);
    image.SetAlpha(alpha);
    image.raycastTarget = true;
    return image;
}

// A button of the game with its label, the term looked up under "Buttons/".
ButtonBase& Button(const ObjectBuilder& parent, std::string name, const Kit::Box& box,
                   std::string_view sprite, std::string term) {
    const ObjectBuilder button = Kit::Widget(parent, std::move(name), box);
    // Without a raycast target the tap would pass through the picture and the button would not
    // receive it.
    Kit::Picture(button, sprite).raycastTarget = true;
    // Centred with the button's own size, so the label covers the whole button whatever box the
    // caller gives.
    const ObjectBuilder label = Kit::Widget(button, "Label", {{0.5f, 0.5f}, {}, box.size});
    // The label must be made before the term is moved into actionLocalized below; the other way
    // round it would read a moved-from string.
    Kit::Label(label, term, 48.0f);
    auto& base = button.Add<ButtonBase>();
    base.actionText = label.object()->GetComponent<Text>();
    base.actionLocalized = std::move(term);
    return base;
}

// A turning mark over a veil, for the waits the player can do nothing about.
void Spinner(const ObjectBuilder& t) {
    Veil(t, 0.6f);
    const ObjectBuilder panel = Kit::Widget(t, "Panel", {{0.5f, 0.5f}, {}, {320.0f, 320.0f}});
    // The panel is left without a raycast target of its own here; the veil below it already takes
    // the taps.
    Kit::Picture(panel, kPanelDark);
    const ObjectBuilder spinner =
        Kit::Widget(panel, "Spinner", {{0.5f, 0.5f}, {}, {160.0f, 160.0f}});
    Kit::Picture(spinner, kStar);
    spinner.Add<UIRotationAnimation>().speed = -240.0f;
}

// A panel over everything below, with its title and a line of text; its buttons go on it.
ObjectBuilder Dialog(const ObjectBuilder& t, std::string title, std::string text) {
    const ObjectBuilder panel = Kit::Widget(t, "Panel", {{0.5f, 0.5f}, {}, {860.0f, 640.0f}});
    // Stops taps on the panel itself. In the no-network pop-up the veil underneath is a close
    // button, and a tap beside the texts would otherwise fall through to it and dismiss the
    // dialog.
    Kit::Picture(panel, kPanel).raycastTarget = true;
    Kit::Label(Kit::Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 90.0f}}),
               std::move(title), 64.0f);
    Kit::Label(Kit::Widget(panel, "Text", {{0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 200.0f}}),
               std::move(text), 44.0f);
    return panel;
}

// Anchored to the middle of the bottom edge, so the same box serves panels of different heights:
// the dialogs are 640 high, the incoming-ad panel 720.
const Kit::Box kMainButton{{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 130.0f}};

void BuildNoNetworkPopup(const ObjectBuilder& t, NoNetworkPopupView& view) {
    // The button goes on the veil's own object, which makes the whole area around the panel a way
    // to close the pop-up. The panel is a sibling and not a child of the veil, so its taps do not
    // bubble up to this button.
    view.closeBGButton = Veil(t, 0.7f).gameObject()->AddComponent<ButtonBase>();
    const ObjectBuilder panel =
        Dialog(t, "NO CONNECTION", "Check your internet connection and try again.");
    view.okButton = &Button(panel, "OkButton", kMainButton, kButtonGreen, "ok");
    view.closeButton =
        &Button(panel, "CloseButton", {{1.0f, 1.0f}, {-120.0f, -50.0f}, {200.0f, 80.0f}},
                kButtonGrey, "close");
}

void BuildAdBreak(const ObjectBuilder& t, AdBreakScreensView& view) {
    // Looked up and not added, so the screen's root must already carry a CanvasGroup for the view
    // to have one to fade.
    view.canvasGroup = t.object()->GetComponent<CanvasGroup>();
    // The veil's image is not kept, and no button is built on this screen: the player cannot tap
    // the ad break away.
    Veil(t, 0.8f);
    const ObjectBuilder panel = Kit::Widget(t, "Panel", {{0.5f, 0.5f}, {}, {860.0f, 620.0f}});
    Kit::Picture(panel, kPanel);
    Kit::Label(Kit::Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 90.0f}}),
               "AD BREAK", 64.0f);
    view.imageRoot = &Kit::Picture(
        Kit::Widget(panel, "Image", {{0.5f, 0.5f}, {0.0f, 20.0f}, {220.0f, 220.0f}}), kStar);
    const ObjectBuilder bar =
        Kit::Widget(panel, "Bar", {{0.5f, 0.0f}, {0.0f, 100.0f}, {640.0f, 40.0f}});
    Kit::Picture(bar, kBarBack);
    // The fill is 8 units smaller than the bar both ways (632 by 32 in 640 by 40), which leaves a
    // 4-unit rim of the back picture around it.
    Image& fill =
        Kit::Fill(Kit::Widget(bar, "Fill", {{0.5f, 0.5f}, {}, {632.0f, 32.0f}}), kBarFill);
    // Set to zero here so that the bar is empty when the screen first shows.
    fill.SetFillAmount(0.0f);
    view.fillImage = &fill;
    view.duration = 2.0f;
}

// The countdown: its title counting down, the reward the skip would have paid, a bar running
// empty, and the skip button.
void BuildIncomingAd(const ObjectBuilder& t, IncomingAdWindow& view) {
    view.canvasGroup = t.object()->GetComponent<CanvasGroup>();
    Veil(t, 0.8f);
    const ObjectBuilder panel = Kit::Widget(t, "Panel", {{0.5f, 0.5f}, {}, {860.0f, 720.0f}});
    Kit::Picture(panel, kPanel).raycastTarget = true;
    // The title and the reward start as empty texts, since their words are known only at run time;
    // the window gets the pointers to write them.
    view.incomingCall = &Kit::Label(
        Kit::Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 100.0f}}), "", 72.0f);
    view.rewardAmount = &Kit::Label(
        Kit::Widget(panel, "Reward", {{0.5f, 0.5f}, {0.0f, 80.0f}, {400.0f, 90.0f}}), "", 60.0f);
    const ObjectBuilder bar =
        Kit::Widget(panel, "Bar", {{0.5f, 0.5f}, {0.0f, -30.0f}, {640.0f, 40.0f}});
    Kit::Picture(bar, kBarBack);
    view.fill = &Kit::Fill(Kit::Widget(bar, "Fill", {{0.5f, 0.5f}, {}, {632.0f, 32.0f}}), kBarFill);
    view.skipAdBtn = &Button(panel, "SkipAdButton", kMainButton, kButtonGreen, "skip_ad");
}

void BuildInternetRequire(const ObjectBuilder& t, InternetRequireScreensView& view) {
    Veil(t, 0.8f);
    const ObjectBuilder panel = Dialog(t, "INTERNET REQUIRED", "Connect to the internet to go on.");
    // The view keeps no pointer to this button, so its click is wired here, unlike the buttons
    // that the other builders hand to their views. The listener holds a Ref and tests it first,
    // because the button may outlast the view.
    Button(panel, "TryAgainButton", kMainButton, kButtonGreen, "retry")
        .onClick.AddListener([self = Ref<InternetRequireScreensView>(&view)] {
            if (self) {
                self->TryAgain();
            }
        });
}

// The builder ignores the view, as Spinner needs only the tree to build on; TView still decides
// which view type the screen gets.
template <class TView>
void RegisterSpinnerScreen(std::string_view key) {
    Kit::RegisterScreen<TView>(key, [](const ObjectBuilder& t, TView&) { Spinner(t); });
}

}  // namespace

// Must run before any of these keys is shown. The keys come from two sets, UniversalScreens and
// GameScreens, so a new screen has to be registered under the set its callers use.
void RegisterNetworkAndAdPopupTemplates() {
    Kit::RegisterScreen<NoNetworkPopupView>(UniversalScreens::NoNetworkPopup, BuildNoNetworkPopup);
    Kit::RegisterScreen<AdBreakScreensView>(GameScreens::AdBreak, BuildAdBreak);
    Kit::RegisterScreen<IncomingAdWindow>(GameScreens::IncomingAd, BuildIncomingAd);
    Kit::RegisterScreen<InternetRequireScreensView>(GameScreens::InternetRequire,
                                                    BuildInternetRequire);
    RegisterSpinnerScreen<InterOpenSplashScreensView>(GameScreens::InterOpenSplash);
    RegisterSpinnerScreen<ProcessingOverlayView>(UniversalScreens::ProcessingOverlay);
}

}  // namespace sv
