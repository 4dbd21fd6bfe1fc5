/*
 * Runs a flag pole through a capture frame by frame and checks the cloth's height, width and
 * material along with the sounds and particles. The fixture wires a pole by hand, and its `Holder`
 * component feeds the animation in each frame while `holding` is true, so a test controls progress
 * by counting frames. At 60 frames a second and a multiplier of 0.5, a full capture takes 120
 * frames. The last test builds the pole from its template instead, and moves a player in and out
 * of range.
 */
#include "game/entities/vehicles/FlagPole.h"

#include <memory>

#include "game/data/config/CD_SoundList.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Holds the pole the way the flag handler does: mult 0.5 every frame while `holding`.
class Holder : public Behaviour {
public:
    Ref<FlagPole> pole;
    bool holding = true;
    void Update() override {
        if (holding) {
            pole->FlagPoleAnimationUpdate(0.5f);
        }
    }
};

class FlagPoleTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        // The recorder is static and outlives a test, so plays left from an earlier one would
        // spoil the counts in `Plays`.
        AudioPlayRecorder::Clear();
        dropping_ = AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"flag dropping", 0.5f}));
        captured_ = AudioClipAsset::Make(std::make_shared<AudioClip>(AudioClip{"base captured", 2.0f}));
        // The list stores raw pointers to the two clip assets, which the fixture owns through
        // `dropping_` and `captured_`. They have to stay alive as long as the pole can play them.
        sounds_.soundList = {
            {SoundType::FLAG_DROPPING, {"", static_cast<AudioClipAsset*>(dropping_.get())}},
            {SoundType::BASE_CAPTURED, {"", static_cast<AudioClipAsset*>(captured_.get())}}};

        GameObject* go = GameObject::Create("flag pole");
        // Kept inactive until the fields are filled, so that the pole is first enabled with its
        // points, materials and sounds in place.
        go->SetActive(false);
        // Must be assigned before the calls to `Point`, which parent the new transforms to `pole`.
        pole = go->AddComponent<FlagPole>();
        pole->flagPointA = Point("top", {0, 5, 0});
        pole->flagPointB = Point("bottom", {0, 1, 0});
        pole->defaultMaterial = std::make_shared<Material>();
        pole->switchMaterial = std::make_shared<Material>();
        pole->meshRenderer = GameObject::Create("cloth", go->transform())->AddComponent<MeshRenderer>();
        pole->flagAudio = go->AddComponent<AudioSource>();
        pole->successAudio = GameObject::Create("success", go->transform())->AddComponent<AudioSource>();
        // Starts at the opposite of the expected value, so the later check for 0 proves that the
        // pole changed it.
        pole->successAudio->spatialBlend = 1.0f;
        pole->_cdSoundList = &sounds_;
        auto* confetti = GameObject::Create("confetti", go->transform())->AddComponent<ParticleSystem>();
        // Otherwise the confetti could be emitting from activation, and the success test would
        // pass without its call.
        confetti->main.playOnAwake = false;
        pole->successParticles = {confetti};
        holder = go->AddComponent<Holder>();
        holder->pole = pole;
        go->SetActive(true);
    }
    Transform* Point(const char* name, const Vector3& at) {
        Transform* t = GameObject::Create(name, pole->transform())->transform();
        t->SetPosition(at);
        return t;
    }
    Transform* Cloth() const { return pole->meshRenderer->transform(); }
    // Counts the plays of one clip since `SetUp`, whichever source they came from.
    static int Plays(const char* clip) {
        int n = 0;
        for (const AudioPlayEvent& e : AudioPlayRecorder::events()) {
            n += e.clip == clip ? 1 : 0;
        }
        return n;
    }

    FlagPole* pole = nullptr;
    Holder* holder = nullptr;

private:
    CD_SoundList sounds_;
    std::unique_ptr<Object> dropping_;
    std::unique_ptr<Object> captured_;
};

TEST_F(FlagPoleTest, TheEnemyFlagComesDownThenOursGoesUp) {
    EXPECT_EQ(pole->flagAudio->clip()->name, "flag dropping");
    EXPECT_EQ(pole->successAudio->spatialBlend, 0.0f);
    // 30 frames are 0.5 s, and 0.5 s × 0.5 gives 0.25. The way down from 5 to 1 takes the first
    // half of the progress, so the cloth is at height 3.
    Engine::StepFrames(30);  // a quarter: half way down, half as wide
    EXPECT_NEAR(pole->animProgress(), 0.25f, 1e-3f);
    test::ExpectNear(Cloth()->position(), Vector3(0, 3, 0));
    EXPECT_NEAR(Cloth()->localScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(pole->meshRenderer->sharedMaterial(), pole->defaultMaterial);

    // 90 frames in total give 0.75. That is halfway through the second half, from 1 back up to 5,
    // so the height is 3 again but with the other material.
    Engine::StepFrames(60);  // three quarters: ours half way up
    EXPECT_TRUE(pole->hasSetEnemyFlag());
    EXPECT_EQ(pole->meshRenderer->sharedMaterial(), pole->switchMaterial);
    test::ExpectNear(Cloth()->position(), Vector3(0, 3, 0));
    EXPECT_NEAR(Cloth()->localScale().x, 0.5f, 1e-3f);

    // 150 frames would give 1.25. Progress is held at 1, which is why it can be compared exactly
    // here.
    Engine::StepFrames(60);  // past the end: stays up at full width
    EXPECT_EQ(pole->animProgress(), 1.0f);
    test::ExpectNear(Cloth()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(Cloth()->localScale().x, 1.0f);
}

TEST_F(FlagPoleTest, TheMaterialSwitchesOncePerEnable) {
    // The switch comes at half progress, after 60 frames; 70 frames give about 0.58 and are safely
    // beyond it.
    Engine::StepFrames(70);
    // Null serves as a marker: a pole that assigned its material in each frame would overwrite it
    // during the next ten.
    pole->meshRenderer->SetSharedMaterial(nullptr);  // anything that changes it afterwards stays
    Engine::StepFrames(10);
    EXPECT_EQ(pole->meshRenderer->sharedMaterial(), nullptr);

    // Enabling again starts a new capture: progress, the switch flag and the material all go back,
    // so the switch can happen a second time.
    pole->gameObject()->SetActive(false);
    pole->gameObject()->SetActive(true);
    EXPECT_EQ(pole->animProgress(), 0.0f);
    EXPECT_FALSE(pole->hasSetEnemyFlag());
    EXPECT_EQ(pole->meshRenderer->sharedMaterial(), pole->defaultMaterial);
    Engine::StepFrames(70);
    EXPECT_EQ(pole->meshRenderer->sharedMaterial(), pole->switchMaterial);
}

TEST_F(FlagPoleTest, TheFlagSoundRepeatsByItsLength) {
    holder->holding = false;
    // This idle second must stay silent. Had the sound repeated through it as well, the total
    // would be about 6 instead of 4.
    Engine::StepFrames(60);
    holder->holding = true;
    Engine::StepFrames(120);  // 2 s of a 0.5 s clip
    EXPECT_EQ(Plays("flag dropping"), 4);
}

TEST_F(FlagPoleTest, SuccessPlaysTheParticlesAndTheSound) {
    pole->PlaySuccessParticles();
    EXPECT_TRUE(pole->successParticles[0]->isEmitting());
    EXPECT_EQ(Plays("base captured"), 1);
}

TEST_F(FlagPoleTest, TheTestAidRunsAFullCaptureInTwoSeconds) {
    // The holder would add its own progress, so it is turned off to leave `TestFlagAnim` as the
    // one driver.
    holder->holding = false;
    pole->TestFlagAnim();
    // Two seconds are 120 frames; the extra ten leave a margin for the start and for rounding.
    Engine::StepFrames(130);
    EXPECT_GT(pole->animProgress(), 0.98f);
}

TEST_F(FlagPoleTest, TheTemplateShowsItsRankBoardToThePlayerAndOffersItsFlag) {
    GameObject* go = GameObject::Create("Flag_Enemy_1");
    go->SetActive(false);
    ObjectBuilder root(*go);
    VehicleRigs::BuildFlagPole(root);
    go->SetActive(true);
    auto* flag = go->GetComponent<FlagPole>();
    ASSERT_NE(flag, nullptr);
    GameObject* board = flag->requiredRankMeshRenderer->gameObject();
    EXPECT_FALSE(board->activeSelf());
    auto* area = go->GetComponentInChildren<GenericGameObjectIntractable>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->interactableType(), InteractableType::ENEMY_FLAG);
    EXPECT_EQ(area->GetGameObject(), go);

    GameObject* player = GameObject::Create("player");
    // Starts well away from the pole, so the board's appearance is caused by the move to 4 and not
    // by the spawn.
    player->transform()->SetPosition({20, 0, 0});
    player->AddComponent<SphereCollider>()->SetRadius(0.5f);
    player->AddComponent<PlayerSoldier>();
    auto* body = player->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // A body's requested move is carried out by the physics step, so each move needs a `Step`
    // before the board is checked.
    body->MovePosition({4, 0, 0});
    Engine::Step(0.02f);
    EXPECT_TRUE(board->activeSelf());
    body->MovePosition({20, 0, 0});
    Engine::Step(0.02f);
    EXPECT_FALSE(board->activeSelf());
}

}  // namespace
}  // namespace sv
