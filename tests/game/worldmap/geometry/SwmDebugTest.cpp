/*
 * Checks the static debug store SwmDebug by filling it with spheres and lines, then clearing or
 * drawing it by kind. Drawing goes to a recorder that turns each call into text, so whole
 * drawings, including the order of colour changes, can be compared as lists of strings. Because
 * the store is static, its content would outlive a test, and the fixture therefore empties it
 * before and after each one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/worldmap/geometry/SwmDebug.h"

namespace sv {
namespace {

// Records what was drawn, one line of text per call.
class RecordingDraw : public IDebugDraw {
public:
    std::vector<std::string> calls;
    void SetColor(const Color& c) override {
        calls.push_back(fmt::format("color {},{},{}", c.r, c.g, c.b));
    }
    void DrawSphere(const Vector3& p, float r) override {
        calls.push_back(fmt::format("sphere {},{},{} r{}", p.x, p.y, p.z, r));
    }
    void DrawLine(const Vector3& a, const Vector3& b) override {
        calls.push_back(fmt::format("line {},{},{} {},{},{}", a.x, a.y, a.z, b.x, b.y, b.z));
    }
};

class SwmDebugTest : public testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }
};

TEST_F(SwmDebugTest, ClearByMaskDropsEmptiedKeysAndKeepsOrder) {
    SwmDebug::Add(Vector3{1, 0, 0}, DebugItemType::AreaCenters, Color::red(), 0.2f);
    SwmDebug::Add(Vector3{2, 0, 0}, DebugItemType::OuterCorners, Color::yellow(), 0.07f);
    SwmDebug::Add(Vector3{3, 0, 0}, DebugItemType::AreaVertices, Color::yellow(), 0.1f);
    SwmDebug::Add(Vector3{4, 0, 0}, DebugItemType::AreaVertices, 5, 0.1f);
    SwmDebug::Add(Vector3{5, 0, 0}, DebugItemType::InnerCorners, 2, 0.1f);
    SwmDebug::Add(Vector3{}, Vector3{1, 1, 1}, DebugItemType::AreaCenters);

    // Spheres are kept by colour or by index, and one mask clears both stores and the lines.
    // Yellow loses its AreaVertices sphere but keeps the OuterCorners one, while index 5 loses its
    // only sphere and its key goes with it.
    SwmDebug::Clear(DebugItemType::AreaCenters | DebugItemType::AreaVertices);

    const auto& byColor = SwmDebug::SpheresByColor();
    ASSERT_EQ(byColor.size(), 1u);  // red emptied and gone
    ASSERT_EQ(byColor.front().second.size(), 1u);
    EXPECT_EQ(byColor.front().second[0].kinds, DebugItemType::OuterCorners);
    ASSERT_EQ(SwmDebug::SpheresByIndex().size(), 1u);
    EXPECT_EQ(SwmDebug::SpheresByIndex().front().first, 2);
    EXPECT_TRUE(SwmDebug::LinesByColor().empty());

    SwmDebug::Clear(DebugItemType::All);
    EXPECT_TRUE(SwmDebug::SpheresByColor().empty());
    EXPECT_TRUE(SwmDebug::SpheresByIndex().empty());
}

TEST_F(SwmDebugTest, DrawFiltersByKindAndIndexAndScalesPositionsOnly) {
    SwmDebug::Add(Vector3{1, 2, 3}, DebugItemType::AreaVertices | DebugItemType::Default,
                  std::nullopt, 0.5f);
    SwmDebug::Add(Vector3{1, 1, 1}, DebugItemType::OuterCorners, std::nullopt, 0.5f);
    SwmDebug::Add(Vector3{1, 0, 0}, DebugItemType::AreaVertices, 3, 0.25f);
    SwmDebug::Add(Vector3{0, 1, 0}, DebugItemType::AreaVertices, 9, 0.25f);
    SwmDebug::Add({Vector3{0, 0, 0}, Vector3{1, 0, 0}}, DebugItemType::EdgeLoops, 3);

    RecordingDraw draw;
    // Positions are scaled, then offset: x is 1 * 2 + 10 = 12, y is 2 * 2 = 4. The radius stays
    // 0.5. The first sphere passes because one shared kind is enough.
    SwmDebug::DrawAll(draw, Vector3{10, 0, 0}, Vector3{2, 2, 2}, DebugItemType::AreaVertices, 3);
    // Only index 3 is drawn, in green; its line list is visited but its line is another kind.
    EXPECT_EQ(draw.calls,
              (std::vector<std::string>{"color 1,1,1", "sphere 12,4,6 r0.5", "color 0,1,0",
                                        "sphere 12,0,0 r0.25", "color 0,1,0"}));

    draw.calls.clear();
    // Index -1 lets every index through, so 9 appears here too.
    SwmDebug::DrawAll(draw, Vector3{}, Vector3::one(), DebugItemType::All, -1);
    EXPECT_EQ(draw.calls,
              (std::vector<std::string>{"color 1,1,1", "sphere 1,2,3 r0.5", "sphere 1,1,1 r0.5",
                                        "color 0,1,0", "sphere 1,0,0 r0.25", "color 1,0,1",
                                        "sphere 0,1,0 r0.25", "color 0,1,0", "line 0,0,0 1,0,0"}));
    // Index colours are fixed despite the name, which is why the strings above can be exact.
    EXPECT_EQ(SwmDebug::RandomColor(9), Color::magenta());
    EXPECT_EQ(SwmDebug::RandomColor(6), Color::yellow());
}

}  // namespace
}  // namespace sv
