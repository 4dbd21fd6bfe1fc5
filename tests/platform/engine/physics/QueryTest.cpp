#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/ShapeTests.h"
#include "tests/support/MathExpect.h"

#include "tests/platform/engine/physics/PhysicsFixture.h"

namespace sv {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Along +x: a sphere at 5, a box at 8, a trigger zone at 11 and a sphere on another layer
    // at 14, all centred on the x axis.
    void SetUp() override {
        PhysicsTest::SetUp();
        Object("near", {5, 0, 0})->AddComponent<SphereCollider>();
        Wall("box", {8, 0, 0}, {1, 1, 1});
        Zone("zone", {11, 0, 0}, {1, 1, 1});
        GameObject* enemy = Object("enemy", {14, 0, 0});
        enemy->AddComponent<SphereCollider>();
        enemy->SetLayer(LayerMask::NameToLayer("Enemy"));
    }
    static std::vector<std::string> Names(std::span<const RaycastHit> hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) {
            names.push_back(h.collider->name() + "@" +
                            std::to_string(static_cast<int>(h.distance * 100.0f + 0.5f)));
        }
        return names;
    }
};

TEST_F(QueryTest, RaycastReturnsTheNearestHitThroughMaskAndTriggerRules) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform()->gameObject()->name(), "near");

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right(), 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), 100.0f));
    const int enemyMask = LayerMask::GetMask({"Enemy"});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, enemyMask));
    EXPECT_EQ(hit.collider->name(), "enemy");

    // From x = 9.5 the zone is first, unless triggers are left out.
    ASSERT_TRUE(Physics::Raycast({9.5f, 0, 0}, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->name(), "zone");
    ASSERT_TRUE(Physics::Raycast({9.5f, 0, 0}, Vector3::right(), hit, Mathf::Infinity,
                                 LayerMask::DefaultRaycastLayers | enemyMask,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "enemy");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({9.5f, 0, 0}, Vector3::right(), hit, 100.0f, enemyMask | 1));
    EXPECT_EQ(hit.collider->name(), "enemy");
}

TEST_F(QueryTest, ALayerChangedWhileTheColliderIsLiveCountsAtTheNextQuery) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    GameObject* near = hit.collider->gameObject();
    const int enemyMask = LayerMask::GetMask({"Enemy"});
    near->SetLayer(LayerMask::NameToLayer("Enemy"));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, enemyMask));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f, 1).size(), 0u);

    near->SetLayer(0);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, enemyMask));
    EXPECT_EQ(hit.collider->name(), "enemy");
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f, 1).size(), 1u);

    // So does a collider turned into a trigger, and back.
    auto* collider = near->GetComponent<Collider>();
    const auto ignore = QueryTriggerInteraction::Ignore;
    collider->SetIsTrigger(true);
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f, 1, ignore).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f, 1).size(), 1u);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, 1, ignore));
    EXPECT_NE(hit.collider->name(), "near");
    collider->SetIsTrigger(false);
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f, 1, ignore).size(), 1u);
}

TEST_F(QueryTest, SphereCastOrdersByDistanceThenIdAndStopsAtTheBufferSize) {
    // Starting inside "box": it comes first at distance 0, then the rest by distance.
    std::array<RaycastHit, 8> buffer{};
    const int all = LayerMask::Everything;
    int n = Physics::SphereCastNonAlloc({8, 0, 0}, 0.25f, Vector3::right(), buffer, 10.0f, all);
    EXPECT_EQ(Names(std::span(buffer.data(), n)),
              (std::vector<std::string>{"box@0", "zone@225", "enemy@525"}));

    std::array<RaycastHit, 2> small{};
    n = Physics::SphereCastNonAlloc({8, 0, 0}, 0.25f, Vector3::right(), small, 10.0f, all);
    EXPECT_EQ(Names(std::span(small.data(), n)), (std::vector<std::string>{"box@0", "zone@225"}));

    // A zero-length cast finds only what it overlaps; two at the same distance go by id.
    Object("twin", {5, 0, 2})->AddComponent<SphereCollider>();
    n = Physics::SphereCastNonAlloc({5, 0, 1}, 0.6f, Vector3::zero(), buffer, 0.0f, all);
    EXPECT_EQ(Names(std::span(buffer.data(), n)), (std::vector<std::string>{"near@0", "twin@0"}));

    n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.25f, Vector3::right(), buffer, 100.0f, all,
                                    QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(std::span(buffer.data(), n)),
              (std::vector<std::string>{"near@425", "box@725", "enemy@1325"}));

    RaycastHit first;
    ASSERT_TRUE(Physics::SphereCast({0, 0.6f, 0}, 0.5f, Vector3::right(), first));
    EXPECT_EQ(first.collider->name(), "near");
    EXPECT_GT(first.point.y, 0.0f);
}

// Every kept hit carries its own collider's point and normal, whatever order the colliders
// were made in and however few hits the buffer keeps; the one the cast starts inside keeps the
// point nearest the origin and the reversed direction.
TEST_F(PhysicsTest, SphereCastHitsCarryTheirOwnPointsAndNormals) {
    Wall("box", {9, 0.3f, 0}, {1, 1, 1});
    Walker("walker", {6, -1.2f, 0.2f});
    Object("ball", {3, 0.4f, 0})->AddComponent<SphereCollider>();
    Object("start", {0.3f, 0, 0.1f})->AddComponent<SphereCollider>();
    // The same shapes, nearest first.
    const std::vector<PhysicsShape> shapes = {
        PhysicsShape::Sphere({0.3f, 0, 0.1f}, 0.5f),
        PhysicsShape::Sphere({3, 0.4f, 0}, 0.5f),
        PhysicsShape::Capsule({6, -0.7f, 0.2f}, {6, 0.3f, 0.2f}, 0.5f),
        PhysicsShape::Box({9, 0.3f, 0}, Quaternion::identity(), {0.5f, 0.5f, 0.5f}),
    };
    const Vector3 origin{0, 0.1f, 0};
    const Vector3 along = Vector3{1, 0.02f, 0.01f}.normalized();
    std::array<RaycastHit, 8> buffer{};
    for (const std::size_t room : {std::size_t{8}, std::size_t{2}, std::size_t{1}}) {
        const int n = Physics::SphereCastNonAlloc(origin, 0.25f, along,
                                                  std::span(buffer.data(), room), 20.0f,
                                                  LayerMask::Everything);
        ASSERT_EQ(n, static_cast<int>(std::min(room, shapes.size()))) << room;
        for (int i = 0; i < n; ++i) {
            ShapeCastHit expected;
            ASSERT_TRUE(ShapeTests::SphereCast(shapes[i], origin, 0.25f, along, 20.0f, expected));
            const RaycastHit& hit = buffer[static_cast<std::size_t>(i)];
            EXPECT_NEAR(hit.distance, expected.distance, 1e-5f) << hit.collider->name();
            test::ExpectNear(hit.point, expected.point, 1e-5f);
            test::ExpectNear(hit.normal, expected.normal, 1e-5f);
        }
        EXPECT_EQ(buffer[0].collider->name(), "start");
        EXPECT_EQ(buffer[0].distance, 0.0f);
        test::ExpectNear(buffer[0].normal, -along, 1e-6f);
    }
}

TEST_F(QueryTest, OverlapQueriesSeeTransformsWhereTheyStandNow) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) {
            out.push_back(c->name());
        }
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({6.5f, 0, 0}, 1.1f)),
              (std::vector<std::string>{"near", "box"}));
    EXPECT_EQ(names(Physics::OverlapSphere({6.5f, 0, 0}, 1.1f, LayerMask::Everything,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"near", "box"}));
    EXPECT_EQ(names(Physics::OverlapBox({11, 0, 0}, {3.1f, 0.1f, 0.1f})),
              (std::vector<std::string>{"box", "zone", "enemy"}));
    EXPECT_TRUE(Physics::CheckSphere({11, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({11, 0, 0}, 0.1f, LayerMask::DefaultRaycastLayers,
                                      QueryTriggerInteraction::Ignore));

    // Moved by its transform, no physics step in between.
    GameObject* near = Physics::OverlapSphere({5, 0, 0}, 0.1f).front()->gameObject();
    near->transform()->SetPosition({0, 0, 30});
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 0.1f).empty());
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 30}, 0.1f)), (std::vector<std::string>{"near"}));
    // Grown by its scale, and by its radius.
    near->transform()->SetLocalScale({3, 1, 1});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 31.4f}, 0.1f)),
              (std::vector<std::string>{"near"}));
    near->GetComponent<SphereCollider>()->SetRadius(0.1f);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 31.4f}, 0.1f).empty());

    // A buffer too small for every hit holds as many as it can, each a real one.
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({11, 0, 0}, 5.0f, one), 1);
    EXPECT_THAT(one[0]->name(), testing::AnyOf("box", "zone", "enemy"));

    // Inactive or disabled colliders are not found.
    Physics::OverlapSphere({8, 0, 0}, 0.1f).front()->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({8, 0, 0}, 0.1f).empty());
}

// Only colliders whose transforms moved are brought up to date before a query; a move of an
// ancestor, however far up and whatever was read in between, must count as a move.
TEST_F(PhysicsTest, ColliderMovedByAnAncestorIsFoundWhereItStandsAtTheNextQuery) {
    GameObject* squad = Object("squad", {0, 0, 0});
    Transform* chain = squad->transform();
    for (int depth = 0; depth < 5; ++depth) {  // deeper than any remembered chain
        chain = Object("link", {0, 0, 0}, chain)->transform();
    }
    GameObject* soldier = Object("soldier", {0, 0, 0}, chain);
    soldier->AddComponent<SphereCollider>();
    GameObject* wing = Object("wing", {0, 0, 0});
    auto found = [](const Vector3& at) { return Physics::CheckSphere(at, 0.1f); };
    ASSERT_TRUE(found({0, 0, 0}));

    squad->transform()->SetPosition({20, 0, 0});
    EXPECT_TRUE(found({20, 0, 0}));
    EXPECT_FALSE(found({0, 0, 0}));

    // The soldier's own position is read (and kept) between two moves of the squad.
    squad->transform()->SetPosition({30, 0, 0});
    test::ExpectNear(soldier->transform()->position(), {30, 0, 0}, 1e-5f);
    squad->transform()->SetPosition({40, 0, 0});
    EXPECT_TRUE(found({40, 0, 0}));

    // Moved to another parent, then that parent moves.
    chain->SetParent(wing->transform(), false);
    EXPECT_TRUE(found({0, 0, 0}));
    wing->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    wing->transform()->SetLocalScale({1, 3, 1});
    soldier->transform()->SetLocalPosition({0, 2, 0});  // 2 up, tripled, turned onto -x
    EXPECT_TRUE(found({-6, 0, 0}));

    // With the automatic sync off, queries see the last sync until the next one.
    Physics::SetAutoSyncTransforms(false);
    wing->transform()->SetPosition({0, 0, 9});
    EXPECT_TRUE(found({-6, 0, 0}));
    Physics::SyncTransforms();
    EXPECT_TRUE(found({-6, 0, 9}));
    EXPECT_FALSE(found({-6, 0, 0}));
}

// One transform can carry several colliders; each follows it while the others come and go.
TEST_F(PhysicsTest, EveryColliderOfAMovedObjectFollowsItWhileOthersComeAndGo) {
    GameObject* unit = Object("unit", {0, 0, 0});
    auto* body = unit->AddComponent<SphereCollider>();
    auto* sense = unit->AddComponent<SphereCollider>();
    sense->SetRadius(2.0f);
    auto* hitbox = unit->AddComponent<BoxCollider>();
    auto near = [](const Vector3& at) { return Physics::OverlapSphere(at, 0.1f).size(); };

    struct Step {
        const char* what;
        std::function<void()> apply;
        Vector3 at;
        std::size_t found;  // colliders of the unit at `at`
    };
    const std::vector<Step> steps = {
        {"all three move", [&] { unit->transform()->SetPosition({10, 0, 0}); }, {10, 0, 0}, 3},
        {"the first switched off, then a move",
         [&] {
             body->SetEnabled(false);
             unit->transform()->SetPosition({20, 0, 0});
         },
         {20, 0, 0}, 2},
        {"the last destroyed, then a move",
         [&] {
             Object::DestroyImmediate(hitbox);
             unit->transform()->SetPosition({30, 0, 0});
         },
         {30, 0, 0}, 1},
        {"the first back on, then a move",
         [&] {
             body->SetEnabled(true);
             unit->transform()->SetPosition({40, 0, 0});
         },
         {40, 0, 0}, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        EXPECT_EQ(near(step.at), step.found);
        EXPECT_EQ(near(step.at + Vector3{1.5f, 0, 0}), 1u) << "only the wide sphere reaches";
    }
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

struct Probe {
    Vector3 point;
    bool inside;
};

TEST_F(PhysicsTest, ColliderShapesFollowTheirTransformRotationAndScale) {
    auto* box = Object("box", {0, 0, 0})->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 1});
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));

    auto* capsule = Object("capsule", {20, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetHeight(4);
    capsule->transform()->SetLocalScale({2, 1, 1});

    GameObject* parent = Object("parent", {40, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* sphere =
        Object("sphere", {40, 0, 0}, parent->transform())->AddComponent<SphereCollider>();
    sphere->SetCenter({0, 1, 0});

    const std::vector<Probe> probes = {
        {{0, 0, 1.9f}, true},  {{1.9f, 0, 0}, false},   // the long side turned onto z
        {{23.9f, 0, 0}, true}, {{20, 0, 0.6f}, false},  // length scaled, radius not
        {{40, 2.9f, 0}, true}, {{40, 0.9f, 0}, false},  // centre and radius scaled by the parent
    };
    for (const auto& probe : probes) {
        EXPECT_EQ(Physics::CheckSphere(probe.point, 0.01f), probe.inside) << probe.point;
    }
    EXPECT_NEAR(box->bounds().extents.z, 2.0f, 1e-5f);
}

// Soldiers standing and turned, spheres, leaning capsules and boxes, with the sphere's edge
// put a hair inside, on and a hair outside many of them: a query into a buffer finds exactly
// what the exact test of every collider finds, in the same order each time it is asked; the
// list form finds the same, by collider id (here the order they were made in).
TEST_F(PhysicsTest, OverlapsFindWhatTheExactTestFindsAndTheListComesById) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-30.0f, 30.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Collider*> made;
    for (int i = 0; i < 400; ++i) {
        GameObject* go = Object("c" + std::to_string(i), {across(random), 0, across(random)});
        go->transform()->SetRotation(Quaternion::Euler(0, unit(random) * 360.0f, 0));
        switch (i % 4) {
            case 0: {  // a soldier
                auto* capsule = go->AddComponent<CapsuleCollider>();
                capsule->SetCenter({0, 1, 0});
                capsule->SetRadius(0.3f + unit(random));
                made.push_back(capsule);
                break;
            }
            case 1: {
                auto* sphere = go->AddComponent<SphereCollider>();
                sphere->SetRadius(0.2f + 3.0f * unit(random));
                made.push_back(sphere);
                break;
            }
            case 2: {  // fallen over
                go->transform()->SetRotation(Quaternion::Euler(70, unit(random) * 360.0f, 0));
                made.push_back(go->AddComponent<CapsuleCollider>());
                break;
            }
            default: {
                auto* box = go->AddComponent<BoxCollider>();
                box->SetSize({0.5f + 4.0f * unit(random), 2, 0.5f + unit(random)});
                made.push_back(box);
                break;
            }
        }
    }
    std::array<Collider*, 512> buffer{};
    auto check = [&](const Vector3& at, float radius) {
        std::vector<Collider*> expected;
        for (Collider* c : made) {
            if (ShapeTests::SphereOverlap(at, radius, PhysicsWorld::Get().ShapeOf(*c))) {
                expected.push_back(c);
            }
        }
        EXPECT_EQ(Physics::OverlapSphere(at, radius), expected) << at << " " << radius;
        const int count = Physics::OverlapSphereNonAlloc(at, radius, buffer);
        std::vector<Collider*> first(buffer.begin(), buffer.begin() + count);
        EXPECT_EQ(Physics::OverlapSphereNonAlloc(at, radius, buffer), count);
        EXPECT_TRUE(std::equal(first.begin(), first.end(), buffer.begin()))
            << "asked twice of one world, the order differs";
        std::sort(first.begin(), first.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(first, expected) << at << " " << radius;
    };
    for (int q = 0; q < 100; ++q) {
        check({across(random), unit(random) * 3.0f, across(random)}, 0.5f + 15.0f * unit(random));
    }
    // The edge a hair inside, on and a hair outside a soldier's capsule, from the side and
    // from above.
    for (int i = 0; i < 400; i += 4 * 9) {
        const PhysicsShape shape = PhysicsWorld::Get().ShapeOf(*made[i]);
        const Vector3 middle = (shape.a + shape.b) * 0.5f;
        const float top = std::max(shape.a.y, shape.b.y) + shape.radius;
        for (const float hair : {-1e-3f, -1e-5f, 0.0f, 1e-5f, 1e-3f}) {
            check(middle + Vector3{7.0f, 0.0f, 0.0f}, 7.0f - shape.radius + hair);
            check({middle.x, top + 9.0f, middle.z}, 9.0f + hair);
        }
    }
}

}  // namespace
}  // namespace sv
