/*
 * Builds the widget trees of the HUD screens in code and registers each builder under its screen
 * id. A builder receives the root object and the screen's view, adds pictures, labels and buttons
 * below the root, and stores the parts the view works with in the view's fields. Positions are
 * given as an anchor, an offset from it and a size. Texts, fills and badges only get starting
 * values here. RegisterHudScreenTemplates is the single entry point; the builders are private to
 * this source file.
 */
#include "game/ui/hud/HudScreenTemplates.h"

#include <string>
#include <string_view>

#include "game/data/screens/GameScreens.h"
#include "game/ui/hud/ItemBarScreensView.h"
#include "game/ui/hud/ChargeButtonScreensView.h"
#include "game/ui/hud/FadeScreensView.h"
#include "game/ui/hud/JoystickScreensView.h"
#include "game/ui/hud/MinigunAmmoScreensView.h"
#include "game/ui/hud/PlaneBombScreensView.h"
#include "game/ui/hud/PlayerCurrencyScreensView.h"
#include "game/ui/hud/PlayerHealthBarScreensView.h"
#include "game/ui/hud/RankUpgradeProgressScreensView.h"
#include "game/ui/hud/RankUpgradedScreensView.h"
#include "game/ui/hud/WarProgressScreensView.h"
#include "game/ui/ScreenTemplateKit.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sv {
namespace {

using namespace screen_templates;

// Screen pictures of the sprites manifest.
constexpr std::string_view kJoystickBase = "Textures/HUD/JoystickBase";
constexpr std::string_view kJoystickHandle = "Textures/HUD/JoystickHandle";
constexpr std::string_view kHealthFill = "Textures/HUD/HealthFill";
constexpr std::string_view kMountFill = "Textures/HUD/MountFill";
constexpr std::string_view kWarFill = "Textures/HUD/WarFill";
constexpr std::string_view kFlag = "Textures/HUD/Flag";
constexpr std::string_view kGreyTag = "Textures/HUD/GreyTag";
constexpr std::string_view kYellowTag = "Textures/HUD/YellowTag";
constexpr std::string_view kBucks = "Textures/HUD/Bucks";
constexpr std::string_view kMinigunAmmo = "Textures/HUD/MinigunAmmo";
// The starting picture of all four rank images built below, in the rank-up panel and in the rank
// progress panel.
constexpr std::string_view kRankBadge = "GUI/Sprites/Ranks/Rank_01";

// Low in the middle, large enough to drag with a mouse.
void BuildJoystick(ObjectBuilder& t, JoystickScreensView& view) {
    const ObjectBuilder pad = Widget(t, "Joystick", {{0.5f, 0.0f}, {0.0f, 340.0f}, {420.0f, 420.0f}});
    Image& base = Picture(pad, kJoystickBase);
    // The pad has to be hit by pointer events for the stick to be dragged. The handle's picture
    // does not ask for them, so the pad's whole 420 by 420 area is what takes the touch.
    base.raycastTarget = true;
    auto& stick = pad.Add<Joystick>();
    stick.deadZone = 0.1f;
    const ObjectBuilder handle = Widget(pad, "Handle", {{0.5f, 0.5f}, {}, {180.0f, 180.0f}});
    Picture(handle, kJoystickHandle);
    // The cast is unchecked, so it relies on Widget creating objects whose transform is a
    // RectTransform.
    stick.handle = static_cast<RectTransform*>(handle.transform());
    view.joystick = &stick;
}

void BuildChargeButton(ObjectBuilder& t, ChargeButtonScreensView& view) {
    const ObjectBuilder button =
        Widget(t, "ChargeButton", {{0.5f, 0.0f}, {0.0f, 700.0f}, {420.0f, 160.0f}});
    Picture(button, kButtonRed).raycastTarget = true;
    // The listener holds a Ref rather than a bare reference to the view and tests it on each
    // click, so a click does nothing once the Ref is empty.
    button.Add<Button>().onClick.AddListener([self = Ref<ChargeButtonScreensView>(&view)] {
        if (self) {
            self->OnChargeClick();
        }
    });
    Label(Widget(button, "Label", {{0.5f, 0.5f}, {}, {400.0f, 140.0f}}), "CHARGE!", 64.0f);
}

void BuildHealthBar(ObjectBuilder& t, PlayerHealthBarScreensView& view) {
    const ObjectBuilder overlay = Widget(t, "LowHealth", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}});
    // Taken by reference because the view keeps its address below; a copy would be a local that is
    // gone when the builder returns.
    auto& overlayGroup = overlay.Add<CanvasGroup>();
    // The overlay starts invisible through its group. The picture's own alpha of 0.35 is separate,
    // so raising the group's alpha gives a red tint and not a solid screen.
    overlayGroup.SetAlpha(0.0f);
    Picture(overlay, kPanel).SetColor(Color(0.8f, 0.0f, 0.0f, 0.35f));
    view.lowDamageIndicator = &overlayGroup;

    const ObjectBuilder group = Widget(t, "HealthBar", {{0.0f, 0.0f}, {}, {160.0f, 48.0f}});
    view.healthBarGroup = &group.Add<CanvasGroup>();
    // The soldier's bar sits at -10 and the mount's at 14, which is 24 apart. Both are 20 high, so
    // a gap of 4 stays between them.
    const ObjectBuilder soldier = Widget(group, "Soldier", {{0.5f, 0.5f}, {0.0f, -10.0f}, {160.0f, 20.0f}});
    Picture(soldier, kBarBack);
    // The fill is 4 smaller than its backing in each direction, 156 by 16 inside 160 by 20, which
    // leaves a thin border visible.
    view.fillImage = &Fill(Widget(soldier, "Fill", {{0.5f, 0.5f}, {}, {156.0f, 16.0f}}), kHealthFill);
    const ObjectBuilder mount = Widget(group, "Mount", {{0.5f, 0.5f}, {0.0f, 14.0f}, {160.0f, 20.0f}});
    Picture(mount, kBarBack);
    auto& mountFill = Fill(Widget(mount, "Fill", {{0.5f, 0.5f}, {}, {156.0f, 16.0f}}), kMountFill);
    mountFill.SetColor(Color(1.0f, 0.8f, 0.2f, 1.0f));
    view.mountFillImage = &mountFill;
    // This is the whole mount bar, backing and fill together, so the view can treat it apart from
    // the soldier's bar.
    view.mountHealthRoot = mount.object();
}

// Builds one row with an icon on the left and a number beside it. The label is handed back through
// the text parameter, which callers bind directly to a field of their view.
void Counter(const ObjectBuilder& parent, std::string name, const Box& box, std::string_view icon,
             Ref<Text>& text) {
    const ObjectBuilder counter = Widget(parent, std::move(name), box);
    Picture(Widget(counter, "Icon", {{0.0f, 0.5f}, {40.0f, 0.0f}, {64.0f, 64.0f}}), icon);
    text = &Label(Widget(counter, "Count", {{0.0f, 0.5f}, {150.0f, 0.0f}, {160.0f, 64.0f}}), "0",
                  44.0f, TextAnchor::MiddleLeft);
}

void BuildWarProgress(ObjectBuilder& t, WarProgressScreensView& view) {
    const ObjectBuilder bar = Widget(t, "Bar", {{0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 40.0f}});
    Picture(bar, kBarBack);
    auto& fill = Fill(Widget(bar, "Fill", {{0.5f, 0.5f}, {}, {632.0f, 32.0f}}), kWarFill);
    fill.SetColor(Color(0.2f, 0.45f, 1.0f, 1.0f));
    // The bar starts empty, which matches the army marker placed at the left end further down.
    fill.SetFillAmount(0.0f);
    view.blueProgress = &fill;
    // Start and End are markers without a size, anchored to the left and right edges of the bar.
    // Their positions therefore give the ends of the 640 wide track, 320 to either side of its
    // middle, and follow the bar if its width changes.
    view.barStart = Widget(bar, "Start", {{0.0f, 0.5f}, {}, {0.0f, 0.0f}}).transform();
    view.barEnd = Widget(bar, "End", {{1.0f, 0.5f}, {}, {0.0f, 0.0f}}).transform();
    view.flagRoot = Widget(bar, "Flags", {{0.5f, 0.5f}, {}, {640.0f, 40.0f}}).transform();
    // One flag with its letter is built as a pattern and switched off, so it does not show on the
    // bar itself. The view gets the object, and the separate Flags container as flagRoot.
    const ObjectBuilder flag = Widget(bar, "pfFlag", {{0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}});
    Picture(flag, kFlag);
    Label(Widget(flag, "Letter", {{0.5f, 0.5f}, {0.0f, 44.0f}, {56.0f, 40.0f}}), "A", 32.0f);
    flag.Active(false);
    view.pfFlag = flag.object();
    const ObjectBuilder army = Widget(bar, "Army", {{0.0f, 0.5f}, {}, {72.0f, 72.0f}});
    Picture(army, kArmyMarker);
    view.blueArmy = army.transform();

    const ObjectBuilder counters = Widget(t, "Counters", {{0.0f, 1.0f}, {200.0f, -260.0f}, {360.0f, 300.0f}});
    // Rows are 70 high and their offsets go down in steps of 70, from -40 to -250, so the four
    // rows touch without overlapping. A further row would have to start at -320, beyond the
    // container's height of 300.
    Counter(counters, "GreyTags", {{0.5f, 1.0f}, {0.0f, -40.0f}, {360.0f, 70.0f}}, kGreyTag, view.greyTagCount);
    Counter(counters, "YellowTags", {{0.5f, 1.0f}, {0.0f, -110.0f}, {360.0f, 70.0f}}, kYellowTag,
            view.yellowTagCount);
    Counter(counters, "Bucks", {{0.5f, 1.0f}, {0.0f, -180.0f}, {360.0f, 70.0f}}, kBucks,
            view.bucksCount);
    Counter(counters, "VideoCoupons", {{0.5f, 1.0f}, {0.0f, -250.0f}, {360.0f, 70.0f}}, kCoupon,
            view.videoCouponCount);
}

void BuildFade(ObjectBuilder& t, FadeScreensView& view) {
    const ObjectBuilder image = Widget(t, "FadeImage", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}});
    auto& black = Picture(image, kPanelDark);
    // Black but fully transparent, so the screen covers nothing until a fade runs. FadeScreensView
    // only changes the alpha, which means the colour has to be set here.
    black.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    view.fadeImage = &black;
}

// The new badge and the previous one side by side, the new rank's name below.
void BuildRankUpgraded(ObjectBuilder& t, RankUpgradedScreensView& view) {
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {0.0f, 300.0f}, {720.0f, 420.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -50.0f}, {700.0f, 80.0f}}), "RANK UP!", 56.0f);
    // The badges stand 160 to either side of the middle with the arrow between them. The new one
    // is larger, 200 against 160.
    view.prevRank = &Picture(Widget(panel, "PrevRank", {{0.5f, 0.5f}, {-160.0f, 10.0f}, {160.0f, 160.0f}}),
                             kRankBadge);
    Picture(Widget(panel, "Arrow", {{0.5f, 0.5f}, {0.0f, 10.0f}, {80.0f, 80.0f}}), kArrow);
    view.currentRank = &Picture(
        Widget(panel, "CurrentRank", {{0.5f, 0.5f}, {160.0f, 10.0f}, {200.0f, 200.0f}}), kRankBadge);
    // Empty at first, so no rank name shows before the view sets one.
    view.currentRankText =
        &Label(Widget(panel, "RankName", {{0.5f, 0.0f}, {0.0f, 60.0f}, {700.0f, 70.0f}}), "", 48.0f);
}

void BuildRankUpgradeProgress(ObjectBuilder& t, RankUpgradeProgressScreensView& view) {
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 1.0f}, {0.0f, -380.0f}, {720.0f, 180.0f}});
    Picture(panel, kPanelDark);
    // The group is on the panel, so its alpha covers the badges, the names and the bar at once.
    view.group = &panel.Add<CanvasGroup>();
    // The current rank hangs on the left edge and the next rank on the right, with mirrored
    // offsets of 90 and -90. The progress bar between them is anchored to the middle.
    view.currentRank = &Picture(Widget(panel, "CurrentRank", {{0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f}}),
                                kRankBadge);
    view.currentRankText = &Label(
        Widget(panel, "CurrentRankName", {{0.0f, 0.0f}, {90.0f, 20.0f}, {200.0f, 40.0f}}), "", 28.0f);
    const ObjectBuilder bar = Widget(panel, "Bar", {{0.5f, 0.5f}, {}, {360.0f, 32.0f}});
    Picture(bar, kBarBack);
    view.progressFill = &Fill(Widget(bar, "Fill", {{0.5f, 0.5f}, {}, {352.0f, 24.0f}}), kBarFill);
    view.nextRank = &Picture(Widget(panel, "NextRank", {{1.0f, 0.5f}, {-90.0f, 0.0f}, {120.0f, 120.0f}}),
                             kRankBadge);
    view.nextRankText = &Label(
        Widget(panel, "NextRankName", {{1.0f, 0.0f}, {-90.0f, 20.0f}, {200.0f, 40.0f}}), "", 28.0f);
}

// The counter's visual is the first child, which the count punches.
void BuildPlaneBomb(ObjectBuilder& t, PlaneBombScreensView& view) {
    // The minigun counter below uses the same anchor, offset and size, so the two would cover each
    // other if both were open. Move them together to keep the shared spot.
    const ObjectBuilder counter = Widget(t, "Counter", {{1.0f, 0.0f}, {-200.0f, 520.0f}, {260.0f, 110.0f}});
    Picture(counter, kPanelDark);
    Picture(Widget(counter, "Icon", {{0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f}}), kBomb);
    view.bombeCount = &Label(Widget(counter, "Count", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {140.0f, 90.0f}}),
                             "0", 56.0f);
}

void BuildMinigunAmmo(ObjectBuilder& t, MinigunAmmoScreensView& view) {
    const ObjectBuilder counter = Widget(t, "Counter", {{1.0f, 0.0f}, {-200.0f, 520.0f}, {260.0f, 110.0f}});
    Picture(counter, kPanelDark);
    Picture(Widget(counter, "Icon", {{0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f}}), kMinigunAmmo);
    view.ammoCountText =
        &Label(Widget(counter, "Count", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {140.0f, 90.0f}}), "0", 56.0f);
}

void BuildPlayerCurrency(ObjectBuilder& t, PlayerCurrencyScreensView& view) {
    // Mirrors the counters of the war progress screen: the same height and size, but 200 in from
    // the right edge instead of the left.
    const ObjectBuilder counters = Widget(t, "Counters", {{1.0f, 1.0f}, {-200.0f, -260.0f}, {360.0f, 300.0f}});
    Counter(counters, "GreyTags", {{0.5f, 1.0f}, {0.0f, -40.0f}, {360.0f, 70.0f}}, kGreyTag, view.greyTagCount);
    Counter(counters, "YellowTags", {{0.5f, 1.0f}, {0.0f, -110.0f}, {360.0f, 70.0f}}, kYellowTag,
            view.yellowTagCount);
    // There is no bucks row here, so the coupons move up to the third place at -180 and leave the
    // fourth, at -250, to the capacity warning.
    Counter(counters, "VideoCoupons", {{0.5f, 1.0f}, {0.0f, -180.0f}, {360.0f, 70.0f}}, kCoupon,
            view.videoCouponCount);
    // Shown only while the wallet is full, blinking.
    const ObjectBuilder warning = Widget(counters, "Capacity", {{0.5f, 1.0f}, {0.0f, -250.0f}, {360.0f, 60.0f}});
    // The label is put on the warning object itself, not on a child, so switching that object on
    // or off shows or hides the text.
    view.capacityWarning = &Label(warning, "", 36.0f);
    view.capacityWarning->SetColor(Color(1.0f, 0.3f, 0.2f, 1.0f));
    warning.Active(false);
}

// A button on the bar that calls one of the view's operations.
template <void (SpecialItemProgressScreensView::*Operation)()>
void BarButton(const ObjectBuilder& b, std::string_view sprite, SpecialItemProgressScreensView& view) {
    Picture(b, sprite).raycastTarget = true;
    // The operation is a template argument, so each button gets its own listener type and the
    // lambda has to carry only the Ref to the view. The Ref is tested before the call, as on the
    // charge button.
    b.Add<Button>().onClick.AddListener([self = Ref<SpecialItemProgressScreensView>(&view)] {
        if (self) {
            ((*self).*Operation)();
        }
    });
}

// The rewarded face of a group: a video button with the coupon price tag and a draining fill.
Image* RewardedFace(const ObjectBuilder& state, std::string_view icon) {
    Picture(Widget(state, "Icon", {{0.5f, 0.5f}, {}, {90.0f, 90.0f}}), icon);
    // A thin strip along the lower edge of the face. It is the only part returned; callers that
    // show no timed offer ignore the result.
    Image& fill = Fill(Widget(state, "OfferFill", {{0.5f, 0.0f}, {0.0f, 8.0f}, {120.0f, 12.0f}}), kBarFill);
    const ObjectBuilder coupon = Widget(state, "Coupon", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 40.0f}});
    // The coupon label starts with a price of 0 and is neither returned nor stored in a field of
    // the view.
    Label(coupon, "<sprite=0> 0", 28.0f);
    return &fill;
}

// Child 0 of each group is its rewarded (not ready) state, child 1 its ready state with a
// face without and one with owned items; the view relies on that order.
void BuildSpecialItemProgress(ObjectBuilder& t, SpecialItemProgressScreensView& view) {
    Widget(t, "LayoutA", {{0.0f, 0.5f}, {}, {1.0f, 1.0f}});
    Widget(t, "LayoutB", {{0.0f, 0.5f}, {}, {1.0f, 1.0f}});
    const ObjectBuilder groups = Widget(t, "Groups", {{0.0f, 0.5f}, {110.0f, 0.0f}, {180.0f, 600.0f}});
    // One box for every state and face. As the states are 150 by 150 too, a face nested in a state
    // with this box covers it exactly.
    const Box slot{{0.5f, 0.5f}, {}, {150.0f, 150.0f}};

    // The three groups sit at -80, -250 and -420, steps of 170 for boxes 160 high, which leaves 10
    // between neighbours.
    const ObjectBuilder plane = Widget(groups, "Plane", {{0.5f, 1.0f}, {0.0f, -80.0f}, {160.0f, 160.0f}});
    plane.Add<CanvasGroup>();
    // Creation order sets the child index, so Rewarded has to be built before Ready, and NoFree
    // before Free. Nothing in this function is switched off, so showing one state at a time is
    // left to the view.
    const ObjectBuilder planeRewarded = Widget(plane, "Rewarded", slot);
    BarButton<&SpecialItemProgressScreensView::PlaneRewardedClick>(planeRewarded, kButtonYellow, view);
    view.planeRewardedTimerFill = RewardedFace(planeRewarded, kBomb);
    const ObjectBuilder planeReady = Widget(plane, "Ready", slot);
    // Both ready faces call the same operation, so a tap does the same whichever is showing. Only
    // the Free face carries a count.
    BarButton<&SpecialItemProgressScreensView::PlaneReadyClick>(Widget(planeReady, "NoFree", slot), kButtonGreen, view);
    const ObjectBuilder planeFree = Widget(planeReady, "Free", slot);
    BarButton<&SpecialItemProgressScreensView::PlaneReadyClick>(planeFree, kButtonGreen, view);
    view.freePlaneCount = &Label(Widget(planeFree, "Count", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {60.0f, 40.0f}}), "0", 32.0f);

    const ObjectBuilder nuke = Widget(groups, "Nuke", {{0.5f, 1.0f}, {0.0f, -250.0f}, {160.0f, 160.0f}});
    const ObjectBuilder nukeRewarded = Widget(nuke, "Rewarded", slot);
    BarButton<&SpecialItemProgressScreensView::NukeRewardedClick>(nukeRewarded, kButtonYellow, view);
    view.nukeRewardedTimerFill = RewardedFace(nukeRewarded, kStar);
    // The timer is a child of the rewarded state and so disappears with it when the nuke is ready.
    view.nukeRemainingTimer =
        &Label(Widget(nukeRewarded, "Timer", {{0.5f, 0.0f}, {0.0f, -20.0f}, {150.0f, 40.0f}}), "00:00", 30.0f);
    const ObjectBuilder nukeReady = Widget(nuke, "Ready", slot);
    // As with the plane, the face without owned items comes first and both faces lead to one
    // operation.
    BarButton<&SpecialItemProgressScreensView::NukeReadyClick>(Widget(nukeReady, "NotPurchased", slot), kButtonRed, view);
    const ObjectBuilder nukePurchased = Widget(nukeReady, "Purchased", slot);
    BarButton<&SpecialItemProgressScreensView::NukeReadyClick>(nukePurchased, kButtonRed, view);
    view.freeNukeCount = &Label(Widget(nukePurchased, "Count", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {60.0f, 40.0f}}), "0", 32.0f);

    const ObjectBuilder supply = Widget(groups, "DropBox", {{0.5f, 1.0f}, {0.0f, -420.0f}, {160.0f, 160.0f}});
    const ObjectBuilder supplyButton = Widget(supply, "Rewarded", slot);
    BarButton<&SpecialItemProgressScreensView::DropBoxRewardedClick>(supplyButton, kButtonYellow, view);
    // The returned fill is dropped, since no view field takes an offer timer for this group.
    RewardedFace(supplyButton, kPanel);
    // Here child 1 is just a small count badge beside the button, not a ready state with two faces
    // as in the plane and nuke groups. It has no button of its own, so taps are handled by the
    // rewarded face.
    const ObjectBuilder supplyFree = Widget(supply, "Free", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {60.0f, 40.0f}});
    // The label and the object stored next are the same widget: one field serves to change the
    // number, the other to show or hide it.
    view.dropBoxCount = &Label(supplyFree, "0", 32.0f);
    view.dropBoxFree = supplyFree.object();

    // The magnet is a child of the screen root and not of Groups, so it does not take part in the
    // child order of the three groups above.
    const ObjectBuilder magnet = Widget(t, "Magnet", {{0.0f, 0.5f}, {110.0f, -420.0f}, {160.0f, 160.0f}});
    Picture(Widget(magnet, "Icon", {{0.5f, 0.5f}, {}, {90.0f, 90.0f}}), kCoupon);
    const ObjectBuilder magnetNormal = Widget(magnet, "Normal", slot);
    BarButton<&SpecialItemProgressScreensView::MagnetRewardedClick>(magnetNormal, kButtonYellow, view);
    RewardedFace(magnetNormal, kCoupon);
    // This badge hangs under the Normal face, unlike the drop box's, so it vanishes together with
    // that face.
    const ObjectBuilder magnetFree = Widget(magnetNormal, "Free", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {60.0f, 40.0f}});
    view.magnetCount = &Label(magnetFree, "0", 32.0f);
    view.magnetFree = magnetFree.object();
    // The active face has a dark panel and a timer but no button, so it starts no operation of the
    // view.
    const ObjectBuilder magnetActive = Widget(magnet, "Active", slot);
    Picture(magnetActive, kPanelDark);
    view.magnetTimer = &Label(Widget(magnetActive, "Timer", slot), "00:00", 36.0f);
    view.magnetRoot = magnet.object();
}

}  // namespace

// Pairs each screen id with its view type and builder. The view type has to match the builder's
// second parameter, so a new screen needs both to be changed together.
void RegisterHudScreenTemplates() {
    RegisterScreen<JoystickScreensView>(GameScreens::Joystick, BuildJoystick);
    RegisterScreen<ChargeButtonScreensView>(GameScreens::ChargeButton, BuildChargeButton);
    RegisterScreen<PlayerHealthBarScreensView>(GameScreens::PlayerHealthBar, BuildHealthBar);
    RegisterScreen<WarProgressScreensView>(GameScreens::WarProgress, BuildWarProgress);
    RegisterScreen<FadeScreensView>(GameScreens::Fade, BuildFade);
    RegisterScreen<RankUpgradedScreensView>(GameScreens::RankUpgraded, BuildRankUpgraded);
    RegisterScreen<RankUpgradeProgressScreensView>(GameScreens::RankUpgradeProgress,
                                                   BuildRankUpgradeProgress);
    RegisterScreen<PlaneBombScreensView>(GameScreens::PlaneBomb, BuildPlaneBomb);
    RegisterScreen<MinigunAmmoScreensView>(GameScreens::MinigunAmmo, BuildMinigunAmmo);
    RegisterScreen<PlayerCurrencyScreensView>(GameScreens::PlayerCurrency, BuildPlayerCurrency);
    // Also registers the HUD's window templates, so callers of this function need no second call
    // for them.
    RegisterHudWindowTemplates();
    RegisterScreen<SpecialItemProgressScreensView>(GameScreens::SpecialItemProgress,
                                                   BuildSpecialItemProgress);
}

}  // namespace sv
