/*
 * Checks sounds that play once, either detached from the object that caused them or triggered by a
 * component. A detached sound moves its source under a new object that survives its old owner and
 * a scene change, then goes away when the clip ends. The component plays when enabled or when
 * asked. Results are read from the silent backend and from handles that turn false on destruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/PlaySound.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/GameTestEngine.h"

namespace {

class OneShotSoundTest : public ::testing::Test {
protected:
    void SetUp() override {}
    SilentAudioBackend& Backend() {
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }
    // A source with a one-second clip on a child of a scene object.
    AudioSource* Source(const std::string& clip) {
        GameObject* owner = GameObject::Create("Crate");
        GameObject* sound = GameObject::Create("BreakSound", owner->transform());
        auto* source = sound->AddComponent<AudioSource>();
        // 1000 samples at 1000 per second make the one second that the waits in the tests are
        // measured against.
        source->clip = AudioClip::FromMemory(audio_test::Wav(1000, 1, 16, 1000), clip);
        return source;
    }
    static size_t ObjectCount() {
        size_t n = 0;
        // Adds one for each live object, skipping empty entries and objects already marked as
        // destroyed.
        for (GameObject* go : EngineCore::Get().objects()) n += go && !go->IsDestroyed();
        return n;
    }

    GameTestEngine t;
};

TEST_F(OneShotSoundTest, OutlivesItsOwnerAndASceneChangeThenRemovesItself) {
    AudioSource* source = Source("crack");
    // Fetched before the player is created, because the source then has a different parent.
    GameObject* owner = source->transform()->parent()->gameObject();
    Ref<AudioSource> sourceRef(source);

    AudioIndividualPlayer* player = AudioIndividualPlayer::CreateIndividualPlayer(source);
    ASSERT_NE(player, nullptr);
    Ref<AudioIndividualPlayer> playerRef(player);
    EXPECT_EQ(player->gameObject()->name(), "IndividualAudioSource_crack");
    EXPECT_EQ(source->transform()->parent(), player->transform()) << "taken out of its owner";
    EXPECT_EQ(player->itsAudioSource.get(), source);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_EQ(Backend().played()[0].clip, "crack");

    // Had the source stayed a child of the crate, it would be destroyed along with it here.
    Object::Destroy(owner);
    SceneManager::LoadScene("MainMenu");
    t.StepSeconds(0.5);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    // Guards the raw pointer used on the next line.
    ASSERT_TRUE(sourceRef);
    EXPECT_TRUE(source->isPlaying());

    // Brings the total to 1.1 seconds, just past the end of the clip.
    t.StepSeconds(0.6);
    EXPECT_FALSE(playerRef) << "gone once the clip is over";
    EXPECT_FALSE(sourceRef);
}

TEST_F(OneShotSoundTest, AMissingSourceMakesNothing) {
    size_t before = ObjectCount();
    EXPECT_EQ(AudioIndividualPlayer::CreateIndividualPlayer(nullptr), nullptr);
    // An unchanged count shows that no empty player object was left behind.
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_TRUE(Backend().played().empty());
}

TEST_F(OneShotSoundTest, PlaySoundOnEnableAndOnRequest) {
    GameObject* balloon = GameObject::Create("Balloon");
    // Kept inactive while the fields are filled in. On an active object the component would be
    // enabled as soon as it is added, before it had a source or the flag.
    balloon->SetActive(false);
    auto* play = balloon->AddComponent<PlaySound>();
    play->audioSource = Source("pop");
    play->playOnEnable = true;
    balloon->SetActive(true);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_EQ(Backend().played()[0].clip, "pop");

    auto* quiet = GameObject::Create("Lever")->AddComponent<PlaySound>();
    quiet->audioSource = Source("click");
    EXPECT_EQ(Backend().played().size(), 1u) << "playOnEnable off";
    quiet->Play();
    EXPECT_EQ(Backend().played().size(), 2u);

    auto* empty = GameObject::Create("Empty")->AddComponent<PlaySound>();
    // The object is already active, so the flag comes too late to play anything; Play then has no
    // source and must do nothing.
    empty->playOnEnable = true;
    empty->Play();
    EXPECT_EQ(Backend().played().size(), 2u);
}

}  // namespace
