/*
 * Runs a Dear ImGui context of its own for the OnGUI pass and turns the result into draw-list
 * triangles. The constructor maps the keys and bakes the font atlas into an engine texture; each
 * Draw then feeds input, opens a frame, runs OnGUI, renders and copies the commands out as small
 * batches. ImGui carries textures as raw Texture2D pointers, so fontTexture_ has to outlive the
 * drawing that uses it. Draw leaves its context current, while the constructor and destructor put
 * back one that was current before.
 */
#include "engine/render/ImGuiOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/BuildPaths.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace {

// Baked large and shown at half size, so text scaled up by OnGUI code stays crisp.
constexpr float kFontPixels = 32;
// 32 baked pixels times 0.5 gives text 16 pixels high.
constexpr float kFontScale = 0.5f;

// ImGui looks up its named keys through this table as indices into KeysDown. FeedInput fills that
// array by KeyCode value, so both must use the same numbering.
void MapKeys(ImGuiIO& io) {
    auto k = [](KeyCode c) { return static_cast<int>(c); };
    io.KeyMap[ImGuiKey_Tab] = k(KeyCode::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = k(KeyCode::LeftArrow);
    io.KeyMap[ImGuiKey_RightArrow] = k(KeyCode::RightArrow);
    io.KeyMap[ImGuiKey_UpArrow] = k(KeyCode::UpArrow);
    io.KeyMap[ImGuiKey_DownArrow] = k(KeyCode::DownArrow);
    io.KeyMap[ImGuiKey_PageUp] = k(KeyCode::PageUp);
    io.KeyMap[ImGuiKey_PageDown] = k(KeyCode::PageDown);
    io.KeyMap[ImGuiKey_Home] = k(KeyCode::Home);
    io.KeyMap[ImGuiKey_End] = k(KeyCode::End);
    io.KeyMap[ImGuiKey_Insert] = k(KeyCode::Insert);
    io.KeyMap[ImGuiKey_Delete] = k(KeyCode::Delete);
    io.KeyMap[ImGuiKey_Backspace] = k(KeyCode::Backspace);
    io.KeyMap[ImGuiKey_Space] = k(KeyCode::Space);
    io.KeyMap[ImGuiKey_Enter] = k(KeyCode::Return);
    io.KeyMap[ImGuiKey_Escape] = k(KeyCode::Escape);
    io.KeyMap[ImGuiKey_KeyPadEnter] = k(KeyCode::KeypadEnter);
    io.KeyMap[ImGuiKey_A] = k(KeyCode::A);
    io.KeyMap[ImGuiKey_C] = k(KeyCode::C);
    io.KeyMap[ImGuiKey_V] = k(KeyCode::V);
    io.KeyMap[ImGuiKey_X] = k(KeyCode::X);
    io.KeyMap[ImGuiKey_Y] = k(KeyCode::Y);
    io.KeyMap[ImGuiKey_Z] = k(KeyCode::Z);
}

// Has to run before NewFrame, which works out clicks, key presses and movement from these values.
void FeedInput(ImGuiIO& io) {
    int h = Screen::height();
    io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(h)};
    // ImGui expects a positive time step, so a zero-length frame is raised to a tenth of a
    // millisecond.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    Vector2 mouse = Input::mousePosition();
    // Input measures y from the bottom and ImGui from the top: at height 600, a mouse y of 590
    // becomes 10.
    io.MousePos = {mouse.x, static_cast<float>(h) - mouse.y};
    // A press and release within one frame still reaches ImGui as a press.
    for (int b = 0; b < 3; ++b)
        io.MouseDown[b] = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b);
    io.MouseWheel += Input::mouseScrollDelta().y;
    io.MouseWheelH += Input::mouseScrollDelta().x;
    for (int i = 1; i < 512; ++i) {
        auto key = static_cast<KeyCode>(i);
        io.KeysDown[i] = Input::GetKey(key) || Input::GetKeyDown(key);
    }
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

}  // namespace

ImGuiOverlay::ImGuiOverlay() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    // CreateContext doesn't replace a context that is already current, so the new one is selected
    // explicitly before its settings are touched.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "zenquill";
    io.BackendRendererName = "zenquill";
    // Promises that Draw adds VtxOffset to the indices, which lets one list hold more vertices
    // than 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    MapKeys(io);
    std::string font = std::string(DefaultAssetsDir()) + "/Fonts/DejaVuSans.ttf";
    if (EngineCore* e = EngineCore::Current())
        font = e->settings().assetsDir + "/Fonts/DejaVuSans.ttf";
    // Existence is checked first because ImGui may assert on a missing file instead of just
    // returning null.
    if (!std::filesystem::exists(font) || !io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPixels))
        io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    std::vector<Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    // ImGui owns the pixel buffer, so it is copied. The raw copy needs Color32 to be exactly four
    // bytes in red, green, blue, alpha order.
    std::memcpy(px.data(), pixels, px.size() * 4);
    fontTexture_ = std::make_shared<Texture2D>();
    fontTexture_->SetPixels(w, h, std::move(px));
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_.get()));
    io.FontGlobalScale = kFontScale;
    // ImGui's default paddings suit a 13-pixel font; at 16 pixels they grow by about 1.23.
    ImGui::GetStyle().ScaleAllSizes(kFontPixels * kFontScale / 13.0f);
    ImGui::SetCurrentContext(previous ? previous : context_);
}

ImGuiOverlay::~ImGuiOverlay() {
    if (ImGui::GetCurrentContext() == context_) {
        ImGui::DestroyContext(context_);
    } else {
        // Reselecting the other context afterwards keeps its owner unaffected by this overlay's
        // destruction.
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous);
    }
}

void ImGuiOverlay::Draw(DrawList& list) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    FeedInput(io);
    ImGui::NewFrame();
    // Without an engine the frame is just empty; NewFrame and Render still have to be paired.
    if (EngineCore* engine = EngineCore::Current()) engine->RunOnGUI();
    ImGui::Render();

    ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return;
    std::vector<RenderVertex> verts;
    std::vector<int> idx;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cl = data->CmdLists[n];
        for (const ImDrawCmd& cmd : cl->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value, not a real function, so it
                // must not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(cl, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a size: (100, 50, 300, 200) becomes a rectangle 200
            // wide and 150 high.
            Rect clip{cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z - cmd.ClipRect.x,
                      cmd.ClipRect.w - cmd.ClipRect.y};
            if (clip.width <= 0 || clip.height <= 0 || cmd.ElemCount == 0) continue;
            // Copy only the vertices this command uses, so each batch stays small.
            const ImDrawIdx* first = cl->IdxBuffer.Data + cmd.IdxOffset;
            // Finds the range of vertices used, which then becomes zero-based: indices 40 to 43
            // copy four vertices and are rewritten as 0 to 3.
            unsigned lo = ~0u, hi = 0;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                lo = std::min<unsigned>(lo, first[i]);
                hi = std::max<unsigned>(hi, first[i]);
            }
            verts.clear();
            idx.clear();
            for (unsigned v = lo; v <= hi; ++v) {
                const ImDrawVert& iv = cl->VtxBuffer[static_cast<int>(cmd.VtxOffset + v)];
                verts.push_back(
                    {{iv.pos.x, iv.pos.y},
                     {static_cast<uint8_t>(iv.col), static_cast<uint8_t>(iv.col >> 8),
                      static_cast<uint8_t>(iv.col >> 16), static_cast<uint8_t>(iv.col >> 24)},
                     {iv.uv.x, iv.uv.y}});
            }
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                idx.push_back(static_cast<int>(first[i] - lo));
            list.SetClip(&clip);
            list.AddTriangles(static_cast<const Texture2D*>(cmd.GetTexID()), verts.data(),
                              static_cast<int>(verts.size()), idx.data(),
                              static_cast<int>(idx.size()));
        }
    }
    // Lifts the last command's clip so it doesn't cut what is added to the list later.
    list.SetClip(nullptr);
}
