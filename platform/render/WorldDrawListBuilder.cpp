/*
 * Turns the scene into one flat, back-to-front list of screen triangles, with bars and labels on
 * top. Build copies the camera's state into members, then the ground grid, the draw sources, the
 * meshes, the lines and the colliders add shapes in that order. Polygons go through Emit, which
 * clips and projects them into either the unsorted ground layer or the vertex pool of the solids.
 * There is no depth buffer, so Assemble gets hiding right by sorting whole solids by the depth of
 * their centres. The shape methods rely on the camera members and emptied buffers that Build sets
 * up, so they belong inside a running Build.
 */
#include "platform/render/WorldDrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/ui/Font.h"

namespace sv {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kPrismSides = 6;
constexpr int kSphereSlices = 8;
constexpr int kSphereStacks = 4;
constexpr int kDiscSides = 16;
// The outline width is in world units, so outlines shrink with distance, unlike the bars, whose
// size is fixed in pixels.
constexpr float kOutline = 0.12f;  // world units
constexpr float kGroundLift = 0.02f;
constexpr float kBarWidth = 64.0f;  // pixels
constexpr float kBarHeight = 8.0f;

// Any index other than 0 or 2 gives up, which lets AddPrism step through the three axes with a
// modulo.
Vector3 Axis(int axis) {
    return axis == 0 ? Vector3::right() : axis == 2 ? Vector3::forward() : Vector3::up();
}

// A quad strip edge, for outlines flat on the ground.
void Segment(const Vector3& a, const Vector3& b, float width, std::array<Vector3, 4>& out) {
    // The cross product with up gives a sideways direction that stays level, so the strip lies
    // flat when both ends share a height. Half the width goes to each side of the line from a to
    // b.
    const Vector3 along = (b - a).normalized();
    const Vector3 side = Vector3::Cross(Vector3::up(), along) * (width * 0.5f);
    out = {a - side, b - side, b + side, a + side};
}

}  // namespace

// The light is read from the member, not from the parameter that has just been moved from. This
// works because settings_ is declared before light_ and so is initialised first.
WorldDrawListBuilder::WorldDrawListBuilder(RenderSettings settings)
    : settings_(std::move(settings)), light_(settings_.light.normalized()) {}

void WorldDrawListBuilder::AddSource(std::shared_ptr<IWorldDrawSource> source) {
    sources_.push_back(std::move(source));
}

const DrawList& WorldDrawListBuilder::Build() {
    // Without a main camera the list is emptied, so the previous frame's picture is not returned
    // again.
    if (const Camera* camera = Camera::main()) {
        return Build(*camera);
    }
    list_.Clear();
    return list_;
}

const DrawList& WorldDrawListBuilder::Build(const Camera& camera) {
    // Everything gathered for the last frame goes first. The claims are raw pointers to game
    // objects, so they must not outlive the frame they were made in.
    list_.Clear();
    claimed_.clear();
    flat_.clear();
    solidVertices_.clear();
    solids_.clear();
    labels_.clear();
    bars_.clear();

    // The camera is copied once, so all shapes of this frame are projected with the same view even
    // though many methods take part.
    worldToCamera_ = camera.worldToCameraMatrix();
    projection_ = camera.projectionMatrix();
    cameraPosition_ = camera.transform()->position();
    cameraForward_ = camera.transform()->forward();
    orthographic_ = camera.orthographic;
    orthographicSize_ = camera.orthographicSize;
    near_ = camera.nearClipPlane;
    width_ = static_cast<float>(Screen::width());
    height_ = static_cast<float>(Screen::height());

    // The grid goes in first because the flat layer is drawn in the order it was filled, and later
    // ground markers must cover it. The sources must run before the meshes, lines and colliders,
    // since those three skip whatever a source has claimed.
    AddGroundGrid();
    for (const auto& source : sources_) {
        source->AddTo(*this);
    }
    AddMeshes();
    AddLines();
    AddColliders();
    Assemble();
    return list_;
}

void WorldDrawListBuilder::Claim(const GameObject& object) {
    claimed_.insert(&object);
}

// Walks from the object up through its parents, so claiming the root of a unit also covers the
// meshes, lines and colliders on its children.
bool WorldDrawListBuilder::IsClaimed(const GameObject& object) const {
    if (claimed_.empty()) {
        return false;
    }
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        if (claimed_.contains(t->gameObject())) {
            return true;
        }
    }
    return false;
}

// Projects one point to pixels, with the origin at the bottom left and y running up. Returns false
// and leaves `out` untouched when the point is nearer than the near plane; callers then drop the
// whole item, as a single point cannot be cut.
bool WorldDrawListBuilder::ToScreen(const Vector3& world, DrawPoint& out) const {
    const Vector3 view = worldToCamera_.MultiplyPoint3x4(world);
    if (-view.z < near_) {
        return false;
    }
    const Vector4 clip = projection_ * Vector4(view, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Clip coordinates from -1 to 1 become 0 to the screen size: on a screen 540 wide, -1 gives 0,
    // 0 gives 270 and 1 gives 540.
    out = {(clip.x / w * 0.5f + 0.5f) * width_, (clip.y / w * 0.5f + 0.5f) * height_};
    return true;
}

void WorldDrawListBuilder::Emit(const Vector3* corners, std::size_t count, DrawColor color,
                                std::vector<DrawVertex>& out) const {
    // Camera space, then cut at depth = near (camera space looks down -z).
    std::array<Vector3, kMaxCorners> view{};
    // Cutting a convex polygon with one plane adds at most one corner, so one slot is held back
    // for it. The largest polygon built here, the 16-sided disc, fits within this limit.
    count = std::min(count, kMaxCorners - 1);
    for (std::size_t i = 0; i < count; ++i) {
        view[i] = worldToCamera_.MultiplyPoint3x4(corners[i]);
    }
    std::array<Vector3, kMaxCorners> kept{};
    std::size_t keptCount = 0;
    // Walks the edges from a to b, keeping each corner in front of the plane and adding a point
    // wherever an edge crosses it. The corner order is preserved, so the result is still a convex
    // outline.
    for (std::size_t i = 0; i < count && keptCount + 1 < kMaxCorners; ++i) {
        const Vector3& a = view[i];
        const Vector3& b = view[(i + 1) % count];
        const float da = -a.z - near_;
        const float db = -b.z - near_;
        if (da >= 0.0f) {
            kept[keptCount++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The signed distances give the crossing point: with a 1 unit in front and b 3 units
            // behind, t is 1 / (1 + 3) = 0.25, a quarter of the way from a to b.
            const float t = da / (da - db);
            kept[keptCount++] = a + (b - a) * t;
        }
    }
    // A polygon wholly behind the plane keeps no corners and adds nothing.
    if (keptCount < 3) {
        return;
    }
    std::array<DrawPoint, kMaxCorners> screen{};
    for (std::size_t i = 0; i < keptCount; ++i) {
        // Projection waits until after the cut, because dividing by w for points at or behind the
        // camera would throw them to the wrong place.
        const Vector4 clip = projection_ * Vector4(kept[i], 1.0f);
        const float w = clip.w != 0.0f ? clip.w : 1.0f;
        screen[i] = {(clip.x / w * 0.5f + 0.5f) * width_, (clip.y / w * 0.5f + 0.5f) * height_};
    }
    // A fan around the first corner, which is valid only for convex polygons. Four corners give
    // the triangles 0-1-2 and 0-2-3.
    for (std::size_t i = 1; i + 1 < keptCount; ++i) {
        out.push_back({screen[0], color, {}});
        out.push_back({screen[i], color, {}});
        out.push_back({screen[i + 1], color, {}});
    }
}

// Starts a run of vertices that will be sorted as one piece, keyed by the distance of `centre`
// along the view direction. There is a single open run, so solids cannot be nested: each
// BeginSolid needs its EndSolid before the next one.
void WorldDrawListBuilder::BeginSolid(const Vector3& centre) {
    const Vector3 view = worldToCamera_.MultiplyPoint3x4(centre);
    open_ = {-view.z, static_cast<std::uint32_t>(solidVertices_.size()), 0};
}

void WorldDrawListBuilder::EndSolid() {
    // The run is whatever was appended since BeginSolid. If all faces were turned away or cut off,
    // nothing is recorded.
    open_.count = static_cast<std::uint32_t>(solidVertices_.size()) - open_.first;
    if (open_.count > 0) {
        solids_.push_back(open_);
    }
}

// Call between BeginSolid and EndSolid, or the vertices belong to no solid and are not drawn. The
// normal comes from the first three corners, so these must not lie on one line.
void WorldDrawListBuilder::AddFace(const Vector3* corners, std::size_t count,
                                   const Vector3& shapeCentre, const Color& color) {
    Vector3 faceCentre;
    for (std::size_t i = 0; i < count; ++i) {
        faceCentre = faceCentre + corners[i];
    }
    faceCentre = faceCentre * (1.0f / static_cast<float>(count));
    Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
    // The corners may wind either way: a normal pointing towards the shape's centre is flipped to
    // point outwards. This relies on the centre lying inside a convex shape.
    if (Vector3::Dot(normal, faceCentre - shapeCentre) < 0.0f) {
        normal = normal * -1.0f;
    }
    // Orthographic rays are parallel, so the same direction serves all faces; in perspective it
    // depends on where the face stands.
    const Vector3 toCamera = orthographic_ ? cameraForward_ * -1.0f : cameraPosition_ - faceCentre;
    if (Vector3::Dot(normal, toCamera) <= 0.0f) {
        return;
    }
    // Light fills the part that ambient leaves. With an ambient of 0.4 and a normal at 60 degrees
    // to the light, the factor is 0.4 + 0.6 * 0.5 = 0.7, and a face turned away from the light
    // keeps 0.4. Alpha is not shaded.
    const float lit = settings_.ambient +
                      (1.0f - settings_.ambient) * std::max(0.0f, Vector3::Dot(normal, light_));
    const Color shaded{color.r * lit, color.g * lit, color.b * lit, color.a};
    Emit(corners, count, ToDrawColor(shaded), solidVertices_);
}

void WorldDrawListBuilder::AddFlat(const Vector3* corners, std::size_t count, const Color& color) {
    Emit(corners, count, ToDrawColor(color), flat_);
}

void WorldDrawListBuilder::AddGroundGrid() {
    // Centred where the camera looks at the ground, snapped to the grid so it does not swim.
    const float ground = Physics::groundHeight();
    Vector3 focus = cameraPosition_;
    // Follows the view ray down to the ground: from 10 units up with a forward y of -0.5, the hit
    // is 20 units along. A level or rising view would divide by almost zero or hit behind the
    // camera, so the grid is then centred below or above the camera itself.
    if (cameraForward_.y < -0.01f) {
        focus = cameraPosition_ + cameraForward_ * ((ground - cameraPosition_.y) / cameraForward_.y);
    }
    const float spacing = settings_.gridSpacing;
    // With a spacing of 2, a focus x of 5.3 becomes round(2.65) * 2 = 6. The centre moves in whole
    // cells, so the lines keep their world positions while the camera glides.
    const float cx = std::round(focus.x / spacing) * spacing;
    const float cz = std::round(focus.z / spacing) * spacing;
    const float e = settings_.groundExtent;
    const Vector3 plane[4] = {{cx - e, ground, cz - e}, {cx + e, ground, cz - e},
                              {cx + e, ground, cz + e}, {cx - e, ground, cz + e}};
    AddFlat(plane, 4, settings_.ground);
    // Rounded down, so no line falls outside the plane: an extent of 25 with a spacing of 2 gives
    // 12 lines on each side of the centre one.
    const int lines = static_cast<int>(e / spacing);
    const float half = settings_.gridLineWidth * 0.5f;
    const float y = ground + kGroundLift * 0.5f;
    for (int i = -lines; i <= lines; ++i) {
        const float x = cx + static_cast<float>(i) * spacing;
        const float z = cz + static_cast<float>(i) * spacing;
        const Vector3 alongZ[4] = {{x - half, y, cz - e}, {x + half, y, cz - e},
                                   {x + half, y, cz + e}, {x - half, y, cz + e}};
        const Vector3 alongX[4] = {{cx - e, y, z - half}, {cx + e, y, z - half},
                                   {cx + e, y, z + half}, {cx - e, y, z + half}};
        AddFlat(alongZ, 4, settings_.grid);
        AddFlat(alongX, 4, settings_.grid);
    }
}

// `centre` and `size` are in the local space of `pose`, so its rotation and scale shape the box.
void WorldDrawListBuilder::AddBox(const Matrix4x4& pose, const Vector3& centre,
                                  const Vector3& size, const Color& color) {
    std::array<Vector3, 8> c{};
    const Vector3 h = size * 0.5f;
    // The bits of the index choose the side on x, y and z: corner 5 is binary 101, so it lies at
    // +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        c[i] = pose.MultiplyPoint3x4(
            centre + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    }
    const Vector3 middle = pose.MultiplyPoint3x4(centre);
    // Each row goes round the edge of a face. Listing corners in plain number order, such as 0, 1,
    // 2, 3, would give a crossed outline and a broken fan.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    BeginSolid(middle);
    for (const auto& f : kFaces) {
        const Vector3 face[4] = {c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
        AddFace(face, 4, middle, color);
    }
    EndSolid();
}

void WorldDrawListBuilder::AddSphere(const Vector3& centre, float radius, const Color& color) {
    // Theta runs round the vertical axis and phi climbs from -90 degrees at stack 0 to +90 at the
    // last, so the four stacks are 45 degrees each.
    const auto at = [&](int slice, int stack) {
        const float theta = 2.0f * kPi * static_cast<float>(slice) / kSphereSlices;
        const float phi = kPi * static_cast<float>(stack) / kSphereStacks - kPi * 0.5f;
        return centre + Vector3{std::cos(phi) * std::cos(theta), std::sin(phi),
                                std::cos(phi) * std::sin(theta)} *
                            radius;
    };
    BeginSolid(centre);
    for (int stack = 0; stack < kSphereStacks; ++stack) {
        for (int slice = 0; slice < kSphereSlices; ++slice) {
            const Vector3 quad[4] = {at(slice, stack), at(slice + 1, stack),
                                     at(slice + 1, stack + 1), at(slice, stack + 1)};
            // At a pole two corners of the quad fall together. The bottom row leaves out corner 1,
            // and the top row stops before corner 3, so AddFace still gets three distinct corners
            // to take a normal from.
            if (stack == 0) {
                const Vector3 tri[3] = {quad[0], quad[2], quad[3]};
                AddFace(tri, 3, centre, color);
            } else if (stack == kSphereStacks - 1) {
                AddFace(quad, 3, centre, color);
            } else {
                AddFace(quad, 4, centre, color);
            }
        }
    }
    EndSolid();
}

void WorldDrawListBuilder::AddPrism(const Matrix4x4& pose, const Vector3& centre, float radius,
                                    float height, int axis, const Color& color) {
    const Vector3 along = Axis(axis);
    // The next two axes in turn span the ring: for axis 1 they are forward and right. Their order
    // does not matter, as AddFace corrects the direction of the normals.
    const Vector3 u = Axis((axis + 1) % 3);
    const Vector3 v = Axis((axis + 2) % 3);
    std::array<Vector3, kPrismSides> bottom{};
    std::array<Vector3, kPrismSides> top{};
    for (int i = 0; i < kPrismSides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kPrismSides;
        const Vector3 ring = centre + (u * std::cos(a) + v * std::sin(a)) * radius;
        // The ring is built in local space and posed afterwards, so a scaled or tilted pose also
        // bends the cross-section.
        bottom[i] = pose.MultiplyPoint3x4(ring - along * (height * 0.5f));
        top[i] = pose.MultiplyPoint3x4(ring + along * (height * 0.5f));
    }
    const Vector3 middle = pose.MultiplyPoint3x4(centre);
    BeginSolid(middle);
    for (int i = 0; i < kPrismSides; ++i) {
        const int j = (i + 1) % kPrismSides;
        const Vector3 side[4] = {bottom[i], bottom[j], top[j], top[i]};
        AddFace(side, 4, middle, color);
    }
    // The end caps are single six-cornered faces, which Emit splits into fans.
    AddFace(bottom.data(), kPrismSides, middle, color);
    AddFace(top.data(), kPrismSides, middle, color);
    EndSolid();
}

// The height of `centre` is ignored; the disc is placed just above the ground. The fill has half
// the colour's alpha and is added before the outline, which must lie over it.
void WorldDrawListBuilder::AddGroundDisc(const Vector3& centre, float radius, const Color& color) {
    std::array<Vector3, kDiscSides> rim{};
    const float y = Physics::groundHeight() + kGroundLift;
    for (int i = 0; i < kDiscSides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kDiscSides;
        rim[i] = {centre.x + std::cos(a) * radius, y, centre.z + std::sin(a) * radius};
    }
    AddFlat(rim.data(), kDiscSides, {color.r, color.g, color.b, color.a * 0.5f});
    std::array<Vector3, 4> edge{};
    for (int i = 0; i < kDiscSides; ++i) {
        Segment(rim[i], rim[(i + 1) % kDiscSides], kOutline, edge);
        AddFlat(edge.data(), 4, color);
    }
}

// The sides run along the world x and z axes, so a turned shape has to be passed as the rectangle
// that encloses it.
void WorldDrawListBuilder::AddGroundRect(const Vector3& centre, float halfX, float halfZ,
                                         const Color& color) {
    const float y = Physics::groundHeight() + kGroundLift;
    const Vector3 c[4] = {{centre.x - halfX, y, centre.z - halfZ},
                          {centre.x + halfX, y, centre.z - halfZ},
                          {centre.x + halfX, y, centre.z + halfZ},
                          {centre.x - halfX, y, centre.z + halfZ}};
    AddFlat(c, 4, {color.r, color.g, color.b, color.a * 0.5f});
    std::array<Vector3, 4> edge{};
    for (int i = 0; i < 4; ++i) {
        Segment(c[i], c[(i + 1) % 4], kOutline, edge);
        AddFlat(edge.data(), 4, color);
    }
}

// Built directly in pixels, so the line keeps one width from end to end. It is neither shaded nor
// cut: if either end is nearer than the near plane, the whole streak is dropped.
void WorldDrawListBuilder::AddStreak(const Vector3& from, const Vector3& to, float pixels,
                                     const Color& color) {
    DrawPoint a;
    DrawPoint b;
    if (!ToScreen(from, a) || !ToScreen(to, b)) {
        return;
    }
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Ends that meet on the screen give no direction, and the division below would fail.
    if (length <= 0.0f) {
        return;
    }
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) with 4 pixels the offset
    // is (0, 2), so the strip spans y from -2 to 2.
    const float nx = -dy / length * pixels * 0.5f;
    const float ny = dx / length * pixels * 0.5f;
    // Sorted with the solids by the depth of its midpoint, so nearer solids cover it.
    BeginSolid((from + to) * 0.5f);
    const DrawColor c = ToDrawColor(color);
    const DrawVertex q[6] = {{{a.x - nx, a.y - ny}, c, {}}, {{b.x - nx, b.y - ny}, c, {}},
                             {{b.x + nx, b.y + ny}, c, {}}, {{a.x - nx, a.y - ny}, c, {}},
                             {{b.x + nx, b.y + ny}, c, {}}, {{a.x + nx, a.y + ny}, c, {}}};
    solidVertices_.insert(solidVertices_.end(), q, q + 6);
    EndSolid();
}

void WorldDrawListBuilder::AddLabel(const Vector3& at, std::string text, float pixelSize,
                                    const Color& color) {
    DrawPoint centre;
    if (ToScreen(at, centre)) {
        labels_.push_back({std::move(text), centre, pixelSize, ToDrawColor(color)});
    }
}

void WorldDrawListBuilder::AddBar(const Vector3& at, float fraction, const Color& back,
                                  const Color& fill) {
    DrawPoint centre;
    if (ToScreen(at, centre)) {
        // The bar is centred sideways and stands on the point with its lower edge. The fraction is
        // clamped so that the fill cannot run past the back: 0.25 fills 16 of the 64 pixels, and
        // 1.3 fills all 64.
        bars_.push_back({{centre.x - kBarWidth * 0.5f, centre.y, kBarWidth, kBarHeight},
                         std::clamp(fraction, 0.0f, 1.0f),
                         ToDrawColor(back),
                         ToDrawColor(fill)});
    }
}

void WorldDrawListBuilder::AddMeshes() {
    for (const MeshRenderer* renderer : MeshRenderer::allMeshRenderers()) {
        const GameObject& go = *renderer->gameObject();
        const MeshFilter* filter = go.GetComponent<MeshFilter>();
        // A claimed object is left to its source, as drawing it here too would show it twice.
        if (!go.activeInHierarchy() || filter == nullptr || !filter->sharedMesh() || IsClaimed(go)) {
            continue;
        }
        const Mesh& mesh = *filter->sharedMesh();
        const auto material = renderer->sharedMaterial();
        const Color color =
            material && material->HasProperty("_Color") ? material->color() : settings_.solid;
        const Matrix4x4 pose = go.transform()->localToWorldMatrix();
        // The middle of the bounds is both the sorting depth of the whole mesh and the inside
        // point by which AddFace turns the normals outwards.
        const Vector3 centre = pose.MultiplyPoint3x4(mesh.bounds().center);
        BeginSolid(centre);
        // The indices are read in threes; one or two left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const Vector3 tri[3] = {pose.MultiplyPoint3x4(mesh.vertices[mesh.triangles[i]]),
                                    pose.MultiplyPoint3x4(mesh.vertices[mesh.triangles[i + 1]]),
                                    pose.MultiplyPoint3x4(mesh.vertices[mesh.triangles[i + 2]])};
            AddFace(tri, 3, centre, color);
        }
        EndSolid();
    }
}

void WorldDrawListBuilder::AddLines() {
    for (const LineRenderer* line : LineRenderer::allLineRenderers()) {
        const GameObject& go = *line->gameObject();
        const std::vector<Vector3>& points = line->positions();
        if (!go.activeInHierarchy() || points.size() < 2 || IsClaimed(go)) {
            continue;
        }
        // Points already in world space must not be moved again by the object's own transform.
        const Matrix4x4 pose =
            line->useWorldSpace ? Matrix4x4::identity() : go.transform()->localToWorldMatrix();
        const auto material = line->sharedMaterial();
        const Color color =
            material && material->HasProperty("_Color") ? material->color() : line->startColor;
        // A streak has a single width, so the wider end of the line decides it.
        const float width = std::max(line->startWidth, line->endWidth) * line->widthMultiplier;
        // A loop needs one segment more to close: four points give three segments when open and
        // four when looped, the last one returning to point 0 through the modulo below.
        const std::size_t segments = line->loop ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vector3 from = pose.MultiplyPoint3x4(points[i]);
            const Vector3 to = pose.MultiplyPoint3x4(points[(i + 1) % points.size()]);
            AddStreak(from, to, WorldWidthInPixels(width, (from + to) * 0.5f), color);
        }
    }
}

float WorldDrawListBuilder::WorldWidthInPixels(float width, const Vector3& at) const {
    if (orthographic_) {
        // An orthographic view is twice its size high: a width of 0.1 with a size of 5 on 960
        // pixels gives 0.1 * 960 / 10 = 9.6 pixels.
        return width * height_ / (2.0f * std::max(0.0001f, orthographicSize_));
    }
    // The depth is held at the near plane or beyond, so a point at or behind the camera cannot
    // divide by zero or give a negative width. Thin lines far away stay at least one pixel wide.
    const float depth = std::max(near_, -worldToCamera_.MultiplyPoint3x4(at).z);
    return std::max(1.0f, width * projection_(1, 1) * height_ * 0.5f / depth);
}

void WorldDrawListBuilder::AddColliders() {
    for (const Collider* collider : Collider::liveColliders()) {
        const GameObject& go = *collider->gameObject();
        // An object with a mesh renderer is the business of AddMeshes; its collider would only
        // draw a second shape over it.
        if (go.GetComponent<MeshRenderer>() == nullptr && !IsClaimed(go)) {
            AddCollider(*collider);
        }
    }
}

void WorldDrawListBuilder::AddCollider(const Collider& collider) {
    const Transform& t = *collider.transform();
    // Triggers are marked on the ground from their world bounds. A turned box therefore shows the
    // upright rectangle around it, and other shapes a disc as wide as the larger of the two ground
    // extents.
    if (collider.isTrigger()) {
        const Bounds bounds = collider.bounds();
        if (dynamic_cast<const BoxCollider*>(&collider) != nullptr) {
            AddGroundRect(bounds.center, bounds.extents.x, bounds.extents.z, settings_.trigger);
        } else {
            AddGroundDisc(bounds.center, std::max(bounds.extents.x, bounds.extents.z),
                          settings_.trigger);
        }
        return;
    }
    const Matrix4x4 pose = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(pose, box->center(), box->size(), settings_.solid);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // The largest scale is used so that the sphere stays round: a radius of 0.5 under the
        // scale (1, -3, 2) becomes 1.5.
        const Vector3 s = t.lossyScale();
        AddSphere(t.TransformPoint(sphere->center()),
                  sphere->radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}),
                  settings_.solid);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // A capsule is never shorter than its two round ends, so a height of 1 with a radius of
        // 0.7 is drawn 1.4 high.
        AddPrism(pose, capsule->center(), capsule->radius(),
                 std::max(capsule->height(), capsule->radius() * 2.0f), capsule->direction(),
                 settings_.solid);
    } else if (const auto* mover = dynamic_cast<const CharacterController*>(&collider)) {
        // The controller has no direction of its own here and is drawn along its local y axis.
        AddPrism(pose, mover->center(), mover->radius(),
                 std::max(mover->height(), mover->radius() * 2.0f), 1, settings_.solid);
    }
}

void WorldDrawListBuilder::Assemble() {
    list_.AddTriangles(flat_.data(), flat_.size());
    // Far solids come first so that nearer ones paint over them. Only the small records are
    // sorted, while the vertices stay where their offsets point. The stable sort keeps solids of
    // equal depth in the order they were added, so they do not flicker between frames.
    std::stable_sort(solids_.begin(), solids_.end(),
                     [](const Solid& a, const Solid& b) { return a.depth > b.depth; });
    for (const Solid& solid : solids_) {
        list_.AddTriangles(solidVertices_.data() + solid.first, solid.count);
    }
    for (const Bar& bar : bars_) {
        list_.AddRect(bar.rect, bar.back);
        list_.AddRect({bar.rect.x, bar.rect.y, bar.rect.width * bar.fraction, bar.rect.height},
                      bar.fill);
    }
    // The font is looked up only when there is text to measure.
    if (labels_.empty()) {
        return;
    }
    const Font& font = *Font::Default();
    const std::int32_t fontId = list_.FontId(font.path());
    for (Label& label : labels_) {
        float width = 0.0f;
        // The advances are scaled by the pixel size, so the sum is the width of the text in
        // pixels. This must come before the text is moved into the list below.
        for (const char32_t c : DecodeUtf8(label.text)) {
            width += font.Advance(c) * label.pixelSize;
        }
        const float height = font.lineHeight() * label.pixelSize;
        // Text is placed by its top left corner and y runs up, so half the height is added: a
        // label 40 wide and 20 high around (100, 200) starts at (80, 210).
        list_.AddText({std::move(label.text),
                       fontId,
                       label.pixelSize,
                       {label.centre.x - width * 0.5f, label.centre.y + height * 0.5f},
                       label.color});
    }
}

}  // namespace sv
