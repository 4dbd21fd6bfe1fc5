/*
 * Finds objects by path and feeds made-up pointer events to the EventSystem at screen points.
 * Widget versions of a gesture work out the widget's centre and pass it on to the versions that
 * take points. Hold also steps the engine after each move, whereas taps and stick pushes run no
 * frame, so a caller that needs one must step the engine itself.
 */
#include "platform/engine/ui/UIDriver.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* go : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            roots.push_back(go);
        }
    }
    // Adds the roots of canvases that the scene lists do not hold. Several canvases can share a
    // root, hence the search before adding.
    for (const Canvas* canvas : Canvas::allCanvases()) {
        GameObject* root = canvas->transform()->root()->gameObject();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    return roots;
}

}  // namespace

GameObject* UIDriver::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        if (root->IsDestroyed() || root->name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // Names need not be unique among roots: when this one lacks the rest of the path, the
        // search goes on with the next. For "UIRoot/Layer/Bar" the part looked up here is
        // "Layer/Bar".
        if (Transform* found = root->transform()->Find(path.substr(slash + 1))) {
            return found->gameObject();
        }
    }
    return nullptr;
}

Vector2 UIDriver::ScreenCentre(const GameObject& widget) {
    // Canvases are brought up to date first, so the corners reflect changes made just before the
    // call.
    Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const RectTransform*>(widget.transform());
    if (rect == nullptr) {
        return Vector2(widget.transform()->position());
    }
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre even for a rotated
    // rect.
    return Vector2((corners[0] + corners[2]) * 0.5f);
}

void UIDriver::Tap(const GameObject& widget, int pointerId) {
    Tap(ScreenCentre(widget), pointerId);
}

void UIDriver::Tap(const Vector2& screenPoint, int pointerId) {
    EventSystem::InjectPointer(PointerAction::Down, screenPoint, pointerId);
    EventSystem::InjectPointer(PointerAction::Up, screenPoint, pointerId);
}

void UIDriver::Drag(const GameObject& widget, const Vector2& from, const Vector2& to, int frames,
                    int pointerId) {
    const Vector2 centre = ScreenCentre(widget);
    Drag(centre + from, centre + to, frames, pointerId);
}

void UIDriver::Drag(const Vector2& from, const Vector2& to, int frames, int pointerId) {
    Hold(from, to, frames, pointerId);
    // Hold has already moved to this point and run its frame, so the lift adds no movement.
    EventSystem::InjectPointer(PointerAction::Up, to, pointerId);
}

void UIDriver::Hold(const Vector2& from, const Vector2& to, int frames, int pointerId) {
    EventSystem::InjectPointer(PointerAction::Down, from, pointerId);
    // Zero or negative frames still give one move, which also keeps the division below valid.
    const int steps = std::max(1, frames);
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1 / steps and ends at exactly 1: four frames from 0 to 100 move to 25, 50, 75
        // and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        EventSystem::InjectPointer(PointerAction::Move, Vector2::LerpUnclamped(from, to, t),
                                   pointerId);
        Engine::Step(kFrame);
    }
}

void UIDriver::PushStick(Joystick& stick, const Vector2& direction) {
    const Vector2 centre = ScreenCentre(*stick.gameObject());
    // The cast is unchecked, so the stick must live on an object with a RectTransform.
    const auto* area = static_cast<const RectTransform*>(stick.transform());
    const Vector2 radius = area->rect().size() * 0.5f;
    const Vector3 scale = area->lossyScale();
    // From local units to screen pixels: a 200 wide area at scale 0.5, pushed fully right, gives 1
    // * 100 * 0.5 = 50.
    const Vector2 reach{direction.x * radius.x * scale.x, direction.y * radius.y * scale.y};
    if (!stick.isHeld()) {
        EventSystem::InjectPointer(PointerAction::Down, centre);
    }
    EventSystem::InjectPointer(PointerAction::Move, centre + reach);
}

void UIDriver::LiftStick(Joystick& stick) {
    if (stick.isHeld()) {
        EventSystem::InjectPointer(PointerAction::Up, ScreenCentre(*stick.gameObject()));
        stick.Release();
    }
}

}  // namespace sv
