/*
 * Walks the soldier into the storage, exchange, heal, medic and ammunition zones of the first
 * level and checks how much each one moves and how fast. A test opens its building, sets exact
 * amounts in the wallet, building or unit, enters the zone through StandIn or WalkTo, and lets
 * time run before comparing. Where a test loops over cases, it leaves the zone after each one so
 * that the next begins with a fresh entry. The last test works on ZoneBuilding directly, without
 * the soldier.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/IEntityDataModel.h"
#include "platform/store/IRandom.h"

#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/MedicTentVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/entities/buildings/ExchangedHqBuildingMono.h"
#include "game/gameplay/zones/ZoneBuilding.h"
#include "platform/engine/Time.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

constexpr auto G = CurrencyType::DOG_TAG_GREY;
constexpr auto Y = CurrencyType::DOG_TAG_YELLOW;

// The service buildings of the shipped first level, built and shown, the soldier walking to
// their zones.
class ServiceZonesTest : public ProductionLevel {
protected:
    void SetUp() override {
        ProductionLevel::SetUp();
        // The tests compare exact counts, so tags the wallet starts with must not be mixed in.
        Wallet().Clear();
        // The walks pass the dispenser: it hands out nothing here.
        Building(BuildingType::DISPENSER)->currencyVo.Clear();
    }

    // Shows the building and raises it to the level asked for. Level 0 leaves it shown but not yet
    // built, which the factory test uses to place the soldier before construction. Callers cast
    // the result to the concrete type they need.
    std::shared_ptr<HqBuildingVo> Open(BuildingType type, std::int32_t level = 1) {
        const auto building = Building(type);
        building->gameObjectRef->SetActive(true);
        Raise(building, level);
        return building;
    }
    bool StandIn(BuildingType type, InteractableType zone) {
        return WalkTo(AreaOf(*Building(type), zone));
    }
    // Out of the zone the soldier stands in, then nothing left over from it.
    void Leave() { ASSERT_TRUE(WalkTo(OpenGround())); }
    void SetWalletCapacity(std::int32_t total, std::int32_t perType) {
        Wallet().hasCapacity = true;
        Wallet().totalCapacity = total;
        Wallet().maxItemCapacity = perType;
    }
};

TEST_F(ServiceZonesTest, TheStorageBoxMovesOneGreyTagAStepUntilItOrTheWalletStops) {
    const auto storage = std::dynamic_pointer_cast<StorageHqBuildingVo>(Open(BuildingType::STORAGE_BOX));
    // All four entries are 3 and the extra multiplier is 0, so the box is full at exactly 3
    // whichever entry applies.
    storage->maxCapacity = {3, 3, 3, 3};
    storage->extraCapacityMult = 0;
    struct Case {
        const char* what;
        InteractableType pad;
        std::int32_t wallet;
        std::int32_t box;
        std::int32_t walletAfter;
        std::int32_t boxAfter;
    };
    // First case: from 5 in the wallet, three moves fill the box and leave 2. Last case: from 5 in
    // the box, four moves bring the wallet to its total of 4 and leave 1. That box starts above
    // its capacity of 3 because the amount is set directly.
    const Case cases[] = {
        {"deposit stops at a full box", InteractableType::STORAGE_AREA_DEPOSIT, 5, 0, 2, 3},
        {"deposit stops empty-handed", InteractableType::STORAGE_AREA_DEPOSIT, 2, 0, 0, 2},
        {"withdrawal stops at an empty box", InteractableType::STORAGE_AREA_WITHDRAW, 0, 2, 2, 0},
        // The wallet holds 4 in all and 2 of a kind: the grey line passes its own limit.
        {"withdrawal stops at the wallet's total", InteractableType::STORAGE_AREA_WITHDRAW, 0, 5, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWalletCapacity(4, 2);
        Wallet().SetCurrency(G, c.wallet);
        storage->currencyVo.SetCurrency(G, c.box);
        ASSERT_TRUE(StandIn(BuildingType::STORAGE_BOX, c.pad));
        // Long enough for the four moves of the longest case, and for a move too many to show up.
        RunFor(1.0f);
        EXPECT_EQ(Wallet().GetCurrency(G), c.walletAfter);
        EXPECT_EQ(storage->currencyVo.GetCurrency(G), c.boxAfter);
        // He must be out before the next amounts are set, or the old pad could start moving them
        // at once.
        Leave();
    }
}

TEST_F(ServiceZonesTest, TheExchangeTurnsYellowIntoGreyOneAStepOnlyWhileStanding) {
    Open(BuildingType::EXCHANGE_BUILDING);
    Wallet().SetCurrency(Y, 3);
    // Game time of each grey tag credited, used below to measure the gaps between exchanges.
    std::vector<float> steps;
    EventConnection adds = Wallet().OnCurrencyAdd.Connect(
        [&](CurrencyVo&, CurrencyType type, const TransformVo&, CurrencySource source) {
            EXPECT_EQ(type, G);
            EXPECT_EQ(source, CurrencySource::EXCHANGE_BUILDING);
            steps.push_back(Time::time());
        });

    // Straight through the zone without stopping.
    const Vector3 area = AreaOf(*Building(BuildingType::EXCHANGE_BUILDING), InteractableType::EXCHANGE_AREA);
    // The two points lie 6 units either side of the area along x, so the walk between them crosses
    // it.
    ASSERT_TRUE(WalkTo(area + Vector3(-6.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(WalkTo(area + Vector3(6.0f, 0.0f, 0.0f)));
    EXPECT_EQ(Wallet().GetCurrency(Y), 3) << "walking exchanges nothing";

    ASSERT_TRUE(WalkTo(area));
    RunFor(1.0f);
    EXPECT_EQ(Wallet().GetCurrency(Y), 0);
    EXPECT_EQ(Wallet().GetCurrency(G), 3);
    // Fatal and exact: three yellow tags must give three separate credits, which leave two gaps to
    // measure.
    ASSERT_EQ(steps.size(), 3u);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // The small allowance covers float rounding when two times are subtracted.
        EXPECT_GE(steps[i] - steps[i - 1], kServiceZoneStepSeconds - 1e-4f);
    }
    // The listener refers to the local steps vector, so it must be disconnected before the test
    // returns.
    adds.Disconnect();
}

TEST_F(ServiceZonesTest, TheHealZoneHealsFiftyAtMostTenTimesASecondWalkingOrNot) {
    Open(BuildingType::HEAL_ZONE);
    UnitStatsVo& stats = Soldier().unitVo()->unitStatsVo;
    // Low, but above the line where a revive is offered (and the game paused).
    const std::int32_t low = stats.maxHealth / 10 + 1;
    const Vector3 area = AreaOf(*Building(BuildingType::HEAL_ZONE), InteractableType::HEAL_AREA);
    ASSERT_TRUE(WalkTo(area + Vector3(-6.0f, 0.0f, 0.0f)));
    // Lowered only after he reaches the starting point, so that healing picked up on the way there
    // does not count.
    stats.SetCurrentHealth(low);
    ASSERT_TRUE(WalkTo(area + Vector3(6.0f, 0.0f, 0.0f)));
    EXPECT_GT(stats.currentHealth(), low) << "passing through heals";

    ASSERT_TRUE(WalkTo(area));
    // The crossing and the walk back have healed him, so the measurement starts from the low value
    // again.
    stats.SetCurrentHealth(low);
    RunFor(1.0f);
    // Ten heals of 50 make at most 500 in the second; the lower bound of 8 allows for timing. The
    // maximum health must leave at least 400 above the low value for this to hold.
    EXPECT_GE(stats.currentHealth(), low + 8 * 50);
    EXPECT_LE(stats.currentHealth(), low + 10 * 50);
    RunFor(3.0f);
    EXPECT_EQ(stats.currentHealth(), stats.maxHealth) << "never past the maximum";
}

TEST_F(ServiceZonesTest, TheMedicTentSendsTheLastWoundedBackWhileTheStackHasRoom) {
    const auto tent = std::dynamic_pointer_cast<MedicTentVo>(Open(BuildingType::MEDIC_TENT));
    const auto stack = Stack(BuildingType::SOLIDER_STACK);
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(
        Get<IEntityDataModel>()->GetDataFor(PoolKey::Solider_Rifle_F));
    std::vector<std::string> wounded;
    for (int i = 0; i < 5; ++i) {
        // Each wounded soldier is a clone with an id of its own, because the tent's list names
        // soldiers by id.
        auto unit = EntityVoExt::CloneNewInstance(templateVo, *Get<IRandom>());
        unit->cachedPosition = Building(BuildingType::MEDIC_TENT)->gameObjectRef->transform()->position();
        unit->markedAsInjured = true;
        Get<IRuntimeUnitModel>()->AddUnit(unit);
        wounded.push_back(unit->id);
    }
    // Counts the free places anew on each call; the cast keeps the subtraction signed.
    const auto room = [&] { return stack->GetUnitCountLevelClamped() - static_cast<std::int32_t>(Stacked(BuildingType::SOLIDER_STACK)); };
    // Leaves three free places for five wounded, so two of them have to stay behind.
    FillStack(BuildingType::SOLIDER_STACK, 3);
    ASSERT_EQ(room(), 3);

    struct Case {
        const char* what;
        bool fighting;
        std::vector<std::string> left;
    };
    // The fight has to come first, while the stack still has room. After the other case the stack
    // is full, and an unchanged list would no longer show that the fight was the reason.
    const Case cases[] = {
        {"nothing during a fight", true, wounded},
        {"the last three go, the first two stay", false, {wounded[0], wounded[1]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases start from the full list of five, whatever the one before left.
        tent->woundedSoldierList = wounded;
        if (c.fighting) {
            BeginFight();
        }
        ASSERT_TRUE(StandIn(BuildingType::MEDIC_TENT, InteractableType::MEDIC_TENT_GET_SOLDIERS));
        RunFor(0.5f);
        EXPECT_EQ(tent->woundedSoldierList, c.left);
        if (c.fighting) {
            EndFight();
        }
        Leave();
    }
    const auto& stacked = *Get<IUnitStackModel>()->GetAllUnitsIn(stack->id);
    ASSERT_EQ(room(), 0);
    for (int i = 0; i < 3; ++i) {
        // The last three entries of the stack are the newcomers, in order of arrival: i = 0 is
        // wounded[4], i = 1 is wounded[3] and i = 2 is wounded[2].
        const auto& unit = stacked[stacked.size() - 3 + static_cast<std::size_t>(i)];
        EXPECT_EQ(unit->id, wounded[static_cast<std::size_t>(4 - i)]) << "the last brought in first";
        EXPECT_FALSE(unit->markedAsInjured);
        EXPECT_EQ(unit->unitStatsVo.currentHealth(), unit->unitStatsVo.maxHealth);
    }
}

TEST_F(ServiceZonesTest, TheFactoryTakesNoTagForTwoSecondsAfterItIsBuiltAndLosesNone) {
    // Still at level 0, so the soldier is already standing on the pad at the moment the factory is
    // built.
    const auto ammo = std::dynamic_pointer_cast<AmmoBuildingVo>(Open(BuildingType::AMMO_BUILDING, 0));
    Wallet().SetCurrency(G, 6);
    ASSERT_TRUE(StandIn(BuildingType::AMMO_BUILDING, InteractableType::AMMO_PRODUCE_AREA));
    Raise(ammo, 1);
    Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(ammo);
    // Read after construction, so that any stock the factory begins with is kept apart from the
    // tags spent later.
    const std::int32_t starter = ammo->buildingCurrency;
    // Stops just short of the two seconds; the next 0.5 s brings the total to 2.4 s, just past
    // them.
    RunFor(1.9f);
    EXPECT_EQ(Wallet().GetCurrency(G), 6);
    RunFor(0.5f);
    EXPECT_LT(Wallet().GetCurrency(G), 6);
    // Every tag spent reached the factory (pressed into ammunition or still waiting).
    const std::int32_t spent = 6 - Wallet().GetCurrency(G);
    // A tag makes two rounds, so halving the ammunition turns it back into tags. With a starter of
    // 0 and 3 tags spent, 1 waiting and 4 rounds made give 1 + 4 / 2 = 3.
    EXPECT_EQ(ammo->buildingCurrency + ammo->buildingAmmoCount / 2, starter + spent);
}

TEST_F(ServiceZonesTest, LeavingEitherOfTwoZonesOfAKindForgetsTheBuilding) {
    ZoneBuilding<ExchangedHqBuildingMono> stored(InteractableType::EXCHANGE_AREA);
    const auto zoneOf = [](const std::shared_ptr<HqBuildingVo>& building) -> IInteractable& {
        for (auto* area : building->gameObjectRef->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
            if (area->interactableType() == InteractableType::EXCHANGE_AREA) {
                return *area;
            }
        }
        // The lambda returns a reference and has nothing to return here; the exception makes the
        // test fail.
        throw std::runtime_error("no exchange zone");
    };
    IInteractable& first = zoneOf(Open(BuildingType::EXCHANGE_BUILDING));
    // A second post: the same template spawned beside it.
    GameObject* copy = Object::Instantiate(Building(BuildingType::EXCHANGE_BUILDING)->gameObjectRef.get());
    auto* second = copy->GetComponentInChildren<GenericBuildingInteractable>(true);
    ASSERT_NE(second, nullptr);
    // Each pass enters both zones again and then leaves one, first the earlier and then the later.
    // Either exit clears the stored building even though the other zone was not left. The cast
    // gives both list elements the same pointer type.
    for (IInteractable* left : {&first, static_cast<IInteractable*>(second)}) {
        stored.Enter(first);
        stored.Enter(*second);
        EXPECT_NE(stored.get(), nullptr);
        stored.Exit(*left);
        EXPECT_EQ(stored.get(), nullptr);
    }
    // The copy was spawned by this test, so the test also removes it.
    Object::Destroy(copy);
}

}  // namespace
}  // namespace sv::test
