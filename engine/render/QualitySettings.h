#pragma once

// Drawing settings. vSyncCount 0 presents frames as they are ready (the app paces them to the
// target frame rate); 1 waits for the display. A new engine starts with 0.
class QualitySettings {
public:
    static int vSyncCount();
    static void SetVSyncCount(int count);
};
