/*
 * Compares heights only, so a safe area that is merely narrower does not count.
 */
#include "foundation/screen/NotchFinder.h"

#include "engine/platform/Screen.h"

bool NotchFinder::IsNotch() {
    return Screen::safeArea().height < static_cast<float>(Screen::height());
}
