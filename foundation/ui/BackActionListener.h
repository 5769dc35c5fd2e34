#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "foundation/ui/IBackAction.h"

// A back action wired in the content: on the stack while enabled.
class BackActionListener : public MonoBehaviour, public IBackAction {
public:
    ContentEvent<> onBackAction;

    void OnEnable() override;
    void OnDisable() override;
    void OnBackAction() override;

    static void Reflect(TypeBuilder<BackActionListener>& t);
};
