/*
 * Builds the widgets of the won-level window and registers the builder under
 * GameScreens::LevelCompleted. BuildLevelCompleted makes the background, the title and three
 * panels, for a reward, for no reward and for full chest slots, and stores pointers to the parts
 * the view drives later. The chest's texts start empty and its icons with a plain panel picture,
 * until LevelCompletedScreensView::Init fills them in. BuildOpenNow serves two panels, so both
 * open buttons are made alike.
 */
#include "game/ui/popups/LevelCompletedTemplate.h"

#include <string>

#include "game/data/screens/GameScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/popups/LevelCompletedScreensView.h"

namespace sv {
namespace {

using namespace screen_templates;


// Open now: a coupon face when the player holds one, a video face otherwise.
AdButton& BuildOpenNow(const ObjectBuilder& parent, std::string name, const Box& box) {
    const ObjectBuilder root = Widget(parent, std::move(name), box);
    Picture(root, kButtonYellow).raycastTarget = true;
    auto& button = root.Add<AdButton>();
    // SkipIt and WatchAd take the same box, so they would cover each other if both were shown; the
    // button gets both objects to choose between them.
    const ObjectBuilder skip = Widget(root, "SkipIt", {{0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}});
    Picture(skip, kCoupon);
    button.skipIt = skip.object();
    const ObjectBuilder watch = Widget(root, "WatchAd", {{0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}});
    Picture(watch, kButtonGrey);
    button.watchAd = watch.object();
    Label(Widget(root, "Label", {{0.5f, 0.5f}, {40.0f, 0.0f}, {260.0f, 100.0f}}), "OPEN NOW", 40.0f);
    return button;
}

void BuildLevelCompleted(ObjectBuilder& t, LevelCompletedScreensView& view) {
    // The background takes pointer hits itself, so a tap beside the buttons lands on it and not on
    // what lies behind.
    Picture(Widget(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}}), kPanelDark).raycastTarget = true;
    Label(Widget(t, "Title", {{0.5f, 0.5f}, {0.0f, 620.0f}, {1000.0f, 120.0f}}), "LEVEL COMPLETED!", 72.0f);

    const ObjectBuilder reward = Widget(t, "HaveReward", {{0.5f, 0.5f}, {}, {1000.0f, 1100.0f}});
    view.haveReward = reward.object();
    Picture(reward, kPanel);
    const ObjectBuilder glow = Widget(reward, "ChestGlow", {{0.5f, 0.5f}, {0.0f, 200.0f}, {460.0f, 460.0f}});
    // The glow and the smaller chest inside it, 460 against 380 wide, both go into chestIcons, so
    // Init gives them the same sprite.
    view.chestIcons.emplace_back(&Picture(glow, kPanel));
    view.chestIcons.emplace_back(
        &Picture(Widget(glow, "Chest", {{0.5f, 0.5f}, {}, {380.0f, 380.0f}}), kPanel));
    view.chestText = &Label(Widget(reward, "ChestTitle", {{0.5f, 0.5f}, {0.0f, -90.0f}, {900.0f, 80.0f}}), "", 52.0f);
    view.openInXText = &Label(Widget(reward, "OpenIn", {{0.5f, 0.5f}, {0.0f, -170.0f}, {900.0f, 70.0f}}), "", 40.0f);
    view.openNowBtn = &BuildOpenNow(reward, "OpenNow", {{0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 130.0f}});
    view.nextLevelBtn = &LabelledButton<ButtonBase>(reward, "NextLevel", {{0.5f, 0.0f}, {0.0f, 130.0f}, {460.0f, 120.0f}},
                                                 kButtonGreen, "NEXT LEVEL");

    const ObjectBuilder noReward = Widget(t, "DontHaveReward", {{0.5f, 0.5f}, {}, {1000.0f, 700.0f}});
    view.dontHaveReward = noReward.object();
    Picture(noReward, kPanel);
    view.noRewardNextLevelBtn = &LabelledButton<ButtonBase>(
        noReward, "NextLevel", {{0.5f, 0.0f}, {0.0f, 150.0f}, {460.0f, 120.0f}}, kButtonGreen, "NEXT LEVEL");
    // Init later switches one panel on and the other off. Until then the reward panel is the one
    // left showing, which matches the default of Data::HaveReward.
    noReward.object()->SetActive(false);

    const ObjectBuilder warning = Widget(t, "Warning", {{0.5f, 0.5f}, {}, {900.0f, 700.0f}});
    // The popup is left on here; the view's Awake switches it off through this pointer, and
    // ShowWarning switches it on again.
    view.warningPopup = warning.object();
    Picture(warning, kPanelDark).raycastTarget = true;
    Label(Widget(warning, "Text", {{0.5f, 1.0f}, {0.0f, -150.0f}, {840.0f, 200.0f}}),
          "All chest slots are full!", 48.0f);
    // The warning repeats the offer to open the chest at once, which needs no free slot. The
    // button below it gives the chest up and goes on without queuing it.
    view.w_openNowBtn = &BuildOpenNow(warning, "OpenNow", {{0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 130.0f}});
    view.w_loseChestBtn = &LabelledButton<ButtonBase>(warning, "LoseChest", {{0.5f, 0.0f}, {0.0f, 130.0f}, {460.0f, 120.0f}},
                                                   kButtonRed, "LOSE CHEST");
}

}  // namespace

void RegisterLevelCompletedTemplate() {
    RegisterScreen<LevelCompletedScreensView>(GameScreens::LevelCompleted, BuildLevelCompleted);
}

}  // namespace sv
