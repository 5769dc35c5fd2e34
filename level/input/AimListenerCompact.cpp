/*
 * Keeps an ordered list of tracked listeners and passes each aim call on to them. The three aim
 * calls share Forward, which first clears out destroyed listeners and then calls the rest.
 */
#include "level/input/AimListenerCompact.h"

#include <algorithm>

// Takes the list as given, without the null and duplicate checks that Add makes.
AimListenerCompact::AimListenerCompact(const std::vector<IAimListener*>& given) {
    listeners.reserve(given.size());
    for (IAimListener* listener : given) listeners.emplace_back(listener);
}

bool AimListenerCompact::Contains(const IAimListener* listener) const {
    // Compares the stored pointers themselves, so nothing is called on the listener.
    return std::any_of(
        listeners.begin(), listeners.end(),
        [listener](const TrackedPtr<IAimListener>& l) { return l.raw() == listener; });
}

void AimListenerCompact::Add(IAimListener* listener) {
    if (!listener || Contains(listener)) return;
    listeners.emplace_back(listener);
}

void AimListenerCompact::Remove(IAimListener* listener) {
    auto it =
        std::find_if(listeners.begin(), listeners.end(),
                     [listener](const TrackedPtr<IAimListener>& l) { return l.raw() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

template <class Call>
void AimListenerCompact::Forward(Call call) {
    // Destroyed listeners are dropped on the way; the others hear the call in order.
    std::erase_if(listeners, [](const TrackedPtr<IAimListener>& l) { return !l; });
    // The size is read again on each pass and no iterator is held, so a listener may add another
    // during its call; the new one hears the same call. The null test covers a listener destroyed
    // by an earlier one in this round.
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (IAimListener* listener = listeners[i].get()) call(*listener);
    }
}

void AimListenerCompact::OnAimBegin(Vector3 point) {
    Forward([point](IAimListener& l) { l.OnAimBegin(point); });
}

void AimListenerCompact::OnAimUpdate(Vector3 point) {
    Forward([point](IAimListener& l) { l.OnAimUpdate(point); });
}

void AimListenerCompact::OnAimEnd(Vector3 point) {
    Forward([point](IAimListener& l) { l.OnAimEnd(point); });
}
