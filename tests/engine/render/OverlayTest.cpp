/*
 * Checks that the overlay pass draws above sprites and receives keyboard input, by running a
 * component whose OnGUI builds a small ImGui window. Text and the Return key are injected over
 * several frames, then one captured pixel shows which layer is on top.
 */
#include <imgui.h>

#include "tests/engine/render/RenderTestFixture.h"

namespace {

// Draws a filled box and a text field in the overlay pass.
class Console : public MonoBehaviour {
public:
    char buffer[64] = "";
    bool submitted = false;
    void OnGUI() override {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({540, 200});
        ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration);
        // Pixels from the top left; the box's centre is (320, 120), the pixel read at the end.
        ImGui::GetWindowDrawList()->AddRectFilled({300, 100}, {340, 140},
                                                  IM_COL32(255, 0, 255, 255));
        ImGui::SetKeyboardFocusHere();
        if (ImGui::InputText("##input", buffer, sizeof buffer,
                             ImGuiInputTextFlags_EnterReturnsTrue))
            submitted = true;
        ImGui::End();
    }
};

using OverlayTest = RenderTest;

TEST_F(OverlayTest, OnGuiDrawsOverTheWorldAndGetsTypedText) {
    // World screen points count y from the bottom, so 960 - 120 puts the sprite behind the box.
    MakeSprite("Under", camera->ScreenToWorldPoint({320, 960 - 120, 10}), Color::red(),
               Square(200));
    TypeRegistry::Instance().Register<Console>("Tests.Console");
    auto* console = GameObject::Create("Console")->AddComponent<Console>();
    t.Step(2);
    Input::InjectText("help");
    t.Step();
    Input::InjectKeyDown(KeyCode::Return);
    t.Step();
    Input::InjectKeyUp(KeyCode::Return);
    t.Step();
    EXPECT_STREQ(console->buffer, "help");
    EXPECT_TRUE(console->submitted);
    // Drawn after the world: the overlay's box covers the sprite.
    Color32 p = Capture().GetPixel(320, 120);
    EXPECT_TRUE(Near(p, {255, 0, 255, 255})) << Describe(p);
}

}  // namespace
