#include <gtest/gtest.h>

#include <functional>

#include "game/gameplay/tutorials/ShowFlagTutorialCommand.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

// Whether a tutorial begins (queues its key, or for the flag shows at once) when its signal
// comes on a shipped level, given the tutorials already done and the queue.
class TutorialBeginTest : public TutorialLevel {
protected:
    struct Case {
        const char* what;
        int level;
        Seen seen;
        bool alreadyQueued;
        bool begins;
    };

    void Send(TutorialType type) const {
        const auto tutorials = Get<TutorialSignals>();
        switch (type) {
            case TutorialType::SHOW_FIRST_TENT:
                tutorials->ShowFirstTentTutorial.Dispatch();
                break;
            case TutorialType::SHOW_RANK_AREA:
                tutorials->ShowRankAreaTutorial.Dispatch();
                break;
            case TutorialType::SHOW_FLAG:
                tutorials->ShowCaptureFlagTutorial.Dispatch();
                break;
            case TutorialType::USE_NUKE:
                tutorials->UseNukeTutorial.Dispatch();
                break;
            case TutorialType::USE_AIRPORT:
                tutorials->UseAirportTutorial.Dispatch();
                break;
            default:
                FAIL() << "not a step tutorial";
        }
    }
    // The first tent's own tutorial is marked seen unless the case is about it, so it takes no
    // turn in the others' cases.
    void Run(TutorialType type, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Seen seen = c.seen;
            if (type != TutorialType::SHOW_FIRST_TENT) {
                seen.emplace_back(TutorialType::SHOW_FIRST_TENT, c.level);
            }
            ASSERT_TRUE(StartAt(c.level, seen));
            // The first tent's comes with the level start itself.
            if (type == TutorialType::SHOW_FIRST_TENT) {
                EXPECT_EQ(Tutorials().TutorialQueueContains(type), c.begins);
                continue;
            }
            if (c.alreadyQueued) {
                Tutorials().AddTutorialKeyToQueue(type);
            }
            Send(type);
            Step();
            if (type == TutorialType::SHOW_FLAG) {
                EXPECT_EQ(IndicatorMessage() == ShowFlagTutorialCommand::kMessage, c.begins);
                continue;
            }
            if (c.alreadyQueued) {
                Tutorials().DropTutorialKeyFromQueue(type);
            }
            EXPECT_EQ(Tutorials().TutorialQueueContains(type), c.begins);
            EXPECT_TRUE(ErrorLines().empty());
        }
    }
};

TEST_F(TutorialBeginTest, FirstTentOnEachEarlyLevelOnce) {
    Run(TutorialType::SHOW_FIRST_TENT,
        {{"level 0", 0, {}, false, true},
         {"level 0 replayed after it was done", 0, {{TutorialType::SHOW_FIRST_TENT, 0}}, false, false},
         {"level 1 has its own flag", 1, {{TutorialType::SHOW_FIRST_TENT, 0}}, false, true},
         {"level 3 is past the tutorials", 3, {}, false, false}});
}

TEST_F(TutorialBeginTest, RankAreaOnlyWhereTheLevelAsksForARank) {
    Run(TutorialType::SHOW_RANK_AREA,
        {{"level 2 asks for a rank", 2, {}, false, true},
         {"done on level 2", 2, {{TutorialType::SHOW_RANK_AREA, 2}}, false, false},
         {"already queued: not twice", 2, {}, true, false},
         {"level 3", 3, {}, false, false}});
}

TEST_F(TutorialBeginTest, FlagOnEachEarlyLevelWithoutWaiting) {
    Run(TutorialType::SHOW_FLAG,
        {{"level 2", 2, {}, false, true},
         {"done on level 1", 1, {{TutorialType::SHOW_FLAG, 1}}, false, false},
         {"level 3", 3, {}, false, false}});
}

TEST_F(TutorialBeginTest, NukeOnceOnTheFirstTwoLevels) {
    Run(TutorialType::USE_NUKE,
        {{"level 0", 0, {}, false, true},
         {"level 1", 1, {}, false, true},
         {"level 2", 2, {}, false, false},
         {"done once, on any level", 1, {{TutorialType::USE_NUKE, 0}}, false, false},
         {"already queued: not twice", 0, {}, true, false}});
}

// Levels 0 and 1 have no plane parked when the airport's tutorial is sent: it ends unqueued
// rather than holding up every tutorial after it.
TEST_F(TutorialBeginTest, AirportNeverWithoutAParkedPlane) {
    Run(TutorialType::USE_AIRPORT, {{"level 0", 0, {}, false, false}, {"level 1", 1, {}, false, false}});
}

}  // namespace
}  // namespace sv::test
