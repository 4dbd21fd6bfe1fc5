/*
 * Checks the player's coin magnet: a trigger sphere whose radius grows for a limited time and
 * which is switched off while he flies the plane. The tests set the soldier's current mount
 * directly and step the engine, since the magnet picks up the change during a step. The extension
 * timer and the on/off state are independent, so an extension can run out in mid-flight.
 */
#include "game/entities/currency/MagnetCurrencyDetector.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/entities/CurrencyTest.h"

namespace sv {
namespace {

// A mount that only stands there: the magnet reads its kind.
class ParkedMount : public BaseMount {
public:
    void Move(const Vector3&) override {}
    bool hasDriver() const override { return false; }
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
};

class MagnetCurrencyDetectorTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        GameObject* go = GameObject::Create("Player");
        soldier = go->AddComponent<PlayerSoldier>();
        ObjectBuilder root(*go);
        CurrencyRigs::BuildPlayerRig(root, soldier);
        // The rig built just above creates the magnet below the player, so the lookup has to come
        // after it.
        magnet = go->GetComponentInChildren<MagnetCurrencyDetector>();
        plane = Mount(MountType::PLANE);
        horse = Mount(MountType::HORSE);
    }
    static BaseMount* Mount(MountType type) {
        auto* mount = GameObject::Create("Mount")->AddComponent<ParkedMount>();
        mount->mountType = type;
        return mount;
    }
    bool SphereOn() const { return magnet->sphereCollider->enabled(); }
    float Radius() const { return magnet->sphereCollider->radius(); }
    // The visual is found by position, as the magnet's first child; the rig has to keep it there.
    bool VisualShown() const { return magnet->transform()->GetChild(0)->gameObject()->activeSelf(); }

    PlayerSoldier* soldier = nullptr;
    MagnetCurrencyDetector* magnet = nullptr;
    BaseMount* plane = nullptr;
    BaseMount* horse = nullptr;
};

TEST_F(MagnetCurrencyDetectorTest, ExtendsForItsDurationThenFallsBackToTheDefaultRadius) {
    EXPECT_FLOAT_EQ(Radius(), 2.5f);
    magnet->ExtendRadius();
    EXPECT_FLOAT_EQ(Radius(), 7.0f);
    EXPECT_TRUE(VisualShown());
    Run(10.0f, 0.1f);
    // An extension lasts 30 s, so after 10 s there are 20 left.
    EXPECT_NEAR(magnet->remainingTime(), 20.0f, 0.01f);
    Run(20.2f, 0.1f);
    EXPECT_FALSE(magnet->isExtended);
    EXPECT_FLOAT_EQ(Radius(), 2.5f);
    EXPECT_FALSE(VisualShown());
    // The remaining time runs on below zero instead of stopping there: about 30 - 30.2 = -0.2.
    EXPECT_LT(magnet->remainingTime(), 0.0f);
    EXPECT_TRUE(SphereOn());
}

TEST_F(MagnetCurrencyDetectorTest, IsOffWhileFlyingThePlaneAndBackOnAtItsCurrentRadiusAfterLanding) {
    struct Case {
        const char* name;
        float flightSeconds;
        float radiusAfter;
        bool visualAfter;
    };
    const Case cases[] = {
        {"lands while extended", 5.0f, 7.0f, true},
        {"expires during the flight", 31.0f, 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on foot with a step in between, so the sphere is on before the
        // extension begins.
        soldier->currentMount = nullptr;
        Engine::Step(0.1f);
        magnet->ExtendRadius();
        soldier->currentMount = plane;
        Engine::Step(0.1f);
        EXPECT_FALSE(SphereOn());
        EXPECT_FALSE(VisualShown());
        // The timer keeps running in the air. A flight of 5 s leaves about 25 s of the extension,
        // so the radius is still 7 on landing, while 31 s outlasts the 30 and brings back 2.5.
        Run(c.flightSeconds, 0.1f);
        EXPECT_FALSE(SphereOn());

        soldier->currentMount = nullptr;
        Engine::Step(0.1f);
        EXPECT_TRUE(SphereOn());
        EXPECT_FLOAT_EQ(Radius(), c.radiusAfter);
        EXPECT_EQ(VisualShown(), c.visualAfter);
        Run(31.0f, 0.5f);  // let any extension run out before the next case
    }
}

TEST_F(MagnetCurrencyDetectorTest, RidingAnythingButThePlaneLeavesTheSphereAlone) {
    soldier->currentMount = horse;
    Engine::Step(0.1f);
    EXPECT_TRUE(SphereOn());
    soldier->currentMount = plane;
    Engine::Step(0.1f);
    EXPECT_FALSE(SphereOn());
    soldier->currentMount = horse;  // straight from the plane onto a horse
    Engine::Step(0.1f);
    // Changing mounts does not bring the sphere back; in the test above it returned once the
    // soldier had no mount at all.
    EXPECT_FALSE(SphereOn());
}

}  // namespace
}  // namespace sv
