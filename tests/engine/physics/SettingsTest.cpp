/*
 * Covers the path of the physics settings from JSON text to the layer names and collision masks in
 * use. Parse is tried directly first, then InstallPhysics reads the same text from a temporary
 * assets folder and LayerMask and Physics2D answer from it. The remaining tests cover a missing or
 * unreadable file, which falls back to the default layers, and the settings found with the
 * engine's default test options.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "tests/support/TestEngine.h"

namespace {

// A layer's number is its place in the list, empty names included, so Bullet is 8, Enemy 9 and
// Spikes 10. The second and third pairs are wrong on purpose: one names an unknown layer, the
// other has a single entry.
const char* kSettings = R"({
  "layers": ["Default", "", "Ignore Raycast", "", "", "UI", "", "", "Bullet", "Enemy", "Spikes"],
  "ignoredCollisions": [["Bullet", "Enemy"], ["Bullet", "Nowhere"], ["Enemy"]],
  "tags": ["Untagged", "Barrier"],
  "gravity": [0, -5]
})";

TEST(SettingsTest, ContentNamesLayersAndBlocksPairs) {
    Physics2DSettings s;
    std::vector<std::string> problems;
    ASSERT_TRUE(Physics2DSettings::Parse(kSettings, s, problems));
    EXPECT_EQ(s.NameToLayer("Enemy"), 9);
    EXPECT_EQ(s.NameToLayer("UI"), 5);
    // Unused slots have empty names, yet an empty name must not find one of them.
    EXPECT_EQ(s.NameToLayer(""), -1);
    // One listed pair clears a bit in both layers' masks; Bullet against itself stays allowed.
    EXPECT_FALSE((s.collisionMasks[8] >> 9) & 1);
    EXPECT_FALSE((s.collisionMasks[9] >> 8) & 1);
    EXPECT_TRUE((s.collisionMasks[8] >> 8) & 1);
    EXPECT_EQ(s.tags.size(), 2u);
    EXPECT_EQ(s.gravity, (Vector2{0, -5}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("/ignoredCollisions/1: unknown layer \"Nowhere\""),
              std::string::npos);
    EXPECT_NE(problems[1].find("/ignoredCollisions/2"), std::string::npos);

    Physics2DSettings untouched;
    problems.clear();
    // Valid JSON that is not an object fails just like broken JSON, and the defaults in the target
    // survive both.
    EXPECT_FALSE(Physics2DSettings::Parse("[1, 2]", untouched, problems));
    EXPECT_FALSE(Physics2DSettings::Parse("{broken", untouched, problems));
    EXPECT_EQ(untouched.NameToLayer("Default"), 0);
}

TEST(SettingsTest, InstallReadsTheAssetsSettingsAndLayerMasksUseThem) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "Settings");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the engine looks for it.
    std::ofstream(assets.path() / "Settings" / "Physics2D.json") << kSettings;
    TestEngine::Options options;
    options.assetsDir = assets.path().string();
    TestEngine t(options);
    InstallPhysics(t.engine());
    InstallPhysics(t.engine());                        // once only
    EXPECT_EQ(t.logs().Count("Physics settings"), 2);  // the two bad pairs

    EXPECT_EQ(LayerMask::NameToLayer("Spikes"), 10);
    EXPECT_EQ(LayerMask::LayerToName(8), "Bullet");
    // An unknown name adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask({"Bullet", "Enemy", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1 << 9), 0);
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -5}));

    struct Case {
        const char* json;
        int mask;
        bool ok;
    };
    // A mask can be written as a number, one layer name or a list of names. Anything rejected must
    // leave the fresh mask at 0.
    for (Case c : {Case{"5", 5, true}, Case{"\"Enemy\"", 1 << 9, true},
                   Case{"[\"Bullet\", \"Spikes\"]", (1 << 8) | (1 << 10), true},
                   Case{"\"Nowhere\"", 0, false}, Case{"true", 0, false}}) {
        LayerMask m;
        FieldReadContext ctx;
        ctx.logErrors = false;
        EXPECT_EQ(FieldCodec<LayerMask>::Read(m, ordered_json::parse(c.json), ctx), c.ok) << c.json;
        EXPECT_EQ(m.value, c.mask) << c.json;
    }
}

TEST(SettingsTest, AMissingOrBrokenFileKeepsTheEngineLayers) {
    // Null stands for no file at all. The cast is needed because a bare nullptr and a string
    // literal have different types, and the list could not deduce one.
    for (const char* content : {static_cast<const char*>(nullptr), "not json"}) {
        TempDir assets;
        if (content) {
            std::filesystem::create_directories(assets.path() / "Settings");
            std::ofstream(assets.path() / "Settings" / "Physics2D.json") << content;
        }
        TestEngine::Options options;
        options.assetsDir = assets.path().string();
        TestEngine t(options);
        InstallPhysics(t.engine());
        EXPECT_TRUE(t.logs().Contains("using the default layers")) << t.logs().Dump();
        EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
        EXPECT_EQ(LayerMask::NameToLayer("Bullet"), -1);
    }
}

TEST(SettingsTest, TheShippedSettingsNameEveryGameLayer) {
    TestEngine t;
    InstallPhysics(t.engine());
    EXPECT_FALSE(t.logs().Contains("Physics settings")) << t.logs().Dump();
    for (const char* name : {"Default", "Ignore Raycast", "UI", "Bullet", "Enemy", "Rocket",
                             "Player", "Grenade", "Trampoline", "Spear", "Rope",
                             "DynamicPhysicalObject", "EnemyWeapon", "Spikes", "Weapon"}) {
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
    }
}

}  // namespace
