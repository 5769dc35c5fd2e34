/*
 * Turns text into enciphered Base64 and back. The text functions check the key, convert to bytes
 * and go through Encrypt or Decrypt, which share Run for the OpenSSL work. The cipher is fetched
 * once, on first use, and shared by every call. Failure travels back as an empty result when
 * enciphering and as nullopt when deciphering.
 */
#include "foundation/save/DES.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace {
// DES has 8-byte keys and 8-byte blocks, so this one constant also serves as the block size and
// the IV length.
constexpr size_t kKeySize = 8;

// DES lives in OpenSSL's legacy provider. A library context of our own, made once and kept for
// the run, leaves the process-wide default context as it was.
EVP_CIPHER* DesCbc() {
    // The initializer runs once, and its result is kept even when it is null: after a failed load
    // every later call fails too, without logging again.
    static EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        // Loading a provider explicitly into a context turns off OpenSSL's automatic loading of
        // the default one, so both are named.
        if (!context || !OSSL_PROVIDER_load(context, "legacy") ||
            !OSSL_PROVIDER_load(context, "default")) {
            Log::Error("DES: OpenSSL's legacy and default providers can't be loaded");
            return static_cast<EVP_CIPHER*>(nullptr);
        }
        EVP_CIPHER* fetched = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        if (!fetched) Log::Error("DES: OpenSSL has no DES-CBC cipher");
        return fetched;
    }();
    return cipher;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// PKCS7 padding is OpenSSL's default for block ciphers.
std::optional<DES::Bytes> Run(const DES::Bytes& input, const DES::Bytes& key, bool encrypt) {
    EVP_CIPHER* cipher = DesCbc();
    if (!cipher || key.size() != kKeySize) return std::nullopt;
    // Padded cipher text is at least one block long and always whole blocks, so other lengths are
    // turned away before OpenSSL is called.
    if (!encrypt && (input.empty() || input.size() % kKeySize != 0)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || !EVP_CipherInit_ex2(context.get(), cipher, key.data(), key.data(),
                                        encrypt ? 1 : 0, nullptr)) {
        return std::nullopt;
    }
    // Padding adds 1 to 8 bytes, so one extra block is always enough: 5 bytes become 8, and 8
    // bytes become 16.
    DES::Bytes out(input.size() + kKeySize);
    int written = 0, last = 0;
    // Update holds back what it cannot finish yet, and Final writes the rest directly after it.
    // When deciphering, Final is also the step that checks the padding, so its result decides
    // whether the text is accepted.
    if (!EVP_CipherUpdate(context.get(), out.data(), &written, input.data(),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out.data() + written, &last)) {
        return std::nullopt;
    }
    // Cuts the buffer to the bytes really produced; a 5-byte message has 13 bytes reserved and
    // uses 8.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

DES::Bytes BytesOf(std::string_view text) {
    return DES::Bytes(text.begin(), text.end());
}

// Alphabet values; kSkip for the blanks and line breaks that decoding passes over.
constexpr uint8_t kInvalid = 0xFF, kSkip = 0xFE, kPad = 0xFD;
// Built at compile time with one slot per byte value, so decoding needs no range check. Values 0
// to 63 are digits; the markers all lie above them.
constexpr std::array<uint8_t, 256> kBase64Values = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kInvalid);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint8_t i = 0; i < 64; ++i) values[static_cast<uint8_t>(alphabet[i])] = i;
    for (char c : {' ', '\t', '\r', '\n'}) values[static_cast<uint8_t>(c)] = kSkip;
    values['='] = kPad;
    return values;
}();
}  // namespace

bool DES::IsValidKey(std::string_view key) {
    if (key.size() != kKeySize) return false;
    for (char c : key)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}

std::string DES::EncryptToBase64(std::string_view message, std::string_view key) {
    if (!IsValidKey(key)) return {};
    Bytes cipher = Encrypt(BytesOf(message), BytesOf(key));
    // Even an empty message enciphers to one block of padding, so an empty result can only mean
    // failure.
    return cipher.empty() ? std::string() : ToBase64(cipher);
}

std::optional<std::string> DES::DecryptFromBase64(std::string_view base64, std::string_view key) {
    if (!IsValidKey(key)) return std::nullopt;
    auto cipher = FromBase64(base64);
    if (!cipher) return std::nullopt;
    return Decrypt(*cipher, BytesOf(key));
}

DES::Bytes DES::Encrypt(const Bytes& messageBytes, const Bytes& passwordBytes) {
    return Run(messageBytes, passwordBytes, true).value_or(Bytes{});
}

std::optional<std::string> DES::Decrypt(const Bytes& encryptedMessageBytes,
                                        const Bytes& passwordBytes) {
    auto plain = Run(encryptedMessageBytes, passwordBytes, false);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string DES::ToBase64(const Bytes& bytes) {
    // Each group of 3 bytes, full or not, takes 4 characters: 8 bytes give 12. EVP_EncodeBlock
    // also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<DES::Bytes> DES::FromBase64(std::string_view text) {
    // Room for 3 bytes per 4 characters, plus one spare group. Skipped blanks only leave part of
    // it unused.
    Bytes out(text.size() / 4 * 3 + 3);
    size_t size = 0;
    uint32_t group = 0;
    int inGroup = 0, padding = 0;
    bool ended = false;  // a padded group ends the text
    for (char c : text) {
        const uint8_t v = kBase64Values[static_cast<uint8_t>(c)];
        if (v < 64) {
            // A digit may not follow padding, neither inside the same group nor after it.
            if (padding > 0 || ended) return std::nullopt;
            group = (group << 6) | v;
        } else if (v == kPad) {
            // One digit holds only 6 bits, so a group needs at least two digits before its padding
            // to yield a byte.
            if (ended || inGroup < 2) return std::nullopt;
            ++padding;
            // Padding shifts in zero bits, which keeps the earlier digits at the same position as
            // in a full group.
            group <<= 6;
        } else if (v == kSkip) {
            continue;
        } else {
            return std::nullopt;
        }
        // Each padding sign drops one byte from the end of the group: "TQ==" has the values 19 and
        // 16 and two pads, and gives the single byte 0x4D.
        if (++inGroup == 4) {
            out[size++] = static_cast<uint8_t>(group >> 16);
            if (padding < 2) out[size++] = static_cast<uint8_t>(group >> 8);
            if (padding < 1) out[size++] = static_cast<uint8_t>(group);
            ended = padding > 0;
            group = 0;
            inGroup = 0;
        }
    }
    // A group left incomplete fails, so padding can't be omitted. Empty text passes with no bytes,
    // and Run then refuses it when deciphering.
    if (inGroup != 0) return std::nullopt;
    out.resize(size);
    return out;
}
