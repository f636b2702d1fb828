/*
 * Checks that a scene change ends the music of the old scene while a looping sound plays on.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/SceneManager.h"

namespace {

class SceneMusic : public testing_support::RuntimeTest {};

TEST_F(SceneMusic, LoadingASceneEndsItsMusicButNotItsSounds) {
  engine::SceneManager::Register("A", [] {});
  engine::SceneManager::Register("B", [] {});
  engine::SceneManager::LoadScene("A");
  auto clip = engine::LoadAudioClip("Sounds/music_main");
  ASSERT_TRUE(clip);
  auto& sm = engine::SoundManager::Instance();
  // One looping clip plays as both, so just the channel differs and neither can end by running
  // out.
  int music = sm.PlayMusic(clip, 1.0f, true);
  int sound = sm.PlaySound(clip, true);
  engine::SceneManager::LoadSceneAsync("B");
  // The asynchronous load takes effect during this frame.
  engine::HeadlessBackend::Step();
  EXPECT_FALSE(sm.IsPlaying(music));
  EXPECT_TRUE(sm.IsPlaying(sound));
}

}  // namespace
