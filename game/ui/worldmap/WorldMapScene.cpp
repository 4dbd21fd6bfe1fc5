/*
 * Supplies the scene's parts from code: RegisterAssets stores templates for areas, water, flags
 * and lines plus the configuration asset under fixed paths, and Builder returns the function that
 * creates the camera and the planet root. That function loads the same paths, so registration has
 * to come first. The meshes are generated here, except those of the areas, which WorldMapLoader
 * fills in when it builds a planet.
 */
#include "game/ui/worldmap/WorldMapScene.h"

#include <array>
#include <cmath>
#include <memory>

#include "game/data/config/ConfigAssetLoader.h"
#include "game/ui/worldmap/CD_WorldMapConfig.h"
#include "game/ui/worldmap/FlagContainer.h"
#include "game/ui/worldmap/FlagRotator.h"
#include "game/ui/worldmap/FlagSpawner.h"
#include "game/ui/worldmap/WorldMapLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {
namespace {

constexpr float kWaterRadius = 0.985f;
constexpr float kFlagScale = 0.07f;
constexpr float kLineWidth = 0.018f;

// Each call makes a new material, so a colour change on one part does not spread to another.
std::shared_ptr<Material> FlatMaterial(const char* name, const Color& color) {
    auto material = std::make_shared<Material>(name);
    material->SetColor(color);
    return material;
}

// A box of `size` whose bottom face sits at local y = 0.
std::shared_ptr<Mesh> StandingBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "FlagCloth";
    // Width and depth are halved to centre the box on the Y axis, while the height stays whole
    // because the box rises from 0.
    const Vector3 h{size.x * 0.5f, size.y, size.z * 0.5f};
    // The bits of the corner number pick the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // is thus right, bottom and far: (h.x, 0, h.z).
    for (int corner = 0; corner < 8; ++corner) {
        mesh->vertices.push_back(
            {corner & 1 ? h.x : -h.x, corner & 2 ? h.y : 0.0f, corner & 4 ? h.z : -h.z});
    }
    // Two triangles for each of the six sides, in the order -z, +z, bottom, top, -x, +x. The
    // indices depend on the corner numbering above, and their order makes every side face
    // outwards, so neither can be changed alone.
    constexpr std::array<std::uint32_t, 36> kFaces{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6,
                                                   0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7,
                                                   0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    mesh->triangles.assign(kFaces.begin(), kFaces.end());
    mesh->RecalculateNormals();
    return mesh;
}

// Lays out rows from the top pole (phi 0, y = radius) down to the bottom one. Both loops include
// their end value: 24 slices and 12 stacks give 13 rows of 25 vertices, 325 in all. The last
// vertex of a row repeats the position of the first, so the faces close the ring without wrapping
// an index.
std::shared_ptr<Mesh> Sphere(float radius, int slices, int stacks) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Water";
    for (int stack = 0; stack <= stacks; ++stack) {
        const float phi = Mathf::PI * static_cast<float>(stack) / static_cast<float>(stacks);
        for (int slice = 0; slice <= slices; ++slice) {
            const float theta =
                2.0f * Mathf::PI * static_cast<float>(slice) / static_cast<float>(slices);
            mesh->vertices.push_back({radius * std::sin(phi) * std::cos(theta),
                                      radius * std::cos(phi),
                                      radius * std::sin(phi) * std::sin(theta)});
        }
    }
    // A row is slices + 1 long because of that repeated vertex; with 24 slices, row 1 starts at
    // index 25.
    const auto at = [slices](int stack, int slice) {
        return static_cast<std::uint32_t>(stack * (slices + 1) + slice);
    };
    for (int stack = 0; stack < stacks; ++stack) {
        for (int slice = 0; slice < slices; ++slice) {
            // Two triangles fill each cell between neighbouring rows and columns. In the first and
            // last stack one of them has no area, since all vertices of a pole row share one
            // point.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {at(stack, slice), at(stack + 1, slice), at(stack, slice + 1),
                                    at(stack, slice + 1), at(stack + 1, slice),
                                    at(stack + 1, slice + 1)});
        }
    }
    mesh->RecalculateNormals();
    return mesh;
}

void FlagTemplate(ObjectBuilder& root, const Color& cloth) {
    root.Scaled({kFlagScale, kFlagScale, kFlagScale});
    auto& rotator = root.Add<FlagRotator>();
    // Pole and cloth both hang under the post, so turning the post handed to the rotator moves
    // them together.
    const ObjectBuilder post = root.Child("Post");
    const ObjectBuilder pole = post.Child("Pole");
    pole.Add<MeshFilter>().SetSharedMesh(StandingBox({0.12f, 1.6f, 0.12f}));
    pole.Add<MeshRenderer>().SetSharedMaterial(
        FlatMaterial("FlagPole", {0.92f, 0.90f, 0.84f, 1.0f}));
    // The cloth is 0.8 wide and centred at x = 0.4, so it runs from the pole's axis out to 0.8. It
    // spans heights 0.9 to 1.5, just under the pole's top at 1.6.
    const ObjectBuilder flag = post.Child("Cloth").At({0.4f, 0.9f, 0.0f});
    flag.Add<MeshFilter>().SetSharedMesh(StandingBox({0.8f, 0.6f, 0.06f}));
    flag.Add<MeshRenderer>().SetSharedMaterial(FlatMaterial("FlagCloth", cloth));
    rotator.flagPost = post.transform();
}

void LineTemplate(ObjectBuilder& root, const Color& color) {
    auto& line = root.Add<LineRenderer>();
    // Points are read in the line's own space, so a drawn line follows the planet when it turns;
    // world-space points would stay behind.
    line.useWorldSpace = false;
    line.startWidth = kLineWidth;
    line.endWidth = kLineWidth;
    line.startColor = color;
    line.endColor = color;
    line.SetSharedMaterial(FlatMaterial("ProgressLine", color));
}

}  // namespace

void WorldMapScene::RegisterAssets() {
    // Mesh and material stay unset here, because both differ from area to area and are assigned
    // when the planet is built.
    Resources::RegisterTemplate(kAreaPrefab, [](ObjectBuilder& root) {
        root.Add<MeshFilter>();
        root.Add<MeshRenderer>();
    });
    Resources::RegisterTemplate(kWaterPrefab, [](ObjectBuilder& root) {
        // 24 slices around and 12 stacks from pole to pole.
        root.Add<MeshFilter>().SetSharedMesh(Sphere(kWaterRadius, 24, 12));
        root.Add<MeshRenderer>().SetSharedMaterial(
            FlatMaterial("Water", {0.16f, 0.36f, 0.62f, 1.0f}));
    });
    Resources::RegisterTemplate(kFlagPlayer, [](ObjectBuilder& root) {
        FlagTemplate(root, {0.20f, 0.52f, 0.95f, 1.0f});
    });
    Resources::RegisterTemplate(kFlagEnemy, [](ObjectBuilder& root) {
        FlagTemplate(root, {0.90f, 0.22f, 0.18f, 1.0f});
    });
    Resources::RegisterTemplate(kCompleteLine, [](ObjectBuilder& root) {
        LineTemplate(root, {1.0f, 0.86f, 0.30f, 1.0f});
    });
    Resources::RegisterTemplate(kIncompleteLine, [](ObjectBuilder& root) {
        LineTemplate(root, {0.85f, 0.85f, 0.85f, 1.0f});
    });
    Resources::RegisterAsset(CD_WorldMapConfig::kPath,
                             ConfigAssetFactory<CD_WorldMapConfig>(CD_WorldMapConfig::kPath));
}

SceneBuilder WorldMapScene::Builder() {
    return [](Scene) {
        const ObjectBuilder camera(*GameObject::Create("WorldMapCamera"));
        camera.Tag("MainCamera").At({0.0f, 0.0f, -kCameraDistance});
        camera.Add<Camera>();

        const ObjectBuilder root(*GameObject::Create(kRootName));
        auto& loader = root.Add<WorldMapLoader>();
        auto& spawner = root.Add<FlagSpawner>();
        auto& flags = root.Add<FlagContainer>();
        const ObjectBuilder container = root.Child("WorldContainer");
        // Flags get a parent of their own beside the area container. The loader deletes all
        // children of that container when it builds a planet, while flags are cleared through the
        // spawner's Reset.
        const ObjectBuilder flagParent = root.Child("FlagParent");
        spawner.worldContainer = container.transform();
        spawner.flagParent = flagParent.transform();
        spawner.flagPlayer = Resources::Load<GameObject>(kFlagPlayer);
        spawner.flagEnemy = Resources::Load<GameObject>(kFlagEnemy);
        spawner.completeProgressLinePrefab = Resources::Load<GameObject>(kCompleteLine);
        spawner.incompleteProgressLinePrefab = Resources::Load<GameObject>(kIncompleteLine);
        spawner.impactIterations = kImpactIterations;
        spawner.clampIterationMagnitude = kClampIterationMagnitude;
        // Loader and spawner must share one container, since the spawner places its flags for the
        // areas the loader puts there.
        loader.worldContainer = container.transform();
        // Spawner and flag container sit on the same root object as the loader, which refuses to
        // spawn without either of them or the configuration.
        loader.flagSpawner = &spawner;
        loader.flagContainer = &flags;
        loader.waterPrefab = Resources::Load<GameObject>(kWaterPrefab);
        loader.worldMapConfig = Resources::Load<CD_WorldMapConfig>(CD_WorldMapConfig::kPath);
    };
}

}  // namespace sv
