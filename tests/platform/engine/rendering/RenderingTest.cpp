/*
 * Checks the data side of rendering without drawing: who owns a material, blend shape weights
 * driven by a tween, when mesh bounds are recomputed, and how child meshes are merged. Materials
 * and meshes are held by shared_ptr and can serve several renderers, so much of the checking is
 * about which change reaches whom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/MeshCombiner.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class RenderingTest : public EngineTest {
protected:
};

TEST_F(RenderingTest, MaterialInstanceIsOwnedSharedIsNot) {
    auto flagCloth = std::make_shared<Material>("EnemyFlag");
    flagCloth->SetColor(Color::red());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(flagCloth);
    b->SetSharedMaterial(flagCloth);

    const int tint = Shader::PropertyToID("_Tint");
    // The first call to material() copies the shared one for this renderer, and later calls return
    // that copy. The tint therefore stays out of flagCloth, which still reads 0 for a property it
    // was not given.
    a->material()->SetFloat(tint, 0.5f);
    EXPECT_EQ(a->material()->name(), "EnemyFlag (Instance)");
    EXPECT_EQ(a->material(), a->material());  // made once
    EXPECT_FLOAT_EQ(a->material()->GetFloat(tint), 0.5f);
    EXPECT_FLOAT_EQ(flagCloth->GetFloat(tint), 0.0f);
    EXPECT_TRUE(a->material()->color() == Color::red());

    b->sharedMaterial()->SetColor(Color::blue());  // every user of the shared one changes
    EXPECT_TRUE(flagCloth->color() == Color::blue());
    // The copy took the colour when it was made, so the later change to blue does not reach it.
    EXPECT_TRUE(a->material()->color() == Color::red());

    b->SetMaterial(std::make_shared<Material>("Captured"));
    // The name has no "(Instance)" suffix: a material handed over this way is used as it is, not
    // copied again.
    EXPECT_EQ(b->material()->name(), "Captured");
    EXPECT_EQ(Shader::PropertyName(tint), "_Tint");
    EXPECT_TRUE(flagCloth->GetColor("_Missing") == Color::clear());
}

TEST_F(RenderingTest, BlendShapeTweensOnASkinnedMesh) {
    auto* parachute = GameObject::Create("Parachute")->AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->blendShapeNames = {"Open"};
    parachute->SetSharedMesh(mesh);
    Tweens::To<float>([parachute] { return parachute->GetBlendShapeWeight(0); },
                      [parachute](const float& w) { parachute->SetBlendShapeWeight(0, w); }, 100.0f,
                      1.0f)
        .SetEase(Ease::Linear);
    // 30 frames at 60 a second are half of the one-second tween, so the weight is near 50. One
    // frame is worth about 1.67, which the tolerance of 2 covers. The 40 frames after it run past
    // the end, where the weight must be exactly 100.
    Engine::StepFrames(30, 60.0f);
    EXPECT_NEAR(parachute->GetBlendShapeWeight(0), 50.0f, 2.0f);
    Engine::StepFrames(40, 60.0f);
    EXPECT_FLOAT_EQ(parachute->GetBlendShapeWeight(0), 100.0f);
    parachute->SetBlendShapeWeight(3, 10.0f);  // the mesh has one shape
    EXPECT_FLOAT_EQ(parachute->GetBlendShapeWeight(3), 0.0f);
}

TEST_F(RenderingTest, MeshBoundsSetByHandHoldUntilRecalculated) {
    Mesh quad;
    quad.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_TRUE(quad.bounds().size() == Vector3(1, 1, 0));
    quad.SetBounds(Bounds(Vector3::zero(), Vector3(4, 4, 4)));
    // Lies far outside the box set by hand, which must not grow until RecalculateBounds is called.
    quad.vertices.push_back({9, 9, 9});
    EXPECT_TRUE(quad.bounds().size() == Vector3(4, 4, 4));
    EXPECT_TRUE(quad.bounds().center == Vector3::zero());
    quad.RecalculateBounds();
    EXPECT_TRUE(quad.bounds().max() == Vector3(9, 9, 9));
}

TEST_F(RenderingTest, CombineChildrenMergesMeshesInTheRootsSpace) {
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    quad->triangles = {0, 1, 2};
    auto stone = std::make_shared<Material>("Stone");
    GameObject* statue = GameObject::Create("Statue");
    statue->transform()->SetPosition(Vector3(10, 0, 0));
    for (int i = 0; i < 2; ++i) {
        GameObject* part = GameObject::Create("Part", statue->transform());
        part->transform()->SetLocalPosition(Vector3(0, static_cast<float>(i) * 2.0f, 0));
        part->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(stone);
    }
    EXPECT_EQ(MeshCombiner::CombineChildren(*statue), 2);
    const auto& combined = statue->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(combined->vertexCount(), 6);
    // The last vertex is the second part's (0, 1, 0) raised by its local offset of 2. The statue's
    // own x = 10 does not appear, since positions are relative to the root.
    EXPECT_TRUE(combined->vertices[5] == Vector3(0, 3, 0));
    // The second part's indices are shifted by the 3 vertices before it, so 0, 1, 2 become 3, 4,
    // 5.
    EXPECT_EQ(combined->triangles, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(statue->GetComponent<MeshRenderer>()->sharedMaterial(), stone);
    // The parts are switched off because the root now shows their geometry and they would be drawn
    // twice. The root's own renderer is in this list too and is skipped.
    for (auto* r : statue->GetComponentsInChildren<MeshRenderer>()) {
        if (r->gameObject() != statue) {
            EXPECT_FALSE(r->enabled());
        }
    }
}

}  // namespace
}  // namespace sv
