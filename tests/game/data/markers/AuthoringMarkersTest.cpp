/*
 * Runs gizmo passes over scene markers and checks the labels and spheres they record. One test
 * loads a level scene and counts what its drops and sections draw, one builds markers by hand and
 * compares text and position, and one shows that stepping frames runs no draw hook.
 * Gizmos::DrawAll is the call that makes components draw, and it returns a GizmoDrawing that the
 * tests inspect afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/markers/DropPoint.h"
#include "game/data/markers/SectionHolder.h"
#include "game/data/markers/SectionStart.h"
#include "game/entities/templates/DataPack.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using AuthoringMarkers = EngineTest;

// Compares the channels exactly, with no tolerance, so it suits colours that reach the drawing
// unchanged rather than computed ones.
bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(AuthoringMarkers, ALevelScenesGizmoPassLabelsItsDropsAndSections) {
    // ASSERT ends the test on a non-empty result, before a scene is loaded.
    ASSERT_TRUE(RegisterDataPack().empty());
    SceneManager::LoadScene("Battlefield_Canyon");
    Engine::Step(1.0f / 60.0f);

    const GizmoDrawing drawing = Gizmos::DrawAll();
    int drops = 0;
    int sections = 0;
    // The prefix tells the two kinds apart. A label with another prefix is passed over, so the
    // counts below do not limit the total number of labels.
    for (const GizmoLabel& label : drawing.labels) {
        if (label.text.starts_with("Count :")) {
            ++drops;
            EXPECT_TRUE(Same(label.color, Color(0, 1, 1, 1)));
            EXPECT_EQ(label.fontSize, 15);
            EXPECT_EQ(label.verticalOffset, 5.0f);
        } else if (label.text.starts_with("Section ")) {
            ++sections;
            EXPECT_EQ(label.fontSize, 55);
            EXPECT_EQ(label.verticalOffset, 0.0f);
        }
    }
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(sections, 4);
    // The first setup laid out on the canyon has two drops of 30 grey tags within 3; the
    // third marker keeps its defaults.
    std::vector<std::string> texts;
    for (const GizmoLabel& label : drawing.labels) {
        texts.push_back(label.text);
    }
    // The whole text is compared, so the third drop's default count has to differ from 30 or this
    // would be 3.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Count :30"), 2)
        << ::testing::PrintToString(texts);
    std::vector<float> wireRadii;
    int solid = 0;
    for (const GizmoSphere& sphere : drawing.spheres) {
        if (sphere.wire) {
            wireRadii.push_back(sphere.radius);
        } else {
            ++solid;
            EXPECT_EQ(sphere.radius, 0.5f);
        }
    }
    // Order matters in this comparison: the two drops with radius 3 come before the marker that
    // kept its default of 5.
    EXPECT_EQ(wireRadii, (std::vector<float>{3.0f, 3.0f, 5.0f}));
    EXPECT_EQ(solid, 4);
}

TEST_F(AuthoringMarkers, MarkersDrawAtTheirPlaceWithTheirValues) {
    GameObject* drop = GameObject::Create("Drop");
    drop->transform()->SetPosition({2.0f, 0.0f, 4.0f});
    auto* point = drop->AddComponent<DropPoint>();
    point->greyTagCount = 30;
    GameObject* start = GameObject::Create("Start");
    start->AddComponent<SectionStart>()->sectionIndex = 2;
    GameObject::Create("Holder")->AddComponent<SectionHolder>();

    GizmoDrawing drawing = Gizmos::DrawAll();
    // Three objects give two labels, since the holder adds none.
    ASSERT_EQ(drawing.labels.size(), 2u);
    // The order of the labels is not assumed: with two entries, the one that is not the drop's
    // must be the section's. Both references point into drawing.labels, so they must not be used
    // once drawing is assigned again below.
    const GizmoLabel& count =
        drawing.labels[0].text.starts_with("Count") ? drawing.labels[0] : drawing.labels[1];
    const GizmoLabel& section =
        &count == &drawing.labels[0] ? drawing.labels[1] : drawing.labels[0];
    EXPECT_EQ(count.text, "Count :30");
    // The drop's label sits one unit above its position, y 0 becoming 1. The section start was not
    // moved and has its label at y 3.
    EXPECT_EQ(count.position, Vector3(2.0f, 1.0f, 4.0f));
    EXPECT_EQ(section.text, "Section 2");
    EXPECT_EQ(section.position, Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(Same(section.color, Color(1, 1, 1, 1))) << "the current colour";
    ASSERT_EQ(drawing.spheres.size(), 2u);

    point->showGizmo = false;
    drawing = Gizmos::DrawAll();
    // Hiding the drop takes away both its label and its sphere, which leaves one of each from the
    // section start.
    EXPECT_EQ(drawing.labels.size(), 1u);
    EXPECT_EQ(drawing.spheres.size(), 1u);
}

// Draws whenever it is asked to.
class Scribbler : public Behaviour {
public:
    int calls = 0;
    void OnDrawGizmos() override {
        // Counting the calls separates a hook that was not run from one that ran but whose sphere
        // was dropped.
        ++calls;
        Gizmos::DrawSphere({}, 1.0f);
    }
};

TEST_F(AuthoringMarkers, AFrameDrawsNothingAndDrawingOutsideAPassRecordsNothing) {
    auto* scribbler = GameObject::Create("Scribbler")->AddComponent<Scribbler>();
    GameObject::Create("Drop")->AddComponent<DropPoint>();
    Engine::StepFrames(3);
    EXPECT_EQ(scribbler->calls, 0);
    EXPECT_FALSE(Gizmos::drawing());
    // Were this sphere kept, the pass below would return two instead of one.
    Gizmos::DrawWireSphere({}, 2.0f);

    scribbler->SetEnabled(false);
    const GizmoDrawing drawing = Gizmos::DrawAll();
    EXPECT_EQ(scribbler->calls, 0) << "a disabled behaviour draws nothing";
    EXPECT_EQ(drawing.spheres.size(), 1u) << "only the drop's, nothing left from before";
}

}  // namespace
}  // namespace sv
