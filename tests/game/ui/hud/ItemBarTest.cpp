/*
 * Exercises the in-level item bar: its clock text, when it shows, its counts and coupon tags, the
 * signals its buttons send and the turns its plane and nuke offers take. The fixture starts level
 * 0 and counts what arrives on six gameplay signals, while tests call the bar's operations
 * directly and change models or dispatch signals to alter its state. The bar stays hidden until a
 * tent is built, so tests that need it usable call BuildTent first. The offer test depends on
 * elapsed time, with each wait adding to the ones before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/mounts/MechMount.h"
#include "game/ui/hud/ItemBarScreensView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// Seconds are cut, not rounded: 95.7 becomes 95, which is 1 minute and 35 seconds. Negative time
// is shown as zero.
TEST(SpecialItemClockTest, WholeMinutesAndSeconds) {
    EXPECT_EQ(SpecialItemProgressScreensView::Clock(95.7f), "01:35");
    EXPECT_EQ(SpecialItemProgressScreensView::Clock(75.4f), "01:15");
    EXPECT_EQ(SpecialItemProgressScreensView::Clock(0.0f), "00:00");
    EXPECT_EQ(SpecialItemProgressScreensView::Clock(-3.0f), "00:00");
}

// Level 0 with its first tent built, so the bar shows; the section still has enemies.
class SpecialItemProgressTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        tent = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::TENT);
        ASSERT_NE(tent, nullptr);
        auto& gameplay = *Get<GameplaySignals>();
        // Each signal is stored beside its token, because a token can only be removed from the
        // signal that issued it. The names serve as keys for the counts in sent.
        for (auto [name, signal] : std::map<std::string, Signal<>*>{
                 {"nuke ready", &gameplay.OnNukeUIReadyClick},
                 {"nuke rewarded", &gameplay.RewardedRearmNuke},
                 {"plane ready", &gameplay.OnPlaneUIReadyClick},
                 {"plane rewarded", &gameplay.RewardedRepairRearmPlane},
                 {"drop box", &gameplay.RewardedDropBox},
                 {"magnet", &gameplay.RewardedMagnet}}) {
            // The name is copied into the listener, since the loop variable is gone by the time a
            // signal fires.
            tokens[name] = {signal, signal->AddListener([this, n = name] { ++sent[n]; })};
        }
    }
    void TearDown() override {
        // The listeners capture this fixture and the map holds raw signal pointers, so they are
        // removed before the base class tears the level down.
        for (auto& [name, hook] : tokens) {
            hook.first->RemoveListener(hook.second);
        }
        GamePause::Release("SpecialItemProgressTest");
        LevelScreenTest::TearDown();
    }

    // The level is written before the signal goes out, so a listener that reads the building sees
    // the new value. Calling it again with the same level sends the signal anew, which makes the
    // bar look at its conditions once more.
    void BuildTent(int level = 1) {
        tent->buildingStatsVo.buildingLevel = level;
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(tent);
        Step(1);
    }
    SpecialItemProgressScreensView* Bar() const {
        return ScreenView<SpecialItemProgressScreensView>(GameScreens::SpecialItemProgress);
    }
    // Calls every button operation of the bar, as the template's buttons do.
    static void TapAll(SpecialItemProgressScreensView& bar) {
        bar.NukeReadyClick();
        bar.NukeRewardedClick();
        bar.PlaneReadyClick();
        bar.PlaneRewardedClick();
        bar.DropBoxRewardedClick();
        bar.MagnetRewardedClick();
    }
    // A name enters the map on its first send, so an untouched or cleared map adds up to zero.
    int SentCount() const {
        int total = 0;
        for (const auto& [name, count] : sent) {
            total += count;
        }
        return total;
    }

    std::shared_ptr<HqBuildingVo> tent;
    std::map<std::string, int> sent;
    std::map<std::string, std::pair<Signal<>*, ListenerToken>> tokens;
};

TEST_F(SpecialItemProgressTest, HiddenUntilTheFirstTentAndItsHelpersOnlyFromTheFourthLevel) {
    SpecialItemProgressScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVisible()) << "waits for the first tent";
    BuildTent();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FALSE(bar->dropBoxRoot->activeSelf()) << "level index 0";
    EXPECT_FALSE(bar->magnetRoot->activeSelf());
    // Whether a silo exists depends on the level's data, so the nuke group is checked only when
    // there is none.
    const bool silo = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::NUKE_BUILDING) != nullptr;
    if (!silo) {
        EXPECT_FALSE(bar->nukeRoot->activeSelf()) << "no silo, no nuke group";
    }
    // The index counts from zero, so 3 is the fourth level. The second BuildTent call lets the bar
    // pick up the change.
    Get<IPlayerModel>()->SetCurrentLevelIndex(3);
    BuildTent();
    EXPECT_TRUE(bar->dropBoxRoot->activeSelf());
    EXPECT_TRUE(bar->magnetRoot->activeSelf());
    // The coupon is granted before the snapshot, so the golden includes its tag.
    Get<IIAPModel>()->SetVideoCouponCount(1, &Get<ModelSignals>()->OnVideoCouponConsumableChanged);
    // Its golden files go by the bar's short name.
    ExpectScreenGolden(ScreenObject(GameScreens::SpecialItemProgress), "Game/ItemBar", "level_index_3");
}

TEST_F(SpecialItemProgressTest, CountdownsCountsAndCouponTags) {
    SpecialItemProgressScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Owned nukes and the countdown are separate: with two in stock the nuke is ready although
    // 95.7 s remain, and with none the same countdown leaves it unready.
    bar->SetNukeCounts(2, 95.7f);
    EXPECT_EQ(bar->nukeRemainingTimer->text(), "01:35");
    EXPECT_EQ(bar->freeNukeCount->text(), "2");
    EXPECT_TRUE(bar->isNukeReady()) << "owned nukes are ready at once";
    bar->SetNukeCounts(0, 95.7f);
    EXPECT_FALSE(bar->isNukeReady());
    // A finished countdown adds one nuke to the two owned, so the label reads 3.
    bar->SetNukeCounts(2, 0.0f);
    EXPECT_EQ(bar->nukeRemainingTimer->text(), "00:00");
    EXPECT_EQ(bar->freeNukeCount->text(), "3");

    Get<IIAPModel>()->SetVideoCouponCount(1, &Get<ModelSignals>()->OnVideoCouponConsumableChanged);
    Get<IIAPModel>()->SetMagnet(2, &Get<ModelSignals>()->OnMagnetConsumableChanged);
    // Groups keep their coupon under one of two parents, so both paths are tried; null means the
    // group has neither.
    const auto couponOf = [](const Ref<GameObject>& group) -> GameObject* {
        Transform* found = group->transform()->Find("Rewarded/Coupon");
        if (found == nullptr) {
            found = group->transform()->Find("Normal/Coupon");
        }
        return found != nullptr ? found->gameObject() : nullptr;
    };
    GameObject* nukeCoupon = couponOf(bar->nukeRoot);
    ASSERT_NE(nukeCoupon, nullptr);
    EXPECT_TRUE(nukeCoupon->activeSelf());
    EXPECT_EQ(nukeCoupon->GetComponent<Text>()->text(), "<sprite=0> 1");
    GameObject* magnetCoupon = couponOf(bar->magnetRoot);
    ASSERT_NE(magnetCoupon, nullptr);
    // One coupon and two magnets are held at once. The magnet group shows its own stock and hides
    // the coupon, while the nuke group shows the coupon.
    EXPECT_FALSE(magnetCoupon->activeSelf()) << "owned magnets come before a coupon";
    EXPECT_TRUE(bar->magnetFree->activeSelf());
    EXPECT_EQ(bar->magnetCount->text(), "2");
}

TEST_F(SpecialItemProgressTest, EachButtonSendsItsSignalOnlyWhileTheBarMayBeUsed) {
    SpecialItemProgressScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    TapAll(*bar);
    EXPECT_EQ(SentCount(), 0) << "hidden until the first tent";
    BuildTent();
    TapAll(*bar);
    // The whole map is compared, so a missing, doubled or misdirected signal fails the test.
    EXPECT_EQ(sent, (std::map<std::string, int>{{"nuke ready", 1}, {"nuke rewarded", 1},
                                                 {"plane ready", 1}, {"plane rewarded", 1},
                                                 {"drop box", 1}, {"magnet", 1}}));
    sent.clear();

    Get<GameplaySignals>()->SetAllowPlayerControl.Dispatch(false);
    TapAll(*bar);
    EXPECT_EQ(SentCount(), 0) << "control taken";
    // Control is given back before the mech is attached, so the silence that follows can come from
    // the mount alone.
    Get<GameplaySignals>()->SetAllowPlayerControl.Dispatch(true);

    GameObject* mech = GameObject::Create("Mech");
    auto* mount = mech->AddComponent<MechMount>();
    // The type is set before the attach signal, so listeners see a mech from the start.
    mount->mountType = MountType::MECH;
    Get<MountSignals>()->OnAttachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    bar->PlaneReadyClick();
    bar->PlaneRewardedClick();
    EXPECT_EQ(SentCount(), 0) << "the plane buttons are inert on the mech";
    // The same plane button must work again right after the detach, which shows the block is tied
    // to the mount and does not stick.
    Get<MountSignals>()->OnDetachCurrentPlayerMount.Dispatch(Ref<BaseMount>(mount));
    bar->PlaneReadyClick();
    EXPECT_EQ(sent["plane ready"], 1);
    sent.clear();
    Object::DestroyImmediate(mech);

    auto& level = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // No signal is sent and no frame runs after this write, so the buttons must compare the kill
    // count with the enemy count at the moment of the tap.
    level.killedEnemyUnitCount = level.enemyUnitCount;
    TapAll(*bar);
    EXPECT_EQ(SentCount(), 0) << "the section's last enemy died";
}

TEST_F(SpecialItemProgressTest, ANukeHidesTheBarUntilSixAndAHalfRealSecondsAfterItsExplosion) {
    BuildTent();
    SpecialItemProgressScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    auto& gameplay = *Get<GameplaySignals>();
    gameplay.OnNukeFired.Dispatch();
    Step(1);
    EXPECT_FALSE(bar->IsVisible());
    // If the wait ran on game time, the pause would stop it and the bar would never return below.
    GamePause::Hold("SpecialItemProgressTest");  // real time runs on at time scale 0
    gameplay.OnNukeExploded.Dispatch();
    // At 60 frames a second this is 6 s, still short of the 6.5 s wait. The next 40 frames bring
    // it to about 6.67 s, just past it.
    Step(6 * 60);
    EXPECT_FALSE(bar->IsVisible());
    Step(40);
    EXPECT_TRUE(bar->IsVisible());

    ScreenSignalsExt::Open(screens(), GameScreens::HealthRewarded);
    Step(2);
    EXPECT_FALSE(bar->IsVisible()) << "hidden while the revive offer is open";
    ScreenSignalsExt::Clear(screens(), GameScreens::HealthRewarded);
    Step(2);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(SpecialItemProgressTest, WhileBothRechargeThePlaneAndNukeOffersTakeTurns) {
    BuildTent();
    SpecialItemProgressScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Only the view's own routine: both wait long, neither is ready.
    bar->afterFrame = nullptr;
    // With no nukes owned and 100 s left on both waits, neither item is ready and both qualify for
    // an offer.
    const auto recharge = [bar] {
        bar->SetNukeCounts(0, 100.0f);
        bar->SetPlaneRemainingTime(100);
    };
    recharge();
    // An offer comes after 15 s: nothing at 14.9 s, the plane at 15.1 s. Staying 0.1 s past each
    // change keeps the later checks clear of the exact boundaries.
    RunFor(14.9f);
    EXPECT_FALSE(bar->isPlaneOffered());
    RunFor(0.2f);
    EXPECT_TRUE(bar->isPlaneOffered()) << "after 15 s shown";
    RunFor(10.0f);
    // The plane offer lasts 20 s and began at 15 s, so at 25.1 s about half of it is used up and
    // the fill is near 0.5.
    EXPECT_NEAR(bar->planeRewardedTimerFill->fillAmount(), 0.5f, 0.02f);
    RunFor(10.0f);
    // At 35.1 s the plane offer has ended and a new 15 s gap is running, so neither item is
    // offered.
    EXPECT_FALSE(bar->isPlaneOffered());
    EXPECT_FALSE(bar->isNukeOffered());
    RunFor(15.0f);
    EXPECT_TRUE(bar->isNukeOffered());
    // The nuke offer runs from 50 s to 70 s. After another 15 s gap the plane is back at 85 s, and
    // the check falls at 85.1 s.
    RunFor(20.0f + 15.0f);
    EXPECT_TRUE(bar->isPlaneOffered());

    // The nuke offered last and a plane wait of only 30 s: no offer at all.
    RunFor(20.0f + 15.0f);
    // The clock stands at 120.1 s, just after the nuke's second offer began. The last part relies
    // on this state, so the test stops here if it does not hold.
    ASSERT_TRUE(bar->isNukeOffered());
    bar->SetPlaneRemainingTime(30);
    RunFor(20.0f + 15.0f + 30.0f);
    EXPECT_FALSE(bar->isNukeOffered());
    EXPECT_FALSE(bar->isPlaneOffered());
}

}  // namespace
}  // namespace sv::test
