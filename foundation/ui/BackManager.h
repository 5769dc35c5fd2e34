#pragma once
#include <vector>

#include "foundation/framework/Singleton.h"
#include "foundation/ui/IBackAction.h"

// The back-button stack. A press runs only the newest registered handler whose object still
// exists; handlers must unregister themselves when they close, or they get the next press too.
class BackManager : public Singleton<BackManager> {
public:
    // False when the handler is already listed (or null).
    bool RegisterObject(IBackAction* backObject);
    // False when the handler was not listed.
    bool UnregisterObject(IBackAction* backObject);
    void InvokeBackAction();

    void Update() override;

    // Oldest first; entries of destroyed objects stay until the next press.
    std::vector<Ref<IBackAction>> backObjects;
};
