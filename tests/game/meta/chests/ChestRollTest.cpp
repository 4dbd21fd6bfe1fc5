/*
 * Checks how a chest's budget is turned into rewards, first with scripted draws and toy values,
 * then with seeded draws on the shipped chest files. A roll draws weighted rewards while they are
 * worth less than the budget left, then spends the rest on one filler. The later tests go through
 * TimedChestDataService, which supplies budgets, weights and fixed rewards and hands out queued
 * chests. That service is not bound by Start(), so it has to be bound and fetched again after each
 * new start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/meta/chests/ChestRoll.h"
#include "game/meta/chests/TimedChestDataService.h"
#include "platform/store/Pcg32Random.h"
#include "tests/game/meta/chests/ChestFixture.h"

namespace sv::test {
namespace {

// An entry of a weight table. Its amount is 0 because the roll decides how many are granted.
ProductItem Reward(ProductType type, std::optional<std::int32_t> target = std::nullopt,
                   std::optional<std::string> name = std::nullopt) {
    return ProductItem{type, 0, target, std::move(name)};
}
// A granted item with its amount, built with the same field order so that results can be compared
// with ==.
ProductItem Items(ProductType type, std::int64_t amount,
                  std::optional<std::int32_t> target = std::nullopt,
                  std::optional<std::string> name = std::nullopt) {
    return ProductItem{type, amount, target, std::move(name)};
}

// Values: Nuke 3, Magnet 50, Plane 0, Bucks 1, Storage 4, Equipment 5, GoldenToken 2.
ChestRollRules Rules(std::vector<ItemRarityType>* drawn = nullptr) {
    // The callbacks are given by position: the value of one unit, whether a reward may be drawn at
    // all, and the item that stands in for a rarity.
    return ChestRollRules{
        [](const ProductItem& item) {
            switch (item.Type) {
                case ProductType::Nuke: return 3;
                case ProductType::Magnet: return 50;
                case ProductType::Bucks: return 1;
                case ProductType::Storage: return 4;
                case ProductType::Equipment: return 5;
                case ProductType::GoldenToken: return 2;
                // Everything not listed is worthless. The Plane case relies on this: such a reward
                // uses up no budget, so it could be picked without end if it stayed in the table.
                default: return 0;
            }
        },
        [](const ProductItem& item) { return item.Type != ProductType::RemoveAds; },
        [drawn](ItemRarityType rarity) -> std::optional<ProductItem> {
            if (drawn) {
                drawn->push_back(rarity);
            }
            // The id is always the same, so two draws of one rarity can merge. The rarity is kept
            // as the target, which is why the Rare case expects a 3 there.
            return Items(ProductType::Equipment, 1, static_cast<std::int32_t>(rarity), "h_a");
        }};
}

struct RollCase {
    const char* name;
    std::int32_t budget;
    // A positive weight is a relative chance, 0 means never drawn, and -1 marks a filler that is
    // used only for the budget left after the picks.
    std::vector<TimedChestWeightData> weights;
    std::vector<std::int32_t> draws;  // scripted whole numbers, in order
    std::vector<ProductItem> expected;
};

TEST(ChestRoll, ScriptedRollsFollowTheBudgetAndItsStops) {
    // With budget 10, a Nuke at 3 is picked three times: 10, 7, 4, 1. Now 3 exceeds the 1 left, so
    // the filler buys one Bucks. With budget 6, one Nuke leaves 3; a reward worth exactly the rest
    // is dropped too, so 3 Bucks follow. The first pick is not held to the budget: a Magnet at 50
    // on 10 leaves -40 and nothing for a filler. Filler amounts round down, so 7 buys two Nukes at
    // 3 and 1 point is lost.
    const std::vector<RollCase> cases = {
        {"only fillers: one item of budget / value",
         7, {{Reward(ProductType::Nuke), -1}}, {0}, {Items(ProductType::Nuke, 2)}},
        {"10 on a 3 and a 1-filler: three picks, one filler",
         10, {{Reward(ProductType::Nuke), 5}, {Reward(ProductType::Bucks), -1}}, {0, 0, 0, 0},
         {Items(ProductType::Nuke, 3), Items(ProductType::Bucks, 1)}},
        {"the first pick may overshoot: no filler",
         10, {{Reward(ProductType::Magnet), 1}, {Reward(ProductType::Bucks), -1}}, {0},
         {Items(ProductType::Magnet, 1)}},
        {"a weight-0 reward is never drawn",
         6, {{Reward(ProductType::Magnet), 0}, {Reward(ProductType::Nuke), 1},
             {Reward(ProductType::Bucks), -1}}, {0, 0, 0},
         {Items(ProductType::Nuke, 1), Items(ProductType::Bucks, 3)}},
        {"every weight 0: straight to the filler",
         5, {{Reward(ProductType::Nuke), 0}, {Reward(ProductType::Bucks), -1}}, {0},
         {Items(ProductType::Bucks, 5)}},
        {"no filler: the rest stays unspent",
         4, {{Reward(ProductType::Nuke), 1}}, {0}, {Items(ProductType::Nuke, 1)}},
        {"a reward worth exactly the budget left is dropped",
         6, {{Reward(ProductType::Nuke), 1}, {Reward(ProductType::Bucks), -1}}, {0, 0},
         {Items(ProductType::Nuke, 1), Items(ProductType::Bucks, 3)}},
        {"a worthless reward leaves the table after its pick",
         2, {{Reward(ProductType::Plane), 1}, {Reward(ProductType::GoldenToken), 1},
             {Reward(ProductType::Bucks), -1}}, {0, 0},
         {Items(ProductType::Plane, 1), Items(ProductType::Bucks, 2)}},
        {"an ineligible reward is never drawn",
         3, {{Reward(ProductType::RemoveAds), 100}, {Reward(ProductType::Nuke), 1}}, {0},
         {Items(ProductType::Nuke, 1)}},
        {"equipment by rarity is drawn and merged with itself",
         15, {{Reward(ProductType::Equipment, 3, "Rare"), 1}, {Reward(ProductType::Bucks), -1}},
         {0, 0, 0},
         {Items(ProductType::Equipment, 2, 3, "h_a"), Items(ProductType::Bucks, 5)}},
        {"a number is no rarity name: the configured item is granted",
         6, {{Reward(ProductType::Equipment, 7, "7"), 1}}, {0},
         {Items(ProductType::Equipment, 1, 7, "7")}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        // The draws are queued before the roll, which takes them in this order for its picks and
        // for the choice of filler.
        for (const std::int32_t draw : c.draws) {
            random.PushInt(draw);
        }
        // The buffer starts with an unrelated item to show that the roll appends and leaves
        // earlier rewards alone.
        std::vector<ProductItem> buffer = {Items(ProductType::VideoCoupon, 9)};
        RollChestRewards(c.budget, c.weights, Rules(), random, buffer);
        std::vector<ProductItem> expected = {Items(ProductType::VideoCoupon, 9)};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(buffer, expected);
    }
}

TEST(ChestRoll, FillersAreChosenUniformlyAndNeverMerged) {
    ScriptedRandom random;
    random.PushInt(0);  // the Nuke, 9 -> 6
    random.PushInt(0);  // the Nuke again, 6 -> 3: worth the rest, so dropped
    random.PushInt(1);  // the second filler
    std::vector<ProductItem> buffer;
    RollChestRewards(9,
                     {{Reward(ProductType::Nuke), 1}, {Reward(ProductType::Bucks), -1},
                      {Reward(ProductType::GoldenToken), -1}},
                     Rules(), random, buffer);
    // The 3 points left buy one GoldenToken at 2. The last point is not passed on to the Bucks
    // filler, since only one filler is chosen per roll.
    EXPECT_EQ(buffer, (std::vector<ProductItem>{Items(ProductType::Nuke, 2),
                                                Items(ProductType::GoldenToken, 1)}));
}

// The shipped chest files over the meta-game's services.
class TimedChestDataTest : public ChestFixture {
public:
    // The service is bound after Start(), because Start() makes the binder. `data` belongs to that
    // binder, so a test that starts again must fetch it anew.
    void SetUp() override {
        ChestFixture::SetUp();
        Start();
        binder->Bind<TimedChestDataService>().ToSingleton();
        data = binder->GetInstance<TimedChestDataService>();
    }
    std::shared_ptr<TimedChestDataService> data;
};

TEST_F(TimedChestDataTest, ShippedChestsEndWithinTheBudgetOnEligibleRewards) {
    struct State {
        bool storage;
        bool extraTags;
    };
    // Budgets and types are parallel arrays read with the same index t, so their order must match.
    const std::int32_t budgets[] = {100, 250, 600};
    const TimedChestType types[] = {TimedChestType::Common, TimedChestType::Rare,
                                    TimedChestType::Epic};
    for (const State state : {State{false, false}, State{true, false}, State{true, true}}) {
        // The purchase flags are set before the rules are fetched and decide which rewards are
        // eligible: a bought storage boost or extra tag must not turn up in a chest again.
        iap->SetStorageBoostPurchased(state.storage);
        iap->SetExtraTagPurchased(state.extraTags);
        for (std::size_t t = 0; t < 3; ++t) {
            SCOPED_TRACE(Enum<TimedChestType>::ToString(types[t]) + " storage " +
                         std::to_string(state.storage));
            // Drawn items keep their rarity as Target, so each unit's value can be looked up.
            ChestRollRules rules = data->RollRules();
            rules.drawEquipment = [](ItemRarityType rarity) -> std::optional<ProductItem> {
                return Items(ProductType::Equipment, 1, static_cast<std::int32_t>(rarity), "h_a");
            };
            const TimedChestData* chest = data->FindChestData(types[t]);
            ASSERT_NE(chest, nullptr);
            EXPECT_EQ(chest->Value, budgets[t]);
            for (int roll = 0; roll < 1000; ++roll) {
                // The seed makes each roll repeatable and differs for every roll and type within a
                // state: roll 2 of type 1 uses 2 * 3 + 1 = 7.
                Pcg32Random seeded(static_cast<std::uint64_t>(roll) * 3 + t);
                std::vector<ProductItem> rewards;
                RollChestRewards(chest->Value, data->Data.GetWeightConfig(types[t]).Weights, rules,
                                 seeded, rewards);
                ASSERT_FALSE(rewards.empty());
                std::int64_t spent = 0;
                for (const ProductItem& item : rewards) {
                    EXPECT_NE(item.Type, ProductType::RemoveAds);
                    if (state.storage) {
                        EXPECT_NE(item.Type, ProductType::Storage);
                    }
                    if (state.extraTags) {
                        EXPECT_NE(item.Type, ProductType::SilverTokenCache);
                    }
                    // Amounts are merged, so the value of one unit is multiplied by the amount to
                    // get the points spent.
                    spent += data->Data.GetRewardValue(item) * item.Amount;
                }
                // Spent to within less than one bucks unit (1 point), or overshot by the first
                // pick.
                if (spent <= budgets[t]) {
                    // Reached only when the roll did not overshoot, so it catches points left
                    // over: 99 of 100 fails, while a first pick worth 130 never enters the branch.
                    EXPECT_EQ(spent, budgets[t]);
                }
            }
        }
    }
}

TEST_F(TimedChestDataTest, HardcodedEntriesFollowEachOriginsCount) {
    std::vector<ProductItem> buffer;
    // The tutorial chest: a Common helmet and 100 bucks.
    ASSERT_TRUE(data->TryGetHardcodedRewards(TimedChestType::Common, ChestOpenPlace::Tutorial, 0,
                                             buffer));
    EXPECT_EQ(buffer, (std::vector<ProductItem>{
                          Items(ProductType::Equipment, 1, 1, "helmet_recruit"),
                          Items(ProductType::Bucks, 100)}));
    buffer.clear();
    // Regular Common chests have fixed rewards for counts 0 and 1. From count 2 on the call
    // returns false, as it does for a type or origin without entries.
    EXPECT_TRUE(data->TryGetHardcodedRewards(TimedChestType::Common, ChestOpenPlace::Regular, 1,
                                             buffer));
    EXPECT_FALSE(data->TryGetHardcodedRewards(TimedChestType::Common, ChestOpenPlace::Regular, 2,
                                              buffer));
    EXPECT_FALSE(data->TryGetHardcodedRewards(TimedChestType::Rare, ChestOpenPlace::Regular, 0,
                                              buffer));
    EXPECT_FALSE(data->TryGetHardcodedRewards(TimedChestType::Common,
                                              ChestOpenPlace::SpecialOffer, 0, buffer));
    // The first Regular Common gives an equipment item drawn by rarity, never the rarity name.
    buffer.clear();
    // The buffer was cleared first, so that buffer[0] is from this call and not from an earlier
    // one.
    ASSERT_TRUE(data->TryGetHardcodedRewards(TimedChestType::Common, ChestOpenPlace::Regular, 0,
                                             buffer));
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(buffer[0].Type, ProductType::Equipment);
    EXPECT_NE(buffer[0].StringTarget, std::optional<std::string>("Common"));
}

TEST_F(TimedChestDataTest, WeightsBelowTheFillerMarkAreReadAsZeroAndLogged) {
    // The service already exists at this point, so the test relies on the weight file being read
    // when it is first asked for, not when the service is built.
    assets.Write("Data/Config/Chest/common_weight_config.json",
                 R"({"Weights": [{"Reward": {"Type": 3}, "Weight": -5},
                                 {"Reward": {"Type": 13}, "Weight": -1}]})");
    const TimedChestWeightConfig& weights = data->Data.GetWeightConfig(TimedChestType::Common);
    ASSERT_EQ(weights.Weights.size(), 2u);
    EXPECT_EQ(weights.Weights[0].Weight, 0);
    // The message is written while the file is read, so this check has to follow GetWeightConfig.
    EXPECT_TRUE(log->Contains("weight -5 is read as 0"));
    std::vector<ProductItem> rewards;
    data->GetChestRewards(TimedChestType::Common, rewards);
    // With its weight read as 0 the first reward is never drawn, and the whole Common budget of
    // 100 goes to the filler at 1 point per Bucks.
    EXPECT_EQ(rewards, (std::vector<ProductItem>{Items(ProductType::Bucks, 100)}));
}

TEST_F(TimedChestDataTest, AChestWithoutABudgetGetsNothing) {
    // The new file lists a single chest, the Rare one, so Common has no budget while Rare still
    // works. The second half shows that the missing entry does not spoil the others.
    assets.Write("Data/Config/Chest/chest_config.json",
                 R"({"Chests": [{"Type": 2, "Value": 250, "OpenDuration": 480, "AdReduction": 60}]})");
    std::vector<ProductItem> rewards;
    data->GetChestRewards(TimedChestType::Common, rewards);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(log->Contains("No chest budget for Common"));
    data->GetChestRewards(TimedChestType::Rare, rewards);
    EXPECT_FALSE(rewards.empty());
}

TEST_F(TimedChestDataTest, TheClaimQueuePopsOldestFirstAcrossAReopenedStore) {
    // Replaces the in-memory services from SetUp with ones over the database. `data` still belongs
    // to the old binder until it is fetched again in the loop.
    Start(Database());
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Epic, ChestOpenPlace::Shop));
    // The order of adding follows neither type nor origin, and two entries share a type, so
    // sorting or merging the queue would be noticed.
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Shop));
    iap->AddToChestQueue(ProductItem::Chest(TimedChestType::Common, ChestOpenPlace::Tutorial));
    // The three additions are saved together here, as the first pass of the loop sees only what
    // reached the database.
    iap->SaveChestClaimQueue();
    using Popped = std::pair<TimedChestType, ChestOpenPlace>;
    const std::vector<Popped> expected = {{TimedChestType::Epic, ChestOpenPlace::Shop},
                                          {TimedChestType::Common, ChestOpenPlace::Shop},
                                          {TimedChestType::Common, ChestOpenPlace::Tutorial}};
    for (const Popped& want : expected) {
        // Every pop is followed by a new start with no save call in between, so a pop must store
        // the shortened queue itself. Otherwise the second pass would get the Epic chest again.
        Start(Database());
        binder->Bind<TimedChestDataService>().ToSingleton();
        data = binder->GetInstance<TimedChestDataService>();
        Popped popped;
        ASSERT_TRUE(data->TryPopChestQueue(popped));
        EXPECT_EQ(popped, want);
    }
    Start(Database());
    binder->Bind<TimedChestDataService>().ToSingleton();
    data = binder->GetInstance<TimedChestDataService>();
    Popped popped;
    // After three pops the fourth start finds an empty queue. The call returns false and the pair
    // reads None and Regular, so it names no chest.
    EXPECT_FALSE(data->TryPopChestQueue(popped));
    EXPECT_EQ(popped, Popped(TimedChestType::None, ChestOpenPlace::Regular));
}

}  // namespace
}  // namespace sv::test
