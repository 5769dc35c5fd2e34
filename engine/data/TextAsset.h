#pragma once
#include <string>

#include "engine/core/Object.h"

// A text or binary file under assets/Resources (.txt, .json, .bytes, .csv, .xml and the like),
// loaded with Resources::Load<TextAsset>(path) without its extension.
class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string bytes);

    // The content as UTF-8 text, without a leading byte-order mark.
    std::string text() const;
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
