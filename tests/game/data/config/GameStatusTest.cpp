/*
 * Exercises the game status asset as a set of bits held behind a change event. Most tests build a
 * fresh RD_GameStatus, attach a StatusLog and then compare both the stored value and the sequence
 * of raised values. The log hears nothing from before it was attached, so each test sets its
 * starting state first. The last test goes through Resources instead, where the object is shared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/config/ConfigAssets.h"
#include "game/data/config/RD_GameStatus.h"
#include "platform/engine/Resources.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

// Records every status the asset raises.
struct StatusLog {
    // The callback captures this, so a log must stay at its address while connected. seen is
    // declared before connection, so it exists before the first event and outlives the connection.
    explicit StatusLog(RD_GameStatus& status)
        : connection(
              status.OnGameStatusChanged.Connect([this](GameStatus s) { seen.push_back(s); })) {}
    std::vector<GameStatus> seen;
    EventConnection connection;
};

// Builds combined values that have no enumerator, such as 10, which is ON_COMBAT (8) with Blocked
// (2).
constexpr GameStatus Status(int bits) {
    return static_cast<GameStatus>(bits);
}

TEST(ConfigAssetsGameStatus, StartsAtNone) {
    EXPECT_EQ(RD_GameStatus().Value(), GameStatus::None);
}

TEST(ConfigAssetsGameStatus, EveryWriteRaisesOnceWithTheNewValue) {
    RD_GameStatus status;
    StatusLog log(status);
    status.SetValue(GameStatus::ON_IDLE);
    status.SetValue(GameStatus::ON_IDLE);  // same value: still raised
    status.SetValue(GameStatus::ON_COMBAT);
    EXPECT_EQ(log.seen,
              (std::vector{GameStatus::ON_IDLE, GameStatus::ON_IDLE, GameStatus::ON_COMBAT}));
    EXPECT_EQ(status.Value(), GameStatus::ON_COMBAT);
}

TEST(ConfigAssetsGameStatus, BlockSetsAndUnBlockClearsOnlyTheBlockedBit) {
    RD_GameStatus status;
    status.SetValue(GameStatus::ON_COMBAT);
    StatusLog log(status);
    status.Block();
    EXPECT_EQ(status.Value(), Status(10));
    status.Block();  // already blocked: unchanged, still raised
    EXPECT_EQ(status.Value(), Status(10));
    status.UnBlock();
    EXPECT_EQ(status.Value(), GameStatus::ON_COMBAT);
    status.UnBlock();
    EXPECT_EQ(status.Value(), GameStatus::ON_COMBAT);
    EXPECT_EQ(log.seen,
              (std::vector{Status(10), Status(10), GameStatus::ON_COMBAT, GameStatus::ON_COMBAT}));
}

TEST(ConfigAssetsGameStatus, ResetRaisesNone) {
    RD_GameStatus status;
    status.SetValue(Status(10));
    StatusLog log(status);
    status.Reset();
    EXPECT_EQ(status.Value(), GameStatus::None);
    EXPECT_EQ(log.seen, std::vector{GameStatus::None});
}

// Of the listed values only 4 may save: 6 is idle but blocked, and 12 is idle and combat together.
TEST(ConfigAssetsGameStatus, OnlyPlainIdleCanSave) {
    struct Case {
        int bits;
        bool canSave;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{4, true}, Case{6, false},
                         Case{8, false}, Case{10, false}, Case{12, false}}) {
        RD_GameStatus status;
        status.SetValue(Status(c.bits));
        EXPECT_EQ(status.CanSave(), c.canSave) << "status " << c.bits;
    }
}

class ConfigAssetsGameStatusAsset : public EngineTest {};

TEST_F(ConfigAssetsGameStatusAsset, OneSharedObjectUnderItsPath) {
    // Registration has to come before the first load of the path.
    RegisterConfigAssets();
    auto* first = Resources::Load<RD_GameStatus>("Data/GameStatus");
    ASSERT_NE(first, nullptr);
    first->SetValue(GameStatus::ON_IDLE);
    EXPECT_EQ(Resources::Load<RD_GameStatus>("Data/GameStatus"), first);
    EXPECT_EQ(first->Value(), GameStatus::ON_IDLE);
}

}  // namespace
}  // namespace sv
