/*
 * Runs the engine from startup to exit code, in a window or headless. Run sets up SDL, picks a
 * render backend and a clock for the mode, installs input, renderer and UI, and loads the first
 * scene. Each frame then pumps the SDL events into Input, steps the engine and, with a window,
 * sleeps until the next frame is due. The helper structs own the SDL resources, and their order of
 * declaration in Run decides the order of teardown.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/UiTypes.h"

namespace {

constexpr int kDefaultFrameRate = 60;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer goes before the window it draws to. Run declares this after SdlSession, so both
    // are destroyed before SDL_Quit.
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

struct SdlSession {
    bool ok = false;
    explicit SdlSession(bool headless) {
        // SDL chooses its video driver during SDL_Init, so the hint has to come first. The dummy
        // driver lets a headless run start without a display.
        if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // Touches also arrive as mouse events, which lets PumpEvents serve fingers through its
        // mouse cases.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        if (!ok) Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    }
    ~SdlSession() { SDL_Quit(); }
};

// Read anew for each frame, so a change of the target rate takes effect at the next one. Zero or a
// negative rate falls back to 60.
int FrameRate() {
    int fps = Application::targetFrameRate();
    return fps > 0 ? fps : kDefaultFrameRate;
}

void UpdateScreenSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    // A headless run has no renderer and keeps the size set from the options.
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) Screen::SetResolution(w, h);
}

// Window coordinates run down from the top; the game's run up from the bottom.
Vector2 ToScreen(int x, int y) {
    // On a screen 720 high, a click 20 below the top becomes y = 700.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// Returns false when the window was closed.
bool PumpEvents(EngineCore& engine, SDL_Renderer* renderer) {
    SDL_Event e;
    // Closing the window only clears this flag; the rest of the queue is still drained before the
    // caller hears of it.
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Buttons other than these three map to -1 and are dropped.
                int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                             : e.button.button == SDL_BUTTON_RIGHT  ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
                if (button >= 0)
                    Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                             ToScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEMOTION:
                Input::InjectPointerMove(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
                // The system repeats key-down events while a key is held; only the first one is
                // passed on as a press.
                if (!e.key.repeat) Input::InjectKeyDown(Input::KeyFromSdl(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::InjectKeyUp(Input::KeyFromSdl(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize(renderer);
                // A key released while another window has the focus sends no key-up here, so held
                // input is cleared instead of staying down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Reset();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetApplicationPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetApplicationPaused(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SetApplicationPaused(false);
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace

int App::Run(const AppOptions& options, const Setup& setup) {
    RuntimePlatform platform = RuntimePlatform::Android;
    // An empty option keeps Android as the platform. An unknown name exits with 2, while later
    // failures exit with 1.
    if (!options.platform.empty() && !Application::ParsePlatform(options.platform, platform)) {
        Log::Error("--platform: unknown platform \"" + options.platform + "\"");
        return 2;
    }
    if (options.dataDir) DataFolder::SetPath(*options.dataDir);

    SdlSession sdl(options.headless);
    if (!sdl.ok) return 1;
    Window window;
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        backend = std::make_unique<HeadlessRenderBackend>();
    } else {
        window.window =
            SDL_CreateWindow("zenquill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.windowWidth, options.windowHeight, SDL_WINDOW_RESIZABLE);
        if (!window.window) {
            Log::Error(std::string("Can't open the window: ") + SDL_GetError());
            return 1;
        }
        window.renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_ACCELERATED);
        // Software drawing is the fallback where no accelerated renderer can be created.
        if (!window.renderer)
            window.renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_SOFTWARE);
        if (!window.renderer) {
            Log::Error(std::string("Can't draw in the window: ") + SDL_GetError());
            return 1;
        }
        backend = std::make_unique<SdlRenderBackend>(window.renderer);
    }

    SteadyClock realClock;
    FakeClock frameClock;
    // A headless run steps time on its own, but its dates are today's.
    frameClock.SetCalendar(realClock.Calendar());
    // Headless time moves only through Advance below, so each frame lasts exactly 1 / FrameRate()
    // however fast the machine runs.
    Clock& clock = options.headless ? static_cast<Clock&>(frameClock) : realClock;
    EngineCore::Settings settings;
    if (!options.assetsDir.empty()) settings.assetsDir = options.assetsDir;
    int frames = options.frames;
    // With a fixed number of frames the last one is captured, otherwise the first; -1 matches no
    // frame and means no screenshot.
    int screenshotFrame = options.screenshotFile.empty() ? -1 : (frames > 0 ? frames : 1);
    bool screenshotOk = true;
    {
        EngineCore engine(clock, settings);
        // Device settings belong to the engine's run, so they are made once it exists.
        Application::SetPlatform(platform);
        if (options.offline)
            Application::SetInternetReachability(NetworkReachability::NotReachable);
        Screen::SetResolution(options.windowWidth, options.windowHeight);
        // The renderer's real output size replaces the requested one where the two differ, as on
        // high-density displays.
        UpdateScreenSize(window.renderer);
        // Seeded before setup and the first scene, so that random draws made there follow the seed
        // too.
        if (options.seed) Random::InitState(*options.seed);
        InstallInput(engine);
        if (setup) setup(engine);
        RenderModule* render = InstallRenderer(engine, std::move(backend));
        InstallUi(engine);
        SceneManager::LoadScene(options.firstScene);

        using Steady = std::chrono::steady_clock;
        auto next = Steady::now();
        // A negative count runs until the window closes or the engine asks to quit; 0 runs no
        // frame at all.
        for (int frame = 1; frames < 0 || frame <= frames; ++frame) {
            if (!PumpEvents(engine, window.renderer)) break;
            // The capture is requested before the step that draws the frame, and its result is
            // read after that step.
            if (frame == screenshotFrame) render->CaptureNextFrame(options.screenshotFile);
            if (options.headless) frameClock.Advance(1.0 / FrameRate());
            engine.Step();
            if (frame == screenshotFrame) screenshotOk = render->lastCapture().width > 0;
            if (engine.quitRequested()) break;
            if (!options.headless) {
                // The deadline advances from the previous deadline rather than from the current
                // time, so small oversleeps do not add up: at 60 frames a second it moves about
                // 16.7 ms each time.
                next += std::chrono::duration_cast<Steady::duration>(
                    std::chrono::duration<double>(1.0 / FrameRate()));
                auto now = Steady::now();
                // A late frame starts the next one at once rather than racing to catch up.
                if (next < now) next = now;
                std::this_thread::sleep_until(next);
            }
        }
        // Reached without a capture when, for example, the window closes at frame 10 of a run that
        // was to capture frame 100. The run then exits with 1.
        if (screenshotFrame > 0 && !render->captureDone()) {
            Log::Error("The run ended before frame " + std::to_string(screenshotFrame) +
                       "; no screenshot was saved");
            screenshotOk = false;
        }
        Log::Info("zenquill ran " + std::to_string(engine.timeState().frameCount) + " frames");
    }
    return screenshotOk ? 0 : 1;
}
