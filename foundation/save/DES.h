#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// DES in CBC mode with PKCS7 padding; the 8 key bytes serve as the key and as the IV.
// Cipher texts travel as standard Base64 without line breaks.
class DES {
public:
    using Bytes = std::vector<uint8_t>;

    // Empty when the key is not 8 ASCII characters (a good cipher text is never empty).
    static std::string EncryptToBase64(std::string_view message, std::string_view key);
    // nullopt when the text is not Base64, is not whole blocks, or its padding does not check
    // out (a wrong key or a damaged text).
    static std::optional<std::string> DecryptFromBase64(std::string_view base64,
                                                        std::string_view key);

    // 8 × (n / 8 + 1) bytes for an n-byte message; empty when the key is not 8 bytes.
    static Bytes Encrypt(const Bytes& messageBytes, const Bytes& passwordBytes);
    static std::optional<std::string> Decrypt(const Bytes& encryptedMessageBytes,
                                              const Bytes& passwordBytes);

    static std::string ToBase64(const Bytes& bytes);
    // Blanks and line breaks are skipped; anything else outside the alphabet fails.
    static std::optional<Bytes> FromBase64(std::string_view text);

    static bool IsValidKey(std::string_view key);
};
