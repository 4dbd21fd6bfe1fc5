/*
 * Checks the lookup tables that the SV_ENUM macros build beside an enum: its entries, the
 * conversion between names, numbers and values, and the flag test. The enums declared at the top
 * mix implied, given, hexadecimal and negative numbers.
 */
#include "platform/store/EnumTable.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

SV_ENUM(Season, std::int32_t, Spring, Summer, Autumn, Winter)
SV_ENUM(Status, std::int32_t, None = 0, Blocked = 2, ON_IDLE = 4, ON_COMBAT = 8)
SV_ENUM(Gap, std::int32_t, Zero, One, Five = 5, Six, Hex = 0x10, Negative = -3, AfterNegative)

struct Holder {
    // Inside a class the nested form of the macro is used, and the lookup through Enum has to work
    // the same way.
    SV_NESTED_ENUM(Inner, std::uint8_t, First, Second)
};

TEST(EnumTable, NumbersCountUpFromZeroUnlessGiven) {
    EXPECT_EQ(Enum<Season>::Count(), 4u);
    EXPECT_EQ(static_cast<int>(Season::Winter), 3);

    const std::vector<std::pair<std::string_view, std::int64_t>> expected{
        {"Zero", 0}, {"One", 1},       {"Five", 5},          {"Six", 6},
        {"Hex", 16}, {"Negative", -3}, {"AfterNegative", -2}};
    // Entries follow the order of declaration, not of number: Negative at -3 comes after Hex at
    // 16, and the name after it counts on to -2.
    const auto entries = Enum<Gap>::Entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first);
        EXPECT_EQ(entries[i].number, expected[i].second);
        EXPECT_EQ(static_cast<std::int64_t>(Enum<Gap>::FromNumber(expected[i].second)),
                  expected[i].second);
    }
    EXPECT_EQ(static_cast<int>(Gap::AfterNegative), -2);
}

TEST(EnumTable, NamesAndNumbersBothWays) {
    EXPECT_EQ(Enum<Status>::Name(Status::ON_IDLE), "ON_IDLE");
    EXPECT_EQ(Enum<Status>::Parse("Blocked"), Status::Blocked);
    EXPECT_EQ(Enum<Status>::Parse("blocked"), std::nullopt);  // exact case
    EXPECT_EQ(Enum<Status>::Parse(""), std::nullopt);

    // 1 falls between None at 0 and Blocked at 2. Name gives an empty text for it, while ToString
    // falls back to the digits.
    const auto unnamed = static_cast<Status>(1);
    EXPECT_EQ(Enum<Status>::Name(unnamed), "");
    EXPECT_FALSE(Enum<Status>::IsDefined(unnamed));
    EXPECT_EQ(Enum<Status>::ToString(unnamed), "1");
    EXPECT_EQ(Enum<Status>::ToString(Status::ON_COMBAT), "ON_COMBAT");

    EXPECT_EQ(Enum<Holder::Inner>::Parse("Second"), Holder::Inner::Second);
}

TEST(EnumTable, FlagTest) {
    // 2 and 4 combine to 6, a value without a name of its own, in which the bit for 8 is not set.
    const auto both =
        static_cast<Status>(static_cast<int>(Status::Blocked) | static_cast<int>(Status::ON_IDLE));
    EXPECT_TRUE(HasFlag(both, Status::Blocked));
    EXPECT_TRUE(HasFlag(both, Status::ON_IDLE));
    EXPECT_FALSE(HasFlag(both, Status::ON_COMBAT));
}

}  // namespace
}  // namespace sv
