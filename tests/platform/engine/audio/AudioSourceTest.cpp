/*
 * Checks when an audio source counts as playing and what each play leaves in the shared play
 * recorder. Tests build a speaker holding a one-second clip, start it, step the engine by a set
 * number of frames, then read the source's state and the recorded events. Playing time runs on
 * stepped frames, so the frame counts are chosen to fall just before or after the clip's end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource() {
        GameObject* go = GameObject::Create("Speaker");
        go->transform()->SetPosition(Vector3(4, 0, 2));
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>(AudioClip{"TANK_FIRE", 1.0f});
};

TEST_F(AudioSourceTest, NonLoopingClipPlaysForLengthOverPitchInRealTime) {
    AudioSource* s = MakeSource();
    s->pitch = 2.0f;
    s->volume = 0.35f;
    s->spatialBlend = 1.0f;
    s->Play();
    Time::SetTimeScale(0.0f);  // a paused game still sounds
    // At pitch 2 the one-second clip lasts 0.5 s, which is 30 frames. After 29 it still plays, and
    // two more carry it past the end.
    Engine::StepFrames(29, 60.0f);
    EXPECT_TRUE(s->isPlaying());
    Engine::StepFrames(2, 60.0f);
    EXPECT_FALSE(s->isPlaying());

    ASSERT_EQ(AudioPlayRecorder::events().size(), 1u);
    const AudioPlayEvent& e = AudioPlayRecorder::events().front();
    EXPECT_EQ(e.clip, "TANK_FIRE");
    EXPECT_FLOAT_EQ(e.volume, 0.35f);
    EXPECT_FLOAT_EQ(e.pitch, 2.0f);
    EXPECT_FLOAT_EQ(e.spatialBlend, 1.0f);
    EXPECT_TRUE(e.position == Vector3(4, 0, 2));
}

TEST_F(AudioSourceTest, LoopOneShotStopAndListenerPause) {
    AudioSource* s = MakeSource();
    s->loop = true;
    s->Play();
    Engine::StepFrames(300, 60.0f);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    AudioListener::SetPause(true);
    // The pause lasts two seconds, longer than the clip, so the one-shot survives only if paused
    // time isn't counted. The 61 frames after it then cover the full second.
    Engine::StepFrames(120, 60.0f);
    EXPECT_TRUE(s->isPlaying());
    AudioListener::SetPause(false);
    Engine::StepFrames(61, 60.0f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(AudioPlayRecorder::events().back().volume, 0.5f);
    EXPECT_TRUE(AudioPlayRecorder::events().back().oneShot);
}

TEST_F(AudioSourceTest, InactiveSourceDoesNotPlay) {
    AudioSource* s = MakeSource();
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioPlayRecorder::events().empty());
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

TEST(AudioPlayRecorder, KeepsOnlyTheNewestEvents) {
    // The recorder is static and this test has no fixture, so it clears the events before and
    // after itself.
    AudioPlayRecorder::Clear();
    for (int i = 0; i < 5000; ++i) {
        AudioPlayEvent e;
        e.clip = "TAP" + std::to_string(i);
        AudioPlayRecorder::Record(e);
    }
    EXPECT_LE(AudioPlayRecorder::events().size(), AudioPlayRecorder::kMaxEvents);
    EXPECT_EQ(AudioPlayRecorder::events().back().clip, "TAP4999");
    AudioPlayRecorder::Clear();
}

}  // namespace
}  // namespace sv
