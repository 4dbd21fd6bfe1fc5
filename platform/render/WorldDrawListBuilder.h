#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/IWorldDrawSource.h"
#include "platform/render/RenderSettings.h"

namespace sv {

class Camera;
class Collider;

// The battlefield as flat-shaded triangles, seen through the main camera as it stands this
// frame: the ground and its grid, trigger outlines on the ground, then every solid far to
// near (meshes coloured by their material, colliders without a mesh as boxes, low-poly
// spheres and prisms), then labels and bars over them. Faces turned away are dropped and
// faces crossing the near plane are cut at it.
class WorldDrawListBuilder {
public:
    explicit WorldDrawListBuilder(RenderSettings settings = {});

    void AddSource(std::shared_ptr<IWorldDrawSource> source);
    const RenderSettings& settings() const { return settings_; }

    // Through Camera::main(); empty without one.
    const DrawList& Build();
    const DrawList& Build(const Camera& camera);
    const DrawList& list() const { return list_; }

    // What draw sources add while Build runs. A claimed object's own colliders and meshes are
    // left to the source that claimed it.
    void Claim(const GameObject& object);
    void AddBox(const Matrix4x4& pose, const Vector3& centre, const Vector3& size,
                const Color& color);
    void AddSphere(const Vector3& centre, float radius, const Color& color);
    // Six sides around local `axis` (0 x, 1 y, 2 z), `height` end to end.
    void AddPrism(const Matrix4x4& pose, const Vector3& centre, float radius, float height,
                  int axis, const Color& color);
    // Flat on the ground: a translucent fill with an outline.
    void AddGroundDisc(const Vector3& centre, float radius, const Color& color);
    void AddGroundRect(const Vector3& centre, float halfX, float halfZ, const Color& color);
    // A line between two points, `pixels` wide on the screen.
    void AddStreak(const Vector3& from, const Vector3& to, float pixels, const Color& color);
    // Centred over a point, on top of the battlefield.
    void AddLabel(const Vector3& at, std::string text, float pixelSize, const Color& color);
    void AddBar(const Vector3& at, float fraction, const Color& back, const Color& fill);

private:
    static constexpr std::size_t kMaxCorners = 20;
    using Polygon = std::array<Vector3, kMaxCorners>;

    struct Solid {
        float depth;
        std::uint32_t first;
        std::uint32_t count;
    };
    struct Label {
        std::string text;
        DrawPoint centre;
        float pixelSize;
        DrawColor color;
    };
    struct Bar {
        DrawRect rect;
        float fraction;
        DrawColor back;
        DrawColor fill;
    };

    void BeginSolid(const Vector3& centre);
    void EndSolid();
    // One face of a convex shape around `shapeCentre`: shaded by its normal, dropped when it
    // faces away, cut at the near plane.
    void AddFace(const Vector3* corners, std::size_t count, const Vector3& shapeCentre,
                 const Color& color);
    // A polygon lying on the ground, unshaded, into the flat layer.
    void AddFlat(const Vector3* corners, std::size_t count, const Color& color);
    // Cuts the polygon at the near plane and appends its projected fan to `out`.
    void Emit(const Vector3* corners, std::size_t count, DrawColor color,
              std::vector<DrawVertex>& out) const;
    bool ToScreen(const Vector3& world, DrawPoint& out) const;
    void AddGroundGrid();
    void AddMeshes();
    // Every enabled line renderer as screen-space streaks, one solid per segment.
    void AddLines();
    float WorldWidthInPixels(float width, const Vector3& at) const;
    void AddColliders();
    void AddCollider(const Collider& collider);
    bool IsClaimed(const GameObject& object) const;
    void Assemble();

    RenderSettings settings_;
    Vector3 light_;
    std::vector<std::shared_ptr<IWorldDrawSource>> sources_;

    // The camera of the frame being built.
    Matrix4x4 worldToCamera_;
    Matrix4x4 projection_;
    Vector3 cameraPosition_;
    Vector3 cameraForward_;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float width_ = 1.0f;
    float height_ = 1.0f;

    std::unordered_set<const GameObject*> claimed_;
    std::vector<DrawVertex> flat_;
    std::vector<DrawVertex> solidVertices_;
    std::vector<Solid> solids_;
    std::vector<Label> labels_;
    std::vector<Bar> bars_;
    Solid open_{};
    DrawList list_;
};

}  // namespace sv
