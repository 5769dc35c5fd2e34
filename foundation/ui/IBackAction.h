#pragma once

// A screen element that closes when the device's back button is pressed while it is the newest
// one registered with BackManager.
class IBackAction {
public:
    virtual ~IBackAction() = default;
    virtual void OnBackAction() = 0;
};
