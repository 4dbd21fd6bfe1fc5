/*
 * Turns injected device events into input state that stays steady through a frame. The Inject
 * calls only append to a queue; BeginFrame, run by the player loop at frame start, clears last
 * frame's edges and applies the queue in order through the Apply overloads. The query methods then
 * read the resulting state. All of it sits in one static that also registers the frame system on
 * first use.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

constexpr int kMouseButtons = 3;

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
struct MouseMove {
    Vector2 position;
};
struct MouseButton {
    int button;
    bool down;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
using Event = std::variant<TouchEvent, MouseMove, MouseButton, KeyEvent>;

// held lasts across frames, while down and up are edges that BeginFrame clears. A press and
// release queued for the same frame leave held false but both edges true.
struct Buttons {
    bool held[kMouseButtons] = {};
    bool down[kMouseButtons] = {};
    bool up[kMouseButtons] = {};
};

struct InputState {
    bool multiTouch = true;
    bool simulateMouse = true;
    std::vector<Event> queue;
    std::vector<Touch> touches;
    Vector2 mouse;
    Buttons buttons;
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    // Kept apart from the button edges, because a touch presses no button when mouse simulation is
    // off or another finger came first.
    bool touchedThisFrame = false;
};

InputState& State();

// Buttons out of range and repeats of the current state are dropped, so an edge is set only on a
// real change.
void PressButton(InputState& s, int button, bool down) {
    if (button < 0 || button >= kMouseButtons || s.buttons.held[button] == down) {
        return;
    }
    s.buttons.held[button] = down;
    (down ? s.buttons.down : s.buttons.up)[button] = true;
}

void Apply(InputState& s, const TouchEvent& e) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    // Worked out before the push_back below, which may invalidate the iterator. With no touches
    // begin equals end, so the first finger down counts as primary.
    const bool primary =
        it == s.touches.begin() || (s.touches.empty() && e.phase == TouchPhase::Began);
    if (e.phase == TouchPhase::Began) {
        // A second Began for a listed finger is dropped, as is a new finger while multi-touch is
        // off and another is listed. The return also keeps it from moving the mouse.
        if (it != s.touches.end() || (!s.multiTouch && !s.touches.empty())) {
            return;
        }
        s.touches.push_back({e.fingerId, e.position, Vector2(), TouchPhase::Began});
        s.touchedThisFrame = true;
    } else {
        // Later events of a finger whose Began was dropped end here.
        if (it == s.touches.end()) {
            return;
        }
        // Adds up over the frame's events: from x 10, moves to 14 and then 20 give 4 + 6 = 10. It
        // must come before position is overwritten.
        it->deltaPosition = it->deltaPosition + (e.position - it->position);
        it->position = e.position;
        // A finger that lands and moves within one frame still reads Began, so the start of the
        // touch isn't lost. Ended and Canceled do replace it.
        if (e.phase != TouchPhase::Stationary &&
            !(e.phase == TouchPhase::Moved && it->phase == TouchPhase::Began)) {
            it->phase = e.phase;
        }
    }
    if (primary && s.simulateMouse) {
        s.mouse = e.position;
        if (e.phase == TouchPhase::Began) {
            PressButton(s, 0, true);
        } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            PressButton(s, 0, false);
        }
    }
}

void Apply(InputState& s, const MouseMove& e) {
    s.mouse = e.position;
}
void Apply(InputState& s, const MouseButton& e) {
    PressButton(s, e.button, e.down);
}

void Apply(InputState& s, const KeyEvent& e) {
    // The insert fails for a key already held, so repeated downs from the device give no new down
    // edge.
    if (e.down && s.keysHeld.insert(e.key).second) {
        s.keysDown.insert(e.key);
    } else if (!e.down && s.keysHeld.erase(e.key) > 0) {
        s.keysUp.insert(e.key);
    }
}

// Start of frame: last frame's ends leave, the rest settle, then the queued events land.
void BeginFrame() {
    InputState& s = State();
    // Ended touches stay listed for the frame that reports them and are removed here, before new
    // events can change any phase.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Carries over only what is held; both edge arrays start out false.
    s.buttons = Buttons{{s.buttons.held[0], s.buttons.held[1], s.buttons.held[2]}, {}, {}};
    s.keysDown.clear();
    s.keysUp.clear();
    s.touchedThisFrame = false;
    const std::vector<Event> events = std::exchange(s.queue, {});
    for (const Event& e : events) {
        std::visit([&](const auto& event) { Apply(s, event); }, e);
    }
}

// The first call registers BeginFrame with the player loop. The reset callback assigns a fresh
// state, which drops queued events and puts the multi-touch and mouse settings back to their
// defaults.
InputState& State() {
    static InputState state = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Input, "input", &BeginFrame,
                              [] { State() = InputState{}; });
        return InputState{};
    }();
    return state;
}

}  // namespace

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}
bool Input::simulateMouseWithTouches() {
    return State().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool enabled) {
    State().simulateMouse = enabled;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}

// Refers to the live list, which changes at the next frame start; copy it to keep a frame's
// touches.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

Vector3 Input::mousePosition() {
    const Vector2 m = State().mouse;
    return {m.x, m.y, 0.0f};
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kMouseButtons && State().buttons.held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kMouseButtons && State().buttons.down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtons && State().buttons.up[b];
}
bool Input::GetKey(KeyCode key) {
    return State().keysHeld.contains(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keysDown.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keysUp.contains(key);
}

bool Input::anyKey() {
    const InputState& s = State();
    const auto& held = s.buttons.held;
    return !s.keysHeld.empty() || !s.touches.empty() ||
           std::find(std::begin(held), std::end(held), true) != std::end(held);
}

bool Input::anyKeyDown() {
    const InputState& s = State();
    const auto& down = s.buttons.down;
    return !s.keysDown.empty() || s.touchedThisFrame ||
           std::find(std::begin(down), std::end(down), true) != std::end(down);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    State().queue.push_back(TouchEvent{fingerId, phase, position});
}
void Input::InjectMousePosition(const Vector2& position) {
    State().queue.push_back(MouseMove{position});
}
void Input::InjectMouseButton(int button, bool down) {
    State().queue.push_back(MouseButton{button, down});
}
void Input::InjectKey(KeyCode key, bool down) {
    State().queue.push_back(KeyEvent{key, down});
}

}  // namespace sv
