/*
 * Drives a small camera rig and checks which virtual camera is live, where the output camera ends
 * up and how points map to the screen. Each virtual camera has a priority and a target; on an
 * engine step the brain picks a live one and moves the real camera to it, at once or as a blend.
 * Changes to priorities or targets are therefore followed by a step before the output is read. The
 * camera list and the impulses are static, so the engine is reset around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using test::ExpectNear;

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // With cuts, a single step puts the output camera on the live one, so positions can be
        // compared exactly. The blend test overrides this.
        brain->blendStyle = CameraBlendStyle::Cut;
    }
    void TearDown() override { Engine::Reset(); }

    // Follows and looks at the same target, so the offset alone decides both the position and the
    // viewing direction.
    VirtualCamera* MakeVcam(const char* name, int priority, Transform* follow,
                            const Vector3& offset) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetFollow(follow);
        v->SetLookAt(follow);
        v->followOffset = offset;
        return v;
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheOutputFollowsIt) {
    Transform* player = GameObject::Create("Player")->transform();
    Transform* flag = GameObject::Create("Flag")->transform();
    flag->SetPosition(Vector3(50, 0, 50));
    VirtualCamera* playerCam = MakeVcam("PlayerCam", 100, player, Vector3(0, 10, -10));
    VirtualCamera* panCam = MakeVcam("PanCam", 0, flag, Vector3(0, 20, -5));
    playerCam->m_Lens.FieldOfView = 40.0f;

    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam);
    ExpectNear(camera->transform()->position(), Vector3(0, 10, -10));
    // From (0, 10, -10) the player at the origin lies along (0, -10, 10), which normalises to this
    // direction.
    ExpectNear(camera->transform()->forward(), Vector3(0, -1, 1).normalized());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

    player->SetPosition(Vector3(3, 0, 4));
    Engine::Step(1.0f / 60.0f);
    // The target's new position plus the offset: (3, 0, 4) + (0, 10, -10).
    ExpectNear(camera->transform()->position(), Vector3(3, 10, -6));

    panCam->SetPriority(100);  // a tie goes to the most recently prioritised
    playerCam->SetPriority(0);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), panCam);
    ExpectNear(camera->transform()->position(), Vector3(50, 20, 45));

    panCam->SetPriority(0);
    // The player camera's priority is already 0, yet setting it again makes it the latest to be
    // prioritised, so it wins the tie.
    playerCam->SetPriority(0);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam);
    // One camera goes out through its game object and the other through its component. Either way
    // it is no longer a candidate, and with none left the brain reports null.
    panCam->gameObject()->SetActive(false);
    playerCam->SetEnabled(false);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraRigTest, BlendsOverItsTimeThenSettles) {
    brain->blendStyle = CameraBlendStyle::Linear;
    brain->blendTime = 1.0f;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition(Vector3(10, 0, 0));
    VirtualCamera* ca = MakeVcam("CamA", 10, a, Vector3(0, 5, 0));
    VirtualCamera* cb = MakeVcam("CamB", 5, b, Vector3(0, 5, 0));
    // Both cameras hang straight above their targets. Without a look-at target they needn't look
    // straight down, and only the position is under test.
    ca->SetLookAt(nullptr);
    cb->SetLookAt(nullptr);
    // Makes CamA live first, so that the priority change has a camera to blend from.
    Engine::Step(0.1f);
    cb->SetPriority(20);
    // Five frames at 10 per second are half of the one-second blend, so the output is midway
    // between (0, 5, 0) and (10, 5, 0). Six more take it to 1.1 s, past the end.
    Engine::StepFrames(5, 10.0f);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(camera->transform()->position(), Vector3(5, 5, 0));
    Engine::StepFrames(6, 10.0f);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(camera->transform()->position(), Vector3(10, 5, 0));
}

TEST_F(CameraRigTest, ScreenAndWorldPointsRoundTrip) {
    Screen::SetResolution(1080, 1920);
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    // The point lies on the viewing axis, so it lands at half of 1080 by 1920, and z is its
    // distance from the camera, 10.
    const Vector3 centre = camera->WorldToScreenPoint(Vector3::zero());
    ExpectNear(centre, Vector3(540, 960, 10));
    const Vector3 world(2, -3, 5);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    const Vector3 viewport = camera->WorldToViewportPoint(Vector3(0, 0, -20));
    EXPECT_LT(viewport.z, 0.0f);  // behind the camera
    camera->orthographic = true;
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraRigTest, CamerasAreListedInTheOrderTheyWereEnabled) {
    std::vector<Camera*> extras;
    for (int i = 0; i < 40; ++i) {
        extras.push_back(GameObject::Create("Extra")->AddComponent<Camera>());
    }
    // Most switch off (their places are reused), one goes and comes back last.
    for (int i = 0; i < 40; ++i) {
        // Extras 3 and 30 stay enabled in this pass.
        if (i != 3 && i != 30) {
            extras[i]->SetEnabled(false);
        }
    }
    // Switching off and on again moves extra 3 behind extra 30, although it was created earlier.
    extras[3]->SetEnabled(false);
    extras[3]->SetEnabled(true);
    // This camera is already disabled, so destroying it must not disturb the remaining entries.
    Object::DestroyImmediate(extras[0]->gameObject());
    Engine::Step(0.0f);

    std::vector<Camera*> listed;
    for (Camera* c : Camera::allCameras()) {
        listed.push_back(c);
    }
    EXPECT_EQ(listed, (std::vector<Camera*>{camera, extras[30], extras[3]}));
    EXPECT_EQ(Camera::allCameras().size(), 3u);
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(CameraBrain::active(), brain);
}

TEST_F(CameraRigTest, ImpulsesAreKeptUntilTheWorldResets) {
    auto* source = GameObject::Create("Shake")->AddComponent<ImpulseSource>();
    // The impulse list is shared by all sources, so it is emptied before the count is checked.
    ImpulseSource::ClearImpulses();
    source->GenerateImpulseAt(Vector3(1, 0, 1), Vector3(0.1f, 0.1f, 0.1f));
    ASSERT_EQ(ImpulseSource::impulses().size(), 1u);
    EXPECT_TRUE(ImpulseSource::impulses()[0].velocity == Vector3(0.1f, 0.1f, 0.1f));
    Engine::Reset();
    EXPECT_TRUE(ImpulseSource::impulses().empty());
}

}  // namespace
}  // namespace sv
