#pragma once

class FloatExtension {
public:
    // Where value lies between min and max, as 0 to 1 (beyond when outside).
    static float Normalize01(float value, float min, float max) {
        return (value - min) / (max - min);
    }
    // The inverse: a 0-to-1 value mapped onto toMin to toMax.
    static float NormalizeFrom01(float value, float toMin, float toMax) {
        return (toMax - toMin) * value + toMin;
    }
};
