#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Math.h"
#include "platform/engine/ui/PointerEventData.h"

namespace sv {

class Graphic;

enum class PointerAction { Down, Move, Up };

// Turns pointer events into UI events. Tests and the window feed it through InjectPointer,
// which handles the event at once against the current layout:
//   - the target is the top-most raycast target under the pointer (reverse draw order),
//     skipping inactive objects, groups that do not block raycasts and masked-out parts;
//   - a click is a press and a release over the same handler;
//   - past the drag threshold the drag handler gets begin, drag (with the delta) and end;
//     a press taken by another object than the drag is let go without a click.
// With multi-touch off only the first pointer down counts until it lifts.
class EventSystem {
public:
    static void InjectPointer(PointerAction action, const Vector2& screenPosition,
                              int pointerId = 0);

    // Raycast targets under the point, top-most first.
    static std::vector<Graphic*> RaycastAll(const Vector2& screenPosition);
    static GameObject* RaycastTop(const Vector2& screenPosition);
    // Whether a pointer that is down (any, for -1) is over a raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);

    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Ends every pointer without events (tests; the engine's reset).
    static void Reset();

private:
    struct State;
    static State& state();
    static void BeginPointer(const Vector2& screenPosition, int pointerId);
    static void ContinuePointer(bool lift, const Vector2& screenPosition, int pointerId);
    static void Press(PointerEventData& data);
    static void Move(PointerEventData& data, const Vector2& position);
    static void Release(PointerEventData& data);
};

}  // namespace sv
