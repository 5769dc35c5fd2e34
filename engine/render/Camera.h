#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

// An orthographic camera looking down the z axis. orthographicSize is half the view's height in
// world units; the width follows the aspect ratio (the screen's unless set). Screen points are
// pixels from the bottom left; their z is the distance in front of the camera. The camera's own
// rotation is not applied. A camera that renders to an image draws nothing on the screen by
// itself: a RawImage showing it draws its view into the image's rectangle, in the UI's order,
// without a background.
class Camera : public Component {
public:
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera that draws on
    // the screen.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool rendersToImage() const { return rendersToImage_; }
    void SetRendersToImage(bool value) { rendersToImage_ = value; }

    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The world rectangle the camera shows.
    Rect worldView() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // World to screen pixels from the top left (how back ends draw).
    Matrix2D WorldToDrawMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<Camera>& b);

private:
    float orthographicSize_ = 5;
    float aspect_ = 0;  // 0: the screen's
    float depth_ = -1;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 1};
    int cullingMask_ = -1;
    bool rendersToImage_ = false;
    bool registered_ = false;
};
