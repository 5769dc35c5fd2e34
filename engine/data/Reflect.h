#pragma once
// Everything a Reflect body needs: the type builder, the field codecs and the data codecs
// (asset references, object references, content events). Include it in the source file that
// defines Reflect, never in a header.
#include "engine/data/Data.h"
