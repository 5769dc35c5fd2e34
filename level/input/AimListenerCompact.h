#pragma once
#include <vector>

#include "foundation/framework/TrackedPtr.h"
#include "level/input/IAimListener.h"

// Forwards every aim call to its listeners in list order. Listeners that are components drop
// out by themselves once destroyed.
class AimListenerCompact : public IAimListener {
public:
    AimListenerCompact() = default;
    explicit AimListenerCompact(const std::vector<IAimListener*>& listeners);

    std::vector<TrackedPtr<IAimListener>> listeners;

    // Appends unless the listener is listed already.
    void Add(IAimListener* listener);
    // Removes its first occurrence.
    void Remove(IAimListener* listener);
    bool Contains(const IAimListener* listener) const;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

private:
    template <class Call>
    void Forward(Call call);
};
