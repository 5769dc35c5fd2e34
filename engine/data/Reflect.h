#pragma once
// Everything a Reflect body needs: the type builder, the field codecs of plain values and those of
// the data module (asset references, object references, content events). Include it in the source
// file that defines Reflect or registers types, never in a header: headers declare
// `static void Reflect(TypeBuilder<T>&);`. The codecs do their JSON work out of line, so this
// brings no JSON library; a file that reads or writes JSON itself includes <nlohmann/json.hpp>.
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/DataCodecs.h"
