/*
 * Feeds randomly damaged templates, scenes and records to the loaders for 2000 rounds, then checks
 * that the engine still works. A round takes a text from the corpus, edits it as bytes or as a
 * tree, and writes it into a temporary copy of the fixtures. From there it goes through template
 * loading, instantiation and event calls, in some rounds scene loading, and finally the record
 * reader. One random generator drives both kinds of edit and the choice of text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/data/Data.h"
#include "engine/data/Reflect.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Byte edits: most mutants are no longer JSON and exercise the parser's refusal.
std::string MutateText(std::string text, std::mt19937& rng) {
    static const char* const tokens[] = {"{",  "}",    "[",  "]",    ",",    ":",
                                         "\"", "null", "-1", "1e39", "[[[[", "\"\\u0000\""};
    auto pick = [&](size_t n) {
        // Gives an index from 0 to n - 1. Zero needs its own branch, because n - 1 would wrap
        // round to the largest size_t.
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0;
    };
    int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        // May equal the text's length, a position that erase and insert still accept, so edits can
        // also happen at the very end and in an empty text.
        size_t at = pick(text.size() + 1);
        switch (pick(4)) {
            case 0:
                if (!text.empty()) text[pick(text.size())] = static_cast<char>(pick(128));
                break;
            case 1:
                // Removes up to 15 bytes; erase stops at the end of the text if fewer are left.
                text.erase(at, pick(16));
                break;
            case 2:
                text.insert(at, tokens[pick(std::size(tokens))]);
                break;
            default:
                // Repeats up to 39 bytes of the text at another place. substr returns a string of
                // its own, so the insertion doesn't read from the text it is changing.
                text.insert(at, text.substr(pick(text.size() + 1), pick(40)));
        }
    }
    return text;
}

void Collect(ordered_json& v, std::vector<ordered_json*>& out) {
    // Parents come before their children, so the first pointer is the root. The pointers lead into
    // the tree itself and may dangle once it is edited, which is why the caller collects them anew
    // for each edit.
    out.push_back(&v);
    if (v.is_structured())
        for (auto& child : v) Collect(child, out);
}

// Tree edits: the mutant is still JSON, with values of the wrong kind, missing or extra keys
// and references to things that are not there, so it reaches the compiler and the codecs.
std::string MutateTree(const std::string& text, std::mt19937& rng) {
    // The numbers include 2147483648, one more than a signed 32-bit integer holds, and both the
    // largest unsigned and the lowest signed 64-bit values. "Fuzz/m1" is the mutant of round 1, so
    // later mutants can refer to an earlier one.
    static const ordered_json values = ordered_json::parse(R"([
        null, true, -1, 0.5, 1e38, 2147483648, 18446744073709551615, -9223372036854775808, "",
        "Prefabs/Panel", "Prefabs/Button", "Fuzz/m1", "../x", "#FF0000", "#GG0000", [], {}, [1, 2],
        {"ref": ""}, {"ref": "Ok/Label", "component": "Tests.Clicker"}, {"ref": "Header"},
        {"instanceID": 1}, {"assetID": 0}, {"template": "Prefabs/Button"},
        {"template": "Prefabs/Panel", "overrides": {"Header": {"active": false}}},
        [{"target": "", "component": "Tests.Counter", "method": "Ping"}],
        [{"target": "Header", "method": "SetActive", "argument": false}],
        {"type": "Tests.Counter", "buddy": {"ref": ""}}, {"type": "Tests.AllKinds"}])");
    static const char* const keys[] = {"template", "components", "children", "overrides",
                                       "type",     "name",       "active",   "position",
                                       "scale",    "enabled",    "ref",      "component",
                                       "argument", "counter",    "onClick",  "label"};
    ordered_json json = ordered_json::parse(text, nullptr, false);
    // A seed that is not JSON has no tree to edit and is tried as it stands.
    if (json.is_discarded()) return text;
    auto pick = [&](size_t n) {
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0;
    };
    int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        std::vector<ordered_json*> nodes;
        Collect(json, nodes);
        ordered_json& node = *nodes[pick(nodes.size())];
        switch (pick(3)) {
            case 0:
                // If the root was picked, this replaces the whole document, for example by null or
                // a bare number.
                node = values[pick(values.size())];
                break;
            case 1:
                // A scalar or an empty array is left as it is, so a mutant may have fewer changes
                // than edits. For an object, the assignment overwrites the key if it is there and
                // adds it if not.
                if (node.is_object()) {
                    node[keys[pick(std::size(keys))]] = values[pick(values.size())];
                } else if (node.is_array() && !node.empty()) {
                    node.push_back(node[pick(node.size())]);
                }
                break;
            default:
                if (node.is_object() && !node.empty()) {
                    auto it = node.begin();
                    std::advance(it, static_cast<long>(pick(node.size())));
                    node.erase(it);
                } else if (node.is_array() && !node.empty()) {
                    node.erase(pick(node.size()));
                }
        }
    }
    return json.dump();
}

TEST(FuzzTest, MutatedTemplatesAndScenesNeverCrash) {
    // Mutants go into a copy, so the fixtures stay unchanged while references to their assets
    // still resolve. Declared before the engine, the folder outlives it.
    TempDir assets;
    std::filesystem::copy(ZQ_DATA_FIXTURES, assets.path(),
                          std::filesystem::copy_options::recursive);
    std::vector<std::string> corpus;
    for (const char* folder : {"Resources/Prefabs", "Resources/Bad", "Scenes"}) {
        for (auto& entry : std::filesystem::directory_iterator(assets.path() / folder))
            corpus.push_back(ReadText(entry.path()));
    }
    std::filesystem::create_directories(assets.path() / "Resources/Fuzz");

    TestEngine t(FixtureOptions(assets.path().string()));
    RegisterTestTypes();
    InstallContentLoading(t.engine());
    // The fixed seed gives the same random numbers in each run. Which text an index picks also
    // depends on the order in which the directories were listed.
    std::mt19937 rng(20240611);
    const int iterations = 2000;
    for (int i = 0; i < iterations; ++i) {
        const std::string& seed = corpus[rng() % corpus.size()];
        // Every fourth round edits bytes, which makes 500 of the 2000; the rest edit the tree.
        std::string text = i % 4 == 0 ? MutateText(seed, rng) : MutateTree(seed, rng);
        std::string name = "m";
        name += std::to_string(i);
        std::ofstream(assets.path() / "Resources/Fuzz" / (name + ".json"), std::ios::binary)
            << text;
        // A mutant may give no template or no object. Neither counts as a failure, since the loop
        // only asks that nothing crashes.
        if (auto prefab = Resources::Load<Prefab>("Fuzz/" + name)) {
            if (GameObject* go = Instantiate(prefab)) {
                for (auto* clicker : go->GetComponentsInChildren<Clicker>(true)) {
                    clicker->onClick.Invoke();
                    clicker->onValue.Invoke(i);
                }
                // The copy is made after the event calls, so it starts from whatever state they
                // left, and before the original is destroyed.
                if (i % 7 == 0) Instantiate(go);
                Object::Destroy(go);
            }
        }
        // As 4 and 5 share no factor, scenes get both kinds of edit: bytes in rounds 0 and 20,
        // trees in rounds 5 and 10.
        if (i % 5 == 0) {
            std::ofstream(assets.path() / "Scenes" / ("Fuzz" + name + ".json"), std::ios::binary)
                << text;
            SceneManager::LoadScene("Fuzz" + name);
        }
        AllKinds record;
        JsonUtility::FromJsonOverwrite(text, record);
        t.Step();
        // Mutants are expected to log errors. Dropping them each round means that the count of
        // zero at the end covers only the work after the loop.
        t.logs().Clear();
    }

    // The engine is still sound afterwards.
    GameObject* panel = Instantiate(Resources::Load<Prefab>("Prefabs/Panel"));
    ASSERT_TRUE(panel);
    panel->transform()->Find("Ok")->gameObject()->GetComponent<Clicker>()->onClick.Invoke();
    // The click on Ok has to reach the counter on Header, so this needs loading, child lookup and
    // event binding to work together again.
    EXPECT_EQ(panel->transform()->Find("Header")->gameObject()->GetComponent<Counter>()->total, 3);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

}  // namespace
}  // namespace datatest
