/*
 * Runs tweens on material properties, blend shapes and animator parameters of real engine objects,
 * stepping half a second at a time. Between them the tests cover three endings: the tween reaches
 * its target value, it is killed through the object it drives, or it stops because that object is
 * gone.
 */
#include "platform/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/RuntimeAnimatorController.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// The reset on both sides keeps tweens left running by one test out of the next.
class RenderTweensTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    // Half of a one-second tween, then the rest.
    static void Half() { Engine::StepFrames(30, 60.0f); }

    const int filling_ = Shader::PropertyToID("_Filling");
    const int tint_ = Shader::PropertyToID("_Color0");
};

TEST_F(RenderTweensTest, MaterialFloatAndColourReachTheirEnds) {
    auto material = std::make_shared<Material>("pile");
    RenderTweens::Float(material, filling_, 1.0f, 1.0f).SetEase(Ease::Linear);
    RenderTweens::Color(material, tint_, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Half();
    // The tolerance is just under two frames, as each of the 60 adds about 0.0167.
    EXPECT_NEAR(material->GetFloat(filling_), 0.5f, 0.03f);
    Half();
    EXPECT_FLOAT_EQ(material->GetFloat(filling_), 1.0f);
    EXPECT_EQ(material->GetColor(tint_), Color(1, 0, 0, 1));
}

TEST_F(RenderTweensTest, KilledByTheirMaterialOrRenderer) {
    auto shared = std::make_shared<Material>("shared");
    GameObject* go = GameObject::Create("ring");
    auto* renderer = go->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMaterial(shared);
    RenderTweens::Float(shared, filling_, 1.0f, 1.0f);
    RenderTweens::Float(renderer, filling_, 1.0f, 1.0f);
    RenderTweens::BlendShape(renderer, 0, 100.0f, 1.0f);

    // Kill finds tweens by the object they were given. The renderer has two, its float and its
    // blend shape, and its float does not count for the material it shares.
    EXPECT_EQ(Tweens::Kill(shared.get()), 1);
    EXPECT_EQ(Tweens::Kill(renderer), 2);
    // The tweens were killed before their first frame, so even a full second later the values are
    // still 0.
    Half();
    Half();
    EXPECT_EQ(shared->GetFloat(filling_), 0.0f);
    EXPECT_EQ(renderer->material()->GetFloat(filling_), 0.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(RenderTweensTest, BlendShapeAndAnimatorFloatFollowAndGoQuietWhenGone) {
    GameObject* go = GameObject::Create("parachute");
    auto* cloth = go->AddComponent<SkinnedMeshRenderer>();
    cloth->SetBlendShapeWeight(0, 100.0f);
    auto* animator = go->AddComponent<Animator>();
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->parameters = {{"Blend", AnimatorControllerParameterType::Float}};
    controller->layers = {AnimatorLayerDef{}};
    animator->SetController(controller);
    const int blend = Animator::StringToHash("Blend");

    bool completed = false;
    RenderTweens::BlendShape(cloth, 0, 0.0f, 1.0f).SetEase(Ease::Linear);
    RenderTweens::AnimatorFloat(animator, blend, 2.0f, 1.0f).OnComplete([&] { completed = true; });
    Half();
    // Halfway from 100 to 0 is 50, and 3 allows for just under two frames at about 1.67 each. The
    // animator tween sets no ease, so below only a rise above 0 is checked.
    EXPECT_NEAR(cloth->GetBlendShapeWeight(0), 50.0f, 3.0f);
    EXPECT_GT(animator->GetFloat(blend), 0.0f);

    auto material = std::make_shared<Material>("gone");
    RenderTweens::Float(material, filling_, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    // This drops the test's only reference. A tween that kept the material alive would run to its
    // end and set completed.
    material.reset();
    Object::DestroyImmediate(go);
    Half();
    Half();
    // Both callbacks share this flag, so false means that neither tween was treated as finished
    // when its target went away.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tweens::IsTweening(cloth));

    // A null renderer gives back a tween that tests false.
    EXPECT_FALSE(RenderTweens::Float(static_cast<Renderer*>(nullptr), filling_, 1.0f, 1.0f));
}

}  // namespace
}  // namespace sv
