/*
 * Drops tags under the soldier or away from him and follows them from the ground into his wallet.
 * A touched tag is put out of reach at once and waits in a queue that credits at most one a frame,
 * so the tests step frame by frame and compare three things: the credits heard from the wallet,
 * the reports of full lines, and the tags still lying there. They also cover the wallet's limits,
 * death with tags still queued, and a restart with tags on the ground.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/data/models/PlayerModel.h"
#include "game/data/signals/ModelSignals.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"
#include "tests/support/MathExpect.h"

namespace sv::test {
namespace {

class DogTagPickUpTest : public ZoneHarness {
protected:
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        ASSERT_TRUE(WalkTo(OpenGround()));
        Wallet().Clear();
        adds_ = Wallet().OnCurrencyAdd.Connect(
            [this](CurrencyVo&, CurrencyType type, const TransformVo&, CurrencySource source) {
                // A credit from any other source fails the test, so the counts below are ground
                // tags alone.
                EXPECT_EQ(source, CurrencySource::GROUND);
                credited.push_back(type);
            });
        fullLines_ = Get<ModelSignals>()->OnPlayerCurrencyMaxItemCapacity.AddListener(
            [this](CurrencyType type) { fullLines.push_back(type); });
    }
    void TearDown() override {
        // If SetUp stopped at a failed start there may be no level to fetch the signals from.
        if (Level()) {
            Get<ModelSignals>()->OnPlayerCurrencyMaxItemCapacity.RemoveListener(fullLines_);
        }
        adds_.Disconnect();
        ZoneHarness::TearDown();
    }

    // Counts the tags that can still be touched; one already claimed by the soldier has its
    // collision switched off.
    static std::size_t Touchable(const std::vector<StackableCurrency*>& tags) {
        return static_cast<std::size_t>(std::count_if(
            tags.begin(), tags.end(), [](auto* tag) { return tag->collisionEnabled(); }));
    }

    std::vector<CurrencyType> credited;
    std::vector<CurrencyType> fullLines;

private:
    EventConnection adds_;
    ListenerToken fullLines_;
};

TEST_F(DogTagPickUpTest, TagsTouchedAtOnceAreTakenAtOnceAndCreditedOnePerFrame) {
    DropTags(SoldierPosition(), CurrencyType::DOG_TAG_GREY, 10);
    // Taken before the touch, so the same ten objects can still be asked once they have left the
    // ground table.
    const std::vector<StackableCurrency*> tags = GroundTags();
    ASSERT_EQ(tags.size(), 10u);
    Step();  // the soldier touches all ten
    EXPECT_EQ(Touchable(tags), 0u) << "every touched tag is out of reach at once";
    // Starts with the count after the touching frame, so each later difference is what a single
    // frame credited.
    std::vector<std::size_t> perFrame{credited.size()};
    // Ten tags at one a frame need at most ten frames; twelve leave two to spare.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        perFrame.push_back(credited.size());
    }
    for (std::size_t i = 1; i < perFrame.size(); ++i) {
        // The subtraction is unsigned but cannot wrap, because credited only grows during this
        // test.
        EXPECT_LE(perFrame[i] - perFrame[i - 1], 1u) << "frame " << i;
    }
    EXPECT_EQ(credited.size(), 10u);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 10);
    EXPECT_TRUE(GroundTags().empty()) << "credited tags leave the ground table";
}

// Held and queued tags together against the total and against each line.
TEST_F(DogTagPickUpTest, AFullWalletLeavesTagsOnTheGround) {
    struct Case {
        const char* what;
        std::int32_t grey, yellow;
        CurrencyType dropped;
        int count;
        std::int32_t creditedCount;
        std::vector<CurrencyType> fullLines;
    };
    // In the first case 75 + 74 = 149, so one yellow makes 150 and the other stays. The total is
    // full but the yellow line is not, hence no report. In the second the grey line itself is
    // full, so the tag stays and grey is reported.
    const Case cases[] = {
        {"149 held: one more fits the total of 150, the next does not", 75, 74,
         CurrencyType::DOG_TAG_YELLOW, 2, 1, {}},
        {"a full grey line reports itself", PlayerModel::kMaxItemCapacity, 0,
         CurrencyType::DOG_TAG_GREY, 1, 0, {CurrencyType::DOG_TAG_GREY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wallet().SetCurrency(CurrencyType::DOG_TAG_GREY, c.grey);
        Wallet().SetCurrency(CurrencyType::DOG_TAG_YELLOW, c.yellow);
        credited.clear();
        fullLines.clear();
        DropTags(SoldierPosition(), c.dropped, c.count);
        Step(5);
        EXPECT_EQ(static_cast<std::int32_t>(credited.size()), c.creditedCount);
        // Each of the soldier's volumes touching the tag reports the full line.
        EXPECT_EQ(std::set(fullLines.begin(), fullLines.end()),
                  std::set(c.fullLines.begin(), c.fullLines.end()));
        const auto left = GroundTags();
        EXPECT_EQ(static_cast<std::int32_t>(left.size()), c.count - c.creditedCount);
        EXPECT_EQ(Touchable(left), left.size()) << "a tag left on the ground stays touchable";
        // Clear the ground for the next case.
        for (auto* tag : left) {
            // The yellow tag left by the first case would otherwise still lie within reach in the
            // second, where the yellow line is back at 0, and could be credited there.
            Get<GameplaySignals>()->RemoveCurrency.Dispatch(Ref<StackableCurrency>(tag));
        }
    }
}

TEST_F(DogTagPickUpTest, ADeadSoldierCreditsNothingUntilRevivedAndHisLinesKeepTheirLimit) {
    const std::int32_t limit = PlayerModel::kMaxItemCapacity;
    Wallet().SetCurrency(CurrencyType::DOG_TAG_GREY, limit - 10);
    DropTags(SoldierPosition(), CurrencyType::DOG_TAG_GREY, 10);
    Step();
    // How many came in during the touching frame is not fixed here; the rest of the test works
    // from the number read.
    const std::size_t beforeDeath = credited.size();
    const auto player = Get<IRuntimeUnitModel>()->GetPlayer();
    const std::int32_t health = player->unitStatsVo.currentHealth();
    // Health goes to zero before the signal, so that listeners already find him dead.
    player->unitStatsVo.SetCurrentHealth(0);
    Get<GameplaySignals>()->OnPlayerDied.Dispatch(player);
    Step(20);
    EXPECT_EQ(credited.size(), beforeDeath) << "a dead soldier takes nothing";
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), 0) << "his wallet spilled";

    player->unitStatsVo.SetCurrentHealth(health);
    // He comes back with the queue still waiting and a line it fills exactly; the new tags
    // and the spilled ones under him would pass the line's limit.
    const auto queued = static_cast<std::int32_t>(10 - beforeDeath);
    // If one tag was credited before death, nine are queued and the line is set to limit - 9.
    // Those nine fill it exactly, which leaves no room for the five new tags or the spilled ones.
    Wallet().SetCurrency(CurrencyType::DOG_TAG_GREY, limit - queued);
    DropTags(SoldierPosition(), CurrencyType::DOG_TAG_GREY, 5);
    // Far more frames than the queue needs, so a tag credited past the limit would show up too.
    Step(30);
    // Counted from the start of the test: those from before death plus the queued ones.
    EXPECT_EQ(credited.size(), 10u) << "the queued tags come in after the revival";
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), limit);
}

TEST_F(DogTagPickUpTest, TagsOnTheGroundComeBackWhereTheyLayInANewProcess) {
    // Six units from where the soldier stands, so he does not pick the tags up before the restart.
    const Vector3 base = OpenGround() + Vector3(6.0f, 0.0f, 0.0f);
    const std::vector<Vector3> points{base, base + Vector3(1.5f, 0, 0), base + Vector3(0, 0, 1.5f)};
    // Each tag gets its own spot and turn, and the middle one its own colour, so a mix-up between
    // them is noticed.
    const std::vector<float> turns{0.0f, 45.0f, 120.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        DropTags(points[i], i == 1 ? CurrencyType::DOG_TAG_YELLOW : CurrencyType::DOG_TAG_GREY, 1,
                 Quaternion::Euler(0.0f, turns[i], 0.0f));
    }
    Step();
    ASSERT_EQ(GroundTags().size(), 3u);

    ASSERT_TRUE(Restart());
    const auto tags = GroundTags();
    ASSERT_EQ(tags.size(), 3u);
    // Compares by index, so the restored tags must also come back in the order they were dropped.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        // Only x and z come from the drop point; the height is expected to be 0.1 whatever the
        // point's own.
        ExpectNear(tags[i]->transform()->position(), Vector3(points[i].x, 0.1f, points[i].z));
        EXPECT_NEAR(tags[i]->transform()->rotation().eulerAngles().y, turns[i], 0.01f);
        EXPECT_EQ(tags[i]->currencyType,
                  i == 1 ? CurrencyType::DOG_TAG_YELLOW : CurrencyType::DOG_TAG_GREY);
        EXPECT_TRUE(tags[i]->collisionEnabled());
    }
    const auto saved = Get<IRuntimeLevelDataModel>()->groundedDogTags()->GetAllGroundedDogTags();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 3u) << "each restored tag is recorded again, under its new object";
}

}  // namespace
}  // namespace sv::test
