/*
 * Tests the helper functions that work on buildings, units, wallets and transforms. Value objects
 * are cloned from templates, reset or given placement data, and then queried for validity, level
 * progress, visibility and unlocking. Currency helpers change wallet balances at once and report
 * through events or signals, which the tests record in local lists. The rest covers small lookups:
 * enum stepping, indexed access, point conversion, distances and child search. The tests share the
 * engine fixture because several create game objects or components, and LogCapture is placed ahead
 * of the calls whose messages are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/enums/GameStatus.h"
#include "game/data/enums/SoundType.h"
#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/ClusterExt.h"
#include "game/data/ext/CurrencyExt.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/ext/EnumExtensions.h"
#include "game/data/ext/ICurrencyStacker.h"
#include "game/data/ext/ListExtensions.h"
#include "game/data/ext/UnitStackBuildingExt.h"
#include "game/data/ext/UnitVoExt.h"
#include "game/data/ext/UnityExt.h"
#include "game/data/ext/VectorExt.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/store/Guid.h"
#include "platform/store/Pcg32Random.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using ValueObjectExtTest = EngineTest;

// The template has no id, and its lastSpawnTime is nonzero so that a clone that copied run-time
// fields would show it.
std::shared_ptr<SpawnerBuildingVo> TentTemplate() {
    auto tent = std::make_shared<SpawnerBuildingVo>();
    tent->name = "Tent";
    tent->poolKey = PoolKey::HQ_Tent_1;
    tent->buildingStatsVo.buildingLevel = 1;
    tent->buildingStatsVo.levelPrices = {{{CurrencyType::DOG_TAG_GREY, 5}}};
    tent->lastSpawnTime = 4.0f;
    return tent;
}

// The clones are changed after creation to prove that nothing is shared. Prices sit in nested
// lists, so a shallow copy would let the 99 written to the first clone appear in the template,
// which must still say 5.
TEST_F(ValueObjectExtTest, PlayCopiesHaveTheirOwnIdentityAndStatsAndLeaveTheTemplate) {
    // A fixed seed keeps the run repeatable. Both clones use the same generator and must still get
    // different ids.
    Pcg32Random random(7);
    const auto tent = TentTemplate();
    const auto first = EntityVoExt::CloneNewInstance(tent, random, "Tent_A");
    const auto second = EntityVoExt::CloneNewInstance(tent, random);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Guid::IsHyphenated(first->id));
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->name, "Tent_A");
    EXPECT_EQ(second->name, "Tent") << "no name keeps the template's";
    EXPECT_EQ(first->lastSpawnTime, 0.0f) << "run-time fields are not copied";

    first->buildingStatsVo.buildingLevel = 3;
    first->buildingStatsVo.levelPrices[0][0].amount = 99;
    EXPECT_EQ(second->buildingStatsVo.buildingLevel, 1);
    EXPECT_EQ(tent->buildingStatsVo.buildingLevel, 1);
    EXPECT_EQ(tent->buildingStatsVo.levelPrices[0][0].amount, 5);
    EXPECT_TRUE(tent->id.empty());
}

// A reset returns a separate object that keeps the played id and name, so it can still be
// recognised as the same building. The rest comes from the template: level 4 goes back to 1 and
// team 1 back to 0.
TEST_F(ValueObjectExtTest, AResetTakesEverythingFromTheTemplateButIdAndName) {
    Pcg32Random random(1);
    const auto tent = TentTemplate();
    const auto played = EntityVoExt::CloneNewInstance(tent, random, "Tent_A");
    played->buildingStatsVo.buildingLevel = 4;
    played->team = 1;
    const auto reset = EntityVoExt::ResetFromTemplateInstance(*played, tent);
    EXPECT_EQ(reset->id, played->id);
    EXPECT_EQ(reset->name, "Tent_A");
    EXPECT_EQ(reset->buildingStatsVo.buildingLevel, 1);
    EXPECT_EQ(reset->team, 0);
    EXPECT_NE(reset, tent);
}

TEST_F(ValueObjectExtTest, PlacementsSetPoseAndOnlyTheOverridesTheyGive) {
    UnitVo unit;
    unit.weaponType = WeaponType::AK;
    unit.unitStatsVo.unitLevel = 2;
    EnemyPlacement placement;
    placement.localPosition = Vector3(1.0f, 0.0f, 2.0f);
    // No override is set yet, so the position changes while weapon and level stay as they were.
    UnitVoExt::ApplyPlacementData(unit, placement);
    EXPECT_EQ(unit.cachedPosition, SerializableVector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(unit.weaponType, WeaponType::AK);
    EXPECT_EQ(unit.unitStatsVo.unitLevel, 2);
    placement.overrideUnitWeapon = WeaponType::SNIPER;
    placement.overrideUnitLevel = 5;
    UnitVoExt::ApplyPlacementData(unit, placement);
    EXPECT_EQ(unit.weaponType, WeaponType::SNIPER);
    EXPECT_EQ(unit.unitStatsVo.unitLevel, 5);

    // Buildings take their pool key, stats and scale from the placement.
    HqBuildingVo building;
    BuildingPlacement spot;
    spot.buildingPoolKey = PoolKey::HQ_Airport_1;
    spot.buildingStatsVo.buildingMaxLevel = 3;
    spot.localScale = Vector3(2.0f, 2.0f, 2.0f);
    BuildingVoExt::ApplyPlacementData(building, spot);
    EXPECT_EQ(building.poolKey, PoolKey::HQ_Airport_1);
    EXPECT_EQ(building.buildingStatsVo.buildingMaxLevel, 3);
    EXPECT_EQ(building.cachedScale, SerializableVector3(2.0f, 2.0f, 2.0f));
}

// An empty component that gives the checks a type to search for.
class Tag : public Behaviour {};

// Each step supplies what the previous one lacked: a building, then a game object, then the
// component. Messages accumulate in the capture, so the silent null check has to be tested before
// the one that logs the same text.
TEST_F(ValueObjectExtTest, GameplayChecksLogTheirTexts) {
    LogCapture capture;
    EXPECT_FALSE(BuildingVoExt::HasValidData(nullptr, false));
    EXPECT_FALSE(capture->Contains("Building is null"));
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay(nullptr, true));
    EXPECT_TRUE(capture->Contains(LogType::Error, "Building is null"));

    HqBuildingVo building;
    building.id = "b-1";
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay(&building, true));
    EXPECT_TRUE(capture->Contains(LogType::Error, "b-1 has no game object reference"));

    building.gameObjectRef = GameObject::Create("Building");
    Tag* tag = nullptr;
    EXPECT_FALSE(BuildingVoExt::TryToGetGameObjectRefComponent(&building, tag));
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay(&building, true, tag));
    EXPECT_TRUE(capture->Contains(LogType::Error, "b-1 game object ref is not "));
    building.gameObjectRef->AddComponent<Tag>();
    // The successful check also hands the found component back through tag.
    EXPECT_TRUE(BuildingVoExt::HasValidDataForGameplay(&building, true, tag));
    EXPECT_NE(tag, nullptr);
}

// Puts the price at index 1, behind an empty row, because a building at its default level reads
// that row as the price of its next level.
HqBuildingVo PricedBuilding(std::vector<CurrencyItemVo> price) {
    HqBuildingVo building;
    building.buildingStatsVo.levelPrices = {{}, std::move(price)};
    return building;
}

// Progress is measured from the unpaid share of each currency. With 5 of 10 grey and no yellow the
// shares are 0.5 and 1, their length as a vector is sqrt(1.25), about 1.118, and half of that
// taken from 1 leaves 0.441. A plain average of the paid shares would give 0.25.
TEST_F(ValueObjectExtTest, ProgressTowardsTheNextLevel) {
    HqBuildingVo building =
        PricedBuilding({{CurrencyType::DOG_TAG_GREY, 10}, {CurrencyType::DOG_TAG_YELLOW, 10}});
    building.currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 5);
    EXPECT_NEAR(BuildingVoExt::NextLevelProgressRatio(&building), 1.0f - std::sqrt(1.25f) / 2.0f,
                1e-6f);
    EXPECT_NEAR(BuildingVoExt::NextLevelProgressRatio(&building), 0.441f, 1e-3f);

    HqBuildingVo over = PricedBuilding({{CurrencyType::DOG_TAG_GREY, 10}});
    over.currencyVo.SetCurrency(CurrencyType::DOG_TAG_GREY, 12);
    // Overpayment is not cut off at zero: 10 asked and 12 held leaves -2, so callers must expect
    // negative amounts.
    const auto remaining = BuildingVoExt::NextLevelRemainingCurrency(&over);
    ASSERT_TRUE(remaining);
    EXPECT_EQ(*remaining, (std::vector<CurrencyItemVo>{{CurrencyType::DOG_TAG_GREY, -2}}));

    // A zero price would divide by zero if its share were computed directly, so it has to count as
    // fully paid.
    HqBuildingVo free = PricedBuilding({{CurrencyType::DOG_TAG_GREY, 0}});
    EXPECT_EQ(BuildingVoExt::NextLevelProgressRatio(&free), 1.0f) << "nothing to pay is paid";

    // Without price rows there is no next level. The ratio is then 0 and the remaining currency is
    // empty, which differs from a list with nothing left to pay.
    HqBuildingVo top;
    EXPECT_EQ(BuildingVoExt::NextLevelProgressRatio(&top), 0.0f);
    EXPECT_FALSE(BuildingVoExt::NextLevelRemainingCurrency(&top));
    EXPECT_EQ(BuildingVoExt::NextLevelProgressRatio(nullptr), 0.0f);
}

// Gives the visibility and unlock tests a building with just the two properties they vary.
std::shared_ptr<HqBuildingVo> Named(const std::string& name, int level) {
    auto building = std::make_shared<HqBuildingVo>();
    building->name = name;
    building->buildingStatsVo.buildingLevel = level;
    return building;
}

// Both conditions must hold: the player's rank reaches 2 and the building called Rank stands at
// level 1 or more. Level 0 counts as not built, so rank 3 alone is not enough.
TEST_F(ValueObjectExtTest, VisibilityNeedsTheRankAndBuiltRequirements) {
    UnlockConfig rule;
    rule.visibleAtPlayerRank = 2;
    rule.requiredBuildings = {"Rank"};
    const auto tent = Named("Tent", 0);
    struct Case {
        int rank;
        int requiredLevel;
        bool visible;
    };
    for (const Case c : {Case{3, 0, false}, Case{3, 1, true}, Case{1, 1, false}}) {
        const std::vector<std::shared_ptr<HqBuildingVo>> all{tent, Named("Rank", c.requiredLevel)};
        EXPECT_EQ(BuildingVoExt::ShouldBeVisible(*tent, rule, all, c.rank), c.visible)
            << "rank " << c.rank << ", required at level " << c.requiredLevel;
    }

    LogCapture capture;
    // A required building that is absent from the list hides the tent and logs an error. With no
    // requirements left, rank 3 is enough.
    rule.requiredBuildings = {"Airport"};
    EXPECT_FALSE(BuildingVoExt::ShouldBeVisible(*tent, rule, {tent}, 3));
    EXPECT_TRUE(capture->Contains(LogType::Error, "Tent requires Airport"));
    rule.requiredBuildings.clear();
    EXPECT_TRUE(BuildingVoExt::ShouldBeVisible(*tent, rule, {tent}, 3));
}

// The building level selects the row, and the player's value must reach the number found there.
// Level 1 needs player level 4 for the slots but only rank 3 to unlock, so a player at 3 passes
// just the second. Level 7 uses the last row and level -1 the first.
TEST_F(ValueObjectExtTest, LevelTablesAreReadClampedAndAnEmptyOnePasses) {
    UnlockConfig rule;
    rule.buildingLevelsEnabledLevel = {0, 4};
    rule.buildingLevelsUnlockRank = {1, 3};
    struct Case {
        int buildingLevel;
        int playerValue;  // the player's level and rank
        bool slotsVisible;
        bool unlocked;
    };
    for (const Case c : {Case{0, 0, true, false}, Case{1, 3, false, true}, Case{1, 4, true, true},
                         Case{7, 3, false, true}, Case{-1, 1, true, true}}) {
        const auto building = Named("Tent", c.buildingLevel);
        EXPECT_EQ(BuildingVoExt::ShouldUpgradeSlotsBeVisible(*building, rule, c.playerValue),
                  c.slotsVisible)
            << "building level " << c.buildingLevel << ", player " << c.playerValue;
        EXPECT_EQ(BuildingVoExt::ShouldBeUnlocked(*building, rule, c.playerValue), c.unlocked)
            << "building level " << c.buildingLevel << ", player " << c.playerValue;
    }
    // A default rule has empty tables, which must not be indexed and set no limit.
    EXPECT_TRUE(BuildingVoExt::ShouldUpgradeSlotsBeVisible(*Named("Tent", 5), {}, 0));
    EXPECT_TRUE(BuildingVoExt::ShouldBeUnlocked(*Named("Tent", 5), {}, 0));
}

// Shows a wallet; its next item sits at a fixed place.
class FixedStacker : public Behaviour, public ICurrencyStacker {
public:
    // Empty means that the stacker has no item to start from.
    std::optional<TransformVo> pose;
    // Ignores the currency type, so one pose answers for all of them.
    std::optional<TransformVo> NextVisualItemPose(CurrencyType) const override { return pose; }
};

// The result tells whether the move can be shown, not whether it was paid. The first call returns
// false because the building has no stacker, yet one grey still moves: the building reaches 1 and
// the player drops from 3 to 2.
TEST_F(ValueObjectExtTest, AVisualTransactionFliesOnlyBetweenTwoStackers) {
    auto* stacker = GameObject::Create("Stacker")->AddComponent<FixedStacker>();
    stacker->pose = TransformVo(Vector3(1.0f, 2.0f, 3.0f), Quaternion(), Vector3(1, 1, 1), true);
    CurrencyVo player;
    player.baseCurrencyStackerRef = stacker;
    player.SetCurrency(CurrencyType::DOG_TAG_GREY, 3);
    CurrencyVo building;

    // The handlers write into these locals, which are declared first so that they outlive the
    // connections. The order list shows that the receiver is credited before the giver is charged.
    std::vector<std::string> order;
    TransformVo flewFrom;
    const auto added = building.OnCurrencyAdd.Connect(
        [&](CurrencyVo&, CurrencyType, const TransformVo& from, CurrencySource) {
            order.push_back("add");
            flewFrom = from;
        });
    const auto spent = player.OnCurrencySpend.Connect(
        [&](CurrencyVo&, CurrencyType, CurrencySource) { order.push_back("spend"); });

    EXPECT_FALSE(CurrencyExt::VisualTransaction(player, building, CurrencyType::DOG_TAG_GREY, 1,
                                                CurrencySource::CHEAT));
    EXPECT_EQ(order, (std::vector<std::string>{"add", "spend"}));
    EXPECT_FALSE(flewFrom.isValid) << "the empty pose";
    EXPECT_EQ(building.GetCurrency(CurrencyType::DOG_TAG_GREY), 1);
    EXPECT_EQ(player.GetCurrency(CurrencyType::DOG_TAG_GREY), 2);

    // This stacker never gets a pose. The transaction needs it to be present, but the starting
    // pose comes from the player's stacker.
    auto* other = GameObject::Create("Other")->AddComponent<FixedStacker>();
    building.baseCurrencyStackerRef = other;
    EXPECT_TRUE(CurrencyExt::VisualTransaction(player, building, CurrencyType::DOG_TAG_GREY, 1,
                                               CurrencySource::CHEAT));
    EXPECT_TRUE(flewFrom.isValid);
    EXPECT_EQ(flewFrom.position, SerializableVector3(1.0f, 2.0f, 3.0f));
    // Having both stackers is enough for true, even when the giver has no item to show.
    stacker->pose.reset();
    EXPECT_TRUE(CurrencyExt::VisualTransaction(player, building, CurrencyType::DOG_TAG_GREY, 1,
                                               CurrencySource::CHEAT));
    EXPECT_FALSE(flewFrom.isValid) << "a stacker without an item gives the empty pose";
}

// One yellow is traded for one grey, so yellow goes from 2 to 1 and grey ends at 1. Both balances
// are already final when the call returns. By then a single move has been signalled, the yellow
// one, which finishes at the exchange pose.
TEST_F(ValueObjectExtTest, AnExchangeSendsYellowAwayAndBringsGreyBack) {
    GameplaySignals signals;
    std::vector<CurrencyMoveAnimationArgs> moves;
    signals.DoCurrencyMoveAnimation.AddListener(
        [&](const CurrencyMoveAnimationArgs& move) { moves.push_back(move); });
    CurrencyVo wallet;
    wallet.SetCurrency(CurrencyType::DOG_TAG_YELLOW, 2);
    const TransformVo exchange(Vector3(5, 0, 0), Quaternion(), Vector3(1, 1, 1), true);
    CurrencyExt::ExchangeTransaction(wallet, exchange, TransformVo::Empty(), signals);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].duration, 0.2f);
    EXPECT_EQ(moves[0].currencyType, CurrencyType::DOG_TAG_YELLOW);
    EXPECT_EQ(moves[0].finish.position, SerializableVector3(5, 0, 0));
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW), 1);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY), 1);
}

TEST_F(ValueObjectExtTest, SmallUtilities) {
    // TAP is the last sound, so stepping on wraps round to NONE.
    EXPECT_EQ(EnumExtensions::Next(SoundType::TAP), SoundType::NONE);
    EXPECT_EQ(EnumExtensions::Next(SoundType::NONE), Enum<SoundType>::FromNumber(1));
    EXPECT_EQ(EnumExtensions::Next(GameStatus::Blocked), GameStatus::ON_IDLE) << "by number";
    // The number 3 has no enumerator, and stepping from it falls back to None instead of moving on
    // to the next defined value.
    EXPECT_EQ(EnumExtensions::Next(Enum<GameStatus>::FromNumber(3)), GameStatus::None);

    const std::vector<int> list{4, 5};
    // Starts at 9 to show that a failed lookup overwrites the output with 0. Callers cannot keep a
    // default in it.
    int value = 9;
    EXPECT_FALSE(ListExtensions::GetByIndex(list, -1, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(ListExtensions::GetByIndex(list, 2, value));
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(ListExtensions::GetByIndex<int>(nullptr, 0, value));
    EXPECT_TRUE(ListExtensions::GetByIndex(list, 1, value));
    EXPECT_EQ(value, 5);

    // A point keeps x and z as its two coordinates. The height 7 is dropped, so converting back
    // gives y = 0.
    const VectorPointData point = ClusterExt::ConvertToPoint(Vector3(1.0f, 7.0f, 2.0f), 3);
    EXPECT_EQ(point.Point(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(point.index, 3);
    EXPECT_EQ(ClusterExt::ConvertToVector3(point), Vector3(1.0f, 0.0f, 2.0f));

    UnitStackBuildingVo stack;
    stack.maxUnitCountLevels = {4, 8};
    // Level 5 lies past the two entries, so the last one, 8, is used.
    stack.buildingStatsVo.buildingLevel = 5;
    EXPECT_EQ(UnitStackBuildingExt::GetMaxUnitCount(&stack), 8);
}

TEST_F(ValueObjectExtTest, DistancesAndChildSearch) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // A 3-4-5 triangle puts b exactly 5 from a. Both comparisons are strict, so at a limit of 5
    // the pair is neither close enough nor far enough.
    b->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    EXPECT_TRUE(VectorExt::CloseEnough(*a->transform(), *b->transform(), 5.1f));
    EXPECT_FALSE(VectorExt::CloseEnough(*a->transform(), *b->transform(), 5.0f)) << "strictly";
    EXPECT_FALSE(VectorExt::FarEnough(*a->transform(), *b->transform(), 5.0f));
    EXPECT_TRUE(VectorExt::FarEnough(*a->transform(), *b->transform(), 4.9f));
    EXPECT_TRUE(VectorExt::CloseEnough(*a->transform(), Vector3(0.0f, 1.0f, 0.0f), 1.5f));

    // Root ─ First ─ Deep "Target";  Root ─ Second "Target"
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First");
    first->transform()->SetParent(root->transform());
    GameObject* deep = GameObject::Create("Target");
    deep->transform()->SetParent(first->transform());
    GameObject* second = GameObject::Create("Target");
    second->transform()->SetParent(root->transform());
    // The search finishes First and its children before it looks at Second, so the deeper Target
    // wins over the one directly under the root. Names need not be unique, and sibling order
    // decides the result.
    EXPECT_EQ(UnityExt::RecursiveFindChild(root->transform(), "Target"), deep->transform());
    EXPECT_EQ(UnityExt::RecursiveFindChild(root->transform(), "Missing"), nullptr);
}

}  // namespace
}  // namespace sv
