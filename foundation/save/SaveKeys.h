#pragma once
#include <string>

// The two cipher keys of the save data, read from the settings asset "Settings/Settings.json"
// ("saveKey", "fileKey"); the environment variables ZQ_SAVE_KEY and ZQ_FILE_KEY override them.
// A key that is not 8 ASCII characters is reported (never shown) and left empty, so that
// nothing is written with it. The values are never logged.
class SaveKeys {
public:
    // The key of the save file.
    static const std::string& DESKey();
    // The key of the files written through EncryptedFile.
    static const std::string& FileKey();

    // Reads the asset and the environment again, for tests that change either.
    static void Reload();
};
