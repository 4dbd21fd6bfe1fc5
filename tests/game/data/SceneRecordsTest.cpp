/*
 * Moves poses between scene objects and their data records and checks the results against known
 * coordinates. A record reaches its object through a Ref, which reads as null once the object is
 * destroyed. The tests cover the normal trip in both directions, records without a living object,
 * and the delayed removal of child objects.
 */
#include <gtest/gtest.h>

#include "game/data/utils/TransformExtensions.h"
#include "game/data/vo/TransformVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using SceneRecordsTest = EngineTest;

TEST_F(SceneRecordsTest, EntityPoseGoesToTheRecordAndBack) {
    GameObject* parent = GameObject::Create("base");
    // The parent is moved by 10 along x so that local and world positions differ. At the origin a
    // mix-up of the two would go unnoticed.
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("tent", parent->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});

    UnitVo unit;
    unit.gameObjectRef = Ref<GameObject>(go);
    unit.CacheLocalTransformToVo();
    EXPECT_EQ(unit.cachedPosition, (SerializableVector3{1, 2, 3}));
    EXPECT_EQ(unit.cachedScale, (SerializableVector3{2, 2, 2}));

    // The record is changed first and then applied, so the object can reach this position only
    // through the record.
    unit.cachedPosition = {4, 5, 6};
    unit.ApplyCachedTransformFromVo();
    EXPECT_TRUE(go->transform()->localPosition().Equals({4, 5, 6}));

    // The flag selects world space. World x is 10 + 4 = 14 while local x stays 4, and the scale is
    // 2 in world space because the parent is not scaled.
    const TransformVo world(*go->transform(), true);
    const TransformVo local(*go->transform(), false);
    EXPECT_TRUE(world.isValid);
    EXPECT_FALSE(world.isLocal);
    EXPECT_TRUE(local.isLocal);
    EXPECT_EQ(world.position, (SerializableVector3{14, 5, 6}));
    EXPECT_EQ(local.position, (SerializableVector3{4, 5, 6}));
    EXPECT_EQ(world.scale, (SerializableVector3{2, 2, 2}));
}

TEST_F(SceneRecordsTest, UnboundRecordLogsAndChangesNothing) {
    LogCapture capture;
    UnitVo unit;
    unit.cachedPosition = {1, 1, 1};
    unit.CacheLocalTransformToVo();
    unit.ApplyCachedTransformFromVo();
    EXPECT_EQ(unit.cachedPosition, (SerializableVector3{1, 1, 1}));
    // Both calls log once each, and the cached position stays as it was, so an unbound record
    // keeps its last pose.
    EXPECT_EQ(capture->Count("GameObject Ref Null"), 2u);

    GameObject* go = GameObject::Create("gone");
    unit.gameObjectRef = Ref<GameObject>(go);
    // The record still holds its Ref, but the object is gone at once. The next call must notice
    // this and log a third time instead of touching a dead object.
    Object::DestroyImmediate(go);
    unit.CacheLocalTransformToVo();
    EXPECT_EQ(capture->Count("GameObject Ref Null"), 3u);
}

TEST_F(SceneRecordsTest, DeleteChildrenDestroysThemAtTheEndOfTheFrame) {
    GameObject* root = GameObject::Create("root");
    // These references do not keep the children alive, so they can show the moment at which each
    // one is destroyed.
    const Ref<GameObject> a(GameObject::Create("a", root->transform()));
    const Ref<GameObject> b(GameObject::Create("b", root->transform()));
    TransformExtensions::DeleteChildren(*root->transform());
    EXPECT_TRUE(a);  // still there until the frame ends
    // Stepping the engine ends the frame and carries out the pending removals. Code that needs the
    // children gone, or counts them, has to wait until then.
    Engine::Step(0.016f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(root->transform()->childCount(), 0);
    TransformExtensions::DeleteChildren(*root->transform());  // no children: nothing happens
}

}  // namespace
}  // namespace sv
