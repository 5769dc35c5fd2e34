#pragma once
// Everything a Reflect body needs: the type builder, the field codecs of plain values and those of
// the data module (asset references, object references, content events), and the JSON library.
// Include it in the source file that defines Reflect or registers types, never in a header:
// headers declare `static void Reflect(TypeBuilder<T>&);` and stay free of JSON.
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/DataCodecs.h"
