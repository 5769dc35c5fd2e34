// A localization resource (or any INI text the game reads).
#include "foundation/localization/IniParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniParser ini;
    ini.Parse(fuzz::Text(data, size));
    (void)ini.GetValue("Option_Title", "text");
    const std::string written = ini.ToText();
    IniParser again;
    again.Parse(written);
    // Whatever was read writes out and reads back to the same text.
    IniParser third;
    third.Parse(again.ToText());
    fuzz::Check(third.ToText() == again.ToText(), "written INI text reads back the same");
    return 0;
}
