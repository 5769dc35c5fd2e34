// A progress file: its bytes as read from the data folder, and the same bytes as the deciphered
// text, so that mutations reach the JSON reader too.
#include "engine/data/JsonUtility.h"
#include "foundation/save/DES.h"
#include "foundation/save/EncryptedFile.h"
#include "fuzz/FuzzSupport.h"
#include "level/progress/GameModeProgress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    // The first pass treats the input as an enciphered file, the second as plain JSON. A refusal
    // in one pass only moves on to the other.
    for (const std::string& text : {EncryptedFile::Decipher(bytes), std::string(bytes)}) {
        auto entries = GameModeProgress::ParseProgress(text);
        if (!entries) continue;
        fuzz::Check(!entries->empty(), "an accepted file has entries");
        LvlStatusListSerializable file;
        // The entries are moved, so from here on they are read through file and no longer through
        // entries.
        file.LevelsCompleted = std::move(*entries);
        const std::string json = JsonUtility::ToJson(file);
        auto again = GameModeProgress::ParseProgress(json);
        // This check must come before *again is used below: an empty optional aborts here instead
        // of being dereferenced.
        fuzz::Check(again && again->size() == file.LevelsCompleted.size(),
                    "a written progress file reads back");
        LvlStatusListSerializable reread;
        reread.LevelsCompleted = *again;
        fuzz::Check(JsonUtility::ToJson(reread) == json,
                    "a written progress file reads back unchanged");
        // The last leg repeats the reading through the cipher. Comparing the entry count is enough
        // to show that the text survived, as its content was compared above.
        auto enciphered = GameModeProgress::ParseProgress(
            EncryptedFile::Decipher(DES::EncryptToBase64(json, EncryptedFile::KEY())));
        fuzz::Check(enciphered && enciphered->size() == again->size(),
                    "an enciphered progress file reads back");
    }
    return 0;
}
