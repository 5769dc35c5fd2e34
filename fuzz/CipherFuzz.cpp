// DES-CBC under both keys of the game: any cipher text deciphers or fails cleanly, and any
// message enciphers and deciphers back.
#include "foundation/save/DES.h"
#include "foundation/save/EncryptedFile.h"
#include "foundation/save/UserPreferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DES::Bytes bytes(data, data + size);
    for (const std::string& key : {UserPreferences::DESKey(), EncryptedFile::KEY()}) {
        const DES::Bytes keyBytes(key.begin(), key.end());
        // Bytes that happen to decipher must have come in whole 8-byte blocks and lost at least
        // one byte of padding, so the plain text is strictly shorter.
        if (auto plain = DES::Decrypt(bytes, keyBytes))
            fuzz::Check(plain->size() < size && size % 8 == 0, "padding is removed");
        const DES::Bytes cipher = DES::Encrypt(bytes, keyBytes);
        // Padding is added even when the message already fills its blocks: 7 bytes give 8 * (7 / 8
        // + 1) = 8, while 8 bytes give 16.
        fuzz::Check(cipher.size() == 8 * (size / 8 + 1), "a message pads to whole blocks");
        auto back = DES::Decrypt(cipher, keyBytes);
        // The presence test comes first, so a refused decryption is reported as a finding instead
        // of being dereferenced.
        fuzz::Check(back && *back == std::string(bytes.begin(), bytes.end()),
                    "a message deciphers back");
        const std::string message(bytes.begin(), bytes.end());
        fuzz::Check(DES::DecryptFromBase64(DES::EncryptToBase64(message, key), key) == message,
                    "a message travels as Base64 and back");
    }
    return 0;
}
