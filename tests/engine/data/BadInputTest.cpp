/*
 * Feeds faulty content files to the loaders and checks both the logged error and what still loads.
 * Each message names the file and, when the JSON could be read, the path to the faulty value. A
 * wrong field keeps its default while the rest of the object loads, but a file that is not JSON,
 * or a data asset of unknown type, gives no asset at all. The later tests write their own files to
 * try very deep and very wide input.
 */
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

class BadInputTest : public DataTest {};

TEST_F(BadInputTest, EachFaultIsLoggedWithItsFileAndJsonPath) {
    // One content file and the errors it must cause. A case passes when each listed text is found
    // in the log; further messages do not fail it.
    struct Case {
        const char* path;
        std::vector<const char*> errors;
    };
    const Case cases[] = {
        {"Bad/NotJson", {"Resources/Bad/NotJson.json: not JSON"}},
        {"Bad/UnknownType",
         {"Resources/Bad/UnknownType.json at /components/0/type: unknown component type "
          "\"Tests.Nope\""}},
        {"Bad/NotComponent",
         {"Resources/Bad/NotComponent.json at /components/0/type: \"Tests.Inner\" is not a "
          "component type"}},
        {"Bad/UnknownField",
         {"Resources/Bad/UnknownField.json at /components/0/bogus: unknown field \"bogus\" of "
          "Tests.Counter"}},
        {"Bad/UnknownMethod",
         {"Resources/Bad/UnknownMethod.json at /components/1/onClick/0/method: \"Unlisted\" is not "
          "a "
          "registered method of Tests.Counter"}},
        {"Bad/WrongType",
         {"Resources/Bad/WrongType.json at /components/0/label: expected a string, found number",
          "Resources/Bad/WrongType.json at /components/0/total: expected an integer, found "
          "string"}},
        {"Bad/MissingAsset",
         {"Resources/Bad/MissingAsset.json at /components/0/prefab: missing asset "
          "\"Prefabs/Nowhere\"",
          "Resources/Bad/MissingAsset.json at /components/0/note: missing asset \"Texts/nothing\"",
          "Resources/Bad/MissingAsset.json at /components/0/stats: missing asset "
          "\"Prefabs/Button\""}},
        {"Bad/MissingTemplate",
         {"Resources/Bad/MissingTemplate.json at /children/0/template: missing template "
          "\"Prefabs/Nowhere\""}},
        {"Bad/BadRef",
         {"Resources/Bad/BadRef.json at /components/0/buddy: no object at \"Ghost\"",
          "Resources/Bad/BadRef.json at /components/0/other: \"\" has no component Tests.Clicker"}},
        {"Bad/WrongArgument",
         {"Resources/Bad/WrongArgument.json at /components/1/onClick/0/argument: expected an "
          "integer",
          "Resources/Bad/WrongArgument.json at /components/1/onClick/1: Add takes an argument and "
          "the "
          "call gives none",
          "Resources/Bad/WrongArgument.json at /components/1/onClick/2/argument: Ping takes no "
          "argument"}},
        {"Bad/CycleA",
         {"Resources/Bad/CycleB.json at /children/0/template: template cycle Bad/CycleA -> "
          "Bad/CycleB "
          "-> Bad/CycleA refused"}},
        {"Bad/SelfCycle",
         {"Resources/Bad/SelfCycle.json at /children/0/children/0/template: template cycle "
          "Bad/SelfCycle -> Bad/SelfCycle refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so that a message left by an earlier file cannot satisfy this
        // one.
        t.logs().Clear();
        // A file that is not JSON gives no prefab, and then only the log is checked. For the
        // others, loading, instantiating and one step all come before the check, so an error may
        // be logged at any of these stages.
        if (auto prefab = Resources::Load<Prefab>(c.path)) {
            GameObject* go = Instantiate(prefab);
            ASSERT_TRUE(go);
            t.Step();
        }
        for (const char* error : c.errors)
            EXPECT_TRUE(t.logs().Contains(LogLevel::Error, error)) << error << "\n"
                                                                   << t.logs().Dump();
    }
}

TEST_F(BadInputTest, WhatIsWrongKeepsItsDefaultAndTheRestLoads) {
    GameObject* wrong = Instantiate(Resources::Load<Prefab>("Bad/WrongType"));
    ASSERT_TRUE(wrong);
    // Both fields had values of the wrong kind in the file, a number for the label and a string
    // for the total, so they stay as the component was built.
    EXPECT_EQ(wrong->GetComponent<Counter>()->label, "");
    EXPECT_EQ(wrong->GetComponent<Counter>()->total, 0);

    // The one good call of four is kept.
    GameObject* calls = Instantiate(Resources::Load<Prefab>("Bad/WrongArgument"));
    EXPECT_EQ(calls->GetComponent<Clicker>()->onClick.GetPersistentEventCount(), 1);
    // Invoking shows that the call that was kept is still bound: it reaches Counter's Ping on the
    // same object.
    calls->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(calls->GetComponent<Counter>()->calls, std::vector<std::string>{"Ping"});

    // A cycle drops only the nested instance that closes it.
    auto cycle = Resources::Load<Prefab>("Bad/SelfCycle");
    ASSERT_TRUE(cycle);
    // Inner itself is built. The template below it would lead back to the file being loaded, so
    // Inner ends up without children.
    GameObject* inner = Instantiate(cycle)->transform()->Find("Inner")->gameObject();
    EXPECT_EQ(inner->transform()->childCount(), 0);
    EXPECT_FALSE(Resources::Load<Prefab>("Bad/NotJson"));
}

TEST_F(BadInputTest, BadDataAssetsAreLoggedAndKeepTheirDefaults) {
    // With an unknown type there is nothing to build, so the result is null. Bad/BadStats below
    // names a known type and does load, with its faulty field skipped.
    EXPECT_FALSE(Resources::Load<Stats>("Bad/BadData"));
    EXPECT_TRUE(t.logs().Contains(
        LogLevel::Error,
        "Resources/Bad/BadData.json at /type: unknown data asset type \"Tests.Nope\""));
    auto stats = Resources::Load<Stats>("Bad/BadStats");
    ASSERT_TRUE(stats);
    // The level was given as a string and keeps its default of 1, while speed is read from the
    // same file. One bad field does not stop the others.
    EXPECT_EQ(stats->level, 1);
    EXPECT_FLOAT_EQ(stats->speed, 7);
    EXPECT_TRUE(t.logs().Contains(
        LogLevel::Error,
        "Resources/Bad/BadStats.json at /level: expected an integer, found string"));
    EXPECT_TRUE(t.logs().Contains(
        LogLevel::Error,
        "Resources/Bad/BadStats.json at /extra: unknown field \"extra\" of Tests.Stats"));
    // A template is not a data asset.
    EXPECT_FALSE(Resources::Load<Stats>("Prefabs/Button"));
    EXPECT_TRUE(t.logs().Contains(
        LogLevel::Error,
        "Resources/Prefabs/Button.json at /type: a data asset needs a \"type\" name"));
}

TEST_F(BadInputTest, InstantiatingNothingIsAnError) {
    // The argument types pick the two overloads, one for a prefab and one for a live object. Each
    // returns null and logs one error, which makes the count 2.
    EXPECT_EQ(Instantiate(std::shared_ptr<Prefab>()), nullptr);
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 2);
}

class HostileContentTest : public ScratchTest {};

// A file nested far past the reader's limit is a file that is not JSON, whatever it is: logged
// and refused, never a crash. A file with very many keys reads in time linear in its size.
TEST_F(HostileContentTest, DeepFilesAreRefusedAndWideOnesRead) {
    // The brackets balance, so the text is well-formed JSON and depth alone is the reason for
    // refusing it.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // The deep value stands under a key of its own among ordinary ones. The same value goes into a
    // prefab, a data asset and a scene, so that each way of loading is tried.
    Write("Resources/Deep.json", R"({"name":"Deep","x":)" + deep + R"(,"children":[]})");
    Write("Resources/DeepData.json", R"({"type":"Tests.Stats","x":)" + deep + R"(,"level":3})");
    Write("Scenes/Deep.json", R"({"objects":[{"name":"A","x":)" + deep + R"(}]})");
    // 50000 distinct keys, "u0" to "u49999", come before the level. Reading 7 at the end shows
    // that the reader got through all of them.
    std::string wide = R"({"type":"Tests.Stats",)";
    for (int i = 0; i < 50000; ++i) wide += "\"u" + std::to_string(i) + "\":0,";
    Write("Resources/WideData.json", wide + R"("level":7})");

    EXPECT_EQ(Resources::Load<Prefab>("Deep"), nullptr);
    EXPECT_EQ(Resources::Load<Stats>("DeepData"), nullptr);
    // A scene load is carried out during a step, so its error is not expected in the log before
    // then. The object "A" from the refused scene must not appear.
    SceneManager::LoadScene("Deep");
    t.Step();
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // The expected text stops before the limit itself, so the test holds if that number changes.
    for (const char* file : {"Resources/Deep.json", "Resources/DeepData.json", "Scenes/Deep.json"})
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error,
                                      std::string(file) + ": not JSON (nested deeper than"))
            << file << "\n"
            << t.logs().Dump();

    auto wideData = Resources::Load<Stats>("WideData");
    ASSERT_TRUE(wideData);
    EXPECT_EQ(wideData->level, 7);
}

}  // namespace
}  // namespace datatest
