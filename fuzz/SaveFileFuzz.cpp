// The bytes of a save file, as the boot reads them.
#include "foundation/save/UserPreferences.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto record = UserPreferences::ReadSaveText(fuzz::Text(data, size)))
        fuzz::CheckSaveRecord(std::move(*record));
    return 0;
}
