/*
 * Converts points between world, viewport and screen for a camera, and keeps the list of
 * registered cameras that main searches. The conversions all start from worldView, which is worked
 * out from the transform, the size and the aspect on each call, so no stale view has to be
 * refreshed. OnEnable and OnDisable add to and take from the list, which stays in the order of
 * enabling.
 */
#include "engine/render/Camera.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so the camera must leave it before it dies. After an earlier
    // OnDisable this does nothing.
    Camera::OnDisable();
}

void Camera::Reflect(TypeBuilder<Camera>& b) {
    b.Field("orthographicSize", &Camera::orthographicSize_)
        .Field("aspect", &Camera::aspect_)
        .Field("depth", &Camera::depth_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("rendersToImage", &Camera::rendersToImage_);
}

void Camera::OnEnable() {
    // Keeps a repeated enable from listing the camera twice.
    if (registered_) return;
    registered_ = true;
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

Camera* Camera::main() {
    // The tag beats list order: a tagged camera enabled last is found before an untagged one
    // enabled first.
    for (Camera* c : Cameras())
        if (c->CompareTag("MainCamera")) return c;
    for (Camera* c : Cameras())
        if (!c->rendersToImage()) return c;
    // While a template is still being woken its camera may not be enabled yet.
    for (Camera* c : Object::FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    for (Camera* c : Object::FindObjectsOfType<Camera>())
        if (c->enabled() && !c->rendersToImage()) return c;
    return nullptr;
}

float Camera::aspect() const {
    // Zero or less means the screen's ratio; 540 x 960 gives 0.5625.
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::pixelsPerUnit() const {
    // 960 pixels at size 5 give 96 per unit. A size of zero or less gives 1 instead of a division
    // by zero.
    return orthographicSize_ > 0 ? static_cast<float>(pixelHeight()) / (2 * orthographicSize_) : 1;
}

Rect Camera::worldView() const {
    Vector3 p = transform()->position();
    // Size 5 and aspect 0.5625 give a view 5.625 wide and 10 high. The returned x and y are its
    // bottom left corner.
    float h = 2 * orthographicSize_, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect v = worldView();
    float w = static_cast<float>(std::max(1, pixelWidth())),
          h = static_cast<float>(std::max(1, pixelHeight()));
    return {v.x + screen.x / w * v.width, v.y + screen.y / h * v.height,
            transform()->position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect v = worldView();
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // A view without area can't be divided by, so the default point is returned.
    if (v.width == 0 || v.height == 0) return {};
    return {(world.x - v.x) / v.width * w, (world.y - v.y) / v.height * h,
            world.z - transform()->position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Rect v = worldView();
    return {v.x + viewport.x * v.width, v.y + viewport.y * v.height,
            transform()->position().z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Rect v = worldView();
    if (v.width == 0 || v.height == 0) return {};
    return {(world.x - v.x) / v.width, (world.y - v.y) / v.height,
            world.z - transform()->position().z};
}

Matrix2D Camera::WorldToDrawMatrix() const {
    Rect v = worldView();
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    if (v.width == 0 || v.height == 0) return {0, 0, 0, 0, 0, 0};
    // The y scale is negated because drawing counts down from the top. With the camera at the
    // origin, size 5 and a 540 x 960 screen, both scales are 96 and the offsets 270 and 480, so
    // the world origin lands mid-screen.
    float sx = w / v.width, sy = h / v.height;
    // x' = (x - v.x) * sx; y' = h - (y - v.y) * sy
    return {sx, 0, 0, -sy, -v.x * sx, h + v.y * sy};
}
