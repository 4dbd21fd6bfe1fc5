/*
 * Builds the four in-level offers and registers each builder under its GameScreens key. Air
 * support is a small button at the right edge, the health revive is a panel over a tap-blocking
 * background, and the drop pod and boss offers are panels with no background of their own. The
 * builders set up looks and starting states and store pointers in the views; no clicks are wired
 * here, so the views must listen to the buttons themselves.
 */
#include "game/ui/popups/RewardedPopupTemplates.h"

#include <string>

#include "game/data/screens/GameScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/popups/AirSupportRequestScreensView.h"
#include "game/ui/popups/BossLevelFailedRewardedScreensView.h"
#include "game/ui/popups/DropPodRewardedScreensView.h"
#include "game/ui/popups/HealthRewardedScreensView.h"
#include "platform/engine/audio/AudioSource.h"

namespace sv {
namespace {

using namespace screen_templates;


// The first child pops to 1.4; the button's three faces share its corner.
void BuildAirSupportRequest(ObjectBuilder& t, AirSupportRequestScreensView& view) {
    view.canvasGroup = t.object()->GetComponent<CanvasGroup>();
    // Nothing may be added to the root ahead of this widget, since the pop goes by child position.
    // The face, the timer and the badges hang below it and so scale along with it.
    const ObjectBuilder offer = Widget(t, "Offer", {{1.0f, 0.5f}, {-150.0f, 200.0f}, {180.0f, 180.0f}});
    view.ringSource = &offer.Add<AudioSource>();
    const ObjectBuilder face = Widget(offer, "Button", {{0.5f, 0.5f}, {}, {160.0f, 160.0f}});
    Picture(face, kButtonYellow).raycastTarget = true;
    view.button = &face.Add<ButtonBase>();
    Picture(Widget(face, "Icon", {{0.5f, 0.5f}, {}, {110.0f, 110.0f}}), kBomb);
    // At 170 across over a face of 160, the timer reaches 5 units past the button on every side.
    Image& timer = Fill(Widget(face, "Timer", {{0.5f, 0.5f}, {}, {170.0f, 170.0f}}), kPanelDark);
    // Makes the fill amount sweep round the centre like a clock hand instead of along a line. It
    // is set on the image that Fill returns, so it has the last word on the method.
    timer.fillMethod = FillMethod::Radial360;
    view.timerImage = &timer;
    // This badge, the ticket and the video mark use one and the same box. None of them is switched
    // off here, so the view has to choose which one shows.
    const ObjectBuilder count = Widget(face, "Count", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}});
    Picture(count, kButtonGreen);
    view.amount = &Label(Widget(count, "Amount", {{0.5f, 0.5f}, {}, {64.0f, 64.0f}}), "0", 36.0f);
    // The view gets the whole badge besides its number, so that the green picture and the text can
    // be hidden in one step.
    view.count = count.object();
    const ObjectBuilder ticket = Widget(face, "VideoTicket", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}});
    Picture(ticket, kCoupon);
    view.videoTicketIcon = ticket.object();
    const ObjectBuilder video = Widget(face, "Rewarded", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}});
    Picture(video, kButtonGrey);
    view.rewardedIcon = video.object();
}

void BuildHealthRewarded(ObjectBuilder& t, HealthRewardedScreensView& view) {
    // Covers the full 1080 by 1920 and takes taps, so the level underneath gets none while the
    // player decides.
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {860.0f, 760.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {820.0f, 100.0f}}), "REVIVE?", 64.0f);
    Label(Widget(panel, "Text", {{0.5f, 1.0f}, {0.0f, -200.0f}, {820.0f, 90.0f}}),
          "Back to full health, right where you stand", 36.0f);
    ButtonBase& watch = LabelledButton<ButtonBase>(panel, "Rewarded", {{0.5f, 0.0f}, {0.0f, 260.0f}, {460.0f, 130.0f}},
                                   kButtonGreen, "REVIVE");
    view.rewardedButton = &watch;
    // LabelledButton returns the component and not a builder, so the button's object is wrapped
    // again to hang the icons on it.
    const ObjectBuilder video = Widget(ObjectBuilder(*watch.gameObject()), "Video", {{0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}});
    Picture(video, kButtonGrey);
    view.rewardedVisuals = video.object();
    const ObjectBuilder coupon = Widget(ObjectBuilder(*watch.gameObject()), "Coupon", {{0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}});
    Picture(coupon, kCoupon);
    view.videoCouponVisuals = coupon.object();
    // The coupon shares its place with the video mark and starts hidden, so the button shows the
    // video until the view swaps the two.
    view.videoCouponVisuals->SetActive(false);
    view.noThanksButton = &LabelledButton<ButtonBase>(panel, "NoThanks", {{0.5f, 0.0f}, {0.0f, 100.0f}, {360.0f, 100.0f}},
                                      kButtonGrey, "No thanks");
}

// There is no button to decline with, and no background to catch taps beside the panel.
void BuildDropPodRewarded(ObjectBuilder& t, DropPodRewardedScreensView& view) {
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {800.0f, 520.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {760.0f, 90.0f}}), "CALL THE MECH", 56.0f);
    view.watchButton = &LabelledButton<ButtonBase>(panel, "Watch", {{0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 120.0f}},
                                   kButtonGreen, "WATCH");
}

void BuildBossLevelFailedRewarded(ObjectBuilder& t, BossLevelFailedRewardedScreensView& view) {
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {800.0f, 640.0f}});
    Picture(panel, kPanel);
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {760.0f, 90.0f}}), "THE BOSS WON", 56.0f);
    // The two buttons stand 260 and 110 above the bottom edge, 150 apart, while their heights are
    // 120 and 100, so they do not touch. Keep that distance in mind when making either one taller.
    view.reviveButton = &LabelledButton<ButtonBase>(panel, "Revive", {{0.5f, 0.0f}, {0.0f, 260.0f}, {420.0f, 120.0f}},
                                    kButtonGreen, "REVIVE");
    view.giveUpButton = &LabelledButton<ButtonBase>(panel, "GiveUp", {{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 100.0f}},
                                    kButtonGrey, "Give up");
}

}  // namespace

// The type named in each call must be the view that its builder takes, since the builder fills
// that view's own fields.
void RegisterRewardedPopupTemplates() {
    RegisterScreen<AirSupportRequestScreensView>(GameScreens::AirSupportRequest, BuildAirSupportRequest);
    RegisterScreen<HealthRewardedScreensView>(GameScreens::HealthRewarded, BuildHealthRewarded);
    RegisterScreen<DropPodRewardedScreensView>(GameScreens::DropPodRewarded, BuildDropPodRewarded);
    RegisterScreen<BossLevelFailedRewardedScreensView>(GameScreens::BossLevelFailedRewarded,
                                                       BuildBossLevelFailedRewarded);
}

}  // namespace sv
