/*
 * Checks how EventJson turns AnalyticsValue items into JSON text, one value at a time through
 * Value() and as a whole object filled by Set() and read by Text(). Numbers are formatted while a
 * comma-decimal locale is active, because a formatter that followed the locale would write 1,5,
 * which is not a JSON number. Values without a JSON form are refused by Set() and leave the object
 * as it was.
 */
#include "kit/analytics/EventJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "tests/kit/CommaDecimalLocale.h"

namespace sv {
namespace {

TEST(EventJsonTest, NumberTexts) {
    testing::CommaDecimalLocale comma;
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5");  // the locale is really in place

    // Floats need their own shortest form: 0.1f widened to double would print as
    // 0.10000000149011612. Integers must not pass through double, where 9007199254740993 (2^53 +
    // 1) would become 9007199254740992.
    const std::pair<AnalyticsValue, const char*> cases[] = {
        {5, "5"},
        {-7, "-7"},
        {5.0, "5"},
        {5.0f, "5"},
        {0.1f, "0.1"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {2.5f, "2.5"},
        {-0.0, "0"},
        {1e-7, "1e-07"},
        {static_cast<long long>(1767225600123), "1767225600123"},
        {static_cast<long long>((1LL << 53) + 1), "9007199254740993"},
        {std::numeric_limits<long long>::max(), "9223372036854775807"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {true, "true"},
        {false, "false"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(EventJson::Value(value).value_or("<none>"), text);
    }
}

TEST(EventJsonTest, TextsEnumsAndNodes) {
    EXPECT_EQ(EventJson::Value("a\"b\n"), "\"a\\\"b\\n\"");
    EXPECT_EQ(EventJson::Value(AnalyticsValue::Enum("Rewarded")), "\"Rewarded\"");
    // The parsed node keeps b before a because ordered_json preserves insertion order; plain
    // nlohmann::json would sort the keys.
    EXPECT_EQ(EventJson::Value(nlohmann::ordered_json::parse(R"({"b":1,"a":[true]})")),
              R"({"b":1,"a":[true]})");
    // Broken UTF-8 is written as a replacement character instead of failing the event.
    EXPECT_EQ(EventJson::Value(std::string("x\xFFy")), "\"x\xEF\xBF\xBDy\"");
}

TEST(EventJsonTest, NullAndUnsupportedValuesAreLeftOut) {
    EventJson json;
    EXPECT_FALSE(json.Set("n", AnalyticsValue()));
    EXPECT_FALSE(json.Set("l", AnalyticsValue::List()));
    EXPECT_EQ(EventJson::TypeName(AnalyticsValue()), "null");
    EXPECT_EQ(EventJson::TypeName(AnalyticsValue::List()), "List");
    EXPECT_EQ(json.Text(), "{}");
}

TEST(EventJsonTest, RepeatedKeyKeepsItsFirstPosition) {
    EventJson json;
    json.Set("a", 1);
    json.Set("time", "caller");
    json.Set("b", 2);
    // The second Set() replaces text with a number in the slot between a and b.
    json.Set("time", static_cast<long long>(42));
    EXPECT_EQ(json.Text(), R"({"a":1,"time":42,"b":2})");
}

}  // namespace
}  // namespace sv
