/*
 * Checks how a statue building turns its level into visible pieces, filling one statue before
 * starting the next. The fixture authors two statues as a tree of objects and lets AutoFindAll
 * link them, so the tests depend on the order of the children. Each test then binds a record,
 * changes its level and looks at which of the three parts of a statue are active and how many
 * vertices the combined mesh has.
 */
#include <memory>

#include "game/entities/buildings/StatueBuildingMono.h"
#include "platform/engine/rendering/Mesh.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// With three vertices per piece, the vertex count of a combined mesh tells how many pieces went
// into it: 6 means two.
std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

class StatueBuildingMonoTest : public HqBuildingTest {
protected:
    // Two statues of 3 and 2 pieces, authored as AutoFindAll reads them: per statue a body
    // whose children are the pieces (1), the full model (2) and the combined holder (3).
    StatueBuildingMono& Statue() {
        return Build<StatueBuildingMono>(1, {}, [](ObjectBuilder& root, StatueBuildingMono& statue) {
            ObjectBuilder statues = root.Child("Statues");
            const int pieces[] = {3, 2};
            for (int s = 0; s < 2; ++s) {
                ObjectBuilder body = statues.Child("Statue_" + std::to_string(s)).Child("Body");
                // Takes child index 0, so that the pieces, the full model and the combined holder
                // land at 1, 2 and 3.
                body.Child("Base");
                ObjectBuilder parts = body.Child("Pieces");
                for (int p = 0; p < pieces[s]; ++p) {
                    parts.Child("Piece_" + std::to_string(p))
                        .At({5.0f + static_cast<float>(p), 0, 0})
                        .Add<MeshFilter>()
                        .SetSharedMesh(Triangle());
                }
                body.Child("Full").Add<MeshRenderer>();
                // The holder sits 1 to the right of the body, so a combined mesh must allow for
                // its offset: the second piece, at x = 6 under the body, has to come out at x = 5
                // inside the holder.
                body.Child("Combined").At({1, 0, 0}).Add<MeshFilter>();
            }
            // Runs last, since it can only find children that have already been made.
            statue.AutoFindAll(*statues.transform());
        });
    }
    static const StatueMeshes& Of(const StatueBuildingMono& b, int s) {
        return b.statueMeshesArray[static_cast<std::size_t>(s)];
    }
    // Full model, pieces and combined holder shown.
    static std::vector<bool> Shown(const StatueBuildingMono& b, int s) {
        const StatueMeshes& m = Of(b, s);
        return {m.fullRoot->gameObject()->activeSelf(), m.piecesRoot->gameObject()->activeSelf(),
                m.combinedMeshHolder->gameObject()->activeSelf()};
    }
    // Gives -1 for a holder without a mesh, which keeps that case apart from a mesh with no
    // vertices.
    static int Vertices(const StatueBuildingMono& b, int s) {
        const auto& mesh = Of(b, s).combinedMeshHolder->sharedMesh();
        return mesh ? mesh->vertexCount() : -1;
    }
};

TEST_F(StatueBuildingMonoTest, FindsItsStatuesFromTheAuthoredLayout) {
    auto& statue = Statue();
    ASSERT_EQ(statue.statueMeshesArray.size(), 2u);
    EXPECT_EQ(Of(statue, 0).piecesInOrder.size(), 3u);
    EXPECT_EQ(Of(statue, 1).piecesInOrder.size(), 2u);
    EXPECT_EQ(Of(statue, 1).fullRoot->gameObject()->name(), "Full");
    EXPECT_EQ(Of(statue, 1).combinedMeshHolder->gameObject()->name(), "Combined");
}

TEST_F(StatueBuildingMonoTest, ShowsPiecesOfOneStatueAfterAnother) {
    auto& statue = Statue();
    const auto vo = Record(0);
    statue.SetVo(vo);
    // At level 0 the first holder shows what it already had.
    EXPECT_EQ(Shown(statue, 0), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Vertices(statue, 0), -1);

    vo->buildingStatsVo.buildingLevel = 2;
    statue.OnUnitVoUpdated();
    // Level 2 shows two pieces of three vertices each, all in the first statue, so the second
    // stays fully hidden.
    EXPECT_EQ(Vertices(statue, 0), 6);
    EXPECT_EQ(Shown(statue, 1), (std::vector<bool>{false, false, false}));
    // The pieces keep their world places inside the holder.
    test::ExpectNear(Of(statue, 0).combinedMeshHolder->sharedMesh()->vertices[3], {5, 0, 0});

    vo->buildingStatsVo.buildingLevel = 4;
    statue.OnUnitVoUpdated();
    // Level 4 uses up the first statue's 3 pieces, which swaps it to its full model, and leaves 4
    // - 3 = 1 piece for the second.
    EXPECT_EQ(Shown(statue, 0), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(statue, 1), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Vertices(statue, 1), 3);

    // Past every piece nothing changes.
    vo->buildingStatsVo.buildingLevel = 6;
    // The statues have 3 + 2 = 5 pieces together, so level 6 asks for more than there are.
    statue.OnUnitVoUpdated();
    EXPECT_EQ(Shown(statue, 1), (std::vector<bool>{false, false, true}));
}

TEST_F(StatueBuildingMonoTest, AnUpdateAtTheSameLevelRebuildsNothing) {
    auto& statue = Statue();
    const auto vo = Record(2);
    statue.SetVo(vo);
    // Holding the first mesh keeps it alive, so a rebuilt one can't turn up at the same address
    // and pass for it.
    const auto built = Of(statue, 0).combinedMeshHolder->sharedMesh();
    statue.OnUnitVoUpdated();
    EXPECT_EQ(Of(statue, 0).combinedMeshHolder->sharedMesh(), built);
    // Being set again always rebuilds.
    statue.SetVo(vo);
    EXPECT_NE(Of(statue, 0).combinedMeshHolder->sharedMesh(), built);
}

}  // namespace
}  // namespace sv
