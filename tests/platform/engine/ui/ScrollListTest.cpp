/*
 * Exercises the scrolling list and its cell-recycling companion by driving simulated drags and
 * engine frames, then reading back where the content ended up. The fixture builds one masked
 * viewport with taller content under it, and the tests share that pair through two pointers.
 * Scroll tests go from pointer input to velocity to content position. Recycling tests move the
 * content directly, step one frame and look at which indices the fill callback received.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RecyclingScrollList.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

class ScrollListTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A 400 x 600 vertical list in the middle of the screen (y 660..1260).
        RectTransform* area = MakeRect("List", root, {400, 600});
        area->gameObject()->AddComponent<Image>();
        area->gameObject()->AddComponent<Mask>();
        content = RectTransform::Create("Content", area);
        // Anchored to the full top edge with a top pivot, so anchoredPosition().y is 0 at the top
        // of the list and grows as the content moves up. The expected offsets in the tests rely on
        // this.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // The width delta of 0 keeps the content as wide as the list. A height of 2000 in a 600 px
        // viewport leaves 2000 - 600 = 1400 px of travel.
        content->SetSizeDelta({0, 2000});
        scroll = area->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollListTest, AFlickGlidesOnSlowsDownAndStopsOnRequest) {
    UIDriver::Drag(Vector2(540, 800), Vector2(540, 1100), 5);  // 300 px up in 5 frames
    // The content follows from where the drag began (past the threshold, after 60 px).
    const float released = content->anchoredPosition().y;
    // Five steps of 60 px make 300 px; the first step goes to crossing the drag threshold, so 300
    // - 60 = 240 px reach the content.
    EXPECT_NEAR(240.0f, released, 1e-3f);
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 1000.0f);
    Engine::StepFrames(10);
    const float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, released);
    // Velocity decays to 0.135 of itself per second, so ten frames of 1/60 s leave 0.135^(1/6),
    // about 72 % of the release speed.
    EXPECT_NEAR(speed * std::pow(0.135f, 10.0f / 60.0f), scroll->velocity().y, 1.0f);

    scroll->StopMovement();
    Engine::StepFrames(5);
    EXPECT_FLOAT_EQ(glided, content->anchoredPosition().y);
    // Normalized position runs from 1 at the top to 0 at the bottom, hence one minus the share of
    // the 1400 px already travelled.
    EXPECT_NEAR(1.0f - glided / 1400.0f, scroll->verticalNormalizedPosition(), 1e-3f);
}

TEST_F(ScrollListTest, AnElasticListSpringsBackAndAClampedOneNeverLeavesItsBounds) {
    UIDriver::Drag(Vector2(540, 1100), Vector2(540, 800), 5);  // pulled down past the top
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);  // follows the finger less and less
    Engine::StepFrames(120);
    EXPECT_NEAR(0.0f, content->anchoredPosition().y, 0.5f);

    // The same drag is repeated from rest, so the movement type is what makes the difference: the
    // content now stays at 0 instead of going negative.
    scroll->movementType = MovementType::Clamped;
    UIDriver::Drag(Vector2(540, 1100), Vector2(540, 800), 5);
    EXPECT_NEAR(0.0f, content->anchoredPosition().y, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom end
    EXPECT_NEAR(1400.0f, content->anchoredPosition().y, 1e-3f);
}

TEST_F(ScrollListTest, ARecyclingListOfAThousandItemsFillsTheRightIndicesAsItScrolls) {
    RectTransform* cell = MakeRect("Cell", root, {400, 100});
    cell->gameObject()->AddComponent<Text>();
    cell->gameObject()->SetActive(false);
    auto* list = scroll->gameObject()->AddComponent<RecyclingScrollList>();
    list->cellTemplate = cell->gameObject();
    list->cellSize = {400, 100};
    // A 600 px viewport shows at most seven 100 px cells at once, when the first and last are cut;
    // eight therefore cover it at each offset.
    list->poolSize = 8;
    std::vector<int> filled;
    // The callback captures `filled` by reference, so the vector records the order of fills and
    // can be cleared between phases to isolate what each scroll step asked for.
    list->SetFillCallback([&](int index, GameObject* go) {
        filled.push_back(index);
        go->GetComponent<Text>()->SetText("Item " + std::to_string(index));
    });

    list->Init(1000);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), filled);
    EXPECT_NEAR(100000.0f, content->rect().height, 1e-2f);
    EXPECT_EQ(8, content->childCount());

    // Scrolled by 3.5 cells: items 3 … 10 are in the pool, only 8, 9, 10 are new.
    filled.clear();
    content->SetAnchoredPosition({0, 350});
    Engine::Step(1.0f / 60);
    EXPECT_EQ((std::vector<int>{8, 9, 10}), filled);
    GameObject* shown = list->CellFor(10);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Item 10", shown->GetComponent<Text>()->text());
    EXPECT_EQ(shown, list->CellFor(2 + 8));  // item 2's cell took item 10
    EXPECT_EQ(nullptr, list->CellFor(2));

    // A tap lands on the cell drawn there: item 5 is 150 px below the list's top edge.
    EXPECT_EQ(list->CellFor(5), EventSystem::RaycastTop({540, 1260 - 250}));

    // The last page: the pool stops at item 999.
    filled.clear();
    // 99500 / 100 would start the window at item 995, but eight cells must end at 999, so it
    // starts at 1000 - 8 = 992. None of these items was in the pool before, so eight fills are
    // expected.
    content->SetAnchoredPosition({0, 99500});
    Engine::Step(1.0f / 60);
    EXPECT_EQ(8u, filled.size());
    EXPECT_EQ(992, filled.front());
    EXPECT_EQ(999, filled.back());

    list->RecycleAll();
    EXPECT_EQ(nullptr, list->CellFor(999));
    filled.clear();
    list->Init(3);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), filled);
    // Counts active children instead of childCount(), because a list shorter than its pool may
    // keep spare cells as inactive children.
    int activeCells = 0;
    for (const Transform* child : content->children()) {
        activeCells += child->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(3, activeCells);
}

TEST_F(ScrollListTest, ARecyclingListWithoutATemplateSaysSo) {
    // Must exist before Init() so that the error logged there is captured.
    LogCapture capture;
    auto* list = scroll->gameObject()->AddComponent<RecyclingScrollList>();
    list->Init(10);
    EXPECT_TRUE(capture->Contains(LogType::Error, "has no cell template"));
    EXPECT_EQ(0, content->childCount());
}

}  // namespace
}  // namespace sv
