// The deciphered JSON of a save file or a cloud copy. Files rarely decipher by chance, so the
// record reader gets a harness of its own.
#include "foundation/save/UserPreferences.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto record = UserPreferences::ParseSaveJson(std::string(fuzz::Text(data, size))))
        fuzz::CheckSaveRecord(std::move(*record));
    return 0;
}
