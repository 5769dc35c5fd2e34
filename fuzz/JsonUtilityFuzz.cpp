// Records read from JSON text through their declared fields, as saves, progress files and
// content records are.
#include "engine/data/JsonUtility.h"
#include "foundation/save/AchievementSaveData.h"
#include "foundation/save/PlayerData.h"
#include "fuzz/FuzzSupport.h"
#include "level/progress/LevelProgress.h"

namespace {
// Text the reader refuses is no finding. Text it accepts must settle after one write: value gives
// json, json gives again, and again must give the same json. Comparing texts spares T an equality
// operator.
template <class T>
void RoundTrip(const std::string& text) {
    T value;
    if (!JsonUtility::FromJson(text, value)) return;
    const std::string json = JsonUtility::ToJson(value);
    T again;
    fuzz::Check(JsonUtility::FromJson(json, again), "written JSON reads back");
    fuzz::Check(JsonUtility::ToJson(again) == json, "written JSON reads back unchanged");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    // Nothing in the input tells which record it was meant for, so it is tried as each type in
    // turn.
    RoundTrip<PlayerData>(text);
    RoundTrip<LvlStatusListSerializable>(text);
    RoundTrip<AchievementSaveData>(text);
    RoundTrip<SerializableTimeSpan>(text);
    return 0;
}
