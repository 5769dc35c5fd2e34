/*
 * Loads scenes by name through SceneManager and reads scene files directly through
 * Prefab::LoadScene. A requested scene becomes active when a frame is stepped, so the tests call
 * Step before they look at its objects. The last test takes its files from the default assets
 * folder and never makes them the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/BuildPaths.h"
#include "engine/data/Data.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

class SceneLoadingTest : public DataTest {};

TEST_F(SceneLoadingTest, SceneFilesBuildTheirObjectsWithReferencesAcrossRoots) {
    SceneManager::LoadScene("Level");
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Manager");
    GameObject* player = GameObject::Find("World/Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->transform()->position(), (Vector3{3, 4, 0}));
    auto* manager = roots[0]->GetComponent<Counter>();
    EXPECT_EQ(manager->buddy.get(), player);
    EXPECT_TRUE(manager->sawBuddyAtAwake);
    // Awake has run by the end of the first step; Start is only expected after this second one.
    t.Step();
    EXPECT_TRUE(manager->started());
    // Nested templates in a scene keep their names (no "(Clone)").
    GameObject* door = GameObject::Find("World/Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GetComponent<Clicker>()->counter.get(), door->GetComponent<Counter>());

    // Loading again builds a fresh copy of the same file.
    Ref<Counter> before = manager;
    SceneManager::LoadScene("Level");
    t.Step();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle and prove
    // nothing.
    EXPECT_FALSE(before);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
}

// Scene names come from content and the command line; only a plain name in the scenes folder
// loads, so no name reaches a file elsewhere.
TEST_F(SceneLoadingTest, OnlyPlainNamesOfTheScenesFolderLoad) {
    // A good scene goes in first, so the check after the loop can show that no rejected name
    // replaced it.
    SceneManager::LoadScene("Level");
    t.Step();
    for (const char* name :
         {"../Scenes/Level", "/Scenes/Level", "Sub/../Level", "..\\Level", "", ".Level"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneManager::IsPlainSceneName(name));
        EXPECT_FALSE(SceneManager::SceneExists(name));
        t.logs().Clear();
        EXPECT_EQ(SceneManager::LoadSceneAsync(name), nullptr);
        t.Step();
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "couldn't be loaded"));
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
    EXPECT_TRUE(SceneManager::IsPlainSceneName("Level"));
    EXPECT_TRUE(SceneManager::IsPlainSceneName("Level 2.v1"));
}

TEST_F(SceneLoadingTest, TheGamesSceneFilesAreScenes) {
    for (const char* name : {"Boot", "MainMenu", "GameRoom"}) {
        SCOPED_TRACE(name);
        std::string file = std::string(DefaultAssetsDir()) + "/Scenes/" + name + ".json";
        EXPECT_TRUE(Prefab::LoadScene(file, name));
    }
    // Only the parse message counts here; other logged messages do not fail the test.
    EXPECT_FALSE(t.logs().Contains("not JSON")) << t.logs().Dump();
}

}  // namespace
}  // namespace datatest
