/*
 * Forwards preview calls to a list of other indicators. The list holds tracked pointers rather
 * than owning the indicators, so each call tests an entry before using it.
 */
#include "level/hero/ThrowIndicatorCompount.h"

ThrowIndicatorCompount::ThrowIndicatorCompount(const std::vector<IThrowIndicator*>& given) {
    indicators.reserve(given.size());
    for (IThrowIndicator* indicator : given) indicators.emplace_back(indicator);
}

void ThrowIndicatorCompount::Show(Vector3 originForce, Vector3 throwDirection, float force,
                                  float mass, float gravity) {
    for (const TrackedPtr<IThrowIndicator>& indicator : indicators) {
        if (indicator) indicator->Show(originForce, throwDirection, force, mass, gravity);
    }
}

void ThrowIndicatorCompount::Hide() {
    for (const TrackedPtr<IThrowIndicator>& indicator : indicators) {
        if (indicator) indicator->Hide();
    }
}

bool ThrowIndicatorCompount::IsOverlapping(Vector3 point) {
    for (const TrackedPtr<IThrowIndicator>& indicator : indicators) {
        // Stops at the first indicator that reports an overlap; an empty list, or one whose
        // entries are all gone, gives false.
        if (indicator && indicator->IsOverlapping(point)) return true;
    }
    return false;
}
