// The camera shake, the ground-hit effects and the background on the fake clock.
#include <memory>
#include <string>

#include "content/look/CameraShake.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/look/LevelBackgroundManager.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/data/GameModeData.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Checks three visual helpers: a camera shake started by global game events, a shared manager that
// spawns ground-hit effects, and a background picture scaled to cover the view. The shake and
// ground-hit fixtures build their component on an inactive object, fill in its public fields and
// then activate it, so that its creation callbacks find the settings in place. Time moves only
// through Steps and StepSeconds, which lets a test compare positions and durations with exact
// frame counts.
class CameraShakeTest : public ContentTestWorld {
protected:
    CameraShakeTest() {
        Camera* camera = MainCamera();
        GameObject* bg = GameObject::Create("Background");
        bg->AddComponent<SpriteRenderer>();
        background = bg->AddComponent<LevelBackgroundManager>();
        // The settings come from the content before creation, as a template gives them.
        GameObject* go = camera->gameObject();
        go->SetActive(false);
        shake = go->AddComponent<CameraShake>();
        shake->shakeRange = 1;
        shake->shakeTime = 1;
        shake->shakeSpeed = 12;
        shake->smallShakeRange = 0.2f;
        shake->smallShakeTime = 0.3f;
        shake->smallShakeSpeed = 4;
        shake->background = background;
        go->SetActive(true);
        cam = go->transform();
        Steps(1);
    }
    // Leaves out z, because the camera stands at z -10 and that depth alone would make the length
    // at least 10 and hide the shake.
    Vector2 Flat() const {
        Vector3 p = cam->position();
        return {p.x, p.y};
    }
    // Steps the shake's frames, checking that the camera keeps inside the shrinking disc (give
    // or take one frame's move) and that the background follows it.
    void ShakeFor(float seconds, float range, float time, float speed, float elapsed = 0) {
        for (float s = 0; s < seconds; s += kFrame) {
            Steps(1);
            elapsed += kFrame;
            // The radius is that of the frame before. With range 1, time 1 and elapsed 0.52 it is
            // 0.5, and one frame at speed 12 adds 0.24, so the camera may be up to 0.74 away. The
            // max keeps the radius at zero once the time is over.
            float r = std::max(0.0f, (1 - (elapsed - kFrame) / time) * range);
            EXPECT_LE(Flat().magnitude(), r + speed * kFrame + 1e-4f) << "at " << elapsed;
            Vector3 bg = background->transform()->position();
            EXPECT_EQ(bg, (Vector3{cam->position().x, cam->position().y, 0}));
        }
    }
    // Must equal the time that Steps(1) advances, since both the radius and the allowed move per
    // frame are computed from it.
    static constexpr float kFrame = 0.02f;
    LevelBackgroundManager* background = nullptr;
    CameraShake* shake = nullptr;
    Transform* cam = nullptr;
};

TEST_F(CameraShakeTest, TwoBlastsEndAtTheStartPosition) {
    EXPECT_EQ(shake->startPos, (Vector3{0, 0, -10}));
    GameActions::OnExplosionBoxDestroyed.Invoke();
    // No step lies between the event and this check, so the camera has to move inside the event
    // call itself.
    EXPECT_NE(Flat().magnitude(), 0) << "the first step runs at once";
    ShakeFor(0.1f, 1, 1, 12);
    Vector3 displaced = cam->position();
    EXPECT_GT(Flat().magnitude(), 0.1f);
    GameActions::OnExplosionBoxDestroyed.Invoke();
    // The second shake leaves from the displaced camera.
    EXPECT_LE(Vector3::Distance(cam->position(), displaced), 12 * kFrame + 1e-4f);
    ShakeFor(1.1f, 1, 1, 12);
    EXPECT_FALSE(shake->shaking());
    // The second shake began away from the start, so it must keep the position recorded before the
    // first one. Had it taken its own starting point, the camera would stay displaced for good.
    EXPECT_EQ(cam->position(), shake->startPos);
    EXPECT_EQ(background->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(cam->position().z, -10);
}

TEST_F(CameraShakeTest, AnArquebusShotReplacesAStandardShakeByTheSmallOne) {
    GameActions::OnExplosionBoxDestroyed.Invoke();
    ShakeFor(0.2f, 1, 1, 12);
    GameActions::OnArquebuzShoot.Invoke();
    EXPECT_EQ(shake->actualShakeRange, 0.2f);
    EXPECT_EQ(shake->actualShakeTime, 0.3f);
    EXPECT_EQ(shake->actualShakeSpeed, 4);
    // 0.36 s is past the small shake's 0.3 s, but only 0.56 s after the blast, when a standard
    // shake of 1 s would still be running.
    t.StepSeconds(0.36);
    EXPECT_FALSE(shake->shaking()) << "over with the small shake's time, not the standard's";
    EXPECT_EQ(cam->position(), shake->startPos);
}

TEST_F(CameraShakeTest, AShakeOfNoTimeEndsAtOnce) {
    // The share of time gone by is elapsed divided by time, which has no usable value at zero, so
    // this length needs an end of its own. One step must be enough to finish and restore the exact
    // position.
    shake->smallShakeTime = 0;
    shake->StartShakeSmall();
    Steps(1);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(cam->position(), shake->startPos);
}

TEST_F(CameraShakeTest, ADestroyedShakeNoLongerListens) {
    Object::Destroy(shake);
    // The step lets the destruction take effect. The events are global and outlive the component,
    // so a listener left behind would be called on a destroyed object.
    Steps(1);
    EXPECT_TRUE(GameActions::OnExplosionBoxDestroyed.empty());
    EXPECT_TRUE(GameActions::OnArquebuzShoot.empty());
}

class GroundHitTest : public ContentTestWorld {
protected:
    // Builds the manager with both templates set before activation. If another manager already
    // exists, the new one destroys itself within a step, so keep the result in a Ref in that case.
    GroundHitEffectManager* Manager() {
        GameObject* go = GameObject::Create("GroundHitEffectManager");
        go->SetActive(false);
        auto* m = go->AddComponent<GroundHitEffectManager>();
        m->prehistoricGroundEffectPrefab =
            Prefab::LoadTemplate("Prefabs/Effects/Ground/PrehistoryGroundHit");
        m->medivalGroundEffectPrefab =
            Prefab::LoadTemplate("Prefabs/Effects/Ground/MiddleAgeGroundHit");
        go->SetActive(true);
        return m;
    }
    // Counts top-level objects whose name begins with the given text. The prefix test accepts a
    // suffix such as "(Clone)", and the parent test leaves out the parts inside an effect.
    static int Count(const std::string& name) {
        int n = 0;
        for (Transform* tr : Object::FindObjectsOfType<Transform>())
            if (tr->parent() == nullptr && tr->gameObject()->name().rfind(name, 0) == 0) ++n;
        return n;
    }
};

TEST_F(GroundHitTest, NoTemplateNoEffect) {
    GroundHitEffectManager* m = Manager();
    // No age has been chosen yet, so there is no template to spawn even though both are set. The
    // second half tests the other gap: an age is chosen, but its template is null.
    m->HitGround({1, 2, 0}, 30);
    EXPECT_EQ(Count("PrehistoryGroundHit") + Count("MiddleAgeGroundHit"), 0);
    m->prehistoricGroundEffectPrefab = nullptr;
    m->SetAgeEffect(GameMode::Prehistory);
    m->HitGround({1, 2, 0}, 30);
    EXPECT_EQ(Count("PrehistoryGroundHit"), 0);
}

TEST_F(GroundHitTest, TheFirstManagerServesEveryLevel) {
    GroundHitEffectManager* first = Manager();
    first->SetAgeEffect(GameMode::Prehistory);
    ASSERT_EQ(GroundHitEffectManager::instance(), first);
    first->HitGround({1, 2, 0}, 0);
    Steps(1);
    EXPECT_EQ(Count("PrehistoryGroundHit"), 1);

    Ref<GroundHitEffectManager> second(Manager());
    Steps(1);
    EXPECT_FALSE(second) << "a later copy removes itself";
    ASSERT_EQ(GroundHitEffectManager::instance(), first);
    // The age is changed through the shared instance and the hit then goes through first. Both are
    // the same object, so the new age applies to the effect.
    GroundHitEffectManager::instance()->SetAgeEffect(GameMode::MiddleAge);
    first->HitGround({0, 0, 0}, 0);
    EXPECT_EQ(Count("MiddleAgeGroundHit"), 1);
    t.StepSeconds(1.5);
    EXPECT_EQ(Count("PrehistoryGroundHit") + Count("MiddleAgeGroundHit"), 0)
        << "each puff goes by itself";
}

TEST(BackgroundScale, CoversTheViewWithoutDistortion) {
    struct Case {
        const char* name;
        float orthoSize, aspect;
        Vector2 pixels;
        float ppu;
        float scale;
    };
    // The view is 2h × a wide and 2h high: 9 × 16 units for h 8, aspect 0.5625.
    const Case cases[] = {
        {"the view's own proportions", 8, 0.5625f, {720, 1280}, 80, 1},
        {"twice as wide: the height fits, the sides overflow", 8, 0.5625f, {1440, 1280}, 80, 1},
        {"twice as tall: the width fits", 8, 0.5625f, {720, 2560}, 80, 1},
        {"half the size", 8, 0.5625f, {360, 640}, 80, 2},
        {"a square view", 8, 1, {720, 1280}, 80, 16.0f / 9},
        {"more pixels per unit", 8, 0.5625f, {720, 1280}, 160, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected scale is the larger of view width over picture width and view height over
        // picture height. For the square view, 16 × 16 units against a picture of 9 × 16 gives
        // 16/9 and 1, so 16/9. At 160 pixels per unit the picture measures 4.5 × 8, which gives 2
        // both ways.
        EXPECT_NEAR(LevelBackgroundManager::CoverScale(c.orthoSize, c.aspect, c.pixels, c.ppu),
                    c.scale, 1e-5f);
    }
}

class BackgroundTest : public ContentTestWorld {
protected:
    BackgroundTest() {
        MainCamera();
        GameObject* go = GameObject::Create("Background");
        renderer = go->AddComponent<SpriteRenderer>();
        background = go->AddComponent<LevelBackgroundManager>();
    }
    // The data lives only for this call, so SetBackground has to be done with the pointer before
    // it returns.
    void Show(const std::string& address) {
        GameModeData data;
        data.worldVisuals.WorldBackground = address;
        background->SetBackground(&data);
    }
    SpriteRenderer* renderer = nullptr;
    LevelBackgroundManager* background = nullptr;
};

TEST_F(BackgroundTest, EachAgesPictureCoversTheView) {
    for (const char* address : {"Backgrounds_Prehistory", "Backgrounds_MiddleAge"}) {
        SCOPED_TRACE(address);
        Show(address);
        ASSERT_NE(renderer->sprite(), nullptr);
        // The x scale serves for both sides, which is right only while the scale is uniform; the
        // last check of the loop makes sure of that.
        Vector2 size = renderer->sprite()->size() * background->transform()->localScale().x;
        EXPECT_GE(size.x, 9 - 1e-4f);
        EXPECT_GE(size.y, 16 - 1e-4f);
        EXPECT_EQ(background->transform()->localScale().x, background->transform()->localScale().y);
    }
}

TEST_F(BackgroundTest, APictureThatCannotBeLoadedLeavesTheBackgroundAsItIs) {
    Show("Backgrounds_Prehistory");
    // Sprite and scale are both kept for comparison, since a failed load that changed just one of
    // them would leave the old picture at a wrong size.
    std::shared_ptr<Sprite> shown = renderer->sprite();
    Vector3 scale = background->transform()->localScale();
    for (const char* address : {"", "Backgrounds_Nowhere"}) {
        SCOPED_TRACE(address);
        Show(address);
        EXPECT_EQ(renderer->sprite(), shown);
        EXPECT_EQ(background->transform()->localScale(), scale);
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "[LevelBackgroundManager]"));
    }
    // Null data is accepted too and leaves the current picture in place.
    background->SetBackground(nullptr);
    EXPECT_EQ(renderer->sprite(), shown);
}

}  // namespace
