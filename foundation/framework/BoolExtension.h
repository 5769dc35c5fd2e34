/*
 * Turns a bool into 1 for true, 0 for false.
 */
#pragma once

class BoolExtension {
public:
    static int ToInt(bool value) { return value ? 1 : 0; }
};
