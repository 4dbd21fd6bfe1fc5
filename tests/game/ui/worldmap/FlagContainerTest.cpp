/*
 * Checks a flag container against live engine objects: the rotation that brings a flag's face to
 * the viewer, and the shrink and grow animations. Both tests hand their flags over with SetFlags
 * first, because the container takes its template scale from them. Engine::Reset after each test
 * clears the objects made.
 */
#include <gtest/gtest.h>

#include "game/ui/worldmap/FlagContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sv {
namespace {

class FlagContainerTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }
};

TEST_F(FlagContainerTest, TheRotationToAFlagBringsItToTheViewerTiltedByTheOffset) {
    FlagContainer* container = GameObject::Create("Flags")->AddComponent<FlagContainer>();
    GameObject* flag = GameObject::Create("Flag");
    flag->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    FaceAndMetadata face;
    face.middlePoint = Vector3{1.0f, 1.0f, 0.0f}.normalized();
    container->SetFlags({{flag, face}});
    EXPECT_EQ(container->defaultFlagScale, Vector3(2.0f, 2.0f, 2.0f));

    // Without an offset the face's middle ends at z = -1, straight towards the viewer; the 10
    // degree offset then leaves it exactly that far from Vector3::back().
    container->flagFocusRotationOffset = Vector3::zero();
    const Vector3 shown = container->GetRotationToFlag(0) * face.middlePoint;
    EXPECT_NEAR(shown.z, -1.0f, 1e-5f);
    container->flagFocusRotationOffset = {10.0f, 0.0f, 0.0f};
    const Vector3 tilted = container->GetRotationToFlag(0) * face.middlePoint;
    EXPECT_NEAR(Vector3::Angle(tilted, Vector3::back()), 10.0f, 1e-3f);
    EXPECT_THROW(container->GetRotationToFlag(1), std::out_of_range);
}

TEST_F(FlagContainerTest, FlagsShrinkAndGrowBackToTheirTemplateScale) {
    FlagContainer* container = GameObject::Create("Flags")->AddComponent<FlagContainer>();
    GameObject* flag = GameObject::Create("Flag");
    flag->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    container->SetFlags({{flag, {}}});
    const Task<> gone = container->PlayFlagDisappearAnimation(0.6f);
    // At 60 frames a second, 30 frames are 0.5 s, short of the 0.6 s asked for, and 8 more make
    // 0.63 s.
    Engine::StepFrames(30);
    EXPECT_FALSE(gone.IsCompleted());
    Engine::StepFrames(8);
    EXPECT_TRUE(gone.IsCompleted());
    EXPECT_EQ(flag->transform()->localScale(), Vector3::zero());

    // The flags now stand at scale zero, so the size to grow back to must come from the remembered
    // template scale.
    const Task<> back = container->PlayFlagAppearAnimation(0.6f);
    Engine::StepFrames(40);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(flag->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace sv
