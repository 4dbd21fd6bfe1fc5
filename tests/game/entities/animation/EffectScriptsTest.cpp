/*
 * Plays small visual and sound scripts for a set number of frames and compares the result with
 * values worked out from speed and time. Engine::StepFrames advances at 60 frames a second, so 30
 * frames are half a second. Each test builds its object by hand and wires the fields the script
 * reads, then starts it with a call or lets the frame updates drive it. Particle effects start
 * silent, which makes isEmitting a sign that the script played them.
 */
#include "game/entities/animation/EffectScripts.h"

#include <memory>

#include "game/entities/animation/BulletHolder.h"
#include "game/entities/animation/UpgradeAnimations.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Made inactive so that it does not play on waking.
ParticleSystem* Effect(Transform* parent) {
    GameObject* go = GameObject::Create("effect", parent);
    go->SetActive(false);
    auto* effect = go->AddComponent<ParticleSystem>();
    effect->main.playOnAwake = false;
    go->SetActive(true);
    return effect;
}

class FootHitParticleTest : public BattlefieldTest {};

TEST_F(FootHitParticleTest, StepsSoundOncePerLanding) {
    // The recorder is shared by the whole program, so sounds from earlier tests must be cleared or
    // they would be counted here.
    AudioPlayRecorder::Clear();
    GameObject* foot = GameObject::Create("foot");
    foot->transform()->SetPosition({0, 1, 0});
    auto* step = foot->AddComponent<FootHitParticle>();
    step->audioSource = foot->AddComponent<AudioSource>();
    step->audioSource->SetClip(std::make_shared<AudioClip>(AudioClip{"step", 0.1f}));
    // The foot comes down twice, from 1 to 0.2 and from 0.8 to 0.4. The frames at 0.1, 0.3 and
    // 0.45 stay low after a landing and must not sound again.
    for (const float y : {0.2f, 0.1f, 0.3f, 0.8f, 0.4f, 0.45f}) {
        foot->transform()->SetPosition({0, y, 0});
        Engine::StepFrames(1);
    }
    EXPECT_EQ(AudioPlayRecorder::events().size(), 2u);
}

class LookAtPositionDifferenceTest : public BattlefieldTest {};

TEST_F(LookAtPositionDifferenceTest, TurnsToTheWayBackAtItsSpeedAndRestsWhenStill) {
    GameObject* go = GameObject::Create("model");
    auto* look = go->AddComponent<LookAtPositionDifference>();
    look->rotationSpeed = 90.0f;
    look->overrideForward = Vector3::back();  // the model faces its own -z: it looks ahead
    for (int frame = 1; frame <= 30; ++frame) {
        go->transform()->SetPosition({frame * 0.1f, 0, 0});
        Engine::StepFrames(1);
    }
    // Half a second at 90 degrees a second towards facing +x.
    test::ExpectNear(go->transform()->rotation(), Quaternion::Euler(0, 45, 0), 1.0f);
    // Another second at this speed would complete the turn to 90 degrees. Without movement there
    // is no direction to turn to, so the heading must hold at 45.
    Engine::StepFrames(60);
    test::ExpectNear(go->transform()->rotation(), Quaternion::Euler(0, 45, 0), 1.0f);
}

class ParachuteTest : public BattlefieldTest {};

TEST_F(ParachuteTest, OpensAndFoldsFromWhereItIs) {
    GameObject* go = GameObject::Create("parachute");
    auto* canopy = go->AddComponent<SkinnedMeshRenderer>();
    auto* parachute = go->AddComponent<Parachute>();
    parachute->_skinnedMeshRenderer = canopy;
    parachute->Open(1.0f);
    Engine::StepFrames(30);
    const float halfOpen = canopy->GetBlendShapeWeight(0);
    // Wide bounds: half way through the opening the weight must have left 0 and not reached 100,
    // whatever the easing.
    EXPECT_GT(halfOpen, 10.0f);
    EXPECT_LT(halfOpen, 100.0f);
    parachute->Close(1.0f);  // the opening stops here
    // 70 frames are about 1.17 s, longer than the one-second close. An opening that was still
    // running would keep the weight above 0.
    Engine::StepFrames(70);
    EXPECT_EQ(canopy->GetBlendShapeWeight(0), 0.0f);
}

class PlayDiscIndicatorAnimationTest : public BattlefieldTest {};

TEST_F(PlayDiscIndicatorAnimationTest, DashesSlideAndWrapPastOne) {
    GameObject* go = GameObject::Create("disc");
    auto* disc = go->AddComponent<Disc>();
    auto* slide = go->AddComponent<PlayDiscIndicatorAnimation>();
    slide->disc = disc;
    slide->speed = 1.5f;
    // Half a second at 1.5 a second gives 0.75.
    Engine::StepFrames(30);
    EXPECT_NEAR(disc->DashOffset, 0.75f, 1e-3f);
    // Each frame adds 0.025, so twelve more would reach 1.05. Dropping to 0 on the eleventh, just
    // past 1, leaves 0.025; carrying the remainder over would leave about 0.05 and miss the bound.
    Engine::StepFrames(12);  // past 1: back to 0
    EXPECT_LT(disc->DashOffset, 0.05f);
}

class TentBuildingUpgradeAnimationTest : public BattlefieldTest {};

TEST_F(TentBuildingUpgradeAnimationTest, HopsTiltsAndLandsWithDust) {
    GameObject* go = GameObject::Create("tent");
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetLocalEulerAngles({0, 30, 0});
    // Added while the scale is 2 and the turn is 30 degrees; these are the rest values the
    // animation must come back to.
    auto* tent = go->AddComponent<TentBuildingUpgradeAnimation>();
    // Never handed to the tent, and made after it, so the script has to find the dust among its
    // children later than the moment it is added.
    ParticleSystem* dust = Effect(go->transform());
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});  // left small by an earlier effect

    tent->Play();
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    Engine::StepFrames(27);  // top of the hop
    EXPECT_NEAR(go->transform()->position().y, 3.0f, 0.05f);
    EXPECT_FALSE(dust->isEmitting());
    // Completes one second in total. The tent is down again, and the dust, still off at the top,
    // has started with the landing.
    Engine::StepFrames(33);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(dust->isEmitting());
    test::ExpectNear(go->transform()->localRotation(), Quaternion::Euler(0, 30, 0));
}

class UpgradeEffectsTest : public BattlefieldTest {};

TEST_F(UpgradeEffectsTest, UnitUpgradesPlayTheirEffectAndAmmoLevelsTheirs) {
    auto* unit = GameObject::Create("soldier")->AddComponent<UnitUpgradeAnimation>();
    unit->_particleSystem = Effect(unit->transform());
    unit->_upgradeParticles = {Effect(unit->transform()), Effect(unit->transform())};
    unit->Play();
    // Levels index the list from 0, so 1 plays the second effect and leaves the first alone. With
    // two entries, 2 and -1 are out of range and must do nothing.
    unit->PlayAmmoUpgrade(1);
    unit->PlayAmmoUpgrade(2);  // no such level
    unit->PlayAmmoUpgrade(-1);
    EXPECT_TRUE(unit->_particleSystem->isEmitting());
    EXPECT_FALSE(unit->_upgradeParticles[0]->isEmitting());
    EXPECT_TRUE(unit->_upgradeParticles[1]->isEmitting());
}

TEST_F(UpgradeEffectsTest, AMortarShellHidesOnImpactAndShowsAgainWhenReused) {
    GameObject* go = GameObject::Create("shell");
    auto* shell = go->AddComponent<MortarBulletHolder>();
    shell->hitParticle = Effect(go->transform());
    GameObject* model = GameObject::Create("model", go->transform());
    // The model is a child apart from the hit effect, so hiding it leaves the effect showing.
    shell->mortarVisualRoot = model->transform();
    shell->PlayHitParticle();
    EXPECT_TRUE(shell->hitParticle->isEmitting());
    EXPECT_FALSE(model->activeSelf());
    // Switching the shell off and on again stands for its reuse, which must bring the model back.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(model->activeSelf());
}

}  // namespace
}  // namespace sv
