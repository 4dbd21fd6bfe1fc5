/*
 * Checks where layout groups place and size their children. Each test sets fields on a group, runs
 * Canvas::ForceUpdateCanvases to bring the layout up to date, and compares child rects measured
 * from the group's top-left corner. A field changed later in a test needs another forced pass
 * before the rects are read again.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

using LayoutGroupTest = UITest;

// Screen rect of a child after a layout pass, relative to the group's top-left corner
// (y down), as a designer reads a layout.
Rect FromTopLeft(const RectTransform& group, const RectTransform& child) {
    const Rect g = group.screenRect();
    const Rect c = child.screenRect();
    // Screen rects have y up, so the distance from the top is the difference of the two upper
    // edges.
    return Rect(c.x - g.x, g.yMax() - c.yMax(), c.width, c.height);
}

void ExpectRect(const Rect& expected, const Rect& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-2f);
    EXPECT_NEAR(expected.y, actual.y, 1e-2f);
    EXPECT_NEAR(expected.width, actual.width, 1e-2f);
    EXPECT_NEAR(expected.height, actual.height, 1e-2f);
}

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenAndSkipsIgnoredAndInactiveOnes) {
    RectTransform* list = MakeRect("List", root, {300, 500});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: A starts at x 10, y 20 and is 300 - 10 - 10 = 280
    // wide.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    group->childControlWidth = true;  // stretched across by force-expand
    RectTransform* a = MakeRect("A", list, {50, 40});
    RectTransform* hidden = MakeRect("Hidden", list, {50, 40});
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = MakeRect("Ignored", list, {50, 40});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* b = MakeRect("B", list, {50, 60});
    Canvas::ForceUpdateCanvases();
    ExpectRect({10, 20, 280, 40}, FromTopLeft(*list, *a));
    // A ends at 20 + 40 = 60 and the gap adds 5, so B starts at 65. Hidden and Ignored add neither
    // height nor spacing.
    ExpectRect({10, 65, 280, 60}, FromTopLeft(*list, *b));
    EXPECT_NEAR(20 + 40 + 5 + 60, group->PreferredSize(1), 1e-3f);
}

TEST_F(LayoutGroupTest, AHorizontalGroupAlignsItsRowAndSharesSpareRoom) {
    RectTransform* bar = MakeRect("Bar", root, {400, 100});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->spacing = 10;
    RectTransform* a = MakeRect("A", bar, {100, 50});
    RectTransform* b = MakeRect("B", bar, {100, 50});
    Canvas::ForceUpdateCanvases();
    // The row is 100 + 10 + 100 = 210 wide, which leaves (400 - 210) / 2 = 95 on each side. B
    // follows at 95 + 110 = 205.
    ExpectRect({95, 25, 100, 50}, FromTopLeft(*bar, *a));
    ExpectRect({205, 25, 100, 50}, FromTopLeft(*bar, *b));

    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    b->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 90;
    Canvas::ForceUpdateCanvases();  // A asks for nothing: 390 - 90 = 300 px spare, 150 each
    ExpectRect({0, 25, 150, 50}, FromTopLeft(*bar, *a));
    // B gets its preferred 90 plus its 150 of the spare room, and begins after A and the gap at
    // 150 + 10. Heights are not controlled, so both keep 50.
    ExpectRect({160, 25, 240, 50}, FromTopLeft(*bar, *b));
}

TEST_F(LayoutGroupTest, AGridFillsRowsAndAFitterGrowsTheContentToIt) {
    RectTransform* content = MakeRect("Content", root, {340, 0});
    content->SetPivot({0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    RectTransform* cells[7];
    for (int i = 0; i < 7; ++i) {
        cells[i] = MakeRect("Cell" + std::to_string(i), content);
    }
    Canvas::ForceUpdateCanvases();  // 3 columns fit in 340 px: rows of 3, 3, 1
    EXPECT_NEAR(80 * 3 + 10 * 2, content->rect().height, 1e-3f);
    ExpectRect({0, 0, 100, 80}, FromTopLeft(*content, *cells[0]));
    // Three columns fit exactly: 3 * 100 + 2 * 20 = 340. A column step is 120 and a row step 90,
    // so cell 2 is at x 240 and cell 6 at y 180.
    ExpectRect({240, 0, 100, 80}, FromTopLeft(*content, *cells[2]));
    ExpectRect({0, 180, 100, 80}, FromTopLeft(*content, *cells[6]));

    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    Canvas::ForceUpdateCanvases();
    // Seven cells in two columns need four rows. Cell 3 is in the second row and second column, at
    // (120, 90).
    EXPECT_NEAR(80 * 4 + 10 * 3, content->rect().height, 1e-3f);
    ExpectRect({120, 90, 100, 80}, FromTopLeft(*content, *cells[3]));
}

}  // namespace
}  // namespace sv
