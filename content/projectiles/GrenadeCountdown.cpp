/*
 * Holds a text label at a fixed offset from a grenade and shows its remaining fuse time in whole
 * seconds, changing the text only when that number changes. Until SetConnections supplies a
 * grenade, Update does nothing.
 */
#include "content/projectiles/GrenadeCountdown.h"

#include <cmath>
#include <string>

#include "content/projectiles/GrenadeBehaviour.h"
#include "engine/data/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

void GrenadeCountdown::Awake() {
    if (auto* mesh = GetComponentInChildren<MeshRenderer>(true))
        mesh->SetSortingOrder(kSortingOrder);
    text_ = GetComponentInChildren<TextMesh>(true);
}

void GrenadeCountdown::SetConnections(GrenadeBehaviour* grenade) {
    grenadeController = grenade;
    grenadeTransform = grenade ? grenade->transform() : nullptr;
}

void GrenadeCountdown::Update() {
    if (!grenadeTransform) return;
    Vector3 at = grenadeTransform->position();
    transform()->SetPosition({at.x + offset.x, at.y + offset.y, at.z});
    if (text_ && grenadeController) {
        // Rounding up shows 3 with 2.1 seconds left and 0 only when no time is left.
        int seconds =
            std::max(0, static_cast<int>(std::ceil(grenadeController->TimeLeftToExplode())));
        if (seconds != shown_) {
            shown_ = seconds;
            text_->SetText(std::to_string(seconds));
        }
    }
}

void GrenadeCountdown::Reflect(TypeBuilder<GrenadeCountdown>& b) {
    b.Field("offset", &GrenadeCountdown::offset);
}
