#include "level/hero/Luchador.h"

#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameActions.h"
#include "level/hero/IThrowIndicator.h"
#include "level/input/IAimInput.h"

void Luchador::Awake() {
    input = GetComponent<IAimInput>();
    throwIndicator = GetComponent<IThrowIndicator>();
}

void Luchador::Start() {
    mainCamera = Camera::main();
}

// The camera's own depth counts, so with the usual depth of 10 a camera of size 5 already
// loses the hero once he is off its axis at all.
void Luchador::Update() {
    if (!mainCamera) return;
    Vector3 d = transform()->position() - mainCamera->transform()->position();
    float reach = 2 * mainCamera->orthographicSize();
    if (d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach) return;
    if (GameActions::OnPlayerOutsideScreen) GameActions::OnPlayerOutsideScreen();
    gameObject()->SetActive(false);
}

void Luchador::Reflect(TypeBuilder<Luchador>& b) {}
