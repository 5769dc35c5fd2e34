/*
 * Keeps a file's bytes as they were given and drops a UTF-8 byte-order mark only from the copy
 * that text returns.
 */
#include "engine/data/TextAsset.h"

TextAsset::TextAsset(std::string name, std::string bytes) : bytes_(std::move(bytes)) {
    SetName(std::move(name));
}

std::string TextAsset::text() const {
    if (bytes_.size() >= 3 && bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes_.substr(3);
    return bytes_;
}
