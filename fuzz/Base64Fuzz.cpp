// Base64 text of save and progress files.
#include "foundation/save/DES.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Arbitrary text may be refused; accepted text is compared by its bytes, not by its spelling.
    if (auto bytes = DES::FromBase64(text)) {
        fuzz::Check(bytes->size() <= text.size(), "decoding never grows the text");
        fuzz::Check(DES::FromBase64(DES::ToBase64(*bytes)) == bytes, "decoded bytes encode back");
    }
    const DES::Bytes raw(data, data + size);
    const std::string encoded = DES::ToBase64(raw);
    // Every started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) =
    // 8, and empty input gives 0.
    fuzz::Check(encoded.size() == 4 * ((size + 2) / 3), "encoding has the standard length");
    fuzz::Check(DES::FromBase64(encoded) == raw, "encoded bytes decode back");
    return 0;
}
