// The window build's mixer: every change of level glides, plays loop seamlessly and a pause holds
// each play where it was.
#include "platform/sdl/voice_mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using voice_mixer::CHANNELS;
using voice_mixer::Mixer;

constexpr int RATE = 44100;
// The longest a start, a stop or a volume change may take to glide.
constexpr int TEN_MS = RATE / 100;
constexpr int16_t LEVEL = 16000;
constexpr int GAME_FRAME = RATE / 60;

std::shared_ptr<const std::vector<int16_t>> Frames(int count,
                                                   const std::function<int16_t(int)>& at) {
  auto samples = std::make_shared<std::vector<int16_t>>();
  for (int frame = 0; frame < count; ++frame) {
    samples->insert(samples->end(), CHANNELS, at(frame));
  }
  return samples;
}

// One sound of `voices` voices, each playing a steady LEVEL for a minute.
Mixer SteadySound(int voices) {
  Mixer mixer(RATE);
  const auto samples = Frames(RATE * 60, [](int) { return LEVEL; });
  std::vector<std::unique_ptr<voice_mixer::Source>> sources;
  sources.reserve(voices);
  for (int k = 0; k < voices; ++k)
    sources.push_back(voice_mixer::MemorySource(samples));
  mixer.Add(0, std::move(sources));
  return mixer;
}

// `frames` frames of the mix, taken in the audio thread's bites, appended to `out`.
void MixFrames(Mixer& mixer, int frames, std::vector<int16_t>& out) {
  constexpr int BITE = 1024;
  for (int done = 0; done < frames; done += BITE) {
    std::vector<int16_t> bite(size_t(std::min(BITE, frames - done)) * CHANNELS);
    mixer.MixInto(bite.data(), int(bite.size() / CHANNELS));
    out.insert(out.end(), bite.begin(), bite.end());
  }
}

// A glide from silence to `peak` over 5 ms or more moves a sample by less than this a frame; a
// volume step of a game's fade, 1/100 of the way from full to silent, moves it by more.
int GlidingStep(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t sample : samples)
    peak = std::max(peak, std::abs(sample));
  return peak / 200 + 1;
}

int LargestStep(const std::vector<int16_t>& samples) {
  int largest = 0;
  for (size_t at = CHANNELS; at < samples.size(); ++at) {
    largest = std::max(largest, std::abs(samples[at] - samples[at - CHANNELS]));
  }
  return largest;
}

struct Change {
  int frame;
  std::function<void(Mixer&)> make;
};

struct GlideCase {
  std::string name;
  int voices;
  std::vector<Change> changes;
};

void Play(Mixer& mixer) { mixer.Play(0, true); }
void Stop(Mixer& mixer) { mixer.Stop(0); }

std::vector<Change> GameFadeOut() {
  std::vector<Change> changes = {{0, Play}};
  for (int step = 1; step <= 100; ++step) {
    changes.push_back({step * GAME_FRAME,
                       [step](Mixer& mixer) { mixer.SetVolume(0, (100 - step) * 255 / 100); }});
  }
  return changes;
}

TEST(VoiceMixerTest, EveryChangeOfLevelGlidesInsteadOfStepping) {
  const GlideCase cases[] = {
      {"a start, then a stop", 3, {{0, Play}, {3000, Stop}}},
      {"a new play while the one before fades out", 1, {{0, Play}, {3000, Play}, {3100, Play}}},
      {"a fourth play cutting the oldest of three",
       3,
       {{0, Play}, {1000, Play}, {2000, Play}, {3000, Play}}},
      {"a volume change down and up",
       1,
       {{0, Play},
        {3000, [](Mixer& mixer) { mixer.SetVolume(0, 0); }},
        {6000, [](Mixer& mixer) { mixer.SetVolume(0, 255); }}}},
      {"a fade by a volume change every frame", 1, GameFadeOut()},
      {"a pause and a resume",
       2,
       {{0, Play},
        {500, Play},
        {3000, [](Mixer& mixer) { mixer.SetPaused(true); }},
        {6000, [](Mixer& mixer) { mixer.SetPaused(false); }}}},
  };
  for (const GlideCase& c : cases) {
    Mixer mixer = SteadySound(c.voices);
    std::vector<int16_t> out;
    for (const Change& change : c.changes) {
      MixFrames(mixer, change.frame - int(out.size() / CHANNELS), out);
      change.make(mixer);
    }
    MixFrames(mixer, TEN_MS * 2, out);
    EXPECT_LE(LargestStep(out), GlidingStep(out)) << c.name;
  }
}

TEST(VoiceMixerTest, StartsStopsAndVolumeChangesTakeAtMostTenMilliseconds) {
  Mixer mixer = SteadySound(1);
  std::vector<int16_t> out;
  mixer.Play(0, false);
  MixFrames(mixer, TEN_MS, out);
  EXPECT_EQ(out.back(), LEVEL) << "started";
  mixer.SetVolume(0, 0);
  MixFrames(mixer, TEN_MS, out);
  EXPECT_EQ(out.back(), 0) << "turned down";
  mixer.SetVolume(0, 255);
  MixFrames(mixer, TEN_MS, out);
  EXPECT_EQ(out.back(), LEVEL) << "turned up";
  mixer.Stop(0);
  MixFrames(mixer, TEN_MS, out);
  EXPECT_EQ(out.back(), 0) << "stopped";
}

TEST(VoiceMixerTest, AStopRightAfterAStartIsNeverHeard) {
  Mixer mixer = SteadySound(1);
  mixer.Play(0, false);
  mixer.Stop(0);
  std::vector<int16_t> out;
  MixFrames(mixer, TEN_MS, out);
  EXPECT_EQ(LargestStep(out), 0);
  EXPECT_EQ(out.back(), 0);
}

// Frame k of the sound holds k + 1, so the mix shows where each play stands.
Mixer CountingSound(int frames) {
  Mixer mixer(RATE);
  std::vector<std::unique_ptr<voice_mixer::Source>> sources;
  sources.push_back(voice_mixer::MemorySource(Frames(frames, [](int k) { return k + 1; })));
  mixer.Add(0, std::move(sources));
  return mixer;
}

TEST(VoiceMixerTest, ALoopRunsFromTheLastFrameStraightIntoTheFirst) {
  constexpr int LENGTH = 700;
  Mixer mixer = CountingSound(LENGTH);
  mixer.Play(0, true);
  std::vector<int16_t> out;
  MixFrames(mixer, LENGTH * 4, out);
  for (int frame = TEN_MS; frame < LENGTH * 4; ++frame) {
    ASSERT_EQ(out[frame * CHANNELS], frame % LENGTH + 1) << "frame " << frame;
  }
}

TEST(VoiceMixerTest, APauseFadesOutAndHoldsThePlayWhereItWasUntilTheResume) {
  Mixer mixer = CountingSound(RATE);
  mixer.Play(0, false);
  std::vector<int16_t> out;
  MixFrames(mixer, 2000, out);
  mixer.SetPaused(true);
  std::vector<int16_t> paused;
  MixFrames(mixer, TEN_MS, paused);
  EXPECT_LE(LargestStep(paused), out.back() / 100) << "the pause fades out";
  EXPECT_EQ(paused.back(), 0);
  std::vector<int16_t> silence;
  MixFrames(mixer, RATE, silence);
  EXPECT_EQ(LargestStep(silence), 0);
  EXPECT_EQ(silence.back(), 0);
  mixer.SetPaused(false);
  std::vector<int16_t> resumed;
  MixFrames(mixer, TEN_MS, resumed);
  // On from where the fade-out left it: no further than the fade's frames past the pause, for
  // all the second of silence.
  const int at = resumed.back() - 1 - TEN_MS;
  EXPECT_GE(at, 2000);
  EXPECT_LE(at, 2000 + TEN_MS);
  EXPECT_EQ(resumed[resumed.size() - 1 - CHANNELS], resumed.back() - 1);
}

}  // namespace
