/*
 * Checks the random sources and the ids drawn from them, against known outputs, bounds and
 * scripted answers. Where no fixed outputs are listed, two objects with the same seed are run side
 * by side and their draws compared. That works only while both sides make the same draws in the
 * same order, since a draw moves the generator on for whoever uses it next. The stream tests also
 * pass that position through a save store and expect the drawing to continue from there.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/store/Guid.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/RandomStreams.h"
#include "platform/store/ScriptedRandom.h"

namespace sv {
namespace {

TEST(Random, Pcg32MatchesTheReferenceSequence) {
    // The published PCG32 demo sequence for seed 42, stream 54.
    Pcg32Random random(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                      0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(random.NextUInt(), value);
    }
}

TEST(Random, RangesStayInsideTheirBounds) {
    Pcg32Random random(7);
    std::set<int> seen;
    // The seven values -3 to 3 are certain in practice to turn up in 2000 draws, and the fixed
    // seed makes the outcome repeat.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        const float f = random.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // The float range may reach its upper bound, while the integer range above excludes it.
        ASSERT_LE(f, 3.0f);
        ASSERT_LE(random.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(random.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Empty and reversed ranges give back the first argument instead of failing.
    EXPECT_EQ(random.Range(5, 2), 5);
    // The widest range does not overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The span here is 2^32 - 1, more than an int can hold, and the upper bound is still excluded.
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, ReseedingRepeatsAndStreamsStayApart) {
    Pcg32Random a(1);
    a.InitState(99);
    const int first = a.Range(0, 1000000);
    a.InitState(99);
    EXPECT_EQ(a.Range(0, 1000000), first);

    RandomStreams streams(5);
    auto chests = streams.Get("chests");
    auto map = streams.Get("worldmap");
    EXPECT_EQ(streams.Get("chests"), chests);
    RandomStreams again(5);
    auto chestsAgain = again.Get("chests");
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back(chestsAgain->NextUInt());
    }
    // Reseeding the world map's stream between draws does not shift the chest draws.
    for (int i = 0; i < 5; ++i) {
        map->InitState(i);
        map->NextUInt();
        EXPECT_EQ(chests->NextUInt(), expected[static_cast<std::size_t>(i)]);
    }
}

// A game closed and started again on the same seed draws on as one that never closed; a store
// from before the streams were kept (no key) or a damaged key starts them at the seed.
TEST(Random, SavedStreamsGoOnWhereTheyStopped) {
    RandomStreams oneRun(7);
    RandomStreams firstRun(7);
    for (int i = 0; i < 5; ++i) {
        // Five draws on one stream and one on the other leave them at different positions; "kit"
        // is untouched until after the save, so it must begin at the seed.
        oneRun.Get("game")->NextUInt();
        firstRun.Get("game")->NextUInt();
    }
    oneRun.Get("meta")->NextUInt();
    firstRun.Get("meta")->NextUInt();
    MemorySaveStore store;
    ASSERT_TRUE(firstRun.Save(store));

    RandomStreams resumed(7);
    resumed.Restore(store);
    for (const char* name : {"game", "meta", "kit"}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(resumed.Get(name)->NextUInt(), oneRun.Get(name)->NextUInt()) << name;
        }
    }

    RandomStreams fresh(7);
    RandomStreams fromNothing(7);
    fromNothing.Restore(MemorySaveStore());
    MemorySaveStore damaged;
    // This parses as JSON, but a bare 3 is not accepted as a stream's state.
    damaged.SaveText("random_streams", "{\"game\": 3}");
    RandomStreams fromDamage(7);
    fromDamage.Restore(damaged);
    const std::uint32_t first = fresh.Get("game")->NextUInt();
    EXPECT_EQ(fromNothing.Get("game")->NextUInt(), first);
    EXPECT_EQ(fromDamage.Get("game")->NextUInt(), first);
}

TEST(Random, ScriptedAnswersComeFirst) {
    ScriptedRandom random;
    random.PushInt(3);
    random.PushFloat(0.25f);
    EXPECT_EQ(random.Range(0, 10), 3);
    // A scripted float is a fraction of the range: 10 + 0.25 * (20 - 10) = 12.5.
    EXPECT_EQ(random.Range(10.0f, 20.0f), 12.5f);
    // Both queues are empty by now, so the answer is generated.
    const int fallback = random.Range(0, 10);
    EXPECT_GE(fallback, 0);
    random.PushInt(10);
    // The upper bound is excluded, so a scripted 10 is refused rather than clamped.
    EXPECT_THROW(random.Range(0, 10), std::logic_error);
}

TEST(Guid, HyphenatedVersionFourFromTheStream) {
    Pcg32Random random(3);
    const std::string id = Guid::NewGuid(random);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(Guid::IsHyphenated(id));
    // The groups are 8, 4, 4, 4 and 12 digits, so the third starts at 8 + 1 + 4 + 1 = 14 and the
    // fourth at 19. The variant bits limit that digit to 8, 9, a or b.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_NE(Guid::NewGuid(random), id);

    Pcg32Random same(3);
    EXPECT_EQ(Guid::NewGuid(same), id);
    const std::string compact = Guid::NewCompactGuid(same);
    EXPECT_EQ(compact.size(), 32u);
    EXPECT_FALSE(Guid::IsHyphenated(compact));
    EXPECT_FALSE(Guid::IsHyphenated("0123456789012345678901234567890123456"));
}

}  // namespace
}  // namespace sv
