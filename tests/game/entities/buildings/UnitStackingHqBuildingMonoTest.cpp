/*
 * Checks where units stand in a stacking area, and how its dots and outline follow the number of
 * places. The stand points are worked out from the width, the offsets and the building's own
 * position and rotation, while the outline is fitted around the dots that are shown. Area builds a
 * fresh building with the wanted number of dots, and the tests call the grid and outline methods
 * directly or go through a record and its level.
 */
#include <vector>

#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class UnitStackingHqBuildingMonoTest : public HqBuildingTest {
protected:
    // A stacking area at (10, 0, 20) with `dotCount` dots placed by `at` and an outline.
    UnitStackingHqBuildingMono& Area(int width, int dotCount,
                                     const std::function<Vector3(int)>& at = {}) {
        auto& area = Build<UnitStackingHqBuildingMono>(1, {}, [&](ObjectBuilder& root, auto& stack) {
            stack.maxWidth = width;
            stack.unitOffset = {1.2f, 1.4f};
            stack.startOffset = {-2.4f, 1.0f};
            for (int i = 0; i < dotCount; ++i) {
                stack.dots.emplace_back(root.Child("Dot_" + std::to_string(i)).transform());
            }
            stack.rectangle = &root.Child("Outline").At({0, 0.05f, 0}).Add<Rectangle>();
        });
        // The area moves before the dots are placed. Children follow their parent, so dots given
        // their world positions earlier would end up shifted by (10, 0, 20).
        area.transform()->SetPosition({10, 0, 20});
        for (int i = 0; at && i < dotCount; ++i) {
            area.dots[static_cast<std::size_t>(i)]->SetPosition(at(i));
        }
        return area;
    }
};

TEST_F(UnitStackingHqBuildingMonoTest, StandPointsFillRowsTowardsTheBack) {
    struct Case {
        int maxWidth;
        int index;
        int column;
        int row;
    };
    // The column is the index modulo the width and the row is the index divided by it: index 7 at
    // width 3 gives column 1, row 2. A width of 0 means a single row without end, so index 9 stays
    // in row 0.
    const Case cases[] = {{3, 0, 0, 0}, {3, 2, 2, 0}, {3, 4, 1, 1}, {3, 7, 1, 2},
                          {5, 4, 4, 0}, {5, 5, 0, 1}, {0, 4, 4, 0}, {0, 9, 9, 0}};
    for (const Case& c : cases) {
        auto& area = Area(c.maxWidth, 0);
        const Vector3 expected(10.0f - 2.4f + 1.2f * static_cast<float>(c.column), 0.0f,
                               20.0f + 1.0f - 1.4f * static_cast<float>(c.row));
        test::ExpectNear(area.GetStandPointFor(c.index), expected);
    }
    // The building's turn turns the grid.
    auto& turned = Area(3, 0);
    turned.transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // Unturned, index 4 stands at x = 10 - 2.4 + 1.2 = 8.8 and z = 20 + 1 - 1.4 = 19.6. Half a
    // turn mirrors both around the building, to 11.2 and 20.4.
    test::ExpectNear(turned.GetStandPointFor(4), {10.0f + 2.4f - 1.2f, 0.0f, 20.0f - 1.0f + 1.4f});
}

TEST_F(UnitStackingHqBuildingMonoTest, TheOutlineFitsTheShownDotsWithItsMargins) {
    auto& area = Area(2, 4, [](int i) { return Vector3(2.0f * static_cast<float>(i % 2), 0, -3.0f * static_cast<float>(i / 2)); });
    area.rectangle->CornerRadius = 0.5f;
    // The first three dots span x 0 to 2 and z -3 to 0, and a margin of 1 is added on every side.
    area.UpdateAreaShader(3);
    EXPECT_TRUE(area.dots[2]->gameObject()->activeSelf());
    EXPECT_FALSE(area.dots[3]->gameObject()->activeSelf());
    // x from -1 to 3, z from -4 to 1.
    test::ExpectNear(area.rectangle->transform()->position(), {1.0f, 0.05f, -1.5f});
    // The size is the span between the bounds plus twice the corner radius of 0.5; the centre is
    // not affected by the radius.
    EXPECT_FLOAT_EQ(area.rectangle->Width, 4.0f + 1.0f);
    EXPECT_FLOAT_EQ(area.rectangle->Height, 5.0f + 1.0f);
}

TEST_F(UnitStackingHqBuildingMonoTest, DotsCloserThanTheMarginDoNotMoveTheBound) {
    // The second dot lies 0.5 left of the first: inside the first's margin, so the left
    // bound stays at the first dot's margin and the outline stops short of it.
    auto& area = Area(0, 2, [](int i) { return Vector3(i == 0 ? 0.0f : -0.5f, 0, 0); });
    area.UpdateAreaShader(2);
    // The first dot alone gives bounds of -1 to 1. Taking the plain minimum would move the left
    // one to -1.5 and make the width 2.5.
    EXPECT_FLOAT_EQ(area.rectangle->Width, 2.0f);
    EXPECT_NEAR(area.rectangle->transform()->position().x, 0.0f, 1e-5f);

    // With nothing to stand on the outline is hidden.
    area.UpdateAreaShader(0);
    EXPECT_FALSE(area.rectangle->gameObject()->activeSelf());
    EXPECT_FALSE(area.dots[0]->gameObject()->activeSelf());
}

TEST_F(UnitStackingHqBuildingMonoTest, ShowsTheCapacityOfItsLevelWhenSetAndUpdated) {
    // Six dots are one more than the largest capacity of 5, so there is still one to be hidden at
    // the top level.
    auto& area = Area(5, 6, [](int i) { return Vector3(static_cast<float>(i), 0, 0); });
    const auto vo = Record<UnitStackBuildingVo>(0);
    vo->maxUnitCountLevels = {2, 5};
    area.SetVo(vo);
    EXPECT_TRUE(area.dots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(area.dots[2]->gameObject()->activeSelf());
    // Level 3 lies past the two capacities, so the last one, 5, applies.
    vo->buildingStatsVo.buildingLevel = 3;
    area.OnUnitVoUpdated();
    EXPECT_TRUE(area.dots[4]->gameObject()->activeSelf());
    EXPECT_FALSE(area.dots[5]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace sv
