#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

struct GizmoLabel {
    Vector3 position;
    std::string text;
    Color color;
    int fontSize = 0;
    // Screen pixels above the position.
    float verticalOffset = 0.0f;
};

struct GizmoSphere {
    Vector3 center;
    float radius = 0.0f;
    Color color;
    bool wire = false;
};

// What one gizmo pass drew.
struct GizmoDrawing {
    std::vector<GizmoLabel> labels;
    std::vector<GizmoSphere> spheres;

    bool empty() const { return labels.empty() && spheres.empty(); }
};

// Authoring marks drawn over the scene view: labels and spheres. They exist only during a
// gizmo pass, which runs when asked (tests, `stormvale --dump-gizmos`), never in a frame;
// outside a pass the drawing calls record nothing.
class Gizmos {
public:
    // Calls OnDrawGizmos of every active and enabled behaviour of the loaded scenes, each
    // starting with the colour white, and returns what they drew.
    static GizmoDrawing DrawAll();
    static bool drawing();

    static Color color();
    static void SetColor(const Color& color);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawLabel(const Vector3& position, std::string text, const Color& color,
                          int fontSize, float verticalOffset);
};

}  // namespace sv
