#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

class EngineCore;

// Key names and values follow the usual component engines; printable keys are their ASCII code.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the player did, read once at the start of each frame. The primary pointer is mouse
// button 0 and the first touch: on the desktop the mouse is the finger. Escape is the device's
// back button. Positions are screen pixels with the origin at the bottom left.
//
// The app and tests feed it through the Inject calls; injected events take effect at the start
// of the next frame, in order, so a press and a release injected together are both seen in that
// one frame.
class Input {
public:
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch for an index out of range
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    // Off: only the primary touch is reported.
    static void SetMultiTouchEnabled(bool enabled);

    // The device's acceleration in g (zero on the desktop unless injected).
    static Vector3 acceleration();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // The primary pointer.
    static void InjectPointerDown(Vector2 position);
    static void InjectPointerMove(Vector2 position);
    static void InjectPointerUp(Vector2 position);
    // Buttons other than 0 (1 right, 2 middle); button 0 is the primary pointer.
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectScroll(Vector2 delta);
    // Touches beyond the primary one; fingerId 0 is the primary pointer.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string_view utf8);
    // Holds from the next frame until changed.
    static void InjectAcceleration(Vector3 acceleration);
    // Forgets every held button, key and touch (focus lost, or a test starting afresh).
    static void Reset();

    // Applies the injected events: the input module calls it at the start of every frame.
    static void BeginFrame();
    // The key for an SDL key symbol; None when there is no such key here.
    static KeyCode KeyFromSdl(int sdlKey);
};

// Reads input at the start of every frame.
void InstallInput(EngineCore& engine);
