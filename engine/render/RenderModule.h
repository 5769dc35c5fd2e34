#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

class Camera;

// Draws every frame (step 7): the world through each camera (lowest depth first), then the
// passes laid over it (the UI canvases, then the immediate-mode overlay), and hands the
// triangles to the back end. Frames can be captured as pixels or saved as PNG.
class RenderModule : public EngineModule {
public:
    explicit RenderModule(std::unique_ptr<RenderBackend> backend);
    ~RenderModule() override;

    void OnDraw() override;

    using Pass = std::function<void(DrawList&)>;
    // Passes run after the world, lower order first. Returns an id for RemovePass.
    int AddPass(int order, Pass pass);
    void RemovePass(int id);

    // The next drawn frame is read back; with a file it is also saved as PNG.
    void CaptureNextFrame(std::string file = {});
    bool captureDone() const { return captureDone_; }
    // The last captured frame (empty until one was taken or when reading it failed).
    const FrameImage& lastCapture() const { return capture_; }

    // Draws the world as the camera sees it into the frame being drawn: view is the world
    // rectangle shown and worldToDraw maps it to draw pixels (from the top left). How a camera
    // that renders to an image lands in its RawImage; call it only from a drawing pass.
    void DrawCameraView(const Camera& camera, Rect view, const Matrix2D& worldToDraw,
                        float pixelsPerUnit);

    RenderBackend& backend() { return *backend_; }
    const DrawList& drawList() const { return list_; }
    struct Stats {
        int renderersDrawn = 0;
        int vertices = 0;
        int commands = 0;
    };
    const Stats& stats() const { return stats_; }

    static RenderModule* Current();

private:
    void DrawWorld(Color& clear);

    struct PassEntry {
        int id;
        int order;
        Pass pass;
    };
    struct Item {
        uint64_t key;
        uint64_t sequence;
        class Renderer* renderer;
    };
    std::unique_ptr<RenderBackend> backend_;
    std::vector<PassEntry> passes_;
    int nextPassId_ = 1;
    DrawList list_;
    std::vector<Item> items_;
    std::vector<class Renderer*> renderers_;
    std::vector<std::vector<Vector2>> masks_;
    bool captureRequested_ = false;
    bool captureDone_ = false;
    std::string captureFile_;
    FrameImage capture_;
    Stats stats_;
};
