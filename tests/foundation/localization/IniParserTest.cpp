/*
 * Checks the INI dialect the parser accepts: a table of short texts, each parsed into a new parser
 * and queried once, and then direct tests of re-parsing, saving and a very large text. Two
 * look-ups are used: Find gives a pointer that is null when nothing matches, while GetValue gives
 * a string and can take a fallback. The rule that runs through the tests is that the first value
 * wins while parsing, but the last one wins with SetValue.
 */
#include "foundation/localization/IniParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/GameTestEngine.h"

namespace {

struct IniCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;  // nullopt: not found
};

class IniRules : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniRules, LookUp) {
    const IniCase& c = GetParam();
    IniParser ini;
    ini.Parse(c.text);
    const std::string* value = ini.Find(c.section, c.key);
    // Missing and empty are different results. "text=" must give a non-null pointer to an empty
    // string, while nullopt demands a null pointer.
    if (c.expected) {
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_EQ(*value, *c.expected) << c.name;
    } else {
        EXPECT_EQ(value, nullptr) << c.name << " found \"" << (value ? *value : "") << "\"";
    }
}

// Rows are independent, so one can be added anywhere. For "[A] k=1, [A] k=2, [B] k=3" the second
// [A] and its k=2 are dropped and storing starts again at [B]. A skipped section therefore runs to
// the next new header, whereas empty brackets leave the current section open.
const IniCase kCases[] = {
    {"plain", "[A]\ntext=Hello", "A", "text", "Hello"},
    {"lines and parts are trimmed", "  \t[A]  \r\n   text   =   Hello world  \r\n", "A", "text",
     "Hello world"},
    {"blanks inside the brackets stay", "[ A ]\ntext=x", " A ", "text", "x"},
    {"the trimmed name is not the section", "[ A ]\ntext=x", "A", "text", std::nullopt},
    {"empty brackets open no section", "[A]\n[]\ntext=x", "A", "text", "x"},
    {"three characters open a section", "[B]\ntext=x", "B", "text", "x"},
    {"a repeated section is skipped", "[A]\ntext=first\n[A]\ntext=second", "A", "text", "first"},
    {"keys of a repeated section are dropped", "[A]\ntext=first\n[A]\nmore=x", "A", "more",
     std::nullopt},
    {"reading resumes after a skipped section", "[A]\nk=1\n[A]\nk=2\n[B]\nk=3", "B", "k", "3"},
    {"a line starting with '=' is ignored", "[A]\n=text=x", "A", "", std::nullopt},
    {"nor does it make a key of what follows", "[A]\n=text=x", "A", "text", std::nullopt},
    {"a key with nothing after '=' is empty", "[A]\ntext=", "A", "text", ""},
    {"a value keeps later '=' signs", "[A]\ntext=a=b = c", "A", "text", "a=b = c"},
    {"the first value of a repeated key wins", "[A]\ntext=one\ntext=two", "A", "text", "one"},
    {"lines before the first section are ignored", "text=orphan\n[A]\nother=1", "A", "text",
     std::nullopt},
    {"a line without '=' is ignored", "[A]\n; a comment\ntext=x", "A", "; a comment", std::nullopt},
    {"section names are case-sensitive", "[Option_Title]\ntext=x", "option_title", "text",
     std::nullopt},
    {"keys are case-sensitive", "[A]\nText=x", "A", "text", std::nullopt},
    {"markers are kept as written", "[A]\ntext=Hello#World^", "A", "text", "Hello#World^"},
    {"text without a final line break", "[A]\ntext=end", "A", "text", "end"},
    {"empty text", "", "A", "text", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Dialect, IniRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IniCase>& info) {
                             // gtest takes only letters, digits and underscores here, so "a line
                             // without '=' is ignored" becomes "a_line_without_____is_ignored".
                             // Row names must still differ after this replacement, because test
                             // names have to be unique.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(IniParser, ParseReplacesWhatWasHeld) {
    IniParser ini;
    ini.Parse("[A]\nk=1");
    ini.Parse("[B]\nk=2");
    EXPECT_FALSE(ini.HasSection("A"));
    EXPECT_EQ(ini.GetValue("B", "k"), "2");
    EXPECT_EQ(ini.GetValue("B", "missing", "fallback"), "fallback");
}

// Two rules meet in the file. Had both values of tmp_ready been written, reading would return "0",
// since the first one wins. Had the line break been written as it is, "now" would be a line
// without '=' and be lost, so it is saved as a space.
TEST(IniParser, WrittenFileReadsBackAndBreaksStayOnOneLine) {
    TempDir dir;
    std::string path = (dir.path() / "status.ini").string();
    IniParser ini;
    ini.SetValue("status", "tmp_ready", "0");
    ini.SetValue("status", "button_text", "Play\nnow");
    ini.SetValue("status", "tmp_ready", "1");
    ASSERT_TRUE(ini.Save(path));

    IniParser read;
    ASSERT_TRUE(read.Open(path));
    EXPECT_EQ(read.GetValue("status", "tmp_ready"), "1");
    EXPECT_EQ(read.GetValue("status", "button_text"), "Play now");
    // A failed Open also empties the parser: the section read just before is gone.
    EXPECT_FALSE(read.Open((dir.path() / "missing.ini").string()));
    EXPECT_EQ(read.sectionCount(), 0u);
}

// A text with a great many keys, each repeated once: the first value of each wins, and the
// look-ups find every key (this text took seconds to parse when keys were matched one by one).
TEST(IniParser, ManyKeysAndSectionsKeepTheFirstValueOfEach) {
    const int count = 80000;
    std::string text = "[Big]\n";
    for (int i = 0; i < count; ++i)
        text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    for (int i = 0; i < count; ++i) text += "k" + std::to_string(i) + "=again\n";
    // Each round opens a new section and then repeats [Big], so k0=x must be skipped 80000 times.
    // That leaves S0 to S79999 plus Big, 80001 sections.
    for (int i = 0; i < count; ++i) text += "[S" + std::to_string(i) + "]\ntext=s\n[Big]\nk0=x\n";
    IniParser ini;
    ini.Parse(text);
    EXPECT_EQ(ini.sectionCount(), static_cast<size_t>(count + 1));
    EXPECT_EQ(ini.GetValue("Big", "k0"), "0");
    EXPECT_EQ(ini.GetValue("Big", "k79999"), "79999");
    EXPECT_EQ(ini.GetValue("S41234", "text"), "s");

    // SetValue after Parse must replace a parsed key and also add a new one, both visible to the
    // next look-up.
    ini.SetValue("Big", "k5", "five");
    ini.SetValue("Big", "new", "n");
    EXPECT_EQ(ini.GetValue("Big", "k5"), "five");
    EXPECT_EQ(ini.GetValue("Big", "new"), "n");
}

}  // namespace
