/*
 * Builds small canvases, turns them into a DrawList and checks its vertices, commands, texts and
 * textures. Each test places objects under the fixture's root, calls Build and measures the
 * result, often by its bounding box or its triangle area. Positions are in a space where y grows
 * upwards, and a 200 x 100 image under root is centred on (540, 960). Build returns a reference to
 * a list that the builder fills anew each time, so results of an earlier frame have to be read
 * before the next call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UITreeDump.h"
#include "platform/render/UiDrawListBuilder.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

struct Extent {
    // Starts inside out so that the first vertex sets all four sides; a list without vertices
    // leaves these values as they are.
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
};

Extent ExtentOf(const DrawList& list) {
    Extent e;
    for (const DrawVertex& v : list.vertices()) {
        e.xMin = std::min(e.xMin, v.position.x);
        e.yMin = std::min(e.yMin, v.position.y);
        e.xMax = std::max(e.xMax, v.position.x);
        e.yMax = std::max(e.yMax, v.position.y);
    }
    return e;
}

float TriangleArea(const DrawList& list) {
    float area = 0.0f;
    const auto& v = list.vertices();
    // Each three vertices form a triangle of their own, with no shared indices. Half the absolute
    // cross product gives its area whatever the winding, and overlapping triangles count twice, so
    // an exact total also speaks against overlap.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const DrawPoint a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class UiDrawListTest : public UITest {
protected:
    Image* MakeImage(const std::string& name, Transform* parent, const Vector2& size = {200, 100}) {
        return MakeRect(name, parent, size)->gameObject()->AddComponent<Image>();
    }
    const DrawList& Build() {
        // Brings the canvases up to date first, so that changes a test has just made are in the
        // frame being built.
        Canvas::ForceUpdateCanvases();
        return builder.Build();
    }

    UiDrawListBuilder builder;
};

TEST_F(UiDrawListTest, OpacityMultipliesDownTheGroupsAndIntoTheColour) {
    RectTransform* group = MakeRect("Group", root);
    group->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = MakeImage("Image", group);
    image->SetColor({1, 1, 1, 0.5f});
    const DrawList& list = Build();
    ASSERT_EQ(list.vertices().size(), 6u);
    for (const DrawVertex& v : list.vertices()) {
        // Group 0.5 times image 0.5 is 0.25, and 0.25 * 255 = 63.75 rounds to 64. The six vertices
        // are the two triangles of one rectangle.
        EXPECT_EQ(v.color.a, 64);  // 0.25 of 255
    }
    // A group that ignores its parents starts over.
    RectTransform* own = MakeRect("Own", group);
    auto* reset = own->gameObject()->AddComponent<CanvasGroup>();
    reset->ignoreParentGroups = true;
    MakeImage("Opaque", own);
    // The image added last is also drawn last, so the final vertex belongs to it; the outer
    // group's 0.5 no longer reaches it.
    EXPECT_EQ(Build().vertices().back().color.a, 255);
}

TEST_F(UiDrawListTest, FilledImagesDrawTheirShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Extent expected;  // of the drawn part, the rect being 440..640 x 910..1010
    };
    // The filled share is measured from the origin side: Left at 0.25 covers 0.25 * 200 = 50, so x
    // runs from 440 to 490, and Top at 0.25 covers 25, so y runs from 985 to 1010.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {440, 910, 490, 1010}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.5f, {540, 910, 640, 1010}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {440, 910, 640, 960}},
        {FillMethod::Vertical, FillOrigin::Top, 0.25f, {440, 985, 640, 1010}},
        // From the bottom, clockwise: a quarter pie over the lower-left quarter.
        {FillMethod::Radial360, FillOrigin::RadialBottom, 0.25f, {440, 910, 540, 960}},
    };
    Image* image = MakeImage("Fill", root);
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        // Packs method and origin into one number to tell the cases apart in a failure message.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        const DrawList& list = Build();
        const Extent e = ExtentOf(list);
        EXPECT_NEAR(e.xMin, c.expected.xMin, 0.01f);
        EXPECT_NEAR(e.yMin, c.expected.yMin, 0.01f);
        EXPECT_NEAR(e.xMax, c.expected.xMax, 0.01f);
        EXPECT_NEAR(e.yMax, c.expected.yMax, 0.01f);
        // The extent alone would not notice a missing corner. The quarter pie, for instance, has
        // to fill its 100 x 50 box completely: 5000, which is 0.25 of 20000.
        EXPECT_NEAR(TriangleArea(list), 200.0f * 100.0f * c.amount, 1.0f);
    }
    // Radial fills cover the rect's corners exactly, whatever the amount.
    image->fillMethod = FillMethod::Radial360;
    for (const float amount : {0.1f, 0.6f, 0.875f, 1.0f}) {
        image->SetFillAmount(amount);
        const float area = TriangleArea(Build());
        EXPECT_GT(area, 0.0f);
        EXPECT_LE(area, 200.0f * 100.0f + 1.0f);
    }
    // The loop ended with an amount of 1, so the whole rectangle is expected here.
    EXPECT_NEAR(TriangleArea(Build()), 200.0f * 100.0f, 1.0f);
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Build().vertices().empty());
}

TEST_F(UiDrawListTest, ARotatedScaledArrowKeepsItsCorners) {
    Image* arrow = MakeImage("Arrow", root);
    arrow->transform()->SetLocalEulerAngles({0, 0, 90});
    arrow->transform()->SetLocalScale({2, 1, 1});
    const DrawList& list = Build();
    // 200 x 100, twice as wide, then a quarter turn about its centre (540, 960).
    const Extent e = ExtentOf(list);
    // Scaling makes it 400 x 100 and the quarter turn 100 x 400, so the sides lie 50 and 200 from
    // the centre: 540 - 50 = 490 and 960 - 200 = 760.
    EXPECT_NEAR(e.xMin, 490.0f, 0.01f);
    EXPECT_NEAR(e.xMax, 590.0f, 0.01f);
    EXPECT_NEAR(e.yMin, 760.0f, 0.01f);
    EXPECT_NEAR(e.yMax, 1160.0f, 0.01f);
    // The picture's bottom-left corner went to the lower right.
    const auto& v = list.vertices();
    // In texture coordinates v grows downwards, so (0, 1) is the bottom-left of the picture. Its
    // scaled offset (-200, -50) turns into (50, -200), which lands on (590, 760).
    const auto corner = std::find_if(v.begin(), v.end(), [](const DrawVertex& d) {
        return d.uv.x == 0.0f && d.uv.y == 1.0f;
    });
    ASSERT_NE(corner, v.end());
    EXPECT_NEAR(corner->position.x, 590.0f, 0.01f);
    EXPECT_NEAR(corner->position.y, 760.0f, 0.01f);
}

TEST_F(UiDrawListTest, AMaskClipsItsChildrenAndInactiveObjectsAreSkipped) {
    Image* panel = MakeImage("Panel", root);
    panel->gameObject()->AddComponent<Mask>();
    // Larger than the panel, so its own rectangle cannot be mistaken for the clip, which has to be
    // the panel's.
    MakeImage("Inside", panel->transform(), {400, 400});
    MakeImage("Hidden", panel->transform())->gameObject()->SetActive(false);
    MakeImage("After", root);
    const DrawList& list = Build();
    std::vector<DrawKind> kinds;
    for (const DrawCommand& c : list.commands()) {
        kinds.push_back(c.kind);
    }
    // The panel draws before its clip is pushed, and the clip is popped before "After", so only
    // the panel's children are clipped. The inactive child leaves no command at all.
    ASSERT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Triangles, DrawKind::PushClip,
                                            DrawKind::Triangles, DrawKind::PopClip,
                                            DrawKind::Triangles}));
    const DrawRect clip = list.commands()[1].clip;
    EXPECT_FLOAT_EQ(clip.x, 440.0f);
    EXPECT_FLOAT_EQ(clip.y, 910.0f);
    EXPECT_FLOAT_EQ(clip.width, 200.0f);
    EXPECT_FLOAT_EQ(clip.height, 100.0f);
    std::vector<std::string> drawn;
    for (const GameObject* go : builder.drawnObjects()) {
        drawn.push_back(go->name());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Panel", "Inside", "After"}));
}

TEST_F(UiDrawListTest, DrawingOrderIsTheTreeDumpsOrderAcrossCanvases) {
    RectTransform* overlay = RectTransform::Create("Overlay");
    // The overlay's image is created first but has to come out last, because its canvas has the
    // higher sorting order, 5 against 1.
    overlay->gameObject()->AddComponent<Canvas>()->sortingOrder = 5;
    canvas->sortingOrder = 1;
    MakeImage("Top", overlay);
    Image* back = MakeImage("Back", root);
    MakeImage("Front", back->transform());
    auto* label = MakeRect("Label", root, {300, 60})->gameObject()->AddComponent<Text>();
    label->SetText("Go <sprite=0>now\nok");
    MakeImage("Sibling", root);

    const DrawList& list = Build();
    std::vector<std::string> dumped;
    std::istringstream dump(UITreeDump::DumpAll());
    for (std::string line; std::getline(dump, line);) {
        // Keeps the dump lines that describe something drawn. The path ends at the first space and
        // the name follows its last slash, so object names in this test must not contain spaces; a
        // path without a slash is taken whole.
        if (line.find(" sprite=") != std::string::npos || line.find(" text=") != std::string::npos) {
            const std::string path = line.substr(0, line.find(' '));
            dumped.push_back(path.substr(path.find_last_of('/') + 1));
        }
    }
    std::vector<std::string> drawn;
    for (const GameObject* go : builder.drawnObjects()) {
        drawn.push_back(go->name());
    }
    EXPECT_EQ(drawn, dumped);
    EXPECT_EQ(drawn.back(), "Top");

    // The label's runs: broken at the inline sprite and the line break, at the font's size.
    std::vector<std::string> runs;
    for (const DrawText& t : list.texts()) {
        runs.push_back(t.utf8);
        EXPECT_FLOAT_EQ(t.pixelSize, label->fontSize);
        EXPECT_EQ(list.fonts()[t.font], Font::Default()->path());
    }
    // The tag and the line break vanish from the runs, but the space before the tag stays with "Go
    // ".
    EXPECT_EQ(runs, (std::vector<std::string>{"Go ", "now", "ok"}));
    // The first line lies above the third run, so its y is greater; "now" follows "Go " to the
    // right.
    EXPECT_GT(list.texts()[0].topLeft.y, list.texts()[2].topLeft.y);
    EXPECT_LT(list.texts()[0].topLeft.x, list.texts()[1].topLeft.x);
}

TEST_F(UiDrawListTest, SpritesDrawAsTheirPictureOrTheirColour) {
    auto flat = std::make_shared<Sprite>();
    flat->color = {1, 0, 0, 1};
    auto picture = std::make_shared<Sprite>();
    picture->file = "Textures/UI/Coupon.png";
    Image* a = MakeImage("Flat", root);
    a->SetSprite(flat);
    a->SetColor({1, 1, 1, 0.5f});
    MakeImage("Picture", root)->SetSprite(picture);
    const DrawList& list = Build();
    ASSERT_EQ(list.commands().size(), 2u);
    // An index of -1 means no texture: the flat sprite is drawn by vertex colour alone. Its red is
    // multiplied by the image colour, and an alpha of 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(list.commands()[0].texture, -1);
    EXPECT_EQ(list.vertices()[0].color, (DrawColor{255, 0, 0, 128}));
    ASSERT_EQ(list.commands()[1].texture, 0);
    EXPECT_EQ(list.textures()[0], (Resources::assetsRoot() / "Textures/UI/Coupon.png").string());
    // A second frame names the file once.
    Build();
    // The reference from the first frame shows the rebuilt list, so a builder that kept adding to
    // its textures would give 2 here.
    EXPECT_EQ(list.textures().size(), 1u);
}

}  // namespace
}  // namespace sv
