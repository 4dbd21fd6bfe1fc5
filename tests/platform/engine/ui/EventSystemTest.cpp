/*
 * Sends simulated touches into the UI event system and checks which object reacts, and in what
 * order. The pointer tests build widgets under the fixture's root canvas, send gestures through
 * UIDriver or raw actions through EventSystem::InjectPointer, then read click counters or a
 * PointerLog. Positions are screen points with y growing upwards, and a rect at offset {0, 0}
 * under the root is centred on (540, 960). A raw Down needs an Up with the same finger id, or that
 * finger stays held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScreenCover.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

// Writes every pointer event it gets into a shared log.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    explicit PointerLog(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        totalDelta += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    // Sums the deltas of every drag event this component gets. Clearing the log does not reset it,
    // so it has to be compared before the next gesture adds more.
    Vector2 totalDelta;

private:
    void Note(const std::string& what) { log_->push_back(name() + " " + what); }
    // Not owned. The vector is a local of the test body and is gone before TearDown runs, so
    // pointer events may reach this component only while the body is running.
    std::vector<std::string>* log_;
};

class EventSystemTest : public UITest {
protected:
    // A raycast target with a click counter.
    Button* MakeButton(const std::string& name, Transform* parent, const Vector2& size,
                       const Vector2& at, int* clicks) {
        RectTransform* rect = MakeRect(name, parent, size, at);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The lambda copies the pointer, not the count, so the caller's int has to outlive the
        // last click on this button.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, AClickReachesTheTopMostTargetOnly) {
    int under = 0;
    int over = 0;
    Button* below = MakeButton("Below", root, {400, 400}, {0, 0}, &under);
    Button* above = MakeButton("Above", root, {100, 100}, {0, 0}, &over);
    UIDriver::Tap(*above->gameObject());
    EXPECT_EQ(1, over);
    EXPECT_EQ(0, under);

    // Sibling order is draw order: moved first, the small button is drawn under.
    above->transform()->SetAsFirstSibling();
    // The tap aims at the centre of Above, but the raycast decides who gets it. Below now lies on
    // top there, so over stays 1 and under becomes 1.
    UIDriver::Tap(*above->gameObject());
    EXPECT_EQ(1, over);
    EXPECT_EQ(1, under);

    // A higher sorting order draws over the whole first canvas.
    RectTransform* popupRoot = RectTransform::Create("PopupRoot");
    popupRoot->gameObject()->AddComponent<Canvas>()->sortingOrder = 5;
    int popup = 0;
    MakeButton("Popup", popupRoot, {50, 50}, {0, 0}, &popup);
    canvas->sortingOrder = 1;
    UIDriver::Tap(*below->gameObject());
    EXPECT_EQ(1, popup);
    EXPECT_EQ(1, under);
}

TEST_F(EventSystemTest, GroupsAndMasksDecideWhatThePointerCanReach) {
    int under = 0;
    int over = 0;
    MakeButton("Below", root, {400, 400}, {0, 0}, &under);
    Button* above = MakeButton("Above", root, {100, 100}, {0, 0}, &over);
    auto* group = above->gameObject()->AddComponent<CanvasGroup>();

    group->SetAlpha(0.0f);  // invisible, still in the way
    UIDriver::Tap(*above->gameObject());
    EXPECT_EQ(1, over);

    group->blocksRaycasts = false;  // the click goes through to what is under it
    UIDriver::Tap(*above->gameObject());
    EXPECT_EQ(1, over);
    EXPECT_EQ(1, under);

    group->blocksRaycasts = true;
    group->interactable = false;  // caught but not acted on
    // The group still catches the pointer, so neither counter moves: the button ignores the click
    // and Below does not get it.
    UIDriver::Tap(*above->gameObject());
    EXPECT_EQ(1, over);
    EXPECT_EQ(1, under);

    above->gameObject()->SetActive(false);
    UIDriver::Tap(Vector2(540, 960));
    EXPECT_EQ(2, under);

    // A mask cuts the raycast of a child that sticks out of it.
    RectTransform* viewport = MakeRect("Viewport", root, {200, 200}, {0, -600});
    // The viewport's centre is at y 960 - 600 = 360, so its 200 units span y 260 to 460. The 400
    // unit child spans 160 to 560. A tap at 510 is therefore on the child but 50 units past the
    // mask's edge.
    viewport->gameObject()->AddComponent<Mask>();
    int inner = 0;
    MakeButton("Inner", viewport, {100, 400}, {0, 0}, &inner);
    UIDriver::Tap(Vector2(540, 360));  // inside the mask
    UIDriver::Tap(Vector2(540, 510));  // on the child, outside the mask
    EXPECT_EQ(1, inner);
}

TEST_F(EventSystemTest, ASwitchedOffNestedCanvasNeitherDrawsNorTakesClicks) {
    int under = 0;
    int nested = 0;
    Button* below = MakeButton("Below", root, {400, 400}, {0, 0}, &under);
    RectTransform* panel = MakeRect("Panel", root, {200, 200});
    auto* panelCanvas = panel->gameObject()->AddComponent<Canvas>();
    Button* inside = MakeButton("Inside", panel, {100, 100}, {0, 0}, &nested);
    UIDriver::Tap(*inside->gameObject());
    EXPECT_EQ(1, nested);

    panelCanvas->SetEnabled(false);
    UIDriver::Tap(*inside->gameObject());
    EXPECT_EQ(1, nested);
    EXPECT_EQ(1, under);
    const auto drawn = Canvas::GraphicsInDrawOrder();
    EXPECT_EQ((std::vector<Graphic*>{below->GetComponent<Graphic>()}), drawn);
}

TEST_F(EventSystemTest, PressDragAndReleaseGoToTheirHandlersInOrder) {
    std::vector<std::string> log;
    RectTransform* area = MakeRect("Area", root, {400, 400});
    area->gameObject()->AddComponent<Image>();
    auto* handler = area->gameObject()->AddComponent<PointerLog>(&log);

    UIDriver::Tap(Vector2(540, 960));
    EXPECT_EQ((std::vector<std::string>{"Area down", "Area up", "Area click"}), log);

    log.clear();
    // Four steps of (15, 10) each. The first move raises both begin and drag, which gives four
    // drag entries, and their deltas add up to the full (60, 40), so the drag threshold swallows
    // no movement. The release is still over Area, so a click follows the up and comes before the
    // end.
    UIDriver::Drag(Vector2(540, 960), Vector2(600, 1000), 4);
    EXPECT_EQ(
        (std::vector<std::string>{"Area down", "Area begin", "Area drag", "Area drag", "Area drag",
                                  "Area drag", "Area up", "Area click", "Area end"}),
        log);
    ExpectNear({60, 40}, handler->totalDelta);

    // Released outside: no click.
    log.clear();
    EventSystem::InjectPointer(PointerAction::Down, {540, 960});
    // No move is sent in between: the Up itself carries the jump, so begin and one drag are still
    // reported before the up. Area covers x 340 to 740 and y 760 to 1160, which leaves (100, 100)
    // outside.
    EventSystem::InjectPointer(PointerAction::Up, {100, 100});
    EXPECT_EQ(
        (std::vector<std::string>{"Area down", "Area begin", "Area drag", "Area up", "Area end"}),
        log);
}

TEST_F(EventSystemTest, ADragTakenByAParentLetsGoOfTheButtonWithoutAClick) {
    std::vector<std::string> log;
    RectTransform* list = MakeRect("List", root, {600, 600});
    list->gameObject()->AddComponent<Image>();
    list->gameObject()->AddComponent<PointerLog>(&log);
    int clicks = 0;
    Button* cell = MakeButton("Cell", list, {200, 100}, {0, 0}, &clicks);

    // The finger moves only 5 units, so the release still counts as a click. The log stays empty
    // because Cell takes the press and the click, and they do not go on to List.
    UIDriver::Drag(*cell->gameObject(), {0, 0}, {0, 5}, 2);  // under the threshold
    EXPECT_EQ(1, clicks);
    EXPECT_TRUE(log.empty());

    UIDriver::Drag(*cell->gameObject(), {0, 0}, {0, 80}, 4);
    EXPECT_EQ(1, clicks);
    EXPECT_FALSE(cell->isPressed());
    ASSERT_FALSE(log.empty());
    // The first entry is begin and not down: List joins the gesture only when the drag starts.
    EXPECT_EQ("List begin", log.front());
    EXPECT_EQ("List end", log.back());
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    int left = 0;
    int right = 0;
    MakeButton("Left", root, {200, 200}, {-300, 0}, &left);
    MakeButton("Right", root, {200, 200}, {300, 0}, &right);
    Input::SetMultiTouchEnabled(false);

    // The buttons are centred at x 540 - 300 = 240 and 540 + 300 = 840, so finger 0 presses Left
    // and finger 1 lands on Right.
    EventSystem::InjectPointer(PointerAction::Down, {240, 960}, 0);
    EventSystem::InjectPointer(PointerAction::Down, {840, 960}, 1);
    // Finger 0 is still down, so the whole press of finger 1 is dropped, and it must not disturb
    // the click that Left gets next.
    EventSystem::InjectPointer(PointerAction::Up, {840, 960}, 1);
    EventSystem::InjectPointer(PointerAction::Up, {240, 960}, 0);
    EXPECT_EQ(1, left);
    EXPECT_EQ(0, right);

    UIDriver::Tap(Vector2(840, 960), 1);  // a later finger counts once the first is up
    EXPECT_EQ(1, right);

    Input::SetMultiTouchEnabled(true);
    EventSystem::InjectPointer(PointerAction::Down, {240, 960}, 0);
    UIDriver::Tap(Vector2(840, 960), 1);
    EventSystem::InjectPointer(PointerAction::Up, {240, 960}, 0);
    EXPECT_EQ(2, left);
    EXPECT_EQ(2, right);
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsTheGestureSafely) {
    int clicks = 0;
    Button* button = MakeButton("Close", root, {200, 200}, {0, 0}, &clicks);
    // This listener joins the one from MakeButton, so a single click both counts and destroys the
    // button while the event is still being handled.
    button->onClick.AddListener([button] { Object::Destroy(button->gameObject()); });
    UIDriver::Tap(*button->gameObject());
    Engine::Step(1.0f / 60);
    EXPECT_EQ(1, clicks);
    UIDriver::Tap(Vector2(540, 960));
    EXPECT_EQ(nullptr, EventSystem::RaycastTop({540, 960}));
}

TEST_F(EventSystemTest, AnOutsideViewOverTheGameTakesEveryTouchUntilItGoes) {
    int clicks = 0;
    Button* button = MakeButton("Tile", root, {200, 200}, {0, 0}, &clicks);
    ScreenCover::Set(true);
    UIDriver::Tap(*button->gameObject());
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(nullptr, EventSystem::RaycastTop({540, 960}));
    // A raw Down keeps the finger held, so the query below is made in the middle of a press. The
    // Up after it leaves no finger down when the cover goes.
    EventSystem::InjectPointer(PointerAction::Down, {540, 960}, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EventSystem::InjectPointer(PointerAction::Up, {540, 960}, 0);

    ScreenCover::Set(false);
    UIDriver::Tap(*button->gameObject());
    EXPECT_EQ(1, clicks);
}

TEST_F(EventSystemTest, FindWalksPathsFromAnyRoot) {
    RectTransform* manager = RectTransform::Create("ScreenManager", root);
    RectTransform* layer = RectTransform::Create("Layer7", manager);
    RectTransform* bar = RectTransform::Create("Bar", layer);
    EXPECT_EQ(bar->gameObject(), UIDriver::Find("UIRoot/ScreenManager/Layer7/Bar"));
    EXPECT_EQ(root->gameObject(), UIDriver::Find("UIRoot"));
    // A path whose last step is missing gives null, not the nearest parent that exists.
    EXPECT_EQ(nullptr, UIDriver::Find("UIRoot/ScreenManager/Layer8"));
    Object::DontDestroyOnLoad(root->gameObject());
    EXPECT_EQ(bar->gameObject(), UIDriver::Find("UIRoot/ScreenManager/Layer7/Bar"));
}

}  // namespace
}  // namespace sv
