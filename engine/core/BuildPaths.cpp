/*
 * Returns the assets folder that the ZQ_ASSETS_DIR macro fixes at compile time.
 */
#include "engine/core/BuildPaths.h"

const char* DefaultAssetsDir() {
    return ZQ_ASSETS_DIR;
}
