/*
 * Checks three stages of drawing: WorldDrawListBuilder turning scene objects and registered
 * sources into vertices in screen pixels, PointerMapping turning window positions into screen
 * positions, and FrameRenderer handing finished lists to a backend. The builder tests place
 * objects, call Build and pick the vertices out by exact colour, since solids, triggers, meshes
 * and source boxes are each given a colour of their own. Scene and screen are global, so they are
 * reset around the tests and the camera is made anew each time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/InputEvent.h"
#include "platform/render/WorldDrawListBuilder.h"

namespace sv {
namespace {

constexpr DrawColor kRed{255, 0, 0, 255};
constexpr DrawColor kGreen{0, 255, 0, 255};
constexpr DrawColor kBlue{0, 0, 255, 255};

// Boxes a test places, drawn by a source in colours of their own.
struct BoxSource : IWorldDrawSource {
    struct Placed {
        Vector3 at;
        Color color;
    };
    std::vector<Placed> boxes;
    void AddTo(WorldDrawListBuilder& world) override {
        for (const Placed& b : boxes) {
            // The matrix only moves the box, so a size of 2 reaches 1 unit to each side of its
            // place.
            world.AddBox(Matrix4x4::TRS(b.at, Quaternion::identity(), Vector3::one()),
                         Vector3::zero(), {2, 2, 2}, b.color);
        }
    }
};

// A 100 x 100 screen and a perspective camera at (0, 0, -10) looking along +z with a 90°
// view: a point at depth d and height h lands at 50 + 50 h / d. Shading is off (ambient 1),
// so a solid keeps its colour exactly.
class WorldDrawListTest : public ::testing::Test {
protected:
    // The reset comes first, as it would take the new camera with it. One test also calls this by
    // hand in the middle of its body.
    void SetUp() override {
        Engine::Reset();
        Screen::SetResolution(100, 100);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
        RenderSettings settings;
        settings.ambient = 1.0f;
        // Full channels convert to exactly 255, which lets OfColor and FirstOf compare colours for
        // equality.
        settings.solid = {1, 0, 0, 1};
        settings.trigger = {0, 1, 0, 1};
        builder = std::make_unique<WorldDrawListBuilder>(settings);
        builder->AddSource(source);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    // Returns copies, so the result stays usable after a later Build.
    static std::vector<DrawVertex> OfColor(const DrawList& list, DrawColor color) {
        std::vector<DrawVertex> out;
        for (const DrawVertex& v : list.vertices()) {
            if (v.color == color) {
                out.push_back(v);
            }
        }
        return out;
    }
    // Gives the vertex count when the colour is absent, so callers check the index against the
    // size before they compare it.
    static std::size_t FirstOf(const DrawList& list, DrawColor color) {
        const auto& v = list.vertices();
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i].color == color) {
                return i;
            }
        }
        return v.size();
    }
    BoxCollider* PlaceBox(const Vector3& at, const Vector3& size = {2, 2, 2}) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Not owned here: the component lives with its game object, and SetUp points this at the new
    // camera after a reset.
    Camera* camera = nullptr;
    // Shared with the builder. It starts without boxes, so it adds nothing unless a test fills it.
    std::shared_ptr<BoxSource> source = std::make_shared<BoxSource>();
    std::unique_ptr<WorldDrawListBuilder> builder;
};

TEST_F(WorldDrawListTest, ABoxInFrontShowsItsNearFaceOnTheExpectedCorners) {
    PlaceBox({0, 0, 0});
    const auto red = OfColor(builder->Build(), kRed);
    // Only the face at z = -1 (depth 9) faces the camera: two triangles.
    ASSERT_EQ(red.size(), 6u);
    // Half the face is 1 unit high at depth 9, so the corners lie 50 / 9 = 5.56 pixels from the
    // centre, at about 44.44 and 55.56 on both axes.
    const float edge = 50.0f * (1.0f / 9.0f);
    for (const DrawVertex& v : red) {
        EXPECT_NEAR(std::abs(v.position.x - 50.0f), edge, 1e-3f);
        EXPECT_NEAR(std::abs(v.position.y - 50.0f), edge, 1e-3f);
    }
}

TEST_F(WorldDrawListTest, ABoxBehindTheCameraIsDroppedAndOneAcrossTheNearPlaneIsCut) {
    // The box spans z = -21 to -19, wholly behind the camera at z = -10.
    PlaceBox({0, 0, -20});
    EXPECT_TRUE(OfColor(builder->Build(), kRed).empty());

    // A long box under the camera reaching behind it: its top face is cut at the near plane.
    Engine::Reset();
    // Brings back a camera and a fresh builder, which the rest of the test needs after the reset.
    SetUp();
    camera->transform()->SetPosition({0, 3, -10});
    // The box runs from z = -15 to 15, so 5 units of it lie behind the camera, and its top at y =
    // 1 is 2 units below the eye. In front that gives 50 - 100 / d, under 50; uncut, a corner at d
    // = -5 would land at 50 + 20 = 70.
    PlaceBox({0, 0, 0}, {2, 2, 30});
    const auto red = OfColor(builder->Build(), kRed);
    ASSERT_FALSE(red.empty());
    for (const DrawVertex& v : red) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // Nothing comes from behind the camera, which would flip to the top of the screen.
        EXPECT_LT(v.position.y, 50.0f);
    }
}

TEST_F(WorldDrawListTest, SolidsAreDrawnFarToNearAfterTheGround) {
    // The near box is added first, so the far one can only lead the list through sorting by depth.
    source->boxes = {{{0, 0, 0}, {0, 1, 0, 1}}, {{0, 0, 20}, {0, 0, 1, 1}}};
    const DrawList& list = builder->Build();
    const std::size_t near = FirstOf(list, kGreen);
    const std::size_t far = FirstOf(list, kBlue);
    // Without this check a missing green would give the end index and let the order test below
    // pass.
    ASSERT_LT(near, list.vertices().size());
    ASSERT_LT(far, list.vertices().size());
    EXPECT_LT(far, near);
    // The ground comes first.
    EXPECT_EQ(list.vertices().front().color, ToDrawColor(builder->settings().ground));
}

TEST_F(WorldDrawListTest, MeshesTakeTheirMaterialsColourAndClaimedObjectsAreLeftToTheirSource) {
    GameObject* go = GameObject::Create("Crate");
    auto mesh = std::make_shared<Mesh>();
    // A closed solid of four corners and four triangles. Its material is blue while plain
    // colliders are red, so the colour tells which of the two was drawn.
    mesh->vertices = {{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}};
    mesh->triangles = {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3};
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto material = std::make_shared<Material>();
    material->SetColor({0, 0, 1, 1});
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    go->AddComponent<BoxCollider>();  // drawn as the mesh, not as a box
    EXPECT_FALSE(OfColor(builder->Build(), kBlue).empty());
    // Reads the list of the Build just above instead of building again.
    EXPECT_TRUE(OfColor(builder->list(), kRed).empty());

    go->SetActive(false);
    EXPECT_TRUE(OfColor(builder->Build(), kBlue).empty());

    // Claims the object but draws nothing for it, so an absence of red shows that the builder left
    // the collider alone.
    struct Claimer : IWorldDrawSource {
        // Must be set before the next Build, because AddTo dereferences it.
        const GameObject* box = nullptr;
        void AddTo(WorldDrawListBuilder& world) override { world.Claim(*box); }
    };
    auto claimer = std::make_shared<Claimer>();
    claimer->box = PlaceBox({0, 0, 0})->gameObject();
    builder->AddSource(claimer);
    EXPECT_TRUE(OfColor(builder->Build(), kRed).empty());
}

TEST_F(WorldDrawListTest, TriggersLieOnTheGroundAsTranslucentOutlines) {
    // From 10 up and 10 back, a pitch of 45° points the view straight at the origin.
    camera->transform()->SetPosition({0, 10, -10});
    camera->transform()->SetLocalEulerAngles({45, 0, 0});
    GameObject* zone = GameObject::Create("Zone");
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->SetRadius(2.0f);
    sphere->SetIsTrigger(true);
    const DrawList& list = builder->Build();
    EXPECT_FALSE(OfColor(list, kGreen).empty());                        // the outline
    EXPECT_FALSE(OfColor(list, DrawColor{0, 255, 0, 128}).empty());    // the fill
    EXPECT_TRUE(OfColor(list, kRed).empty());
}

TEST(DrawListInputTest, WindowPixelsBecomeScreenPixelsFromTheBottomLeft) {
    // A window reported at half the size it draws at.
    const PointerMapping mapping{540, 960, 1080, 1920};
    struct Case {
        float wx, wy, sx, sy;
    };
    // Both axes scale by 2 and y is flipped: (10, 950) gives x = 10 * 2 = 20 and y = (960 - 950) *
    // 2 = 20.
    for (const Case& c : {Case{0, 0, 0, 1920}, Case{540, 960, 1080, 0}, Case{270, 480, 540, 960},
                          Case{10, 950, 20, 20}}) {
        // No case expects -1, so an output left unwritten fails.
        float x = -1;
        float y = -1;
        mapping.ToScreen(c.wx, c.wy, x, y);
        EXPECT_FLOAT_EQ(x, c.sx);
        EXPECT_FLOAT_EQ(y, c.sy);
    }
}

TEST(DrawListFrameTest, EachFrameSubmitsTheBattlefieldThenTheScreensAtTheScreensSize) {
    Engine::Reset();
    Screen::SetResolution(320, 480);
    // Declared outside the block because its frame count is read after the renderer is gone.
    HeadlessBackend backend;
    {
        FrameRenderer renderer(backend, RenderSettings{});
        Engine::StepFrames(3);
        EXPECT_EQ(backend.framesDrawn(), 3);
        EXPECT_EQ(backend.width(), 320);
        EXPECT_EQ(backend.height(), 480);
        // Two lists per frame, the battlefield at index 0 and the screens after it. Both are
        // submitted even when the first is empty.
        ASSERT_EQ(backend.lastFrame().size(), 2u);
        EXPECT_TRUE(backend.lastFrame()[0].vertices().empty());  // no camera yet
    }
    Engine::Step(1.0f / 60.0f);  // the renderer left the loop with its end
    EXPECT_EQ(backend.framesDrawn(), 3);
    std::string error;
    EXPECT_FALSE(backend.SaveScreenshot("/tmp/none.png", error));
    EXPECT_FALSE(error.empty());
    Screen::Reset();
    Engine::Reset();
}

}  // namespace
}  // namespace sv
