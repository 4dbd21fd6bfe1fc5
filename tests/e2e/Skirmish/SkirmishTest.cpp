/*
 * Fights the skirmish scenario both inside the test process and through the built game. In
 * process, a fixture resets the engine and loads the scenario, a test steps a Skirmish through
 * Begin, Fight, Settle and End, and the recorded trace is compared with the units, the projectile
 * manager and the pools. A parameterised fixture loads faulty scenario files from a copied data
 * pack and looks for the expected text among the load problems. The command-line tests start the
 * executable and match what it prints, once against a battle fought in process with the same seed.
 * Engine state, the assets root and the console switch are process-wide, so both fixtures set them
 * up and put them back around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/scenarios/Skirmish.h"
#include "app/scenarios/SkirmishContext.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/templates/DataPack.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "stormvale/SourceDir.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

// TheGamePlaysItFromTheCommandLine passes the literal "--seed 7" and compares the output with a
// battle fought from this constant, so the two must change together.
constexpr std::uint64_t kSeed = 7;

// The shipped data pack on a clean engine, as the game registers it.
class SkirmishTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before RegisterDataPack, or it would throw away what was just
        // registered.
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        RegisterDataPack();
        const SkirmishScenarioLoad load = LoadSkirmishScenario();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scenario
        // that loaded with problems. front() is evaluated only when the assertion fails, which is
        // when the list has an entry.
        ASSERT_TRUE(load.problems.empty()) << load.problems.front();
        scenario = load.scenario;
    }
    void TearDown() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(true);
    }

    // Const and shared, so one test can start several battles from the same scenario and compare
    // them.
    std::shared_ptr<const SkirmishScenario> scenario;
};

// Every unit the battle put on the field, by id, dead or alive.
std::map<std::string, bool> DeadById(const SkirmishContext& context) {
    // Keyed by unit id: should two units share an id, the later one in the list decides the value.
    std::map<std::string, bool> dead;
    for (const std::shared_ptr<UnitVo>& unit : context.unitModel()->AllUnits()) {
        dead[unit->id] = unit->unitStatsVo.isDead();
    }
    return dead;
}

// Mirrors what losing means to these tests: a team with nothing but fallen or non-combat units
// left does not stand, so a surviving non-combat unit does not save its side.
bool CombatUnitStands(const SkirmishContext& context, std::int32_t team) {
    for (const std::shared_ptr<UnitVo>& unit : context.unitModel()->AllUnits()) {
        if (unit->team == team && unit->isCombatUnit && !unit->unitStatsVo.isDead()) {
            return true;
        }
    }
    return false;
}

// Order matters here. The winner is read after Fight has returned true, and the shot counts are
// compared after Settle has, since shots may still be in flight when the last unit falls.
TEST_F(SkirmishTest, FightsUntilOneSideIsWipedOutAndEveryShotLands) {
    Skirmish skirmish(scenario, kSeed);
    skirmish.Begin();
    const SkirmishContext& context = *skirmish.context();
    ASSERT_TRUE(skirmish.Fight()) << "no side wiped out in " << Skirmish::kMaxFightFrames << " frames";

    const std::int32_t winner = *skirmish.winner();
    EXPECT_TRUE(CombatUnitStands(context, winner));
    // Teams are numbered 0 and 1, so 1 - winner is the other side: winner 0 gives 1, winner 1
    // gives 0.
    EXPECT_FALSE(CombatUnitStands(context, 1 - winner));
    ASSERT_TRUE(skirmish.Settle());

    // The level's fight command fought it: it gave the attack orders and counted the dead of
    // its army, every friendly unit of the scenario.
    const SkirmishTrace& fight = skirmish.trace();
    EXPECT_TRUE(fight.fightReported);
    EXPECT_GE(fight.attackOrders, 1);
    std::int32_t armyDeaths = 0;
    for (const SkirmishDeath& death : fight.deaths) {
        // Team 0 is the friendly army; any other team number adds nothing to the count.
        armyDeaths += death.team == 0 ? 1 : 0;
    }
    EXPECT_EQ(fight.deadArmyUnits, armyDeaths);
    // An upper bound, not an equality: with 10 deaths of which 6 are the army's, the command may
    // report up to 4 dead enemies, and fewer is accepted.
    EXPECT_LE(fight.deadEnemyUnits, static_cast<std::int32_t>(fight.deaths.size()) - armyDeaths);

    // Each unit that fell was announced exactly once, and no living one was.
    const SkirmishTrace& trace = skirmish.trace();
    std::map<std::string, int> announced;
    for (const SkirmishDeath& death : trace.deaths) {
        ++announced[death.unitId];
    }
    for (const auto& [id, dead] : DeadById(context)) {
        SCOPED_TRACE(id);
        // operator[] yields 0 for an id that was never announced. A dead unit without an
        // announcement therefore fails as 0 against 1, one announced twice as 2 against 1, and a
        // living one that was announced as 1 against 0.
        EXPECT_EQ(announced[id], dead ? 1 : 0);
    }
    // Without a single death the loop above would pass with nothing but zeros, so the battle must
    // have cost at least one unit.
    EXPECT_GT(trace.deaths.size(), 0u);

    // The AI did the shooting: every shot that left a muzzle landed.
    EXPECT_GT(trace.shotsSpawned, 0);
    // The trace and the projectile manager count separately. Agreement between spawned, resolved
    // and fired, together with an empty live list, rules out a shot that was lost or counted by
    // one side alone.
    EXPECT_EQ(trace.shotsResolved, trace.shotsSpawned);
    EXPECT_TRUE(skirmish.projectiles()->projectileList().empty());
    EXPECT_EQ(skirmish.projectiles()->shotsFired(), trace.shotsSpawned);
}

// Winner, deaths and shots are compared one by one first, so a failure shows which part drifted,
// while the last check uses the whole trace, where any difference is enough.
TEST_F(SkirmishTest, OneSeedGivesTheSameBattle) {
    const SkirmishOutcome first = RunSkirmish(scenario, kSeed);
    const SkirmishOutcome again = RunSkirmish(scenario, kSeed);
    EXPECT_EQ(again.winnerTeam, first.winnerTeam);
    EXPECT_EQ(again.trace.deaths, first.trace.deaths);
    EXPECT_EQ(again.trace.shotsSpawned, first.trace.shotsSpawned);
    // The seed is what decides: another one fights another battle.
    EXPECT_NE(RunSkirmish(scenario, kSeed + 1).trace, first.trace);
}

TEST_F(SkirmishTest, TeardownReturnsEveryObjectToItsPool) {
    Skirmish skirmish(scenario, kSeed);
    skirmish.Begin();
    ASSERT_TRUE(skirmish.Fight());
    ASSERT_TRUE(skirmish.Settle());
    skirmish.End();

    // The pool container joins the scene roots so that parked units are searched too. An object
    // reached by both routes is just checked twice, which does no harm as nothing here is
    // modified.
    std::vector<GameObject*> roots{skirmish.pools()->container()};
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            roots.push_back(root);
        }
    }
    for (GameObject* root : roots) {
        // The true argument asks for components on inactive objects as well; the check then
        // demands that none of the units found is still active in its hierarchy.
        for (const BaseUnitMono* unit : root->GetComponentsInChildren<BaseUnitMono>(true)) {
            EXPECT_FALSE(unit->gameObject()->activeInHierarchy()) << unit->gameObject()->name();
        }
    }
    // Every pool the battle drew from holds what it was filled with.
    const auto* table = Resources::Load<RD_PoolHelper>(RD_PoolHelper::kPath);
    ASSERT_NE(table, nullptr);
    int pooled = 0;
    for (const PoolHelperVo& row : table->List) {
        const std::string key(Enum<PoolKey>::Name(row.Key));
        // The table may list pools this battle never created, and those rows are passed over.
        if (skirmish.pools()->Has(key)) {
            ++pooled;
            // For a row with Count 20, 19 idle objects mean one was not handed back and 21 mean
            // the pool ended up with more than it was filled with; both fail.
            EXPECT_EQ(skirmish.pools()->idleCount(key), static_cast<std::size_t>(row.Count)) << key;
        }
    }
    // Guards the loop above: if no key matched a pool, it would have compared nothing and still
    // passed.
    EXPECT_GT(pooled, 0);
}

// One faulty scenario: the file's text and a piece of the message it must cause. The name becomes
// part of the gtest test name, so it must be unique and made of letters, digits or underscores.
struct BrokenCase {
    std::string name;
    std::string text;
    std::string fault;

    // gtest finds this by argument-dependent lookup and prints the short name in place of the
    // object's raw contents.
    friend void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }
};

// A copy of the shipped data with a scenario file of its own.
class BrokenSkirmishTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        // Data alone is enough for loading in process; the command-line test further down copies
        // the whole assets folder because it starts the full game.
        std::filesystem::copy(std::filesystem::path(STORMVALE_SOURCE_DIR) / "assets" / "Data",
                              pack.path() / "Data", std::filesystem::copy_options::recursive);
        pack.Write("Scenarios/Skirmish.json", GetParam().text);
        // The scenario file must be written and the root switched before RegisterDataPack, so that
        // registration and loading both work from the copy.
        Resources::SetAssetsRoot(pack.path());
        RegisterDataPack();
    }
    void TearDown() override {
        // Left in place, the root would send later tests in this process to this test's folder.
        Resources::SetAssetsRoot({});
        Engine::Reset();
        Debug::SetConsoleEnabled(true);
    }

    // A fixture member is destroyed after TearDown, so the folder outlives the time during which
    // the assets root points at it.
    test::TempFolder pack;
};

TEST_P(BrokenSkirmishTest, IsRefusedWithTheFaultNamed) {
    const SkirmishScenarioLoad load = LoadSkirmishScenario();
    EXPECT_EQ(load.scenario, nullptr);
    std::string lines;
    // The problems are joined and searched for a substring, so a file may report further problems
    // beside the expected one. The failure message then shows the full list.
    for (const std::string& line : load.problems) {
        lines += line + "\n";
    }
    EXPECT_NE(lines.find(GetParam().fault), std::string::npos) << lines;
}

// A team 0 unit. The WrongSide case places it in team 1 on purpose.
constexpr const char* kRifle =
    R"({"enemyPoolKey": "Solider_Rifle_F", "localPosition": {"x": 0, "y": 0, "z": 0}})";
constexpr const char* kEnemyRifle =
    R"({"enemyPoolKey": "Solider_Rifle_E", "localPosition": {"x": 0, "y": 0, "z": 9}})";

// Each argument is the inside of a placements array, so several units are joined with commas by
// the caller. Teams(kRifle, "") gives team 1 an empty array, which is the EmptySide case.
std::string Teams(const std::string& friendly, const std::string& enemy) {
    return R"({"teams": [{"team": 0, "placements": [)" + friendly +
           R"(]}, {"team": 1, "placements": [)" + enemy + "]}]}";
}

// The indexes in the expected texts are positions in the arrays, counted from 0, and not team
// numbers. In SideTwice both entries say team 1, and the second of them, teams[1], gets the blame.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSkirmishTest,
    ::testing::Values(
        BrokenCase{"NotJson", "{\"teams\": [", "Scenarios/Skirmish.json: (root): malformed JSON"},
        BrokenCase{"WrongShape", R"({"teams": 3})", "Scenarios/Skirmish.json: "},
        BrokenCase{"NoEnemy", R"({"teams": [{"team": 0, "placements": [)" + std::string(kRifle) + "]}]}",
                   "teams: team 1 is missing"},
        BrokenCase{"MisspeltUnit", Teams(kRifle, R"({"enemyPoolKey": "Solider_Rifle_X"})"),
                   "Solider_Rifle_X"},
        BrokenCase{"SideTwice", R"({"teams": [{"team": 1, "placements": [)" + std::string(kEnemyRifle) +
                                    R"(]}, {"team": 1, "placements": [)" + kEnemyRifle + "]}]}",
                   "teams[1].team: team 1 is given twice"},
        BrokenCase{"EmptySide", Teams(kRifle, ""), "teams[1].placements: a team needs at least one unit"},
        BrokenCase{"NotAUnit", Teams(kRifle, R"({"enemyPoolKey": "HQ_Tent_1"})"),
                   "teams[1].placements[0].enemyPoolKey: no unit template for HQ_Tent_1"},
        BrokenCase{"WrongSide", Teams(kRifle, kRifle),
                   "teams[1].placements[0].enemyPoolKey: Solider_Rifle_F fights for team 0, not 1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// The built game on a data pack of its own.
test::GameRun StormvaleOn(const test::TempFolder& home, const test::TempFolder& pack,
                          const std::string& arguments) {
    // The assignment in front of the command sets the variable for this one run. The single quotes
    // keep paths with spaces in one piece for the shell.
    return test::RunHeadless(home, "STORMVALE_ASSETS='" + pack.str() + "' '" STORMVALE_EXE "'",
                             arguments);
}

TEST_F(SkirmishTest, TheGamePlaysItFromTheCommandLine) {
    const test::TempFolder home;
    const test::GameRun run = test::Stormvale(home, "--scenario skirmish --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // regex_match has to cover the entire output, so a stray warning or a second line fails the
    // test as surely as a wrong format.
    const std::regex line(R"(skirmish: winner team [01], deaths \d+, last death frame \d+, shots \d+\n)");
    EXPECT_TRUE(std::regex_match(run.output, line)) << run.output;
    // The same battle as played here, and again on a second start.
    EXPECT_EQ(run.output, DescribeSkirmish(RunSkirmish(scenario, kSeed)) + "\n");
    // The second start reuses the same home folder, so whatever the first run left there must not
    // change the battle either.
    EXPECT_EQ(test::Stormvale(home, "--scenario skirmish --seed 7").output, run.output);
}

// Five hundred a side, fought to the last man of one side through the level's own fight
// command: every enemy group must stand where an army at its centre can see all of it.
TEST(SkirmishCommandLine, TheLargeLayoutIsFoughtToTheEndAndTimed) {
    const test::TempFolder home;
    const test::GameRun run = test::Stormvale(home, "--scenario skirmish-large --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The frame times are matched by their form alone. No limit is set on them, so a slow machine
    // does not fail the test.
    const std::regex lines(
        R"(skirmish: winner team [01], deaths \d+, last death frame \d+, shots \d+\n)"
        R"(frame time: median \d+\.\d{3} ms, worst \d+\.\d{3} ms\n)");
    EXPECT_TRUE(std::regex_match(run.output, lines)) << run.output;
}

TEST(SkirmishCommandLine, AnUnknownScenarioOrABrokenFileIsAnError) {
    const test::TempFolder home;
    const test::GameRun unknown = test::Stormvale(home, "--scenario siege");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.output.find("no scenario named \"siege\""), std::string::npos) << unknown.output;

    // The same fault as the EmptySide case, now seen from outside: the process must exit with an
    // error, print the message and report no winner.
    const test::TempFolder pack;
    std::filesystem::copy(std::filesystem::path(STORMVALE_SOURCE_DIR) / "assets", pack.path(),
                          std::filesystem::copy_options::recursive);
    pack.Write("Scenarios/Skirmish.json", Teams(kRifle, ""));
    const test::GameRun broken = StormvaleOn(home, pack, "--scenario skirmish --seed 7");
    EXPECT_NE(broken.exitCode, 0);
    EXPECT_NE(broken.output.find("Scenarios/Skirmish.json: teams[1].placements: a team needs at least one unit"),
              std::string::npos)
        << broken.output;
    EXPECT_EQ(broken.output.find("skirmish: winner"), std::string::npos) << broken.output;
}

}  // namespace
}  // namespace sv
