/*
 * Switches the component's own object on when Awake runs.
 */
#include "content/effects/EnableOnAwake.h"

void EnableOnAwake::Awake() {
    gameObject()->SetActive(true);
}
