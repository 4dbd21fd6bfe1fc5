/*
 * Sets off the nuke explosion and follows its camera shake through the noise amplitude: full at
 * the blast, fading over time, and zero at the end or when the object is disabled. A last test
 * checks that the bomb and promoter prefabs carry their behaviours.
 */
#include "game/entities/buildings/NukeBomb.h"
#include "game/entities/buildings/NukeBombExplosion.h"
#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"

namespace sv {
namespace {

class NukeBombExplosionTest : public StrikeBuildingTest {
protected:
    NukeBombExplosion& Blast() {
        // Works on a clone, so the shared prefab stays unchanged, and switches it on by hand.
        GameObject* object = Object::Instantiate(Resources::Load<GameObject>("Prefabs/NukeBombExplosion"));
        object->SetActive(true);
        return *object->GetComponent<NukeBombExplosion>();
    }
    static float Gain(const NukeBombExplosion& blast) { return blast.nukeCamera->noise.AmplitudeGain; }
};

TEST_F(NukeBombExplosionTest, TheShakeFadesFromThreeAndASecondBlastRestartsIt) {
    NukeBombExplosion& blast = Blast();
    blast.NukeGoBrrr();
    EXPECT_TRUE(blast.particleRoot->isPlaying());
    EXPECT_FLOAT_EQ(Gain(blast), 3.0f);
    Run(3.0f);
    EXPECT_GT(Gain(blast), 0.0f);
    EXPECT_LT(Gain(blast), 3.0f);
    // The second blast comes while the first is still fading, and must bring the gain back to 3 at
    // once.
    blast.NukeGoBrrr();
    EXPECT_FLOAT_EQ(Gain(blast), 3.0f);
    Engine::Step(0.02f);
    // After one short step the gain must still be near 3. A first fade that kept writing its lower
    // value would fail here.
    EXPECT_GT(Gain(blast), 2.9f);
    Run(6.1f);
    EXPECT_FLOAT_EQ(Gain(blast), 0.0f);
}

TEST_F(NukeBombExplosionTest, DisablingTheBlastStillsItsCamera) {
    NukeBombExplosion& blast = Blast();
    blast.NukeGoBrrr();
    Run(1.0f);
    // Disabled one second into the fade. No step follows, so the gain must be cleared by the
    // disabling itself.
    blast.gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Gain(blast), 0.0f);
}

TEST_F(NukeBombExplosionTest, TheStrikeTemplatesAreFoundByTheirBehaviour) {
    // Reads the prefab directly, without making an instance.
    const auto* bomb = Resources::Load<GameObject>("Prefabs/NukeBomb");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->GetComponent<NukeBomb>(), nullptr);
    EXPECT_TRUE(bomb->GetComponent<NukeBomb>()->bombCamera);
    const auto* promoter = Resources::Load<GameObject>("Prefabs/StarterPackPromoter");
    ASSERT_NE(promoter, nullptr);
    EXPECT_NE(promoter->GetComponent<StarterPackPromoterGameObject>(), nullptr);
}

}  // namespace
}  // namespace sv
