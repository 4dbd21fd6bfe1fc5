/*
 * Checks small helpers without the engine: hashed strings, time formatting and conversion, and
 * functions over collections. Most cases sit at the borders of the input, such as null or empty
 * text, infinite values, timestamps outside the calendar and sums that pass 32 bits. Expected
 * results are written out as fixed values where the exact rule matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "game/data/utils/CollectionExtensions.h"
#include "game/data/utils/StringHash.h"
#include "game/data/utils/TimeExtensions.h"
#include "platform/store/Serializer.h"

namespace sv {
namespace {

TEST(StringHash, KnownHashAndEquality) {
    // A fixed number pins the algorithm. Comparing two computed hashes would still pass if both
    // changed together.
    EXPECT_EQ(StringHash("abc").Hashcode, 1099313834);
    // The length 4 is given explicitly because the text contains a 0. Without it the view would
    // end after "ab" and the case would prove nothing.
    EXPECT_EQ(StringHash::ComputeHash(std::u16string_view(u"ab\0c", 4)),
              StringHash::ComputeHash(std::string_view("ab")));  // a 0 unit ends the walk
    EXPECT_EQ(StringHash(""), StringHash::Empty());
    // The cast gives the null a pointer type, so the constructor for C strings is chosen. It
    // yields the same value as an empty text.
    EXPECT_EQ(StringHash(static_cast<const char*>(nullptr)), StringHash(""));
    EXPECT_TRUE(StringHash("").NoValue);
    EXPECT_EQ(StringHash("").Hashcode, 0);
    EXPECT_EQ(StringHash("shop"), StringHash(std::string("shop")));

    StringHash forged("abc");
    // Equality compares the text as well as the hash, so two texts that happen to share a hash
    // remain different keys.
    forged.Value = "abd";  // same hash, other text
    EXPECT_NE(forged, StringHash("abc"));
}

// Only the text is believed on loading. The stored hash of 7 and the wrong NoValue flag are
// replaced by what the text gives, so a stale file cannot break lookups.
TEST(StringHash, LoadingRecomputesTheHash) {
    const auto loaded = Serializer::FromText<StringHash>(
        R"({"Hashcode": 7, "Value": "abc", "NoValue": true})", "key");
    EXPECT_EQ(loaded, StringHash("abc"));
    EXPECT_FALSE(loaded.NoValue);
    const auto empty = Serializer::FromText<StringHash>(
        R"({"Hashcode": 7, "Value": "", "NoValue": false})", "key");
    EXPECT_EQ(empty, StringHash::Empty());
}

TEST(TimeExtensions, PrettyShortTimeStrings) {
    // At most two units are shown and the rest is cut, not rounded: 3930 seconds are 1h 5m 30s and
    // print as "1h 5m", and 59.9 prints as "59s". Hours are not turned into days, hence "26h 3m".
    const std::pair<double, const char*> cases[] = {
        {3930.0, "1h 5m"}, {26 * 3600.0 + 180.0, "26h 3m"},
        {200.0, "3m 20s"}, {59.9, "59s"},
        {-5.0, "-5s"},     {0.0, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeExtensions::ToPrettyShortTimeString(TimeSpan(seconds)), text) << seconds;
    }
}

TEST(TimeExtensions, UnixConversions) {
    // The two conversions differ at 0: ToDateTime gives the smallest date, while FromUnixTimestamp
    // gives the real start of Unix time.
    EXPECT_EQ(TimeExtensions::ToDateTime(0), TimeExtensions::MinValue);
    EXPECT_EQ(TimeExtensions::FromUnixTimestamp(0), TimeExtensions::UnixEpoch);
    EXPECT_EQ(TimeExtensions::ToUnixTimestamp(TimeExtensions::ToDateTime(1700000000)), 1700000000);
    // Minus 1.5 seconds becomes -1. Rounding down would give -2.
    EXPECT_EQ(TimeExtensions::ToUnixTimestamp(TimeExtensions::UnixEpoch -
                                              std::chrono::milliseconds(1500)),
              -1);  // truncated toward zero
    // A damaged save's timestamp is held to the calendar instead of overflowing the clock.
    EXPECT_EQ(TimeExtensions::ToDateTime(std::numeric_limits<std::int64_t>::max()),
              TimeExtensions::MaxValue);
    EXPECT_EQ(TimeExtensions::ToUnixTimestamp(TimeExtensions::ToDateTime(253402300799)),
              253402300799);  // 9999-12-31 23:59:59
    EXPECT_EQ(TimeExtensions::FromUnixTimestamp(std::numeric_limits<std::int64_t>::min()),
              TimeExtensions::MinValue);
    EXPECT_EQ(TimeExtensions::AddUnixTimestampHours(100, 24), 100 + 86400);
    // 600000 hours overflow 32 bits; the wrap is the stored data's own rule.
    EXPECT_EQ(TimeExtensions::AddUnixTimestampHours(0, 600000),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(600000) * 3600u));
}

TEST(CollectionExtensions, MinByAddToAndConcat) {
    const std::vector<float> values{3.0f, 1.0f, 1.0f};
    // The smallest value occurs twice, and the first index, 1, wins.
    EXPECT_EQ(CollectionExtensions::MinBy(values, [](float v) { return v; }).first, 1);
    // Neither infinity nor a value that is not a number can be the minimum, so the index is -1
    // just as for an empty list. Callers must check for it before indexing.
    const std::vector<float> unusable{std::numeric_limits<float>::infinity(), std::nanf("")};
    EXPECT_EQ(CollectionExtensions::MinBy(unusable, [](float v) { return v; }).first, -1);
    EXPECT_EQ(CollectionExtensions::MinBy(std::vector<float>{}, [](float v) { return v; }).first,
              -1);

    std::map<std::string, std::vector<int>> lists;
    std::map<std::string, int> sums;
    // Both helpers create the entry when the key is new, so callers need not prepare it: the list
    // grows to 1, 2 and the sum becomes 5 - 2 = 3.
    CollectionExtensions::AddToList(lists, "a", 1);
    CollectionExtensions::AddToList(lists, "a", 2);
    CollectionExtensions::AddToSum(sums, "a", 5);
    CollectionExtensions::AddToSum(sums, "a", -2);
    EXPECT_EQ(lists["a"], (std::vector<int>{1, 2}));
    EXPECT_EQ(sums["a"], 3);

    const std::vector<int> rest{2, 3};
    std::vector<int> walked;
    for (const int v : CollectionExtensions::Concat(1, rest)) {
        walked.push_back(v);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3}));
    walked.clear();
    const std::vector<int> none;
    // With an empty rest the walk still yields the leading value once and then ends.
    for (const int v : CollectionExtensions::Concat(7, none)) {
        walked.push_back(v);
    }
    EXPECT_EQ(walked, (std::vector<int>{7}));
}

}  // namespace
}  // namespace sv
