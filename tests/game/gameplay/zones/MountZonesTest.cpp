/*
 * Puts the player soldier into a turret seat, a mount purchase area and a shop promoter on a
 * started level, then checks the outcome in models, wallets and recorded events. Zone entries are
 * handed over with InvokeInteractableEnter instead of being walked, so a test decides exactly when
 * a visit begins. Payments need simulated time after that. The openedScreens and events lists keep
 * growing, so tests clear them just before the action they examine. The turret and purchase
 * fixtures start the level in SetUp; the promoter tests start it themselves, since one must
 * prepare the boot first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/utils/VectorExtensions.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/IAPSignals.h"
#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/GameObject.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

class MinigunMountZoneTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
    }
    // An unmanned turret where an enemy minigun fell, a little ahead of the soldier.
    BaseMount& DropTurret() {
        // The spot is measured from where the soldier stands now, 5 units along z; the placement
        // test works it out again later, so he must not move in between.
        auto dead = AddUnit(PoolKey::Minigun_E, Soldier().transform()->position() + Vector3(0, 0, 5));
        // Only the signal reports the death, and the search below runs without a step, so the
        // turret has to exist by the time Dispatch returns.
        Get<GameplaySignals>()->OnMinigunEnemyDied.Dispatch(dead);
        for (const auto& unit : MountUnits()) {
            // The name tells the turret from other mounts, such as a mech the soldier is riding.
            if (unit->name == "MountMinigun") {
                return *Component<BaseMount>(unit);
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the first mount is returned in the turret's place.
        ADD_FAILURE() << "no turret was left";
        return *Component<BaseMount>(MountUnits().front());
    }
    static IInteractable& SeatOf(BaseMount& turret) {
        return *turret.GetComponentInChildren<GenericUnitInteractable>();
    }
};

TEST_F(MinigunMountZoneTest, ATurretLeftByADeadMinigunStandsWhereItFellFacingAhead) {
    BaseMount& turret = DropTurret();
    EXPECT_EQ(turret.mountType, MountType::MINI_GUN);
    EXPECT_FALSE(turret.hasDriver());
    const Vector3 expected = Soldier().transform()->position() + Vector3(0, 0, 5);
    // Both heights are set to 0, so only the position on the ground counts.
    EXPECT_LT(Vector3::Distance(WithY(turret.transform()->position(), 0.0f), WithY(expected, 0.0f)), 0.01f);
    EXPECT_LT(Quaternion::Angle(turret.transform()->rotation(), Quaternion::identity()), 0.1f);
}

// Manning a turret from the mech keeps the mech's health for the next ride and takes the
// mech out of the level; the ammunition screen opens and the item is reported.
TEST_F(MinigunMountZoneTest, TakingATurretFromTheMechKeepsItsHealthAndRemovesIt) {
    RideMech();
    // An unusual value, so that finding 37 later can only mean this mech's health was carried
    // over.
    Ridden()->unitVo()->unitStatsVo.SetCurrentHealth(37);
    // Copied now, because after the switch Ridden() gives the turret and the mech can no longer be
    // asked.
    const std::string mechId = Ridden()->unitVo()->id;
    BaseMount& turret = DropTurret();
    // Mounting the mech may have left entries of its own, so both lists start afresh here.
    openedScreens.clear();
    events.clear();
    Soldier().InvokeInteractableEnter(SeatOf(turret));
    EXPECT_EQ(RiddenType(), MountType::MINI_GUN);
    EXPECT_EQ(Player()->lastMountHealth(), 37);
    EXPECT_EQ(Get<IRuntimeUnitModel>()->FindUnitById(mechId), nullptr);
    EXPECT_EQ(MountUnits().size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"attach MINI_GUN"});
    // Counting allows for other screens in the list but still catches the ammunition screen
    // opening twice.
    EXPECT_EQ(std::count(openedScreens.begin(), openedScreens.end(),
                         std::string(GameScreens::MinigunAmmo)), 1);
}

TEST_F(MinigunMountZoneTest, AMannedOrDestroyedTurretTakesNobody) {
    BaseMount& turret = DropTurret();
    turret.unitVo()->unitStatsVo.SetCurrentHealth(0);
    Soldier().InvokeInteractableEnter(SeatOf(turret));
    EXPECT_EQ(Ridden(), nullptr);
    // Full health is the only thing changed before the second try, so health alone explains the
    // first refusal.
    turret.unitVo()->unitStatsVo.SetCurrentHealth(turret.unitVo()->unitStatsVo.maxHealth);
    Soldier().InvokeInteractableEnter(SeatOf(turret));
    // Fatal, because the third entry shows nothing unless the turret is really manned.
    ASSERT_EQ(RiddenType(), MountType::MINI_GUN);
    events.clear();
    Soldier().InvokeInteractableEnter(SeatOf(turret));
    EXPECT_TRUE(events.empty());
}

// The mount building built, its first mount sold and gone: a new one is paid tag by tag.
class MountPurchaseTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        ASSERT_TRUE(StartMountLevel());
        // The building is raised first, then the flag is cleared, and the signal comes last so
        // that its listeners read the final state.
        RaiseMountBuilding(1);
        MountBuilding()->isMountPresent = false;  // the first was sold and lost
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(MountBuilding());
        // The purchase test ends with 10 of these 40 tags, so a mount costs 30 here.
        Wallet().AddCurrency(CurrencyType::DOG_TAG_GREY, 40, CurrencySource::NOT_SPECIFIED);
    }
    CurrencyVo& Wallet() { return *Player()->PlayerCurrency(); }
    // Tags already handed over for the next mount; the building keeps them apart from the
    // soldier's wallet.
    std::int32_t Paid() {
        return MountBuilding()->mountPurchaseCurrencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY);
    }
    void EnterPurchaseArea() {
        for (auto* area : MountBuilding()->gameObjectRef->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
            if (area->interactableType() == InteractableType::PURCHASE_MOUNT) {
                // No exit ever follows, so for the rest of the test the soldier counts as being on
                // the same visit.
                Soldier().InvokeInteractableEnter(*area);
                return;
            }
        }
        ADD_FAILURE() << "the mount building has no purchase area";
    }
};

// One grey tag every 0.1 s of standing still, up to the price; the sale then lets go of the
// building.
TEST_F(MountPurchaseTest, StandingStillPaysOneTagEveryTenthOfASecondUpToThePrice) {
    EnterPurchaseArea();
    RunFor(1.0f);
    // One second at 0.1 s a tag is 10 payments; one more or less is allowed for frame timing.
    EXPECT_GE(Paid(), 9);
    EXPECT_LE(Paid(), 11);
    // About 20 of the 30 tags are still due, roughly 2 s of payments, so 5 s is ample.
    ASSERT_TRUE(RunUntil([this] { return MountBuilding()->isMountPresent; }, 5.0f));
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 10);
    // The mount disappears while the visit is still open; if the building were still held, paying
    // would resume and the wallet would drop below 10.
    MountBuilding()->isMountPresent = false;
    RunFor(1.0f);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 10) << "the next needs a new visit";
}

TEST_F(MountPurchaseTest, NothingIsPaidWhileABoughtMountWaits) {
    MountBuilding()->isMountPresent = true;
    EnterPurchaseArea();
    RunFor(1.0f);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 40);
}

class StarterPackPromoterTest : public MountLevel {
protected:
    // Searches again on every call and gives null once the promoter is gone, so call it afresh
    // after a purchase instead of keeping an old pointer.
    GameObject* Prop() {
        const auto area = Building(BuildingType::RANK_AREA);
        auto* prop = area->gameObjectRef->GetComponentInChildren<StarterPackPromoterGameObject>(true);
        return prop != nullptr ? prop->gameObject() : nullptr;
    }
};

// The promoter stands on the rank area until the starter pack is bought; its area opens the
// shop section.
TEST_F(StarterPackPromoterTest, ThePromoterOpensTheShopUntilThePackIsBought) {
    ASSERT_TRUE(StartMountLevel());
    RunFor(1.0f);
    GameObject* prop = Prop();
    ASSERT_NE(prop, nullptr);
    openedScreens.clear();
    Soldier().InvokeInteractableEnter(*prop->GetComponentInChildren<IInteractable>());
    EXPECT_EQ(openedScreens, std::vector<std::string>{std::string(GameScreens::Shop)});
    // A control: a purchase is announced while the starter pack is still unbought, so the promoter
    // must stay.
    Get<IAPSignals>()->OnProductPurchased.Dispatch("some.other.pack");
    Step();
    EXPECT_NE(Prop(), nullptr);
    // The model is updated before the signal, so a listener that checks it already finds the pack
    // bought.
    Iap()->SetStarterPackPurchased(true);
    Get<IAPSignals>()->OnProductPurchased.Dispatch("starter.pack");
    Step();
    EXPECT_EQ(Prop(), nullptr);
}

TEST_F(StarterPackPromoterTest, NoPromoterStandsForAPlayerWithoutAds) {
    // Assigned before StartLevel so that the no-ads purchase is known by the time the level is set
    // up.
    onBoot = [](MVCContext& app) {
        app.injectionBinder()->GetInstance<IIAPModel>()->SetNoAdsPurchased(true);
    };
    store->Save(PlayerModel::kLoadLevelIndex, 0);
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(Prop(), nullptr);
}

}  // namespace
}  // namespace sv::test
