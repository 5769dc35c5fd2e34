#pragma once
#include <memory>

class DrawList;
class Texture2D;
struct ImGuiContext;

// The immediate-mode overlay (Dear ImGui): each frame it feeds ImGui the frame's input (the
// pointer, keys and typed text; io.KeysDown is indexed by KeyCode values, so
// ImGui::IsKeyPressed(int(KeyCode::BackQuote)) works), runs every component's OnGUI, and draws
// the result over everything through the same draw list as the rest of the frame.
class ImGuiOverlay {
public:
    ImGuiOverlay();
    ~ImGuiOverlay();
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    void Draw(DrawList& list);
    ImGuiContext* context() const { return context_; }

private:
    ImGuiContext* context_ = nullptr;
    std::shared_ptr<Texture2D> fontTexture_;
};
