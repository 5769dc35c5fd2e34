/*
 * Times whole engine frames over a generated scene of sprites and UI rows. Scene's constructor
 * registers the types, installs input, renderer and UI, builds the content and runs one frame;
 * after that Step moves a hand-driven clock and steps the engine. BM_Frame takes the sprite and
 * row counts from the benchmark arguments, times Step alone and then reads vertex and command
 * counts from the renderer.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/ContentLoading.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// A level's worth of world sprites and a menu's worth of UI on the headless renderer.
class Scene {
public:
    Scene(int sprites, int uiRows) : engine_(clock_) {
        // A function-local static runs its initializer once per process, while each benchmark case
        // builds another Scene; the types are thus registered a single time.
        static bool registered = [] {
            RegisterDataTypes(TypeRegistry::Instance());
            RegisterRenderTypes(TypeRegistry::Instance());
            RegisterUiTypes(TypeRegistry::Instance());
            return true;
        }();
        (void)registered;
        Log::SetConsoleEnabled(false);
        // Half the canvas scaler's 1080 x 1920 reference in both directions, so the UI scales by
        // 0.5 whichever side it matches.
        Screen::SetResolution(540, 960);
        InstallInput(engine_);
        // A borrowed pointer: Scene uses it for the statistics and does not delete it.
        render_ = InstallRenderer(engine_);
        InstallUi(engine_);
        BuildWorld(sprites);
        BuildUi(uiRows);
        // The first frame after building runs here, which keeps its one-time work out of the timed
        // loop.
        Step();
    }
    void Step() {
        clock_.Advance(1.0 / 60);
        engine_.Step();
    }
    RenderModule& render() { return *render_; }

private:
    void BuildWorld(int count) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        // Half the view's height: at 540 x 960 the camera sees 10 units by about 5.6. The 2,000
        // sprites, 50 to a row, span x from -2.5 to 2.4 and y from -4.5 to 4.08, so their centres
        // are in view.
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
        // Three sprites are shared by all renderers rather than made per object.
        std::shared_ptr<Sprite> shapes[3];
        FlatShapeKind kinds[3] = {FlatShapeKind::Circle, FlatShapeKind::RoundedRectangle,
                                  FlatShapeKind::Capsule};
        for (int i = 0; i < 3; ++i) {
            FlatShapeDef def;
            def.kind = kinds[i];
            def.width = 32;
            def.height = 32;
            shapes[i] = Sprite::CreateShape(def);
        }
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({-2.5f + (i % 50) * 0.1f, -4.5f + (i / 50) * 0.22f, 0});
            go->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
            auto* r = go->AddComponent<SpriteRenderer>();
            // Shape, colour and sorting order cycle with different periods, so neighbours differ
            // in what can be batched. Sprite 10 gets shape 1, red 3/7, green 0 and order 2.
            r->SetSprite(shapes[i % 3]);
            r->SetColor({(i % 7) / 7.0f, (i % 5) / 5.0f, 1, 1});
            r->SetSortingOrder(i % 4);
        }
    }
    // Each row: a background, a label, a button with its label, and six icons: ten graphics.
    void BuildUi(int rows) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* list = GameObject::Create("List", canvas->transform());
        auto* listRect = list->AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the list over the whole
        // canvas.
        listRect->SetAnchorMin({0, 0});
        listRect->SetAnchorMax({1, 1});
        listRect->SetSizeDelta({0, 0});
        list->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
        for (int r = 0; r < rows; ++r) {
            GameObject* row = GameObject::Create("Row", list->transform());
            // The children ask for 260 + 160 + 6 x 56 = 756, plus seven gaps of 8: 812 of the
            // 1000. Thirty rows with gaps of 4 take 1796 of the 1920 reference height.
            row->AddComponent<RectTransform>()->SetSizeDelta({1000, 56});
            row->AddComponent<Image>()->SetColor({0.2f, 0.25f, 0.3f, 1});
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(8);
            auto* label = GameObject::Create("Label", row->transform())->AddComponent<Text>();
            // The number makes each label's string different and the tags add a second style,
            // while the caption below is the same in every row.
            label->SetText("Row " + std::to_string(r) + " <b>bold</b>");
            label->SetFontSize(28);
            // Fetched, not added: this relies on the Text component having brought a RectTransform
            // with it.
            label->GetComponent<RectTransform>()->SetSizeDelta({260, 56});
            GameObject* button = GameObject::Create("Button", row->transform());
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            button->GetComponent<RectTransform>()->SetSizeDelta({160, 56});
            auto* caption =
                GameObject::Create("Caption", button->transform())->AddComponent<Text>();
            caption->SetText("Play");
            caption->SetFontSize(28);
            caption->SetAlignment(TextAnchor::MiddleCenter);
            for (int i = 0; i < 6; ++i) {
                auto* icon = GameObject::Create("Icon", row->transform())->AddComponent<Image>();
                icon->GetComponent<RectTransform>()->SetSizeDelta({56, 56});
                icon->SetType(Image::Type::Filled);
                // From 0.3 to 0.8, so each icon is drawn partly filled and none takes the simple
                // full-image case.
                icon->SetFillAmount(0.3f + 0.1f * i);
            }
        }
    }

    // Must stay above engine_, which is constructed with it.
    FakeClock clock_;
    EngineCore engine_;
    RenderModule* render_ = nullptr;
};

void BM_Frame(benchmark::State& state) {
    // Built before the loop, so construction is not timed. A count of zero leaves just the camera,
    // or an empty list under the canvas.
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) scene.Step();
    state.counters["vertices"] = scene.render().stats().vertices;
    state.counters["batches"] = scene.render().stats().commands;
}
// 2,000 sprites and 300 UI graphics (30 rows of 10), then each half alone.
BENCHMARK(BM_Frame)
    ->Args({2000, 30})
    ->Args({2000, 0})
    ->Args({0, 30})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
