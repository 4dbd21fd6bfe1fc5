/*
 * Builds the object trees of four HUD windows in code and stores pointers to their parts in the
 * view components that drive them. Registration ties a screen key and a view type to a builder,
 * which receives the root object and its view, adds the children and fills the view's fields. The
 * upgrade window nests further builders, from window to unit slot to select button, and the inner
 * ones return references for the outer ones to store. Starting active states are set here, click
 * handlers are not.
 */
#include "game/ui/hud/HudScreenTemplates.h"

#include <string>

#include "game/data/screens/GameScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/hud/BuildingUpgradeWindow.h"
#include "game/ui/hud/CaptureEnemyFlagHintScreensView.h"
#include "game/ui/hud/LocationIndicatorScreensView.h"
#include "game/ui/hud/RateUsScreensView.h"
#include "platform/engine/ui/Button.h"

namespace sv {
namespace {

using namespace screen_templates;

// The centring sums below subtract 1 from the slot index, which is the middle of three. Another
// count needs another offset there, or the row sits off centre.
constexpr int kUnitSlots = 3;
constexpr int kBoostSlots = 3;

// A picture that catches taps, for the object's button.
Image& TapArea(const ObjectBuilder& b, std::string_view sprite) {
    Image& image = Picture(b, sprite);
    image.raycastTarget = true;
    return image;
}

// The free face ("SELECT") or the ad face (watch an ad, or spend a coupon).
BuildingUpgradeSelectButton& BuildSelectButton(const ObjectBuilder& slot) {
    // The root carries the select component, the green tap image and the ad button together, so
    // both faces share one tap area and one button.
    const ObjectBuilder root = Widget(slot, "SelectButton", {{0.5f, 0.0f}, {0.0f, 80.0f}, {280.0f, 110.0f}});
    auto& select = root.Add<BuildingUpgradeSelectButton>();
    TapArea(root, kButtonGreen);
    auto& button = root.Add<AdButton>();
    select.button = &button;

    const ObjectBuilder free = Widget(root, "SelectState", {{0.5f, 0.5f}, {}, {280.0f, 110.0f}});
    Label(free, "SELECT", 44.0f);
    select.selectState = free.object();

    const ObjectBuilder ad = Widget(root, "AdState", {{0.5f, 0.5f}, {}, {280.0f, 110.0f}});
    Picture(ad, kButtonYellow);
    select.adState = ad.object();
    // WatchAd and SkipIt have identical boxes, so they take the same spot at the left of the face;
    // AdButton gets both objects through its fields.
    const ObjectBuilder watch = Widget(ad, "WatchAd", {{0.0f, 0.5f}, {50.0f, 0.0f}, {64.0f, 64.0f}});
    Picture(watch, kButtonGrey);
    const ObjectBuilder skip = Widget(ad, "SkipIt", {{0.0f, 0.5f}, {50.0f, 0.0f}, {64.0f, 64.0f}});
    Picture(skip, kCoupon);
    button.watchAd = watch.object();
    button.skipIt = skip.object();
    button.adText = &Label(Widget(ad, "Text", {{0.5f, 0.5f}, {40.0f, 0.0f}, {180.0f, 90.0f}}), "", 36.0f);
    // Starts on the free face. The two states are separate objects, so a switch has to turn one on
    // and the other off.
    select.selectState->SetActive(true);
    select.adState->SetActive(false);
    return select;
}

BuildingUpgradeUnit& BuildUnitSlot(const ObjectBuilder& units, int index) {
    // Index 0, 1, 2 gives x = -330, 0, 330. With slots 310 wide that leaves a gap of 20 between
    // neighbours.
    const float x = (static_cast<float>(index) - 1.0f) * 330.0f;
    const ObjectBuilder slot =
        Widget(units, "Unit" + std::to_string(index + 1), {{0.5f, 0.5f}, {x, 0.0f}, {310.0f, 620.0f}});
    Picture(slot, kPanelDark);
    auto& unit = slot.Add<BuildingUpgradeUnit>();
    unit.unitImage = &Picture(Widget(slot, "UnitImage", {{0.5f, 1.0f}, {0.0f, -150.0f}, {220.0f, 220.0f}}), kPanel);
    unit.unitName = &Label(Widget(slot, "UnitName", {{0.5f, 1.0f}, {0.0f, -300.0f}, {290.0f, 60.0f}}), "", 36.0f);
    const ObjectBuilder boosts = Widget(slot, "Boosts", {{0.5f, 0.5f}, {0.0f, -60.0f}, {290.0f, 80.0f}});
    for (int j = 0; j < kBoostSlots; ++j) {
        // The same centring with a smaller step: -90, 0 and 90 for icons 76 wide, so 14 between
        // them.
        const float bx = (static_cast<float>(j) - 1.0f) * 90.0f;
        const ObjectBuilder icon =
            Widget(boosts, "Boost" + std::to_string(j + 1), {{0.5f, 0.5f}, {bx, 0.0f}, {76.0f, 76.0f}});
        auto& boost = icon.Add<BuildingUpgradeBoost>();
        boost.boost = &Picture(icon, kStar);
        unit.boosts.emplace_back(&boost);
    }
    unit.selectButton = &BuildSelectButton(slot);
    return unit;
}

// Fills the view's unit list, info button and info container. Unlike the rate-us background, this
// one gets no button: it catches taps without closing the window.
void BuildBuildingUpgrade(ObjectBuilder& t, BuildingUpgradeWindow& view) {
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {1040.0f, 900.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 90.0f}}), "CHOOSE YOUR UNIT", 56.0f);
    const ObjectBuilder units = Widget(panel, "Units", {{0.5f, 0.5f}, {0.0f, -60.0f}, {1000.0f, 640.0f}});
    for (int i = 0; i < kUnitSlots; ++i) {
        view.units.emplace_back(&BuildUnitSlot(units, i));
    }
    const ObjectBuilder info = Widget(panel, "Info", {{1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f}});
    TapArea(info, kButtonGrey);
    view.info = &info.Add<ButtonBase>();
    Label(Widget(info, "Label", {{0.5f, 0.5f}, {}, {80.0f, 80.0f}}), "i", 48.0f);
    const ObjectBuilder infoPanel = Widget(panel, "InfoContainer", {{0.5f, 1.0f}, {0.0f, -180.0f}, {900.0f, 160.0f}});
    Picture(infoPanel, kPanelDark);
    Label(Widget(infoPanel, "Text", {{0.5f, 0.5f}, {}, {880.0f, 150.0f}}),
          "The first unit is free; the others cost one video or one coupon.", 32.0f);
    // The view gets the container itself, so one SetActive shows or hides the panel with its text.
    // It starts hidden.
    view.infoContainer = infoPanel.object();
    view.infoContainer->SetActive(false);
}

// Five stars, the first four lit; rate, close and the dark background that also closes.
void BuildRateUs(ObjectBuilder& t, RateUsScreensView& view) {
    const ObjectBuilder background = Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}});
    TapArea(background, kPanelDark);
    view.closeBGButton = &background.Add<ButtonBase>();
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {900.0f, 640.0f}});
    TapArea(panel, kPanel);  // taps on the panel never reach the background
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -70.0f}, {860.0f, 90.0f}}), "ENJOYING THE WAR?", 52.0f);
    Label(Widget(panel, "Text", {{0.5f, 1.0f}, {0.0f, -160.0f}, {860.0f, 80.0f}}), "Rate us!", 40.0f);
    const ObjectBuilder stars = Widget(panel, "Stars", {{0.5f, 0.5f}, {0.0f, 20.0f}, {800.0f, 140.0f}});
    for (int i = 0; i < RateUsScreensView::kStarCount; ++i) {
        // Subtracting 2 centres a row of five: x = -300, -150, 0, 150, 300.
        const float x = (static_cast<float>(i) - 2.0f) * 150.0f;
        const ObjectBuilder star = Widget(stars, "Star" + std::to_string(i + 1), {{0.5f, 0.5f}, {x, 0.0f}, {130.0f, 130.0f}});
        TapArea(star, kButtonGrey);
        auto& button = star.Add<ButtonBase>();
        // The lit picture is a child laid over the grey star, so it can change without touching
        // the button beneath. Button and picture are stored as a pair, and the pair's index is the
        // star's place from the left, starting at 0.
        Image& lit = Fill(Widget(star, "Lit", {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}), kStar);
        view.starButtons.push_back({&button, &lit});
    }
    const ObjectBuilder rate = Widget(panel, "RateButton", {{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 120.0f}});
    TapArea(rate, kButtonGreen);
    view.rateButton = &rate.Add<ButtonBase>();
    Label(Widget(rate, "Label", {{0.5f, 0.5f}, {}, {340.0f, 110.0f}}), "RATE", 52.0f);
    const ObjectBuilder close = Widget(panel, "CloseButton", {{1.0f, 1.0f}, {-50.0f, -50.0f}, {80.0f, 80.0f}});
    TapArea(close, kButtonGrey);
    view.closeButton = &close.Add<ButtonBase>();
    Label(Widget(close, "Label", {{0.5f, 0.5f}, {}, {80.0f, 80.0f}}), "X", 48.0f);
}

// The marker floats above a target near the middle; the arrow, drawn pointing right, turns
// toward one farther out. The message sits low in the middle.
void BuildLocationIndicator(ObjectBuilder& t, LocationIndicatorScreensView& view) {
    const ObjectBuilder marker = Widget(t, "ArrowPoint", {{0.5f, 0.5f}, {}, {96.0f, 96.0f}});
    Picture(marker, kArmyMarker);
    view.arrowPointRoot = marker.object();
    const ObjectBuilder arrow = Widget(t, "ArrowDirectional", {{0.5f, 0.5f}, {}, {120.0f, 80.0f}});
    Picture(arrow, kArrow);
    view.arrowDirectionalRoot = arrow.object();
    // Marker on and arrow off is the starting state, so the two are not drawn over each other at
    // the centre before the view picks one.
    view.arrowDirectionalRoot->SetActive(false);
    view.message = &Label(Widget(t, "Message", {{0.5f, 0.0f}, {0.0f, 560.0f}, {900.0f, 90.0f}}), "", 44.0f);
}

void BuildCaptureEnemyFlagHint(ObjectBuilder& t, CaptureEnemyFlagHintScreensView& view) {
    const ObjectBuilder banner = Widget(t, "Banner", {{0.5f, 1.0f}, {0.0f, -420.0f}, {900.0f, 110.0f}});
    Picture(banner, kPanelDark);
    view.hintText = &Label(Widget(banner, "Hint", {{0.5f, 0.5f}, {}, {880.0f, 100.0f}}), "", 52.0f);
}

}  // namespace

// A builder's second parameter must be the view type named in the angle brackets. A new builder
// above has to be registered here, since the unnamed namespace hides it from other files.
void RegisterHudWindowTemplates() {
    RegisterScreen<BuildingUpgradeWindow>(GameScreens::BuildingUpgrade, BuildBuildingUpgrade);
    RegisterScreen<RateUsScreensView>(GameScreens::RateUs, BuildRateUs);
    RegisterScreen<LocationIndicatorScreensView>(GameScreens::LocationIndicator, BuildLocationIndicator);
    RegisterScreen<CaptureEnemyFlagHintScreensView>(GameScreens::CaptureEnemyFlagHint,
                                                    BuildCaptureEnemyFlagHint);
}

}  // namespace sv
