#pragma once
// Where this build found its content; --assets overrides it at run time. Kept out of the
// compile flags of every other file so that build folders in different checkouts share
// their compiler cache.
const char* DefaultAssetsDir();
