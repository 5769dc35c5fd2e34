// The level scene dressed in the age's look: the background and the ground of the age played,
// the ground-hit effect of that age, and the camera shaking at a blast.
#include <string>

#include "content/look/CameraShake.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/look/GroundVisualsUpdater.h"
#include "content/look/LevelBackgroundManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// Plays real stages and compares what the scene shows with what the age should bring. One test
// goes through two ages in the same run, reading the background, the ground shape and the
// ground-hit effect after each start; the effect manager outlives the scenes, so it must switch
// its effect rather than be replaced. The other raises the explosion event and follows the camera
// and the background away from their rest positions and back.
class LevelLookTest : public ControllerTest {};

TEST_F(LevelLookTest, EachAgeBringsItsBackgroundGroundAndDust) {
    struct Case {
        GameMode mode;
        const char* background;
        const char* ground;
        const char* dust;
    };
    const Case cases[] = {
        {GameMode::Prehistory, "Sprites/Backgrounds/prehistory_sky", "Sprites/Ground/Prehistory",
         "Prefabs/Effects/Ground/PrehistoryGroundHit"},
        {GameMode::MiddleAge, "Sprites/Backgrounds/middleage_sky", "Sprites/Ground/MiddleAge",
         "Prefabs/Effects/Ground/MiddleAgeGroundHit"},
    };
    GroundHitEffectManager* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        Play(c.mode, 1);
        auto* background = Object::FindObjectOfType<LevelBackgroundManager>();
        ASSERT_TRUE(background);
        auto* picture = background->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(picture->sprite());
        EXPECT_EQ(Resources::PathOf(picture->sprite()), c.background);
        Camera* camera = Camera::main();
        // The sprite's size times its scale gives the area covered. Only the x scale is read, so
        // the check takes the picture to be scaled evenly.
        Vector2 covered = picture->sprite()->size() * background->transform()->localScale().x;
        // An orthographic size is half the height of the view, so the full view is twice that high
        // and, times the aspect, as wide. The small tolerance absorbs float rounding.
        EXPECT_GE(covered.y, 2 * camera->orthographicSize() - 1e-3f);
        EXPECT_GE(covered.x, 2 * camera->orthographicSize() * camera->aspect() - 1e-3f);

        auto* ground = Object::FindObjectOfType<GroundVisualsUpdater>();
        ASSERT_TRUE(ground && ground->spriteShape);
        EXPECT_EQ(Resources::PathOf(ground->spriteShape->spriteShape()), c.ground);

        GroundHitEffectManager* manager = GroundHitEffectManager::instance();
        ASSERT_TRUE(manager);
        if (!first) first = manager;
        EXPECT_EQ(manager, first) << "the first copy serves every level";
        EXPECT_EQ(Resources::PathOf(manager->currentEffectPrefab), c.dust);
    }
}

TEST_F(LevelLookTest, ABlastShakesTheCameraAndTheBackgroundBackToRest) {
    Play(GameMode::Prehistory, 1);
    auto* shake = Object::FindObjectOfType<CameraShake>();
    ASSERT_TRUE(shake);
    Transform* camera = shake->transform();
    Transform* background = Object::FindObjectOfType<LevelBackgroundManager>()->transform();
    EXPECT_EQ(shake->startPos, (Vector3{0, 0, -10}));
    GameActions::OnExplosionBoxDestroyed.Invoke();
    engine.Step(5);
    EXPECT_NE(camera->position(), shake->startPos);
    // The background copies the camera's x and y but stays at z 0, while the camera rests at z
    // -10, so the picture remains in front of the lens.
    EXPECT_EQ(background->position(), (Vector3{camera->position().x, camera->position().y, 0}));
    engine.StepSeconds(shake->shakeTime + 0.1);
    // Exact equality is meant: the shake must put the camera back on its start position, or small
    // offsets would add up over several blasts.
    EXPECT_EQ(camera->position(), shake->startPos);
    EXPECT_EQ(background->position(), (Vector3{0, 0, 0}));
}

}  // namespace
