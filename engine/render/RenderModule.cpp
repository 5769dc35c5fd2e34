/*
 * Builds a frame as one draw list and gives it to the back end. OnDraw resets the list, DrawWorld
 * adds a view for each active camera that does not render to an image, the passes add theirs on
 * top, and Present comes last. DrawCameraView culls, sorts and draws the renderers. It works in
 * member buffers shared by the views, so views must follow one another and not nest.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/WorldDrawContext.h"

namespace {

RenderModule* current = nullptr;

// Rectangles that only touch count as overlapping, so bounds of zero size inside the view are
// kept.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Floats ordered as unsigned integers.
uint32_t SortableBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // Negative floats grow in magnitude as their bits grow, so they are inverted; the others get
    // the top bit to rank above them. -1 becomes 0x407FFFFF and 1 becomes 0xBF800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Layer takes the top 16 bits, order the next 16 and depth the low 32, so a lower field decides
// only when those above are equal. Order is shifted to be unsigned: -1 becomes 32767 and 0 becomes
// 32768.
uint64_t SortKey(const Renderer& r) {
    auto layer = static_cast<uint64_t>(std::clamp(r.sortingLayerValue(), 0, 0xFFFF));
    auto order = static_cast<uint64_t>(std::clamp(r.sortingOrder(), -32768, 32767) + 32768);
    // Farther (larger z) first.
    uint64_t z = ~SortableBits(r.transform()->position().z);
    return (layer << 48) | (order << 32) | (z & 0xFFFFFFFFu);
}

}  // namespace

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    current = this;
}

RenderModule::~RenderModule() {
    // A module created later may have taken over; its registration must stay.
    if (current == this) current = nullptr;
}

RenderModule* RenderModule::Current() {
    return current;
}

int RenderModule::AddPass(int order, Pass pass) {
    int id = nextPassId_++;
    // upper_bound inserts behind equal orders, so passes of the same order run in the order they
    // were added.
    auto pos = std::upper_bound(passes_.begin(), passes_.end(), order,
                                [](int o, const PassEntry& p) { return o < p.order; });
    passes_.insert(pos, PassEntry{id, order, std::move(pass)});
    return id;
}

void RenderModule::RemovePass(int id) {
    std::erase_if(passes_, [id](const PassEntry& p) { return p.id == id; });
}

void RenderModule::CaptureNextFrame(std::string file) {
    captureRequested_ = true;
    captureDone_ = false;
    captureFile_ = std::move(file);
}

void RenderModule::DrawWorld(Color& clear) {
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled() && !c->rendersToImage()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // The camera with the lowest depth sets the background for the whole frame.
    clear = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();

    // Collected before the first view, because each WorldDrawContext of the frame is given these
    // outlines.
    masks_.clear();
    for (SpriteMask* m : SpriteMask::enabledMasks())
        if (m->isActiveAndEnabled()) masks_.push_back(m->WorldOutline());

    for (Camera* cam : cameras)
        DrawCameraView(*cam, cam->worldView(), cam->WorldToDrawMatrix(), cam->pixelsPerUnit());
}

void RenderModule::DrawCameraView(const Camera& cam, Rect view, const Matrix2D& worldToDraw,
                                  float pixelsPerUnit) {
    // A renderer's callbacks may enable or disable others; walk a copy.
    renderers_.assign(Renderer::enabledRenderers().begin(), Renderer::enabledRenderers().end());
    int mask = cam.cullingMask();
    items_.clear();
    for (Renderer* r : renderers_) {
        if (r->IsDestroyed()) continue;
        // Comes before the tests and SortKey, since it may change the sorting layer and order, as
        // ParticleSystemRenderer does.
        r->PrepareDraw();
        if (!r->HasContent()) continue;
        int layer = r->gameObject()->layer();
        // Layers outside 0 to 31 have no bit in the mask and are not filtered by it.
        if (layer >= 0 && layer < 32 && !(mask & (1 << layer))) continue;
        if (!Overlaps(r->WorldBounds(), view)) continue;
        items_.push_back({SortKey(*r), r->enableSequence(), r});
    }
    // std::sort does not keep the order of equal items, so the enable sequence settles ties and
    // overlapping renderers do not swap between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    WorldDrawContext ctx(list_, worldToDraw, pixelsPerUnit, masks_);
    for (const Item& item : items_) {
        EngineCore::Guard(item.renderer, "drawing", [&] { item.renderer->Draw(ctx); });
    }
    // Added up over the views of a frame; OnDraw resets it.
    stats_.renderersDrawn += static_cast<int>(items_.size());
}

void RenderModule::OnDraw() {
    stats_ = {};
    list_.Clear(Screen::width(), Screen::height());
    Color clear = Color::black();
    DrawWorld(clear);
    for (size_t i = 0; i < passes_.size(); ++i) {
        // Reset before each pass, so a clip left by the previous one does not carry over, even if
        // that pass threw.
        list_.SetClip(nullptr);
        try {
            passes_[i].pass(list_);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a drawing pass: ") + e.what());
        }
    }
    list_.SetClip(nullptr);
    stats_.vertices = static_cast<int>(list_.vertices().size());
    stats_.commands = static_cast<int>(list_.commands().size());
    if (captureRequested_) {
        // Cleared first, so one request captures one frame.
        captureRequested_ = false;
        backend_->Present(list_, clear, &capture_);
        captureDone_ = true;
        if (!captureFile_.empty()) capture_.SavePng(captureFile_);
    } else {
        backend_->Present(list_, clear, nullptr);
    }
}
