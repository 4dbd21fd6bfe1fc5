/*
 * Checks how local and world poses follow from each other through a hierarchy, and what changing a
 * parent does to them. Small trees of named objects are built, moved, turned, scaled or
 * reparented, and the results are compared with points worked out by hand. The later tests cover
 * lookup by path, the refusal of cycles and how an inactive parent affects its children. No frames
 * are stepped: changes have to show as soon as they are made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using test::ExpectNear;

// Rotations by 90 degrees leave small float remainders, so poses are compared within this margin
// rather than exactly.
constexpr float kTolerance = 1e-4f;

class TransformTest : public EngineTest {
protected:
};

TEST_F(TransformTest, PointsGoThroughAScaledRotatedParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});

    // Yaw 90 turns +x to -z; scale 2 doubles it.
    ExpectNear(parent->TransformPoint({1, 0, 0}), {1, 2, 1}, kTolerance);
    // The child's local (1, 0, 0) scales to (2, 0, 0), turns to (0, 0, -2), and the parent's
    // position then brings it to (1, 2, 1).
    ExpectNear(child->position(), {1, 2, 1}, kTolerance);
    ExpectNear(parent->InverseTransformPoint({1, 2, 1}), {1, 0, 0}, kTolerance);
    // The same yaw that takes +x to -z takes +z, the forward axis, to +x.
    ExpectNear(child->forward(), {1, 0, 0}, kTolerance);
    ExpectNear(child->lossyScale(), {2, 2, 2}, kTolerance);

    child->SetPosition({5, 2, 3});
    // World (5, 2, 3) less the parent's (1, 2, 3) is (4, 0, 0). Undoing the yaw gives (0, 0, 4),
    // and undoing the scale halves it.
    ExpectNear(child->localPosition(), {0, 0, 2}, kTolerance);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({1, 1, 1});
    Transform* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 1, 1});

    // With true the world pose is kept and the local one recomputed, so a stays unrotated although
    // its parent is rolled by 90 degrees. With false, as for b, the local values stay and the
    // world pose moves.
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 1, 1}, kTolerance);
    EXPECT_LT(Quaternion::Angle(a->rotation(), Quaternion::identity()), 0.01f);
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 1, 1}, kTolerance);
    EXPECT_EQ(parent->childCount(), 2);
    // Children are indexed in the order they were attached, so b comes after a.
    EXPECT_EQ(parent->GetChild(1), b);

    b->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(b->parent(), nullptr);
}

// World values are kept between reads; every way an ancestor can change must reach them.
TEST_F(TransformTest, WorldPoseReadAfterAnAncestorChangesIsTheNewOne) {
    Transform* top = GameObject::Create("top")->transform();
    Transform* middle = GameObject::Create("middle", top)->transform();
    Transform* leaf = GameObject::Create("leaf", middle)->transform();
    leaf->SetLocalPosition({1, 0, 0});
    Transform* elsewhere = GameObject::Create("elsewhere")->transform();
    elsewhere->SetLocalPosition({0, 50, 0});

    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector3 leafAt;
    };
    // The cases build on one another, so their order matters. After the first two the leaf sits at
    // (1, 0, 5) in top's space; the yaw turns that to (5, 0, -1), and top's x of 10 makes it (15,
    // 0, -1). Scaling by 2 then gives (10, 0, -2) plus 10, or (20, 0, -2).
    const std::vector<Case> cases = {
        {"top moves", [&] { top->SetPosition({10, 0, 0}); }, {11, 0, 0}},
        {"middle moves", [&] { middle->SetLocalPosition({0, 0, 5}); }, {11, 0, 5}},
        {"top turns", [&] { top->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, {15, 0, -1}},
        {"top scales", [&] { top->SetLocalScale({2, 2, 2}); }, {20, 0, -2}},
        {"middle moves under another parent",
         [&] { middle->SetParent(elsewhere, false); }, {1, 50, 5}},
        {"the new parent moves", [&] { elsewhere->Translate({0, 1, 0}); }, {1, 51, 5}},
        {"middle leaves its parent", [&] { middle->SetParent(nullptr, false); }, {1, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        static_cast<void>(leaf->position());  // read, so the pose is kept from here on
        c.apply();
        ExpectNear(leaf->position(), c.leafAt, kTolerance);
        // The matrix has to follow the change as well as the position does, so both are asked for
        // the same point.
        ExpectNear(leaf->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), c.leafAt,
                   kTolerance);
    }
    // Middle is now a root that kept its local scale, so nothing of top's factor of 2 is left.
    ExpectNear(leaf->lossyScale(), {1, 1, 1}, kTolerance);
}

TEST_F(TransformTest, FindWalksNamesAndPaths) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* body = GameObject::Create("Body", root)->transform();
    Transform* weapon = GameObject::Create("WeaponPos", body)->transform();
    EXPECT_EQ(root->Find("Body"), body);
    // Each part of the path is matched against the direct children of the object found so far.
    EXPECT_EQ(root->Find("Body/WeaponPos"), weapon);
    EXPECT_EQ(root->Find("WeaponPos"), nullptr);  // not a direct child
    EXPECT_EQ(root->Find("Body/Missing"), nullptr);
    // A grandchild counts too: the whole chain of parents is followed.
    EXPECT_TRUE(weapon->IsChildOf(*root));
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    LogCapture capture;
    Transform* root = GameObject::Create("root")->transform();
    Transform* child = GameObject::Create("child", root)->transform();
    // Accepting this would make a loop of parents, and a walk up the hierarchy would never reach a
    // root.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Error, "own child"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDisablesTheSubtree) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->transform()->SetParent(off->transform());
    // The object's own flag is untouched; the parent's state shows just in the combined one.
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->activeInHierarchy());
}

}  // namespace
}  // namespace sv
