/*
 * Checks the exact text that JsonUtility writes for reflected records, how lenient it is in
 * reading, and that the field kinds of AllKinds survive the way from content to JSON and back. The
 * first two tests use plain structs and need just the type registry. The last one starts an
 * engine, because its fields refer to assets and live objects: it joins its cases into one
 * template, loads that, saves the component and compares the result key by key.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/data/Data.h"
#include "engine/data/Reflect.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

// A record laid out like the save file's: its JSON is a wire format.
struct SaveRecord {
    // These initial values serve two tests: one expects them in the written text, the other
    // expects them to remain where JSON gives no usable value. Changing one means changing those
    // expectations.
    bool music = true;
    int money = 100;
    // Neither 0.37 nor 1.1 is exact as a float. Widened to double, 1.1f would print as
    // 1.100000023841858, so these fields show that the shortest form for a float is used.
    float volume = 0.37f;
    float rate = 1.1f;
    float cap = 100.0f;
    std::string playerName;
    Size mode = Size::Big;
    std::vector<int> visited;
    // Starts with one entry, so that a test can tell a replaced list from one that was appended
    // to.
    std::vector<Inner> entries{{1, "a"}};
    Inner inner;
    uint64_t views = 0;
    int64_t adId = 0;
    static void Reflect(TypeBuilder<SaveRecord>& b) {
        b.Field("music", &SaveRecord::music)
            .Field("money", &SaveRecord::money)
            .Field("volume", &SaveRecord::volume)
            .Field("rate", &SaveRecord::rate)
            .Field("cap", &SaveRecord::cap)
            .Field("playerName", &SaveRecord::playerName)
            .Field("mode", &SaveRecord::mode)
            .Field("visited", &SaveRecord::visited)
            .Field("entries", &SaveRecord::entries)
            .Field("inner", &SaveRecord::inner)
            .Field("views", &SaveRecord::views)
            .Field("adId", &SaveRecord::adId);
    }
};

struct DerivedRecord : SaveRecord {
    int extra = 7;
    static void Reflect(TypeBuilder<DerivedRecord>& b) {
        b.Base<SaveRecord>().Field("extra", &DerivedRecord::extra);
    }
};

class JsonUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        TypeRegistry::Instance().Register<SaveRecord>("Tests.SaveRecord");
        TypeRegistry::Instance().Register<DerivedRecord>("Tests.DerivedRecord");
    }
};

TEST_F(JsonUtilityTest, WritesCompactKeysInDeclaredOrderWithShortestFloats) {
    // The enum is written as its number, so Big gives 1, empty strings and lists are written and
    // not left out, and the whole float 100 keeps its ".0".
    EXPECT_EQ(JsonUtility::ToJson(SaveRecord{}),
              "{\"music\":true,\"money\":100,\"volume\":0.37,\"rate\":1.1,\"cap\":100.0,"
              "\"playerName\":\"\",\"mode\":1,\"visited\":[],"
              "\"entries\":[{\"count\":1,\"label\":\"a\"}],\"inner\":{\"count\":0,\"label\":\"\"},"
              "\"views\":0,\"adId\":0}");
    DerivedRecord derived;
    // This value shows any detour through another type: as a signed 64-bit integer it would be
    // written as -1, and a double can't hold it exactly.
    derived.views = std::numeric_limits<uint64_t>::max();
    derived.adId = -1;
    derived.playerName = "Bad\xff";
    std::string json = JsonUtility::ToJson(derived);
    // The byte FF can't occur in UTF-8. It is written as EF BF BD, the encoding of the replacement
    // character U+FFFD, so the output stays valid text.
    EXPECT_NE(json.find("\"playerName\":\"Bad\xEF\xBF\xBD\""), std::string::npos) << json;
    // The closing brace in the expected text proves that extra comes last, after the fields of the
    // base.
    EXPECT_NE(json.find("\"views\":18446744073709551615,\"adId\":-1,\"extra\":7}"),
              std::string::npos)
        << json;
}

TEST_F(JsonUtilityTest, ReadingIsLenientAndFailsOnlyForTextThatIsNotJson) {
    struct Case {
        const char* text;
        bool parses;
        // Empty for texts that do not parse; the loop tests for that before calling it.
        std::function<void(const SaveRecord&)> check;
    };
    const Case cases[] = {
        {R"({"money":5,"unknown":{"deep":[1]},"playerName":"Ann"})", true,
         [](const SaveRecord& r) {
             EXPECT_EQ(r.money, 5);
             EXPECT_EQ(r.playerName, "Ann");
         }},
        {R"({"playerName":"Bo"})", true, [](const SaveRecord& r) { EXPECT_EQ(r.money, 100); }},
        {R"({"money":"lots","music":1,"inner":5,"mode":"Huge","volume":"x"})", true,
         [](const SaveRecord& r) {
             // A value of the wrong kind leaves its own field as it was and doesn't stop the
             // others: money keeps 100 although it was given text, while mode in the same object
             // is read.
             EXPECT_EQ(r.money, 100);
             EXPECT_TRUE(r.music);
             EXPECT_EQ(r.inner.count, 0);
             EXPECT_EQ(r.mode, Size::Huge);  // names of registered enums are understood
             EXPECT_FLOAT_EQ(r.volume, 0.37f);
         }},
        {R"({"money":3.0,"views":18446744073709551615,"adId":-9000000000})", true,
         [](const SaveRecord& r) {
             // 3.0 has a decimal point but no fraction, so an int field takes it as 3.
             EXPECT_EQ(r.money, 3);
             EXPECT_EQ(r.views, std::numeric_limits<uint64_t>::max());
             EXPECT_EQ(r.adId, -9000000000LL);
         }},
        {R"({"views":-1,"entries":[{"label":"z"}]})", true,
         [](const SaveRecord& r) {
             // A negative number must not wrap round in an unsigned field, where -1 would become
             // 18446744073709551615.
             EXPECT_EQ(r.views, 0u);
             ASSERT_EQ(r.entries.size(), 1u);
             // The list is replaced and not merged: the default entry had count 1, and the new
             // one, which gives no count, has Inner's 0.
             EXPECT_EQ(r.entries[0].count, 0);
             EXPECT_EQ(r.entries[0].label, "z");
         }},
        {"[1,2]", true, [](const SaveRecord& r) { EXPECT_EQ(r.money, 100); }},
        {"null", true, [](const SaveRecord& r) { EXPECT_EQ(r.money, 100); }},
        {R"({"money":5)", false, nullptr},
        {"not json", false, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveRecord record;
        EXPECT_EQ(JsonUtility::FromJson(c.text, record), c.parses);
        if (c.check) c.check(record);
        SaveRecord touched;
        // Differs from the default of 100, so a failed read that reset the record would be noticed
        // as well as one that changed it.
        touched.money = 42;
        JsonUtility::FromJsonOverwrite(c.text, touched);
        if (!c.parses) {
            EXPECT_EQ(touched.money, 42);
        }
    }
}

TEST_F(JsonUtilityTest, EveryFieldKindLoadsFromContentSavesAndReadsBackEqual) {
    struct Case {
        const char* key;
        const char* content;
        const char* saved;  // $object and $counter stand for instance ids
        std::function<void(const AllKinds&)> check;
    };
    // content is what the template holds and saved is what ToJson must give. They differ where
    // content allows several spellings: "Big" is saved as 1, and the vector [1.5, -2] as an object
    // with x and y.
    const Case cases[] = {
        {"flag", "true", "true", [](const AllKinds& k) { EXPECT_TRUE(k.flag); }},
        {"number", "-42", "-42", [](const AllKinds& k) { EXPECT_EQ(k.number, -42); }},
        {"big", "-9000000000", "-9000000000",
         [](const AllKinds& k) { EXPECT_EQ(k.big, -9000000000LL); }},
        {"huge", "18446744073709551615", "18446744073709551615",
         [](const AllKinds& k) { EXPECT_EQ(k.huge, std::numeric_limits<uint64_t>::max()); }},
        {"ratio", "0.37", "0.37", [](const AllKinds& k) { EXPECT_EQ(k.ratio, 0.37f); }},
        {"precise", "0.1", "0.1", [](const AllKinds& k) { EXPECT_EQ(k.precise, 0.1); }},
        {"text", R"("caf\u00e9 \"q\"")", R"("café \"q\"")",
         [](const AllKinds& k) { EXPECT_EQ(k.text, "café \"q\""); }},
        {"size", R"("Big")", "1", [](const AllKinds& k) { EXPECT_EQ(k.size, Size::Big); }},
        {"otherSize", "2", "2", [](const AllKinds& k) { EXPECT_EQ(k.otherSize, Size::Huge); }},
        {"v2", "[1.5, -2]", R"({"x":1.5,"y":-2.0})",
         [](const AllKinds& k) {
             EXPECT_EQ(k.v2, (Vector2{1.5f, -2}));
         }},
        {"v3", R"({"x": 1, "y": 2, "z": 3})", R"({"x":1.0,"y":2.0,"z":3.0})",
         [](const AllKinds& k) {
             EXPECT_EQ(k.v3, (Vector3{1, 2, 3}));
         }},
        {"tint", R"("#FF000080")", R"({"r":1.0,"g":0.0,"b":0.0,"a":0.5019608})",
         [](const AllKinds& k) {
             // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is saved as
             // 0.5019608, which reads back as the same float.
             EXPECT_EQ(k.tint, (Color{1, 0, 0, 128 / 255.0f}));
         }},
        {"list", "[3, 1, 2]", "[3,1,2]",
         [](const AllKinds& k) {
             EXPECT_EQ(k.list, (std::vector<int>{3, 1, 2}));
         }},
        {"records", R"([{"count": 1, "label": "a"}, {"count": 2}])",
         R"([{"count":1,"label":"a"},{"count":2,"label":""}])",
         [](const AllKinds& k) {
             ASSERT_EQ(k.records.size(), 2u);
             EXPECT_EQ(k.records[1].count, 2);
         }},
        {"inner", R"({"label": "x"})", R"({"count":0,"label":"x"})",
         [](const AllKinds& k) { EXPECT_EQ(k.inner.label, "x"); }},
        {"prefab", R"("Prefabs/Button")", R"("Prefabs/Button")",
         [](const AllKinds& k) { EXPECT_EQ(k.prefab, Resources::Load<Prefab>("Prefabs/Button")); }},
        {"note", R"("Texts/hello")", R"("Texts/hello")",
         [](const AllKinds& k) {
             ASSERT_TRUE(k.note);
             EXPECT_EQ(k.note->text(), "Hello, world\n");
         }},
        {"stats", R"("Data/Stats")", R"("Data/Stats")",
         [](const AllKinds& k) {
             ASSERT_TRUE(k.stats);
             // Stats starts with level 1, so 3 can only have come from the asset.
             EXPECT_EQ(k.stats->level, 3);
         }},
        {"object", R"({"ref": "Child"})", R"({"instanceID":$object})",
         [](const AllKinds& k) {
             // Content names the child by its path, but the saved JSON holds an instance id, so
             // that text is of use only while the object exists.
             ASSERT_TRUE(k.object);
             EXPECT_EQ(k.object->name(), "Child");
         }},
        {"counter", R"({"ref": "Child", "component": "Counter"})", R"({"instanceID":$counter})",
         [](const AllKinds& k) { EXPECT_EQ(k.counter.get(), k.object->GetComponent<Counter>()); }},
        {"onEvent", R"([{"target": "Child", "component": "Tests.Counter", "method": "Ping"}])",
         R"([{"target":{"instanceID":$counter},"method":"Ping"}])",
         [](const AllKinds& k) { EXPECT_EQ(k.onEvent.GetPersistentEventCount(), 1); }},
        {"onValue", R"([{"target": "Child", "component": "Tests.Counter", "method": "Add"}])",
         R"([{"target":{"instanceID":$counter},"method":"Add"}])",
         [](const AllKinds& k) { EXPECT_EQ(k.onValue.GetPersistentEventCount(), 1); }},
    };

    // One template holding every case, beside the assets the cases name.
    TempDir assets;
    std::filesystem::copy(ZQ_DATA_FIXTURES, assets.path(),
                          std::filesystem::copy_options::recursive);
    std::string fields;
    // Each field starts with a comma because it follows "type" inside the component's object.
    for (const Case& c : cases) fields += std::string(",\"") + c.key + "\":" + c.content;
    std::ofstream(assets.path() / "Resources/Kinds.json")
        << R"({"components": [{"type": "Tests.AllKinds")" << fields
        << R"(}], "children": [{"name": "Child", "components": [{"type": "Tests.Counter"}]}]})";

    TestEngine t(FixtureOptions(assets.path().string()));
    InstallContentLoading(t.engine());
    GameObject* go = Instantiate(Resources::Load<Prefab>("Kinds"));
    ASSERT_TRUE(go);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    auto* loaded = go->GetComponent<AllKinds>();
    Counter* child = go->transform()->Find("Child")->gameObject()->GetComponent<Counter>();

    std::string json = JsonUtility::ToJson(*loaded);
    // The ordered kind keeps the keys as they were written, which the loop below relies on. Plain
    // nlohmann::json would sort them and put "big" before "flag".
    ordered_json saved = ordered_json::parse(json);
    // Instance ids are known only at run time, so the marks are swapped for them here. With an id
    // of 12, {"instanceID":$object} becomes {"instanceID":12}. The search restarts after each
    // replacement and ends because a number contains no mark.
    auto expand = [&](std::string text) {
        for (auto [mark, id] :
             {std::pair{std::string("$object"), child->gameObject()->GetInstanceID()},
              std::pair{std::string("$counter"), child->GetInstanceID()}}) {
            for (size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, mark.size(), std::to_string(id));
        }
        return text;
    };
    // This component belongs to no object and starts from the defaults, so what it holds after the
    // read comes from the JSON alone.
    AllKinds readBack;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(json, readBack));
    size_t index = 0;
    for (auto it = saved.begin(); it != saved.end(); ++it, ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(it.key(), c.key);
        EXPECT_EQ(it->dump(), expand(c.saved));
        c.check(*loaded);
        c.check(readBack);
    }
    // If keys were missing at the end of the JSON, the loop would just stop early. This count
    // shows that every case was reached.
    EXPECT_EQ(index, std::size(cases));
    // Saving again must give the same text, which also covers what the checks leave out, such as
    // the target and method of the two events.
    EXPECT_EQ(JsonUtility::ToJson(readBack), json);

    // The read-back events reach the same counter, the dynamic one with its argument.
    readBack.onEvent.Invoke();
    readBack.onValue.Invoke(7);
    // The events of the loaded component were never invoked, so both entries come from the copy
    // that was read back.
    EXPECT_EQ(child->calls, (std::vector<std::string>{"Ping", "Add 7"}));
}

}  // namespace
}  // namespace datatest
