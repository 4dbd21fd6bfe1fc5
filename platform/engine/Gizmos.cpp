/*
 * Runs a gizmo pass: it walks the active and enabled behaviours of the loaded scenes and collects
 * the spheres and labels they draw. The pass state is one function-local static, so the drawing
 * calls need no context passed in. DrawAll opens the recording, each OnDrawGizmos appends to it
 * through the static calls, and DrawAll then closes it and hands the result over.
 */
#include "platform/engine/Gizmos.h"

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace sv {

namespace {

struct PassState {
    std::optional<GizmoDrawing> drawing;  // set only while a pass runs
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

PassState& Pass() {
    static PassState state;
    return state;
}

// The colour is reset here so that one behaviour's SetColor can't tint the next. A std::exception
// is logged and the pass goes on; marks drawn before the throw stay recorded.
void DrawBehaviour(Behaviour& behaviour) {
    Pass().color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    try {
        behaviour.OnDrawGizmos();
    } catch (const std::exception& e) {
        Debug::LogException(e, "OnDrawGizmos of " + behaviour.gameObject()->name());
    }
}

}  // namespace

GizmoDrawing Gizmos::DrawAll() {
    PassState& pass = Pass();
    pass.drawing.emplace();
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            for (Behaviour* behaviour : root->GetComponentsInChildren<Behaviour>()) {
                if (behaviour->isActiveAndEnabled()) {
                    DrawBehaviour(*behaviour);
                }
            }
        }
    }
    // Moved out before the reset, which destroys the recording and makes drawing() false again.
    GizmoDrawing drawn = std::move(*pass.drawing);
    pass.drawing.reset();
    return drawn;
}

bool Gizmos::drawing() {
    return Pass().drawing.has_value();
}

Color Gizmos::color() {
    return Pass().color;
}

void Gizmos::SetColor(const Color& color) {
    Pass().color = color;
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    if (auto& drawing = Pass().drawing) {
        // Stores the colour by value, so a later SetColor leaves this sphere as it is.
        drawing->spheres.push_back({center, radius, Pass().color, true});
    }
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
    if (auto& drawing = Pass().drawing) {
        drawing->spheres.push_back({center, radius, Pass().color, false});
    }
}

void Gizmos::DrawLabel(const Vector3& position, std::string text, const Color& color, int fontSize,
                       float verticalOffset) {
    if (auto& drawing = Pass().drawing) {
        drawing->labels.push_back({position, std::move(text), color, fontSize, verticalOffset});
    }
}

}  // namespace sv
