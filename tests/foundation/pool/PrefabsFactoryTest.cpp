/*
 * Checks a pool that makes inactive copies of prefabs in advance, hands them out by id and takes
 * them back when their life time is over. GetPrefab removes a copy from the queue of its id and
 * activates it; the PoolReturner on the copy counts its time and brings it back to the factory.
 * The tests follow that cycle by stepping the engine clock and looking at the queues, the
 * factory's children and the active flags.
 */
#include "foundation/pool/PrefabsFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "foundation/pool/PoolReturner.h"
#include "tests/support/GameTestEngine.h"

namespace {

class PoolTest : public ::testing::Test {
protected:
    // The engine has to exist before the body loads and instantiates the factory prefab, which is
    // why it is set up in the initializer list.
    PoolTest() : t(Options()) {
        GameObject* made = Instantiate(Resources::Load<Prefab>("Effects/Factory"));
        factory = made ? made->GetComponent<PrefabsFactory>() : nullptr;
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.assetsDir = ZQ_POOL_FIXTURES;
        // With frames of 0.05 s, a life time of 0.5 s is ten frames long.
        o.frameSeconds = 0.05;
        return o;
    }
    // Counts the copies waiting in the queue, not those handed out. at() throws for an id that has
    // no pool.
    int Queued(const char* id) { return factory->prefabsDictionary.at(id).Count(); }
    // Lists the factory's children in sibling order, inactive ones included.
    std::vector<GameObject*> Copies() const {
        std::vector<GameObject*> copies;
        for (int i = 0; i < factory->transform()->childCount(); ++i)
            copies.push_back(factory->transform()->GetChild(i)->gameObject());
        return copies;
    }

    GameTestEngine t;
    PrefabsFactory* factory = nullptr;
};

TEST_F(PoolTest, MakesEachPoolInAdvanceAtTheOriginAndSkipsADuplicateId) {
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(t.logs().Count("Duplicated Prefab Entry"), 1);
    EXPECT_EQ(Queued("Blood"), 3) << "the first entry with the id serves";
    EXPECT_EQ(Queued("Hit"), 1);
    // Three Blood copies and one Hit copy; the duplicate entry adds none.
    ASSERT_EQ(Copies().size(), 4u);
    for (GameObject* copy : Copies()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->position(), (Vector3{-1000, -1000, 0}));
        auto* returner = copy->GetComponent<PoolReturner>();
        ASSERT_NE(returner, nullptr);
        EXPECT_EQ(returner->TargetFactory(), factory);
        // A copy is named after its pool id, which is also the id its returner holds.
        EXPECT_EQ(returner->PrefabID(), copy->name());
    }
    EXPECT_NE(Copies()[0]->transform()->Find("Drops"), nullptr) << "a whole copy of the template";
    EXPECT_EQ(Copies()[0]->GetComponent<PoolReturner>()->LifeTime(), 0.5f);
}

TEST_F(PoolTest, FirstReturnedFirstOut) {
    GameObject* a = factory->GetPrefab("Blood");
    a->transform()->SetPosition({3, 4});
    // The gap separates the return times: a is taken at 0 s, b and c at 0.2 s. At 0.55 s only a
    // has passed its 0.5 s, and at 0.75 s b and c have been out for 0.55 s.
    t.StepSeconds(0.2);
    GameObject* b = factory->GetPrefab("Blood");
    GameObject* c = factory->GetPrefab("Blood");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(Queued("Blood"), 0);
    EXPECT_EQ(a->transform()->position(), (Vector3{3, 4, 0})) << "the caller places it";

    t.StepSeconds(0.35);
    EXPECT_FALSE(a->activeSelf()) << "back after its 0.5 s";
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(a->transform()->parent(), factory->transform());
    t.StepSeconds(0.2);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());

    // The copy a came back first, so it heads the queue. The other two return together, so the
    // test accepts either of them next.
    EXPECT_EQ(factory->GetPrefab("Blood"), a);
    GameObject* second = factory->GetPrefab("Blood");
    EXPECT_TRUE(second == b || second == c);
}

TEST_F(PoolTest, GrowsOnDemandAndNeverShrinks) {
    std::vector<GameObject*> out;
    // The pool starts with three copies, so the fourth request finds the queue empty and a new
    // copy has to be made.
    for (int i = 0; i < 4; ++i) out.push_back(factory->GetPrefab("Blood"));
    EXPECT_NE(out[3], nullptr);
    EXPECT_EQ(out[3]->name(), "Blood");
    EXPECT_NE(out[3], out[0]);
    for (GameObject* copy : out) EXPECT_TRUE(copy->activeSelf());

    t.StepSeconds(0.6);
    // The extra copy joins the queue when its time is over, which leaves 4 waiting where there
    // were 3.
    EXPECT_EQ(Queued("Blood"), 4);
    for (GameObject* copy : out) EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, LifeTimeCountsFromEachHandOut) {
    GameObject* hit = factory->GetPrefab("Hit");
    ASSERT_TRUE(hit->activeSelf());
    t.Step();
    EXPECT_FALSE(hit->activeSelf()) << "a life time of 0 ends at the first frame";
    EXPECT_EQ(Queued("Hit"), 1);

    GameObject* blood = factory->GetPrefab("Blood");
    t.StepSeconds(0.55);
    ASSERT_FALSE(blood->activeSelf());
    // The other two pooled copies come out before it.
    bool again = false;
    // The queue now holds the two untouched copies and then blood, so the third request at the
    // latest yields it. The loop stops there.
    for (int i = 0; i < 3 && !again; ++i) again = factory->GetPrefab("Blood") == blood;
    ASSERT_TRUE(again);
    EXPECT_EQ(blood->GetComponent<PoolReturner>()->existingTime, 0);
    // After 0.4 s the copy is still out, and at 0.55 s it is back. Had it kept the time of its
    // first use, it would already be past 0.5 s when handed out again.
    t.StepSeconds(0.4);
    EXPECT_TRUE(blood->activeSelf()) << "counted from 0 again";
    t.StepSeconds(0.15);
    EXPECT_FALSE(blood->activeSelf());
}

TEST_F(PoolTest, AnUnknownIdYieldsNothing) {
    EXPECT_EQ(factory->GetPrefab("Smoke"), nullptr);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "No Prefab GroupSmoke"));
    // The failed request creates nothing: the 4 copies made in advance are still the whole set.
    EXPECT_EQ(Copies().size(), 4u);
}

TEST_F(PoolTest, ACopyDestroyedWhilePooledIsReplaced) {
    GameObject* first = Copies()[0];
    // The Ref tests false once its object is destroyed, so it can confirm the destruction after
    // the frame without touching the raw pointer.
    Ref<GameObject> gone(first);
    Object::Destroy(first);
    t.Step();
    ASSERT_FALSE(gone);
    // The queue was filled with the destroyed copy in it, yet the request must still yield a live,
    // active object.
    GameObject* copy = factory->GetPrefab("Blood");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
}

}  // namespace
