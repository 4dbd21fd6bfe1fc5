/*
 * Checks how RectTransform turns anchors, pivots and offsets into pixels, and how it behaves as a
 * plain Transform when moved, scaled, reparented or cloned. The tests hang rects under the root
 * canvas from UITest, which starts at 1080 by 1920, and compare screen rects, positions or corners
 * with values worked out by hand. Positions are read straight after a change, without a forced
 * canvas pass. Some tests also cover group alpha, resource templates and a camera's screen point.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

using RectTransformTest = UITest;

// The size delta is added to the span between the anchors: with equal anchors it is the size
// itself, and with stretched ones a negative value insets the rect.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    int screenWidth, screenHeight;
    Rect expectedScreenRect;  // in pixels
};

// In the inset case the anchors span the whole 1080 by 1920 canvas, so a size delta of (-100,
// -200) leaves 980 by 1720 with its lower left at (50, 100). In the half-scale corner case the
// rect's upper right is at (1070, 1900) in canvas units and its lower left at (970, 1850), which a
// scale of 0.5 turns into (485, 925).
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectOnScreenAtEachResolution) {
    // The canvas follows the width: 540 px wide is a scale of 0.5.
    const AnchorCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         1080,
         1920,
         {440, 910, 200, 100}},
        {"centred half size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         540,
         960,
         {220, 455, 100, 50}},
        {"bottom-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         1080,
         1920,
         {10, 20, 100, 50}},
        {"top-right corner, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         1080,
         1920,
         {970, 1850, 100, 50}},
        {"top-right at half scale",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         540,
         960,
         {485, 925, 50, 25}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -200},
         1080,
         1920,
         {50, 100, 980, 1720}},
        {"stretched on a wider screen keeps the full height",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         1080,
         2340,
         {0, 0, 1080, 2340}},
        {"bottom strip stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 120},
         1080,
         1920,
         {0, 30, 1080, 120}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.screenWidth, c.screenHeight);
        RectTransform* rect = RectTransform::Create(c.name, root);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        const Rect r = rect->screenRect();
        EXPECT_NEAR(c.expectedScreenRect.x, r.x, 1e-2f);
        EXPECT_NEAR(c.expectedScreenRect.y, r.y, 1e-2f);
        EXPECT_NEAR(c.expectedScreenRect.width, r.width, 1e-2f);
        EXPECT_NEAR(c.expectedScreenRect.height, r.height, 1e-2f);
    }
}

TEST_F(RectTransformTest, AResolutionChangeMovesAnchoredChildrenWithoutAnyCall) {
    RectTransform* corner = MakeRect("Corner", root, {100, 100}, {-50, -50});
    // The anchored position (-50, -50) is kept when the anchors change, so the rect jumps from
    // near the centre to 50 px inside the top-right corner: 1080 - 50 = 1030 and 1920 - 50 = 1870.
    corner->SetAnchors({1, 1}, {1, 1});
    ExpectNear({1030, 1870}, Vector2(corner->position()));
    Screen::SetResolution(1080, 2340);
    ExpectNear({1030, 2290}, Vector2(corner->position()));
}

TEST_F(RectTransformTest, NestedRectsAndWorldCornersFollowRotationAndScale) {
    RectTransform* panel = MakeRect("Panel", root, {400, 200}, {0, 0});
    RectTransform* child = MakeRect("Child", panel, {100, 50});
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetAnchoredPosition({10, 10});
    // Panel spans x 340..740, y 860..1060; child's corner sits 10 px inside it.
    auto corners = child->GetWorldCorners();
    // Corners run clockwise: lower left, upper left, upper right, lower right.
    ExpectNear({350, 870}, Vector2(corners[0]));
    ExpectNear({350, 920}, Vector2(corners[1]));
    ExpectNear({450, 920}, Vector2(corners[2]));
    ExpectNear({450, 870}, Vector2(corners[3]));

    panel->SetLocalScale({2, 2, 1});
    corners = child->GetWorldCorners();
    // Panel scales about its centre (540, 960), so its lower left moves to (140, 760). The child's
    // 10 px inset doubles to 20, and its far corner at (110, 60) inside the panel becomes (220,
    // 120).
    ExpectNear({140 + 20, 760 + 20}, Vector2(corners[0]));
    ExpectNear({140 + 220, 760 + 120}, Vector2(corners[2]));

    panel->SetLocalScale(Vector3::one());
    child->SetLocalEulerAngles({0, 0, 90});  // about its own pivot, its lower-left corner
    corners = child->GetWorldCorners();
    ExpectNear({350, 870}, Vector2(corners[0]));
    // A quarter turn anticlockwise takes the diagonal (100, 50) to (-50, 100), which added to
    // (350, 870) gives (300, 970).
    ExpectNear({300, 970}, Vector2(corners[2]));
}

TEST_F(RectTransformTest, WorldPositionSetAndDirectTransformMovesLandInTheAnchoredPosition) {
    RectTransform* panel = MakeRect("Panel", root, {400, 400}, {100, 0});
    RectTransform* child = MakeRect("Child", panel);
    child->SetPosition({700, 1000, 0});
    // Panel's centre is at (640, 960), so the world point (700, 1000) is (60, 40) away from it.
    ExpectNear({60, 40}, child->anchoredPosition());

    // A transform tween drives the plain transform; the rect takes the move as its own.
    TransformTweens::Move(child, {640, 960, 0}, 0.5f);
    Engine::StepFrames(60);
    ExpectNear({0, 0}, child->anchoredPosition());

    // Keeping the world pose under a new parent keeps it on screen.
    child->SetParent(root, true);
    ExpectNear({640, 960}, Vector2(child->position()));
    // Same place on screen, new parent: measured from the root's centre at x 540, x 640 is an
    // offset of 100.
    ExpectNear({100, 0}, child->anchoredPosition());
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsResizeAgainstTheParent) {
    RectTransform* rect = RectTransform::Create("Stretch", root);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetOffsetMin({20, 40});
    rect->SetOffsetMax({-20, -40});
    EXPECT_NEAR(1040, rect->rect().width, 1e-3f);
    EXPECT_NEAR(1840, rect->rect().height, 1e-3f);
    ExpectNear({20, 40}, rect->offsetMin());

    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(300, rect->rect().width, 1e-3f);
    // The anchors span 1080, so a width of 300 needs a size delta of 300 - 1080 = -780.
    EXPECT_NEAR(-780, rect->sizeDelta().x, 1e-3f);
}

TEST_F(RectTransformTest, AlphaMultipliesThroughGroupsUpToOneThatIgnoresItsParents) {
    RectTransform* screen = MakeRect("Screen", root);
    RectTransform* bar = MakeRect("Bar", screen);
    RectTransform* fill = MakeRect("Fill", bar);
    screen->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* barGroup = bar->gameObject()->AddComponent<CanvasGroup>();
    barGroup->SetAlpha(0.4f);
    // Fill has no group of its own, so it takes the product of those above it: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(0.2f, CanvasGroup::EffectiveAlpha(*fill->gameObject()));

    // A disabled group drops out of the product, leaving the 0.5 of Screen.
    barGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(0.5f, CanvasGroup::EffectiveAlpha(*fill->gameObject()));
    barGroup->SetEnabled(true);
    barGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(0.4f, CanvasGroup::EffectiveAlpha(*fill->gameObject()));
    // Alpha is clamped, so 3 reads back as 1.
    barGroup->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(1.0f, barGroup->alpha());
}

TEST_F(RectTransformTest, AClonedRectLaysOutLikeItsOriginal) {
    RectTransform* original = MakeRect("Cell", root, {300, 80}, {0, 200});
    original->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* copy =
        static_cast<RectTransform*>(Object::Instantiate(original->gameObject(), root)->transform());
    ExpectNear(original->sizeDelta(), copy->sizeDelta());
    ExpectNear(Vector2(original->position()), Vector2(copy->position()));
    copy->SetAnchoredPosition({0, -100});
    // The copy has the same top-centre anchors, so -100 is measured from the top edge: 1920 - 100
    // = 1820.
    ExpectNear({540, 1820}, Vector2(copy->position()));
}

TEST_F(RectTransformTest, ATemplateWithAPlainRootLaysItsRectsOutInTheRectAboveIt) {
    Resources::RegisterTemplate("Screens/Test/Plain", [](ObjectBuilder& t) {
        auto* panel = static_cast<RectTransform*>(t.Child<RectTransform>("Panel").transform());
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({-40, -40});
        auto* corner = static_cast<RectTransform*>(
            ObjectBuilder(*panel->gameObject()).Child<RectTransform>("Corner").transform());
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        corner->SetSizeDelta({100, 50});
    });
    // The layer is stretched over the canvas, so the rects under the template's plain root have a
    // full-size rect to anchor to.
    RectTransform* layer = MakeRect("Layer7", root, {0, 0});
    layer->SetAnchors({0, 0}, {1, 1});
    GameObject* screen =
        Object::Instantiate(Resources::Load<GameObject>("Screens/Test/Plain"), layer);
    const auto* corner = static_cast<RectTransform*>(screen->transform()->Find("Panel/Corner"));
    const Rect r = corner->screenRect();
    // Panel is inset by 20 on each side, half of its -40 size delta, and Corner hangs in its upper
    // right.
    EXPECT_NEAR(1080 - 20 - 100, r.x, 1e-2f);
    EXPECT_NEAR(1920 - 20 - 50, r.y, 1e-2f);
    Resources::Unregister("Screens/Test/Plain");
}

TEST_F(RectTransformTest, AnInstantiatedScreenIsLaidOutUnderItsNewParentAtOnce) {
    // Screen code reads positions through the plain transform right after creating a screen.
    Resources::RegisterTemplateWith<RectTransform>("Screens/Test/Corner", [](ObjectBuilder& t) {
        auto* screen = static_cast<RectTransform*>(t.object()->transform());
        screen->SetAnchors({0, 0}, {1, 1});
        screen->SetSizeDelta({0, 0});
        auto* corner = static_cast<RectTransform*>(t.Child<RectTransform>("Corner").transform());
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        corner->SetSizeDelta({100, 50});
    });
    GameObject* screen =
        Object::Instantiate(Resources::Load<GameObject>("Screens/Test/Corner"), root);
    const Transform* corner = screen->transform()->Find("Corner");
    // The qualified call skips any override in RectTransform, so the base class must already give
    // the laid-out position. No frame or canvas pass runs between Instantiate and this read.
    ExpectNear({1080, 1920}, Vector2(corner->Transform::position()));
    Resources::Unregister("Screens/Test/Corner");
}

TEST_F(RectTransformTest, AMarkerPlacedAtACamerasScreenPointSitsOverTheWorldPoint) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 10, -10});
    eye->transform()->LookAt(Vector3::zero());
    RectTransform* marker = MakeRect("Marker", root, {50, 50});
    Screen::SetResolution(1080, 2340);

    const Vector3 above = Camera::main()->WorldToScreenPoint({0, 3, 0});
    marker->SetPosition({above.x, above.y, 0});
    // The camera looks at the origin, which must land in the middle of the screen: 2340 / 2 =
    // 1170. The point 3 units above it must come out higher.
    ExpectNear({540, 1170}, Vector2(Camera::main()->WorldToScreenPoint(Vector3::zero())));
    EXPECT_GT(marker->position().y, 1170.0f);
    ExpectNear(Vector2(above), marker->screenRect().center());
}

}  // namespace
}  // namespace sv
