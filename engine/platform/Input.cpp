/*
 * Collects injected events in a queue and turns them into per-frame input state. The Inject
 * functions only queue; BeginFrame, run by InputModule at the start of a frame, clears last
 * frame's edges, applies the queue in order and rebuilds the touch list. Getters therefore give
 * the same answers through the whole frame, and an event injected during it shows up in the next
 * one. Finger 0 and mouse button 0 are one pointer, while other fingers are tracked apart.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>

#include "engine/core/EngineCore.h"

namespace {

// Sizes the key bitsets; KeyIndex maps codes outside the range to 0.
constexpr int kKeyCount = 512;
constexpr int kButtons = 3;

// One record serves all kinds, and each kind uses only some fields. position also carries the
// scroll delta, or x and y of the acceleration with z held apart.
struct Event {
    enum Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Button,
        Scroll,
        TouchEvent,
        KeyDown,
        KeyUp,
        Text,
        Acceleration
    };
    Event(Kind k, Vector2 p) : kind(k), position(p) {}
    Kind kind;
    Vector2 position;
    int id = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    KeyCode key = KeyCode::None;
    std::string text;
    float z = 0;
};

struct ExtraTouch {
    Touch touch;
    Vector2 lastPosition;
    // Set when an event of this frame changed the position; BeginFrame turns it into the Moved
    // phase.
    bool moved = false;
};

struct State {
    std::vector<Event> queue;
    Vector2 mouse;
    Vector2 scroll;
    // held lasts from press to release, while down and up mark the frame in which the change was
    // applied.
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    std::bitset<kKeyCount> keys, keysDown, keysUp;
    std::string text;
    Vector3 acceleration;
    bool multiTouch = true;
    // The primary touch mirrors button 0.
    bool primaryActive = false;
    // Keeps a lifted pointer in the touch list for one frame, so that its Ended phase can be seen.
    bool primaryEnded = false;
    bool primaryMoved = false;
    Vector2 primaryStart, primaryLast;
    std::vector<ExtraTouch> extra;
    std::vector<Touch> touches;
};

State& S() {
    static State s;
    return s;
}

int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    // Slot 0 stands for None and codes out of range. Apply never sets it, so looking up such a key
    // reads false without a further check.
    return i > 0 && i < kKeyCount ? i : 0;
}

void Apply(State& s, const Event& e) {
    switch (e.kind) {
        case Event::PointerDown:
            s.mouse = e.position;
            // Only a change from up to down counts as a press; a repeated down event while held
            // makes no new one.
            if (!s.held[0]) s.down[0] = true;
            s.held[0] = true;
            s.primaryActive = true;
            s.primaryEnded = false;
            s.primaryStart = s.primaryLast = e.position;
            break;
        case Event::PointerMove:
            // A mouse moving with no button held is hovering and must not make a touch move.
            if (s.held[0] && e.position != s.mouse) s.primaryMoved = true;
            s.mouse = e.position;
            break;
        case Event::PointerUp:
            if (e.position != s.mouse && s.held[0]) s.primaryMoved = true;
            s.mouse = e.position;
            // An up event without a press before it moves the pointer but reports no release.
            if (s.held[0]) {
                s.up[0] = true;
                s.primaryEnded = true;
            }
            s.held[0] = false;
            break;
        case Event::Button:
            // Button 0 arrives as pointer events, so only 1 and 2 belong here; other numbers are
            // dropped.
            if (e.id <= 0 || e.id >= kButtons) break;
            s.mouse = e.position;
            if (e.down && !s.held[e.id]) s.down[e.id] = true;
            if (!e.down && s.held[e.id]) s.up[e.id] = true;
            s.held[e.id] = e.down;
            break;
        case Event::Scroll:
            // Deltas add up, so two events of (0,1) in one frame give (0,2).
            s.scroll += e.position;
            break;
        case Event::TouchEvent: {
            auto it = std::find_if(s.extra.begin(), s.extra.end(),
                                   [&](const ExtraTouch& t) { return t.touch.fingerId == e.id; });
            if (e.phase == TouchPhase::Began) {
                // A Began for a finger already tracked restarts its entry instead of adding a
                // second one with the same id.
                if (it == s.extra.end()) {
                    s.extra.push_back({});
                    it = s.extra.end() - 1;
                }
                it->touch = {e.id, e.position, {}, TouchPhase::Began, 1};
                it->lastPosition = e.position;
                break;
            }
            // Moves and ends of a finger that never began are ignored.
            if (it == s.extra.end()) break;
            if (e.position != it->touch.position) it->moved = true;
            it->touch.position = e.position;
            // Moved and Stationary are not stored, because BeginFrame works them out from the
            // moved flag.
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
                it->touch.phase = e.phase;
            break;
        }
        case Event::KeyDown: {
            int i = KeyIndex(e.key);
            if (!i) break;
            // Key repeat sends further down events while the key is held, and these must not count
            // as new presses.
            if (!s.keys[i]) s.keysDown[i] = true;
            s.keys[i] = true;
            break;
        }
        case Event::KeyUp: {
            int i = KeyIndex(e.key);
            if (!i) break;
            if (s.keys[i]) s.keysUp[i] = true;
            s.keys[i] = false;
            break;
        }
        case Event::Text:
            s.text += e.text;
            break;
        case Event::Acceleration:
            s.acceleration = {e.position.x, e.position.y, e.z};
            break;
    }
}

void Push(Event e) {
    S().queue.push_back(std::move(e));
}

class InputModule : public EngineModule {
public:
    void OnFrameStart() override { Input::BeginFrame(); }
};

}  // namespace

// Old edges and ended touches are cleared before the queue is applied; doing it afterwards would
// wipe out the events of this frame.
void Input::BeginFrame() {
    State& s = S();
    for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
    s.keysDown.reset();
    s.keysUp.reset();
    s.text.clear();
    s.scroll = {};
    // The Ended phase was reported last frame, so the primary touch leaves now.
    if (s.primaryEnded) {
        s.primaryActive = false;
        s.primaryEnded = false;
    }
    s.primaryMoved = false;
    std::erase_if(s.extra, [](const ExtraTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.extra) {
        t.moved = false;
        // Began lasts one frame. Without this a resting finger would report it again each frame.
        if (t.touch.phase == TouchPhase::Began) t.touch.phase = TouchPhase::Stationary;
    }
    // Taken before the queue is applied, to tell a touch that carries over from one that starts in
    // this frame.
    bool primaryWasActive = s.primaryActive;

    std::vector<Event> queue;
    // The swap leaves an empty queue behind, so each event is applied once.
    queue.swap(s.queue);
    for (const Event& e : queue) Apply(s, e);

    s.touches.clear();
    if (s.primaryActive) {
        Touch t;
        t.fingerId = 0;
        t.position = s.mouse;
        // A touch that begins this frame has no earlier position to measure from. One carried over
        // from (10,10) to (13,14) gives (3,4).
        t.deltaPosition = primaryWasActive && !s.down[0] ? s.mouse - s.primaryLast : Vector2{};
        // Ended wins over Began: a press and release within one frame yields a single Ended touch,
        // while the button reports both down and up.
        if (s.primaryEnded) {
            t.phase = TouchPhase::Ended;
        } else if (s.down[0]) {
            t.phase = TouchPhase::Began;
        } else {
            t.phase = s.primaryMoved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        s.primaryLast = s.mouse;
        s.touches.push_back(t);
    }
    // Further fingers are still tracked in Apply when this is off, just not listed, so one already
    // down appears once it is turned on.
    if (s.multiTouch) {
        for (auto& x : s.extra) {
            Touch t = x.touch;
            t.deltaPosition = t.position - x.lastPosition;
            // Only this frame's copy becomes Moved. The stored phase stays Stationary, so the
            // finger reads as resting again when it stops.
            if (t.phase == TouchPhase::Stationary && x.moved) t.phase = TouchPhase::Moved;
            x.lastPosition = t.position;
            s.touches.push_back(t);
        }
    }
}

Vector2 Input::mousePosition() {
    return S().mouse;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
Vector3 Input::acceleration() {
    return S().acceleration;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && S().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().up[button];
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index outside the list gives a default Touch rather than an error.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

// The reference is to the live list, which the next BeginFrame rebuilds; copy it to keep touches
// longer.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

bool Input::GetKey(KeyCode key) {
    return S().keys[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keysDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keysUp[KeyIndex(key)];
}

bool Input::anyKey() {
    const State& s = S();
    // The three buttons are written out, so a larger kButtons needs a change here and in
    // anyKeyDown.
    return s.keys.any() || s.held[0] || s.held[1] || s.held[2];
}

bool Input::anyKeyDown() {
    const State& s = S();
    return s.keysDown.any() || s.down[0] || s.down[1] || s.down[2];
}

const std::string& Input::inputString() {
    return S().text;
}

void Input::InjectPointerDown(Vector2 position) {
    Push({Event::PointerDown, position});
}
void Input::InjectPointerMove(Vector2 position) {
    Push({Event::PointerMove, position});
}
void Input::InjectPointerUp(Vector2 position) {
    Push({Event::PointerUp, position});
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    // Goes through the pointer events so that the left button also drives the primary touch.
    if (button == 0) {
        Push({down ? Event::PointerDown : Event::PointerUp, position});
        return;
    }
    Event e{Event::Button, position};
    e.id = button;
    e.down = down;
    Push(std::move(e));
}

void Input::InjectScroll(Vector2 delta) {
    Push({Event::Scroll, delta});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Finger 0 takes the mouse path, so code reading the mouse also sees the first finger.
    // Canceled becomes a plain release there and is reported as Ended.
    if (fingerId == 0) {
        if (phase == TouchPhase::Began) {
            InjectPointerDown(position);
        } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            InjectPointerUp(position);
        } else {
            InjectPointerMove(position);
        }
        return;
    }
    Event e{Event::TouchEvent, position};
    e.id = fingerId;
    e.phase = phase;
    Push(std::move(e));
}

void Input::InjectKeyDown(KeyCode key) {
    Event e{Event::KeyDown, {}};
    e.key = key;
    Push(std::move(e));
}

void Input::InjectKeyUp(KeyCode key) {
    Event e{Event::KeyUp, {}};
    e.key = key;
    Push(std::move(e));
}

void Input::InjectText(std::string_view utf8) {
    Event e{Event::Text, {}};
    // The text is copied, since the view may no longer be valid when the next frame reads the
    // queue.
    e.text = std::string(utf8);
    Push(std::move(e));
}

void Input::InjectAcceleration(Vector3 acceleration) {
    Event e{Event::Acceleration, {acceleration.x, acceleration.y}};
    e.z = acceleration.z;
    Push(std::move(e));
}

void Input::Reset() {
    bool multi = S().multiTouch;
    // Drops events still in the queue as well as held keys and touches; only the multi-touch
    // setting carries over.
    S() = State{};
    S().multiTouch = multi;
}

KeyCode Input::KeyFromSdl(int sdlKey) {
    // Printable ASCII codes pass straight through. Delete is 127, just outside the range, and is
    // handled in the switch.
    if (sdlKey >= 32 && sdlKey < 127) {
        // Letters share one code in either case, so 'A' (65) becomes 'a' (97).
        if (sdlKey >= 'A' && sdlKey <= 'Z') sdlKey += 'a' - 'A';
        return static_cast<KeyCode>(sdlKey);
    }
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // SDL_AC_BACK is what an Android back button sends.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        default:
            break;
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    return KeyCode::None;
}

void InstallInput(EngineCore& engine) {
    // The state outlives an engine, so a new one must not inherit keys or events. Reset keeps the
    // multi-touch setting, hence the separate call that turns it back on.
    Input::Reset();
    Input::SetMultiTouchEnabled(true);
    engine.AddModule(std::make_unique<InputModule>());
}
