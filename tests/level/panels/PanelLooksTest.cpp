// What the player sees on a 540 x 960 portrait screen: the HUD during play and each panel once
// its entrance is over, drawn by the real renderer. ZQ_SCREENSHOT_DIR, when set, keeps a PNG of
// every picture checked here.
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/data/GameModeDataManager.h"
#include "level/hud/UI_BulletsList.h"
#include "level/panels/NewAge_UI.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_WinPanel.h"
#include "tests/level/panels/PanelTestSupport.h"

namespace {

// Draws real frames and samples single pixels to tell whether an element is visible, covered or
// dimmed. The constructor prepares progress, scene, camera and HUD in that order, and each test
// then opens its panels, steps past the entrance and takes a picture. Some pictures are checked
// against the cream and stone colours, while others are only rendered and optionally saved. Panels
// are destroyed between pictures so that one doesn't show through the next.
class PanelLooksTest : public LevelSceneTest {
protected:
    PanelLooksTest() {
        // Written before the scene is loaded, because the scene reads the progress files as the
        // player's own.
        WriteProgressText(GameMode::Prehistory, Entries(7));
        LoadLevelScene();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->SetBackgroundColor({0.42f, 0.62f, 0.78f, 1});
        BulletSprites sprites{GameMode::Prehistory,
                              Resources::Load<Sprite>("Sprites/UI/Bullets/Prehistory_StoneShadow"),
                              Resources::Load<Sprite>("Sprites/UI/Bullets/Prehistory_Stone")};
        hud->Bullets()->InitializeBulletSprites(5, 2, sprites);
        // One shot of the five is spent, so a single picture shows both a full and a used bullet.
        hud->Bullets()->UseBullet();
        hud->InitializeStatusBar(3, 1);
    }
    // The frame as drawn; kept as name.png when asked for.
    const FrameImage& Picture(const std::string& name) {
        // The capture has to be requested before the step, since the step is what draws the frame.
        render->CaptureNextFrame();
        engine.Step();
        if (const char* dir = std::getenv("ZQ_SCREENSHOT_DIR"))
            render->lastCapture().SavePng(std::string(dir) + "/" + name + ".png");
        // Hands back the renderer's last capture, so pixels should be read before Picture is
        // called again.
        return render->lastCapture();
    }
    // The pixel at a point of a UI element, as fractions of its rectangle from the bottom left.
    static Color32 PixelOf(const FrameImage& image, Component* element, float fx = 0.5f,
                           float fy = 0.5f) {
        Rect r = element->GetComponent<RectTransform>()->worldRect();
        // UI coordinates count upwards from the bottom and image rows downwards from the top,
        // hence the flip: in a 960 high image, y = 100 is row 859.
        return image.GetPixel(static_cast<int>(r.x + r.width * fx),
                              image.height - 1 - static_cast<int>(r.y + r.height * fy));
    }
    // The menu button's face beside its icon.
    Color32 MenuFace(const FrameImage& image) { return PixelOf(image, HudMenu(), 0.12f, 0.5f); }
    // Compares each channel separately and ignores alpha. With a tolerance of 12, a red of 232
    // still matches cream's 244 and 231 doesn't. Cream and stone differ by 43 in red, so they
    // can't be confused.
    static bool Near(Color32 a, Color32 b, int tolerance = 12) {
        auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
    }
    static std::string Describe(Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    Button* HudMenu() { return Find<Button>(hud->gameObject(), "MenuButton"); }

    static constexpr Color32 kCream{244, 241, 232, 255};
    static constexpr Color32 kStone{201, 176, 138, 255};
};

TEST_F(PanelLooksTest, HudShowsTheShotsTheStagesAndTheButtons) {
    engine.Step();
    const FrameImage& image = Picture("hud");
    UI_BulletsList* row = hud->Bullets();
    EXPECT_TRUE(Near(PixelOf(image, row->bulletsList.front()->bulletImage), kStone))
        << Describe(PixelOf(image, row->bulletsList.front()->bulletImage));
    // Shots are spent from the end of the list, so the back entry is the used one and the front
    // entry is still full.
    Color32 used = PixelOf(image, row->bulletsList.back()->bulletImage);
    EXPECT_FALSE(Near(used, kStone)) << "the spent shot shows only its shadow: " << Describe(used);
    EXPECT_TRUE(Near(MenuFace(image), kCream));
}

TEST_F(PanelLooksTest, LosePanelCoversTheHudButItsMenuButton) {
    factory->CreateLosePanel(EndPanelsFactory::LoseType::NoAmmo)
        ->Initialize(2, EndPanelsFactory::LoseType::NoAmmo);
    engine.StepSeconds(2);
    const FrameImage& image = Picture("lose_panel");
    EXPECT_TRUE(Near(MenuFace(image), kCream)) << "the menu button stays on top";
    // Sampled at the same fractions as the menu button's face, so the two buttons differ only in
    // whether the panel's shadow lies over them.
    EXPECT_FALSE(Near(PixelOf(image, hud->RestartButton(), 0.12f, 0.5f), kCream))
        << "under the shadow";
}

TEST_F(PanelLooksTest, WinAndNewAgePanels) {
    IGameModeData* age = GameModeDataManager::instance()->GetGameModeData(GameMode::Prehistory);
    UI_WinPanel* win = factory->CreateWinPanel(2, age, 0, 0);
    engine.StepSeconds(2.5);
    const FrameImage& image = Picture("win_panel");
    EXPECT_TRUE(Near(MenuFace(image), kCream));
    Object::Destroy(win->gameObject());
    engine.Step();

    NewAge_UI* newAge = Spawn("Prefabs/UI/Panels/NewAge_UI")->GetComponent<NewAge_UI>();
    newAge->Init(GameMode::MiddleAge);
    engine.StepSeconds(1.5);
    // No pixel is checked here; the picture is drawn and kept only if a directory is set.
    Picture("new_age_panel");
}

TEST_F(PanelLooksTest, NewLevelsAndWorldIntro) {
    GameObject* soon = Spawn("Prefabs/UI/Panels/UI_NewLevelsSoon");
    engine.StepSeconds(1.5);
    Picture("new_levels_panel");
    Object::Destroy(soon);
    engine.Step();

    Spawn("Prefabs/UI/Panels/UI_WorldBegin");
    // Catches the intro while its picture is still sliding in. The second picture, at 1.8 s, comes
    // after the slide has ended.
    engine.StepSeconds(0.3);
    Picture("world_intro_entering");
    engine.StepSeconds(1.5);
    Picture("world_intro");
}

}  // namespace
