/*
 * Checks the small in-level screens (war progress, rank upgrade, plane bombs, minigun ammo)
 * against the models of a really started level. A test writes the model fields directly, opens or
 * reopens the screen so that it reads them, steps frames and compares texts, positions and
 * sprites, in some cases a golden dump too. One fixture serves all of the suites under different
 * names; it lists extra mount units in the unit model and takes them out again before the level is
 * torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/mounts/MinigunMount.h"
#include "game/entities/mounts/PlaneMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/ui/hud/MinigunAmmoScreensView.h"
#include "game/ui/hud/PlaneBombScreensView.h"
#include "game/ui/hud/RankUpgradedScreensView.h"
#include "game/ui/hud/WarProgressScreensView.h"
#include "framework/screen/ScreenResources.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/tween/Tweens.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

class HudCountersTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // Starting the level leaves the war progress screen open; two tests below use it without
        // opening it.
        ASSERT_TRUE(StartLevel(0));
        Step(2);
    }
    void TearDown() override {
        // Done here as well as in the test, because a failed ASSERT returns early and would leave
        // the game paused for later tests. It also runs for tests that never held the key.
        GamePause::Release(kPause);
        auto& units = Get<IRuntimeUnitModel>()->AllUnits();
        for (const auto& added : added_) {
            // Unlisted before its object is destroyed, so the unit model never lists a unit whose
            // object is gone.
            std::erase(units, added);
            if (added->gameObjectRef) {
                Object::DestroyImmediate(added->gameObjectRef.get());
            }
        }
        LevelScreenTest::TearDown();
    }

    // Closes `key` and opens it again, so its mediator reads the models as they stand now.
    void Reopen(std::string_view key) {
        ScreenSignalsExt::Clear(screens(), key);
        // The frame between lets the old screen go before the same key is asked for again; the two
        // after the open give the new one time to be placed.
        Step(1);
        ScreenSignalsExt::Open(screens(), key);
        Step(2);
    }

    // A mount unit listed at the front of the unit model, on an object of its own.
    template <class TMount>
    TMount* AddMountUnit(const std::string& name) {
        auto unit = std::make_shared<UnitVo>();
        unit->unitType = UnitType::MOUNT;
        GameObject* object = GameObject::Create(name);
        auto* mount = object->AddComponent<TMount>();
        mount->SetEnabled(false);  // only counted here, never driven
        unit->gameObjectRef = object;
        auto& units = Get<IRuntimeUnitModel>()->AllUnits();
        // Inserting at the number already added keeps the order of the calls, ahead of the level's
        // own units: the first mount lands at index 0, the second at 1. Tests rely on this to put
        // a wrong candidate before the right one.
        units.insert(units.begin() + static_cast<std::ptrdiff_t>(added_.size()), unit);
        added_.push_back(unit);
        return mount;
    }

    static constexpr std::string_view kPause = "HudCountersTest";

private:
    std::vector<std::shared_ptr<UnitVo>> added_;
};

// Where a point lies along the bar by x alone: 0 at barStart, 1 at barEnd, not clamped. The two
// ends must differ in x, or this divides by zero.
float ShareAlong(const WarProgressScreensView& view, const Vector3& point) {
    const Vector3 start = view.barStart->position();
    const Vector3 end = view.barEnd->position();
    return (point.x - start.x) / (end.x - start.x);
}

using WarProgressScreenTest = HudCountersTest;

TEST_F(WarProgressScreenTest, ThreeSectionsInTheSecondHalfWayThrough) {
    auto& level = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // One section done and 5 of 10 killed in the second make 1.5 of 3 sections, hence the 0.5
    // expected of both fill and marker. Three sections have two borders, so the flags stand at 1/3
    // and 2/3.
    level.enemyCountPerSection = {10, 10, 10};
    level.currentSectionIndex = 1;
    level.enemyUnitCount = 10;
    level.killedEnemyUnitCount = 5;
    Reopen(GameScreens::WarProgress);
    auto* view = ScreenView<WarProgressScreensView>(GameScreens::WarProgress);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->flags.size(), 2u);
    const char* letters[] = {"A", "B"};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(view->flags[i]->GetComponentInChildren<Text>(true)->text(), letters[i]);
        EXPECT_NEAR(ShareAlong(*view, view->flags[i]->transform()->position()), (i + 1) / 3.0f,
                    1e-3f);
    }
    EXPECT_NEAR(view->blueProgress->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(ShareAlong(*view, view->blueArmy->position()), 0.5f, 1e-3f);
    RunFor(0.2f);  // the marker's punch ends
    ExpectGolden(GameScreens::WarProgress, "three_sections");
}

TEST_F(WarProgressScreenTest, OneSectionHasNoFlagAndASectionWithoutEnemiesReadsZero) {
    auto& level = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // With no enemies the killed share is 0 of 0, which a plain float division turns into NaN; the
    // bar has to read 0 instead.
    level.enemyCountPerSection = {0};
    level.currentSectionIndex = 0;
    level.enemyUnitCount = 0;
    level.killedEnemyUnitCount = 0;
    Reopen(GameScreens::WarProgress);
    auto* view = ScreenView<WarProgressScreensView>(GameScreens::WarProgress);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->flags.empty());
    EXPECT_FALSE(std::isnan(view->blueProgress->fillAmount()));
    EXPECT_FLOAT_EQ(view->blueProgress->fillAmount(), 0.0f);
    EXPECT_NEAR(ShareAlong(*view, view->blueArmy->position()), 0.0f, 1e-3f);
}

TEST_F(WarProgressScreenTest, AFriendlyDeathPunchesInPlaceAndAmmunitionLeavesTheTags) {
    auto* view = ScreenView<WarProgressScreensView>(GameScreens::WarProgress);
    ASSERT_NE(view, nullptr);
    // Lets a punch from the opening end first, so that the tween found after the death is the one
    // the death started.
    RunFor(0.2f);
    const Vector3 before = view->blueArmy->position();
    auto friendly = std::make_shared<UnitVo>();
    friendly->team = 0;
    Get<GameplaySignals>()->OnUnitDied.Dispatch(friendly);
    EXPECT_TRUE(Tweens::IsTweening(view->blueArmy.get())) << "the marker punches";
    EXPECT_EQ(view->blueArmy->position(), before);

    auto& wallet = Get<ModelSignals>()->OnPlayerCurrencyChanged;
    wallet.Dispatch({CurrencySource::NOT_SPECIFIED, CurrencyType::DOG_TAG_GREY, 12, false});
    wallet.Dispatch({CurrencySource::NOT_SPECIFIED, CurrencyType::DOG_TAG_YELLOW, 3, false});
    // Ammunition comes through the same currency signal as the tags; its 99 must not replace the
    // 12 or the 3.
    wallet.Dispatch({CurrencySource::NOT_SPECIFIED, CurrencyType::AMMO, 99, false});
    EXPECT_EQ(view->greyTagCount->text(), "12");
    EXPECT_EQ(view->yellowTagCount->text(), "3");
    Get<ModelSignals>()->OnBucksConsumableChanged.Dispatch(std::int64_t{1234567});
    EXPECT_EQ(view->bucksCount->text(), "1234567") << "no grouping";
}

TEST_F(WarProgressScreenTest, ClosedItListensToNothing) {
    auto& signals = *Get<ModelSignals>();
    // Counted while the screen is open, so closing it has to leave exactly one listener fewer on
    // each signal.
    const std::size_t bucks = signals.OnBucksConsumableChanged.ListenerCount();
    const std::size_t deaths = Get<GameplaySignals>()->OnUnitDied.ListenerCount();
    ScreenSignalsExt::Clear(screens(), GameScreens::WarProgress);
    Step(2);
    ASSERT_EQ(ScreenObject(GameScreens::WarProgress), nullptr);
    EXPECT_EQ(signals.OnBucksConsumableChanged.ListenerCount(), bucks - 1);
    EXPECT_EQ(Get<GameplaySignals>()->OnUnitDied.ListenerCount(), deaths - 1);
    // Nothing is asserted after these: a handler left behind would run here against a closed
    // screen. The coupon signal is covered by this dispatch alone, as its listeners are not
    // counted above.
    signals.OnBucksConsumableChanged.Dispatch(std::int64_t{5});
    signals.OnVideoCouponConsumableChanged.Dispatch(5);
}

using RankUpgradedScreenTest = HudCountersTest;

TEST_F(RankUpgradedScreenTest, ShowsTheNewAndPreviousBadgeAndClosesAfterItsGameTime) {
    const auto rankArea = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::RANK_AREA);
    ASSERT_NE(rankArea, nullptr);
    // Set before the screen opens: level 4 has to give badge 4 as the current one and badge 3 as
    // the previous.
    rankArea->buildingStatsVo.buildingLevel = 4;
    ScreenSignalsExt::Open(screens(), GameScreens::RankUpgraded);
    Step(2);
    auto* view = ScreenView<RankUpgradedScreensView>(GameScreens::RankUpgraded);
    ASSERT_NE(view, nullptr);
    const auto ranks = Get<IRankDataModel>();
    EXPECT_EQ(view->currentRank->sprite(), ranks->GetRankSprite(4)->sprite);
    EXPECT_EQ(view->prevRank->sprite(), ranks->GetRankSprite(3)->sprite);
    std::string name = ranks->GetRankName(4);
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    EXPECT_EQ(view->currentRankText->text(), name);
    ExpectGolden(GameScreens::RankUpgraded, "rank_4");

    // Three seconds would be enough to close it unpaused, so staying open shows that the delay
    // counts game time. After the release the close has to fall between 2.2 and 2.5 s.
    GamePause::Hold(kPause);
    RunFor(3.0f);
    EXPECT_NE(ScreenObject(GameScreens::RankUpgraded), nullptr) << "paused, it stays";
    GamePause::Release(kPause);
    RunFor(2.2f);
    EXPECT_NE(ScreenObject(GameScreens::RankUpgraded), nullptr);
    RunFor(0.3f);
    EXPECT_EQ(ScreenObject(GameScreens::RankUpgraded), nullptr);
}

TEST_F(RankUpgradedScreenTest, ClosedEarlyItClearsNothingLater) {
    ScreenSignalsExt::Open(screens(), GameScreens::RankUpgraded);
    Step(2);
    ScreenSignalsExt::Clear(screens(), GameScreens::RankUpgraded);
    Step(1);
    ScreenSignalsExt::Open(screens(), GameScreens::RankUpgradeProgress);
    Step(2);
    ASSERT_NE(ScreenObject(GameScreens::RankUpgradeProgress), nullptr);
    // Longer than the closed screen's own delay, which the test above places below 2.5 s or so, so
    // a delay still running would have fired by now.
    RunFor(3.0f);
    EXPECT_NE(ScreenObject(GameScreens::RankUpgradeProgress), nullptr)
        << "the dead screen's delay closed what holds layer 3 now";
    ExpectGolden(GameScreens::RankUpgradeProgress);
}

using PlaneBombScreenTest = HudCountersTest;

TEST_F(PlaneBombScreenTest, CountsThePlanesBombsPastAParkedVehicleAndPunches) {
    AddMountUnit<MinigunMount>("ParkedTurret");
    auto* plane = AddMountUnit<PlaneMount>("Plane");
    plane->bombCount = 3;
    ScreenSignalsExt::Open(screens(), GameScreens::PlaneBomb);
    Step(2);
    auto* view = ScreenView<PlaneBombScreensView>(GameScreens::PlaneBomb);
    ASSERT_NE(view, nullptr) << "the parked vehicle listed first hid the plane";
    EXPECT_EQ(view->bombeCount->text(), "3");

    plane->bombCount = 2;
    // No signal tells of the new count; a single frame has to be enough for the screen to notice
    // the changed field.
    Step(1);
    EXPECT_EQ(view->bombeCount->text(), "2");
    // Punched by 0.3 for 0.2 s about its resting size, 1.15.
    Transform* visual = view->transform()->GetChild(0);
    EXPECT_TRUE(Tweens::IsTweening(visual));
    float widest = 0.0f;
    // A punch swings to both sides of the resting size, so one sample could catch it in the
    // middle; the largest distance over twelve frames, 0.2 s at 60 a second, is kept instead.
    for (int frame = 0; frame < 12; ++frame) {
        Step(1);
        widest = std::max(widest, std::abs(visual->localScale().x - 1.15f));
    }
    EXPECT_GT(widest, 0.05f) << "the counter was not punched";
    EXPECT_LE(widest, 0.3f + 1e-3f);
    RunFor(0.3f);
    EXPECT_NEAR(visual->localScale().x, 1.15f, 1e-3f);
    EXPECT_NEAR(visual->localScale().y, 1.15f, 1e-3f);
}

TEST_F(PlaneBombScreenTest, WithoutAPlaneItClosesOnlyItself) {
    AddMountUnit<MinigunMount>("ParkedTurret");
    ScreenSignalsExt::Open(screens(), GameScreens::PlaneBomb);
    Step(3);
    EXPECT_EQ(ScreenObject(GameScreens::PlaneBomb), nullptr);
}

TEST_F(PlaneBombScreenTest, WithRequestsHeldTheHolderPlacedBeforeTheCountersFirstFrameStays) {
    ScreenSignalsExt::Clear(screens(), GameScreens::OfferButtonsHolder);
    Step(2);
    ASSERT_EQ(ScreenObject(GameScreens::OfferButtonsHolder), nullptr);
    // Held requests let the test place both screens with no frame between them, the counter first.
    // On its first frame the counter finds no plane and closes; it has to clear its own key, since
    // clearing its layer would take the holder along.
    Resources::SetHoldRequests(true);
    ScreenSignalsExt::Open(screens(), GameScreens::PlaneBomb);
    ScreenSignalsExt::Open(screens(), GameScreens::OfferButtonsHolder);
    Step(1);
    EXPECT_TRUE(Resources::CompleteRequest(ScreenTemplatePath(std::string(GameScreens::PlaneBomb))));
    EXPECT_TRUE(
        Resources::CompleteRequest(ScreenTemplatePath(std::string(GameScreens::OfferButtonsHolder))));
    // The hold is static state that would stall later opens. The checks above are EXPECTs, which
    // do not return, so this line is reached even when they fail.
    Resources::SetHoldRequests(false);
    Step(3);
    EXPECT_EQ(ScreenObject(GameScreens::PlaneBomb), nullptr) << "no plane: the counter goes";
    EXPECT_NE(ScreenObject(GameScreens::OfferButtonsHolder), nullptr)
        << "the counter cleared the layer under the holder";
}

TEST_F(PlaneBombScreenTest, GoldenWithThreeBombs) {
    AddMountUnit<PlaneMount>("Plane")->bombCount = 3;
    ScreenSignalsExt::Open(screens(), GameScreens::PlaneBomb);
    // Outlasts the 0.2 s punch, so the dump shows the counter at rest.
    RunFor(0.5f);
    ExpectGolden(GameScreens::PlaneBomb);
}

using MinigunAmmoScreenTest = HudCountersTest;

TEST_F(MinigunAmmoScreenTest, FollowsTheMannedTurret) {
    auto* idle = AddMountUnit<MinigunMount>("IdleTurret");
    auto* manned = AddMountUnit<MinigunMount>("MannedTurret");
    idle->mountType = manned->mountType = MountType::MINI_GUN;  // as their template sets
    // The counts differ widely so that the text tells which turret was read: the idle one, listed
    // first, would show 900 below the maximum instead of 250.
    idle->shotAmmoCount = 900;
    manned->shotAmmoCount = 250;
    const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
    ASSERT_TRUE(player && player->gameObjectRef);
    manned->currentDriver = player->gameObjectRef->GetComponent<PlayerSoldier>();
    ASSERT_TRUE(manned->hasDriver());
    ScreenSignalsExt::Open(screens(), GameScreens::MinigunAmmo);
    Step(2);
    auto* view = ScreenView<MinigunAmmoScreensView>(GameScreens::MinigunAmmo);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ammoCountText->text(), std::to_string(manned->maxAmmoCount - 250));
    manned->shotAmmoCount = 251;
    Step(1);
    EXPECT_EQ(view->ammoCountText->text(), std::to_string(manned->maxAmmoCount - 251));
    // Clears the driver before TearDown destroys the turret, while the player's soldier still
    // belongs to the running level.
    manned->currentDriver = nullptr;
}

}  // namespace
}  // namespace sv::test
