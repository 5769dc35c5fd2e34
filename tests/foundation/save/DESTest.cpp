/*
 * Checks the DES encryption of the save files and its Base64 text form. Known answers from a
 * fixture fix the output, round trips cover block sizes and non-ASCII text, and bad input must
 * come back as nullopt and not as damaged text. The string functions combine a cipher step on
 * bytes with a Base64 step, and the tests exercise both layers.
 */
#include "foundation/save/DES.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
struct KnownAnswer {
    std::string plain;
    std::string cipher;
};

struct KnownAnswers {
    std::string key;
    std::vector<KnownAnswer> cases;
};

// The fixture was made with the openssl command, a DES implementation independent of ours.
KnownAnswers LoadKnownAnswers() {
    KnownAnswers answers;
    std::ifstream in(std::string(ZQ_SAVE_FIXTURES) + "/des_cbc_known_answers.txt");
    std::string line;
    while (std::getline(in, line)) {
        // The number passed to substr is the length of the prefix, 5 for "key: ". A plain line
        // opens a case and a cipher line completes the latest one, so in the fixture a plain line
        // must come before its cipher line.
        if (line.starts_with("key: ")) answers.key = line.substr(5);
        if (line.starts_with("plain: ")) answers.cases.push_back({line.substr(7), ""});
        if (line.starts_with("cipher: ")) answers.cases.back().cipher = line.substr(8);
    }
    return answers;
}

DES::Bytes BytesOf(const std::string& s) {
    return DES::Bytes(s.begin(), s.end());
}
}  // namespace

TEST(DES, MatchesAnIndependentImplementation) {
    KnownAnswers answers = LoadKnownAnswers();
    // A fixture that cannot be opened gives an empty result. These two checks stop the test then;
    // otherwise the loop would pass without comparing a single case.
    ASSERT_EQ(answers.key, "TestKey1");
    ASSERT_EQ(answers.cases.size(), 6u);
    for (const KnownAnswer& c : answers.cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(DES::EncryptToBase64(c.plain, answers.key), c.cipher);
        EXPECT_EQ(DES::DecryptFromBase64(c.cipher, answers.key), c.plain);
    }
}

TEST(DES, CipherTextIsWholeBlocksWithPaddingAlwaysAdded) {
    struct Case {
        size_t messageBytes, cipherBytes, base64Chars;
    };
    // A message of n bytes takes (n / 8 + 1) * 8 cipher bytes, so 8 bytes grow to 16 because a
    // full block of padding is added. Base64 turns each started group of 3 bytes into 4
    // characters: 8 bytes give 12, 16 give 24.
    const Case cases[] = {{0, 8, 12}, {7, 8, 12}, {8, 16, 24}, {9, 16, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageBytes);
        std::string message(c.messageBytes, 'a');
        EXPECT_EQ(DES::Encrypt(BytesOf(message), BytesOf("TestKey1")).size(), c.cipherBytes);
        std::string base64 = DES::EncryptToBase64(message, "TestKey1");
        EXPECT_EQ(base64.size(), c.base64Chars);
        EXPECT_EQ(base64.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(DES::DecryptFromBase64(base64, "TestKey1"), message);
    }
}

TEST(DES, NonAsciiTextRoundTripsUnchanged) {
    const std::string message = "Zoé, ñandú, Größe — 日本";
    std::string base64 = DES::EncryptToBase64(message, "k3Y9aBcD");
    EXPECT_EQ(DES::DecryptFromBase64(base64, "k3Y9aBcD"), message);
    EXPECT_EQ(DES::Decrypt(*DES::FromBase64(base64), BytesOf("k3Y9aBcD")), message);
}

TEST(DES, UndecipherableInputFails) {
    // The 23 bytes are padded to 24, which makes 32 Base64 characters without a trailing '='.
    const std::string good = DES::EncryptToBase64("{\"money\":100,\"gems\":30}", "TestKey1");
    std::string flipped = good;
    // Character 26 of 32 carries bits of bytes 19 and 20, inside the last block of bytes 16 to 23,
    // where the padding lies. The choice between 'A' and 'B' makes sure the character really
    // changes.
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string text;
        std::string key;
    };
    // The non-ASCII key is 8 bytes long, so a check of the length alone would accept it.
    const Case cases[] = {
        {"wrong key", good, "OtherKey"},
        {"truncated Base64", good.substr(0, good.size() - 3), "TestKey1"},
        {"cut at a whole block", good.substr(0, 12), "TestKey1"},
        {"not whole blocks", DES::ToBase64(DES::Bytes(12, 7)), "TestKey1"},
        {"changed last block", flipped, "TestKey1"},
        {"not Base64", "this is not base64!", "TestKey1"},
        {"empty text", "", "TestKey1"},
        {"key too short", good, "Test"},
        {"non-ASCII key", good, "TestKe\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DES::DecryptFromBase64(c.text, c.key), std::nullopt);
    }
    EXPECT_EQ(DES::EncryptToBase64("text", "short"), "");
}

TEST(DES, Base64IsStrictButSkipsLineBreaks) {
    // The bits of FB FF split into 62, 63 and 60, which covers '+' and '/', the two characters
    // where Base64 variants differ.
    EXPECT_EQ(DES::ToBase64(BytesOf("\xFB\xFF")), "+/8=");
    EXPECT_EQ(DES::FromBase64("+/8="), BytesOf("\xFB\xFF"));
    EXPECT_EQ(DES::FromBase64("QUJD\r\nREVG\n"), BytesOf("ABCDEF"));
    // In order: an incomplete group, data after padding, too much padding, padding before the last
    // group, a stray character after a whole group, and a byte outside ASCII.
    for (const char* bad : {"QUJ", "QU=D", "Q===", "QUI=QUJD", "QUJD-", "QUJ\x80"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DES::FromBase64(bad), std::nullopt);
    }
}
