/*
 * Checks how Resources finds, caches, shares and frees assets, by path and by address, at once and
 * through request handles. Asset identity is tested by comparing shared pointers, and lifetime by
 * weak pointers that add no owner of their own. To tell a cached asset from a fresh read, the
 * tests change either the object in memory or the file on disk and then look at which value a new
 * load gives. Loaders registered by the tests themselves go through the same cache.
 */
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "engine/data/Reflect.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

// An asset kind that Resources cannot load until a test registers a loader for it. It remembers
// the path it was made from.
class Glyph {
public:
    explicit Glyph(std::string from) : path(std::move(from)) {}
    std::string path;
};

class Lettering : public MonoBehaviour {
public:
    std::shared_ptr<Glyph> glyph;
    static void Reflect(TypeBuilder<Lettering>& b) { b.Field("glyph", &Lettering::glyph); }
};

// Waits for an address load the way game routines do.
class Loader : public MonoBehaviour {
public:
    std::shared_ptr<ResourceRequest<Stats>> handle;
    std::shared_ptr<Stats> result;
    int framesWaited = 0;
    Routine Load(std::string address) {
        handle = Resources::LoadAssetAsync<Stats>(address);
        // Taken after the request and before the suspension, so the difference counts only the
        // frames spent waiting. The load test expects 1: resumed on the frame after the request.
        int64_t start = Time::frameCount();
        co_await handle;
        framesWaited = static_cast<int>(Time::frameCount() - start);
        result = handle->asset();
    }
};

class ResourcesTest : public DataTest {};

TEST_F(ResourcesTest, DataAssetsAreSharedMutableAndTyped) {
    std::shared_ptr<Stats> stats = Resources::Load<Stats>("Data/Stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->name(), "Stats");
    EXPECT_EQ(stats->level, 3);
    EXPECT_FLOAT_EQ(stats->speed, 4.5f);
    EXPECT_EQ(stats->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stats->spawn, Resources::Load<Prefab>("Prefabs/Button"));

    // Assets that name each other share one load; a base type loads any derived asset.
    std::shared_ptr<Stats> boss = Resources::Load<Stats>("Data/Boss");
    ASSERT_TRUE(boss);
    EXPECT_EQ(stats->next, boss);
    EXPECT_EQ(boss->next, stats);
    ASSERT_TRUE(std::dynamic_pointer_cast<BossStats>(boss));
    EXPECT_EQ(std::dynamic_pointer_cast<BossStats>(boss)->phases, 3);
    EXPECT_EQ(boss->typeInfo()->name, "Tests.BossStats");

    // The cache hands out one shared object, not copies, so a change made through one pointer is
    // seen by the next Load.
    stats->level = 11;
    EXPECT_EQ(Resources::Load<Stats>("Data/Stats")->level, 11);
    // The asset is a plain Stats, so asking for the derived type gives null. Like the missing
    // files below, this logs no error, which the last line of the test checks.
    EXPECT_FALSE(Resources::Load<BossStats>("Data/Stats"));
    EXPECT_EQ(Resources::PathOf(boss), "Data/Boss");
    EXPECT_EQ(Resources::PathOf(ScriptableObject::CreateInstance<Stats>()), "");

    EXPECT_FALSE(Resources::Load<Stats>("Data/Nothing"));
    EXPECT_FALSE(Resources::Load<Prefab>("Prefabs/Nothing"));
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

TEST_F(ResourcesTest, TextsLoadWhateverTheirExtensionAndPathsStayInsideResources) {
    auto hello = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), "Hello, world\n");
    EXPECT_EQ(hello, Resources::Load<TextAsset>("Texts/hello"));
    auto marked = Resources::Load<TextAsset>("Texts/bom");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->text(), "with mark");
    // The text drops the leading mark but the bytes keep it: the 9 characters of "with mark" plus
    // 3 bytes of mark make 12.
    EXPECT_EQ(marked->bytes().size(), 12u);
    // A template file read as text is its JSON.
    auto raw = Resources::Load<TextAsset>("Prefabs/Button");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->text().front(), '{');

    for (const char* bad : {"../Scenes/Level", "/etc/hostname", "Texts/../../Addresses", ""}) {
        SCOPED_TRACE(bad);
        // Cleared on each pass; otherwise the message from an earlier bad path would satisfy the
        // check for this one.
        t.logs().Clear();
        EXPECT_FALSE(Resources::Load<TextAsset>(bad));
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "is not a path below Resources"));
    }
}

TEST_F(ResourcesTest, AddressLoadsCompleteOnALaterFrameAndReleaseUnloads) {
    GameObject* go = GameObject::Create("Loader");
    TypeRegistry::Instance().Register<Loader>("Tests.Loader");
    auto* loader = go->AddComponent<Loader>();
    // The routine runs up to its co_await inside StartCoroutine, so handle is already set when the
    // next line reads it.
    loader->StartCoroutine(loader->Load("SoloData"));
    EXPECT_FALSE(loader->handle->isDone());
    ASSERT_TRUE(t.StepUntil([&] { return loader->result != nullptr; }, 1.0));
    EXPECT_EQ(loader->framesWaited, 1);
    EXPECT_EQ(loader->result->level, 9);

    // Loaded only for the handle: released, it goes, and the next load reads the file again.
    std::weak_ptr<Stats> first = loader->result;
    // 99 marks the object in memory; a later load that gives 9 must have read the file again. The
    // test's own strong pointer goes next, since the weak pointer could not expire while it lived.
    loader->result->level = 99;
    loader->result.reset();
    Resources::Release(loader->handle);
    EXPECT_TRUE(loader->handle->released());
    EXPECT_FALSE(loader->handle->asset());
    EXPECT_TRUE(first.expired());
    auto again = Resources::LoadAssetAsync<Stats>("SoloData");
    t.Step();
    ASSERT_TRUE(again->isDone());
    EXPECT_EQ(again->asset()->level, 9);

    // An asset that Load returned stays for the engine's life.
    auto stats = Resources::Load<Stats>("Data/Stats");
    auto handle = Resources::LoadAsync<Stats>("Data/Stats");
    t.Step();
    EXPECT_EQ(handle->asset(), stats);
    Resources::Release(handle);
    EXPECT_EQ(Resources::Load<Stats>("Data/Stats"), stats);

    Resources::Release(handle);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Warning, "already released"));
    auto unknown = Resources::LoadAssetAsync<Stats>("NoSuchAddress");
    auto broken = Resources::LoadAssetAsync<Stats>("Broken");
    // Failed loads finish too: the handle reports done with a null asset, so code waiting on it
    // continues and has to test asset() itself.
    t.Step();
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->asset());
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "No asset has the address \"NoSuchAddress\""));
    EXPECT_TRUE(broken->isDone());
    EXPECT_FALSE(broken->asset());
}

TEST_F(ResourcesTest, WaitingForAnAddressLoadCompletesItInTheCallAndReleaseStillUnloads) {
    auto handle = Resources::LoadAssetAsync<Stats>("SoloData");
    // No Step runs between the request and the checks, so the load has to finish inside this call.
    Resources::WaitForCompletion(handle);
    ASSERT_TRUE(handle->isDone());
    ASSERT_TRUE(handle->asset());
    EXPECT_EQ(handle->asset()->level, 9);
    std::weak_ptr<Stats> loaded = handle->asset();

    // Done is done: the next frame and a second wait change nothing.
    t.Step();
    Resources::WaitForCompletion(handle);
    EXPECT_EQ(handle->asset(), loaded.lock());
    Resources::Release(handle);
    EXPECT_TRUE(loaded.expired());

    auto unknown = Resources::LoadAssetAsync<Stats>("NoSuchAddress");
    Resources::WaitForCompletion(unknown);
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->asset());
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "No asset has the address \"NoSuchAddress\""));
    Resources::WaitForCompletion(nullptr);
}

TEST_F(ResourcesTest, OtherAreasRegisterLoadersForTheirAssetKinds) {
    TypeRegistry::Instance().Register<Lettering>("Tests.Lettering");
    // Makes a new Glyph whenever it finds a file, so equal pointers from two loads below show that
    // the result was cached. Null tells Load that the path has no such asset.
    Resources::RegisterLoader<Glyph>([](const std::string& path) -> std::shared_ptr<Glyph> {
        if (Resources::FindFile(path, {".txt"}).empty()) return nullptr;
        return std::make_shared<Glyph>(path);
    });
    auto glyph = Resources::Load<Glyph>("Texts/hello");
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph, Resources::Load<Glyph>("Texts/hello"));
    EXPECT_EQ(Resources::PathOf(glyph), "Texts/hello");

    // A field of the new kind reads from content and writes back as its path.
    Lettering lettering;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"glyph":"Texts/hello"})", lettering));
    EXPECT_EQ(lettering.glyph, glyph);
    EXPECT_EQ(JsonUtility::ToJson(lettering), R"({"glyph":"Texts/hello"})");
    EXPECT_FALSE(Resources::Load<Glyph>("Texts/none"));
}

// Content files that a test rewrites between loads, to tell a cached asset from a fresh one.
class UnloadTest : public ScratchTest {
protected:
    // next: the name of another data asset of the folder, or "" for none.
    void WriteStats(const std::string& name, int level, const std::string& next) {
        std::string nextPath = next.empty() ? "" : "Data/" + next;
        Write("Resources/Data/" + name + ".json", R"({"type": "Tests.Stats", "level": )" +
                                                      std::to_string(level) + R"(, "next": ")" +
                                                      nextPath + R"("})");
    }
    void WriteText(const std::string& name, const std::string& text) {
        Write("Resources/Texts/" + name + ".txt", text);
    }
    // Drops its pointer on return, so a call leaves no holder outside the cache. It does bring the
    // asset back into the cache after an unload. A result of -1 means the asset did not load.
    static int Level(const std::string& name) {
        auto stats = Resources::Load<Stats>("Data/" + name);
        return stats ? stats->level : -1;
    }
    static std::string Text(const std::string& name) {
        auto text = Resources::Load<TextAsset>("Texts/" + name);
        return text ? text->text() : "(none)";
    }
};

TEST_F(UnloadTest, HeldAssetsStayAndTheRestReloadFromTheirFiles) {
    const std::vector<std::pair<std::string, std::string>> stats = {
        {"Held", "Named"}, {"Named", ""}, {"Loose", ""}, {"Chain", "ChainEnd"}, {"ChainEnd", ""}};
    for (const auto& [name, next] : stats) WriteStats(name, 1, next);
    for (const char* name : {"OnObject", "ByHandle", "Loose"}) WriteText(name, "one");

    std::shared_ptr<Stats> held = Resources::Load<Stats>("Data/Held");
    ASSERT_TRUE(held && held->next);
    // The temporary shared pointer is gone after this line, which leaves the cache as the only
    // owner.
    std::weak_ptr<Stats> loose = Resources::Load<Stats>("Data/Loose");
    ASSERT_EQ(Level("Chain"), 1);
    auto* onObject = GameObject::Create("Holder")->AddComponent<AllKinds>();
    onObject->note = Resources::Load<TextAsset>("Texts/OnObject");
    auto handle = Resources::LoadAsync<TextAsset>("Texts/ByHandle");
    t.Step();
    ASSERT_TRUE(handle->asset());
    ASSERT_EQ(Text("Loose"), "one");

    // The files now say 2 and "two" while memory still holds 1 and "one", so a value read below
    // tells whether it came from the cache or from disk.
    for (const auto& [name, next] : stats) WriteStats(name, 2, next);
    for (const char* name : {"OnObject", "ByHandle", "Loose"}) WriteText(name, "two");
    EXPECT_EQ(Level("Loose"), 1) << "still the cached load";

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(loose.expired());
    EXPECT_EQ(Resources::Load<Stats>("Data/Held"), held);
    EXPECT_EQ(held->level, 1);
    EXPECT_EQ(Resources::Load<Stats>("Data/Named"), held->next) << "named by a held data asset";
    EXPECT_EQ(Level("Loose"), 2);
    EXPECT_EQ(Level("Chain"), 2);
    // Chain held the last outside reference to ChainEnd. Had ChainEnd survived the unload, the
    // fresh Chain would have found the cached one and this would read 1.
    EXPECT_EQ(Level("ChainEnd"), 2) << "freed by the asset that named it, in the same call";
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/OnObject"), onObject->note);
    EXPECT_EQ(Text("OnObject"), "one");
    EXPECT_EQ(Text("ByHandle"), "one");
    EXPECT_EQ(Text("Loose"), "two");
    EXPECT_EQ(Resources::PathOf(Resources::Load<Stats>("Data/Loose")), "Data/Loose");

    // Let go of everything: the next call drops it all.
    held.reset();
    Object::Destroy(onObject->gameObject());
    // Lets the destroy take effect first; otherwise the component could still hold its note when
    // the unload looks for holders.
    t.Step();
    Resources::Release(handle);
    EXPECT_EQ(Text("ByHandle"), "one") << "a handle's asset that Load returned stays cached";
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Level("Held"), 2);
    EXPECT_EQ(Level("Named"), 2);
    EXPECT_EQ(Text("OnObject"), "two");
    EXPECT_EQ(Text("ByHandle"), "two");
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

// An asset loaded as a part of another, as mixer groups are parts of their mixer.
struct Cell {
    int column = 0;
};
struct Sheet {
    std::string text;
    Cell first;
};

TEST_F(UnloadTest, AssetsSharingOneOwnerStayWhileAnyIsHeld) {
    Resources::RegisterLoader<Sheet>([](const std::string& path) -> std::shared_ptr<Sheet> {
        auto text = Resources::Load<TextAsset>(path);
        if (!text) return nullptr;
        auto sheet = std::make_shared<Sheet>();
        sheet->text = text->text();
        return sheet;
    });
    Resources::RegisterLoader<Cell>([](const std::string& path) -> std::shared_ptr<Cell> {
        auto sheet = Resources::Load<Sheet>(path);
        // Uses the aliasing constructor: the pointer aims at the member first but shares the
        // reference count of the Sheet. Holding a Cell therefore keeps the whole Sheet alive.
        return sheet ? std::shared_ptr<Cell>(sheet, &sheet->first) : nullptr;
    });
    WriteText("Sheet", "one");
    std::shared_ptr<Cell> cell = Resources::Load<Cell>("Texts/Sheet");
    ASSERT_TRUE(cell);
    std::weak_ptr<Sheet> sheet = Resources::Load<Sheet>("Texts/Sheet");
    WriteText("Sheet", "two");

    Resources::UnloadUnusedAssets();
    ASSERT_FALSE(sheet.expired()) << "the held part keeps its whole";
    EXPECT_EQ(Resources::Load<Sheet>("Texts/Sheet"), sheet.lock());
    EXPECT_EQ(Resources::Load<Cell>("Texts/Sheet"), cell);

    // This was the last holder outside the cache. The cached Sheet and Cell share one count, so
    // each makes the other look held, and the unload has to judge them together to free them.
    cell.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(sheet.expired());
    // The text asset under the same path has to be dropped as well, or the new sheet would be
    // built from "one".
    EXPECT_EQ(Resources::Load<Sheet>("Texts/Sheet")->text, "two");
}

}  // namespace
}  // namespace datatest
