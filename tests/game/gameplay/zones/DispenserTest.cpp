/*
 * Stands the soldier in a dispenser's zone and checks what each step hands him, how fast, and
 * where it stops. The fixture listens to the wallet and groups every credited tag by game time, so
 * a step can be compared as one ordered list. Two tests walk him into the level's own dispenser;
 * the last builds two dispensers and calls the zone events directly. Stock is filled while he
 * stands on open ground, because the step size follows from what the dispenser holds when he
 * enters.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/entities/buildings/BasicBuilding.h"
#include "game/gameplay/zones/HandleDispenserInteractableCommand.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

using Tick = std::vector<CurrencyType>;

// The tags each dispenser step handed to the player, step by step.
class DispenserTest : public ZoneHarness {
protected:
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        dispenser = Building(BuildingType::DISPENSER);
        ASSERT_NE(dispenser, nullptr);
        ASSERT_TRUE(WalkTo(OpenGround()));
        // Cleared after the walk and before the listener is connected, so nothing picked up on the
        // way counts.
        Wallet().Clear();
        adds_ = Wallet().OnCurrencyAdd.Connect(
            [this](CurrencyVo&, CurrencyType type, const TransformVo&, CurrencySource source) {
                EXPECT_EQ(source, CurrencySource::INITIAL_DISPENSER);
                // Tags credited in one frame read the same game time and so share a key; the
                // vector keeps their order within the step.
                ticks[Time::time()].push_back(type);
            });
    }
    void TearDown() override {
        adds_.Disconnect();
        ZoneHarness::TearDown();
    }

    // Sets all three lines, zeros included, so that no stock from an earlier case is left behind.
    void Fill(CurrencyVo& wallet, std::int32_t grey, std::int32_t yellow, std::int32_t ammo) {
        wallet.SetCurrency(CurrencyType::DOG_TAG_GREY, grey);
        wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW, yellow);
        wallet.SetCurrency(CurrencyType::AMMO, ammo);
    }
    // The map is sorted by time, so the steps come out in the order they happened, without their
    // times.
    std::vector<Tick> Ticks() const {
        std::vector<Tick> out;
        for (const auto& [time, tick] : ticks) {
            out.push_back(tick);
        }
        return out;
    }
    // The game time between consecutive steps never falls below the dispenser's interval.
    void ExpectPaced() const {
        // A negative value marks that no step has been seen yet; the first one has no predecessor
        // to be measured against.
        float last = -1.0f;
        for (const auto& [time, tick] : ticks) {
            if (last >= 0.0f) {
                EXPECT_GE(time - last, HandleDispenserInteractableCommand::defaultInteractTime - 1e-4f);
            }
            last = time;
        }
    }

    std::shared_ptr<HqBuildingVo> dispenser;
    std::map<float, Tick> ticks;

private:
    EventConnection adds_;
};

constexpr auto G = CurrencyType::DOG_TAG_GREY;
constexpr auto Y = CurrencyType::DOG_TAG_YELLOW;
constexpr auto A = CurrencyType::AMMO;

TEST_F(DispenserTest, StandingInTheDispenserTakesItsTagsStepByStep) {
    struct Case {
        const char* what;
        std::int32_t grey, yellow, ammo;
        std::vector<Tick> firstTicks;
        std::size_t tickCount;
    };
    // 51 grey go as ten steps of five and a last one of 1, so 11 steps: the pace holds although
    // the stock is below 50 after the first. 50 and 50 go as pairs in 50 steps, and 2, 2, 2 as two
    // steps of three.
    const Case cases[] = {
        {"more than 50 of a colour: five a step", 51, 0, 0, {{G, G, G, G, G}, {G, G, G, G, G}}, 11},
        {"exactly 50 and 50: one of each a step", 50, 50, 0, {{G, Y}, {G, Y}}, 50},
        {"ammunition after grey and yellow", 2, 2, 2, {{G, Y, A}, {G, Y, A}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(dispenser->currencyVo, c.grey, c.yellow, c.ammo);
        Wallet().Clear();
        ticks.clear();
        ASSERT_TRUE(WalkTo(AreaOf(*dispenser, InteractableType::DISPENSER)));
        // Has to be long enough for the 50 steps of the second case, the longest of the three.
        RunFor(5.0f);
        const auto all = Ticks();
        // Guards the slice below, which reads two steps.
        ASSERT_GE(all.size(), c.firstTicks.size());
        EXPECT_EQ(std::vector<Tick>(all.begin(), all.begin() + 2), c.firstTicks);
        EXPECT_EQ(all.size(), c.tickCount);
        ExpectPaced();
        EXPECT_EQ(Wallet().GetCurrency(G), c.grey);
        EXPECT_EQ(Wallet().GetCurrency(Y), c.yellow);
        EXPECT_EQ(Wallet().GetCurrency(A), c.ammo);
        EXPECT_EQ(dispenser->currencyVo.GetCurrency(G), 0);
        // Out of the zone again, so the next case is filled unseen and begins with a fresh entry.
        ASSERT_TRUE(WalkTo(OpenGround()));
    }
}

TEST_F(DispenserTest, AFastStepNeverCarriesTheWalletPastItsTotal) {
    Fill(dispenser->currencyVo, 60, 0, 0);
    // 60 in stock is over 50, so a step would give five, but 78 + 70 leaves room for only 2.
    Wallet().SetCurrency(G, 78);
    Wallet().SetCurrency(Y, 70);  // 148 of 150
    ASSERT_TRUE(WalkTo(AreaOf(*dispenser, InteractableType::DISPENSER)));
    RunFor(1.0f);
    EXPECT_EQ(Wallet().GetCurrency(G) + Wallet().GetCurrency(Y), Wallet().totalCapacity);
    // Just the 2 that fitted were taken, 60 - 2; the rest of the step stays in the dispenser.
    EXPECT_EQ(dispenser->currencyVo.GetCurrency(G), 58);
}

TEST_F(DispenserTest, LeavingOneOfTwoOverlappingDispensersSlowsTheOther) {
    // Two dispensers whose zones overlap where the soldier stands.
    struct Fake {
        GameObject* building;
        GameObject* zone;
    };
    // Builds a dispenser holding 60 of one colour, enough for five a step, and a separate zone
    // object that points back to it. The caller destroys both objects.
    auto make = [](const char* name, CurrencyType type) {
        auto vo = std::make_shared<HqBuildingVo>();
        vo->id = name;
        vo->name = name;
        vo->buildingType = BuildingType::DISPENSER;
        vo->currencyVo.SetCurrency(type, 60);
        GameObject* building = GameObject::Create(name);
        building->AddComponent<BasicBuilding>()->SetHqBuildingVo(vo);
        GameObject* zone = GameObject::Create(std::string(name) + "Zone");
        auto* area = zone->AddComponent<GenericGameObjectIntractable>();
        area->_interactableType = InteractableType::DISPENSER;
        area->referencedGameObject = building;
        return Fake{building, zone};
    };
    const Fake greyOne = make("GreyDispenser", G);
    const Fake yellowOne = make("YellowDispenser", Y);
    auto* greyZone = greyOne.zone->GetComponent<GenericGameObjectIntractable>();
    auto* yellowZone = yellowOne.zone->GetComponent<GenericGameObjectIntractable>();
    Soldier().InvokeInteractableEnter(*greyZone);
    Soldier().InvokeInteractableEnter(*yellowZone);
    RunFor(0.2f);
    ASSERT_FALSE(ticks.empty());
    // Both dispensers step at the same game time, so their fives land in one entry, grey first as
    // it was entered first.
    EXPECT_EQ(ticks.begin()->second, (Tick{G, G, G, G, G, Y, Y, Y, Y, Y}));

    Soldier().InvokeInteractableExit(*greyZone);
    // Drops the fast steps from before the exit, so the loop sees only what yellow gives alone.
    ticks.clear();
    RunFor(0.3f);
    ASSERT_FALSE(ticks.empty());
    for (const auto& [time, tick] : ticks) {
        EXPECT_EQ(tick, Tick{Y}) << "the yellow dispenser was entered fast but now gives one";
    }
    Soldier().InvokeInteractableExit(*yellowZone);
    for (const Fake& fake : {greyOne, yellowOne}) {
        Object::Destroy(fake.zone);
        Object::Destroy(fake.building);
    }
}

}  // namespace
}  // namespace sv::test
