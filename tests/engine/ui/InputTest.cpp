/*
 * Checks the polled input state, and the application and screen settings. The input tests inject
 * events, step the engine and then read the state, since what they read belongs to a frame:
 * presses, releases and typed text last for one step, while held keys and acceleration stay. The
 * application tests run on a TestEngine of their own and cover URL filtering, defaults and the
 * parsing and normalising of settings.
 */
#include <SDL.h>

#include "engine/platform/Application.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using InputTest = UiTest;

TEST_F(InputTest, ThePrimaryPointerIsButtonZeroAndTheFirstTouch) {
    Input::InjectPointerDown({10, 20});
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Fatal on failure, because the lines below read touch 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));

    // A step with no new events: the press flag clears and the resting finger turns Stationary.
    t.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointerMove({15, 20});
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));

    // The touch is still listed in the frame of its release, with phase Ended, and drops out one
    // step later.
    Input::InjectPointerUp({15, 20});
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A tap within one frame is seen as both a press and a release.
    Input::InjectPointerDown({1, 1});
    // Both events fall in the same step, so code that polls only GetMouseButton would miss this
    // tap.
    Input::InjectPointerUp({1, 1});
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// The pointer takes index 0 and finger 3 takes index 1, so an index into the touches is not a
// finger id.
TEST_F(InputTest, MoreFingersShowOnlyWithMultiTouch) {
    Input::InjectPointerDown({10, 10});
    Input::InjectTouch(3, TouchPhase::Began, {50, 50});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    // Turning multi-touch off hides the second finger but does not forget it: once it is on again,
    // the finger's end is still reported at index 1.
    Input::SetMultiTouchEnabled(false);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    Input::InjectTouch(3, TouchPhase::Ended, {50, 50});
    t.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, KeysAndTypedTextLastOneFrame) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectText("ab");
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "ab");
    t.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Input::InjectKeyUp(KeyCode::Escape);
    // Read back two steps later, which shows that the value holds until replaced instead of
    // clearing like a key press.
    Input::InjectAcceleration({0, 6, 0});
    t.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    t.Step();
    EXPECT_EQ(Input::acceleration(), (Vector3{0, 6, 0}));

    struct Case {
        int sdl;
        KeyCode key;
    };
    // Two SDL keys, Escape and the Android back key, share one KeyCode. SDL's own letter codes are
    // lower case, so 'D' covers the upper-case form, and a key with no counterpart gives None.
    for (Case c : {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                   Case{'D', KeyCode::D}, Case{SDLK_BACKQUOTE, KeyCode::BackQuote},
                   Case{SDLK_RETURN, KeyCode::Return}, Case{SDLK_F3, KeyCode::F3},
                   Case{SDLK_UP, KeyCode::UpArrow}, Case{SDLK_CAPSLOCK, KeyCode::None}})
        EXPECT_EQ(Input::KeyFromSdl(c.sdl), c.key) << c.sdl;
}

TEST(ApplicationTest, OpensOnlyWebAddresses) {
    TestEngine t;
    LogCapture& logs = t.logs();
    std::vector<std::string> opened;
    // Records the URL instead of opening it. The lambda refers to a local, so it must not be
    // called after this test returns.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case and must be http or https. A missing host or a
    // space in the host is refused as well.
    const Case cases[] = {
        {"https://example.com/games", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"http://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.ok) << c.url;
    // Equals the number of rows marked true, so it must change with them. It also shows that
    // refused URLs never reach the opener.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "not http or https"));
}

TEST(ApplicationTest, PlatformAndDeviceSettingsStartAfreshWithEachEngine) {
    {
        // The inner block ends this engine's life before the next one starts, so values that
        // outlived it would show up in the checks below.
        TestEngine earlier;
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        Screen::SetResolution(100, 100);
    }
    TestEngine t;
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    RuntimePlatform p;
    // Parsing ignores case. The output has no initial value, so it may be read only after success,
    // hence the fatal check.
    ASSERT_TRUE(Application::ParsePlatform("iphoneplayer", p));
    EXPECT_EQ(p, RuntimePlatform::IPhonePlayer);
    EXPECT_FALSE(Application::ParsePlatform("amiga", p));
    Application::SetSystemLanguage(SystemLanguage::Polish);
    EXPECT_EQ(Application::LanguageName(Application::systemLanguage()), "Polish");
    Application::SetSystemLanguage(SystemLanguage::English);
    // A rate of zero is not kept but reads back as -1.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Screen::SetSafeArea({0, 0, 540, 900});
    EXPECT_EQ(Screen::safeArea().height, 900);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea().height, static_cast<float>(Screen::height()));
}

}  // namespace
