/*
 * Checks that the map and the set iterate in insertion order and keep the first form of a key.
 * Comparing without regard to case makes this visible, because "a" and "A" are then equal but
 * still look different. The tests mix adding, replacing and removing, then compare the whole
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/collections/InsertionOrderedMap.h"
#include "platform/collections/InsertionOrderedSet.h"

namespace sv {
namespace {

// Equal when the same letters appear, whatever their case: the stored form must win.
struct Caseless {
    // Equal keys must have equal hashes, so the text is lowered before hashing. The cast matters
    // because tolower is undefined for negative char values.
    std::size_t operator()(const std::string& s) const {
        std::string lower;
        for (char c : s) {
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return std::hash<std::string>{}(lower);
    }
    // The size check comes first, because std::equal with three iterators would read past the end
    // of a shorter b.
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

TEST(InsertionOrderedMap, KeepsOrderPositionAndFirstKeyForm) {
    InsertionOrderedMap<std::string, int, Caseless, Caseless> map;
    map.Set("b", 1);
    map.Set("A", 2);
    map.Set("c", 3);
    map.Set("a", 20);  // replaces in place, keeps "A"
    EXPECT_FALSE(map.TryAdd("C", 30));
    map.Remove("b");
    // The missing key is created with 0 and then raised to 4.
    map["d"] += 4;
    map.Set("b", 5);  // back at the end

    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"A", 20}, {"c", 3}, {"d", 4}, {"b", 5}}));
    EXPECT_EQ(*map.FindKey("a"), "A");
    EXPECT_EQ(map.Find("x"), nullptr);

    // The copy must own its entries and its lookup, since the original is cleared before the copy
    // is read.
    const auto copy = map;
    map.Clear();
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy.front().first, "A");
    EXPECT_EQ(*copy.Find("B"), 5);
}

TEST(InsertionOrderedSet, KeepsOrderAndFirstForm) {
    InsertionOrderedSet<std::string, Caseless, Caseless> set{"x", "Y", "z"};
    EXPECT_FALSE(set.Add("y"));
    EXPECT_TRUE(set.Remove("X"));
    // Removing and adding again gives x a new place behind z.
    EXPECT_TRUE(set.Add("x"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"Y", "z", "x"}));
    EXPECT_EQ(*set.Find("y"), "Y");
}

}  // namespace
}  // namespace sv
