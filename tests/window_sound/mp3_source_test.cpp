// The window build's MP3 voices: gapless, so a track is exactly as long as the samples it was
// made from and loops from its last sample straight into its first.
#include "platform/sdl/mp3_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/archive.h"
#include "platform/sdl/voice_mixer.h"
#include "tools/content/pcm.h"
#include "tools/content/sound_encoders.h"

namespace {

using voice_mixer::CHANNELS;

constexpr int RATE = content::SAMPLE_RATE;
constexpr int TEN_MS = RATE / 100;

// A chord that changes as it goes, so that no stretch of the track repeats another.
content::Pcm Tune(int channels, int frames) {
  content::Pcm pcm{channels, {}};
  for (int frame = 0; frame < frames; ++frame) {
    const double t = double(frame) / RATE;
    for (int channel = 0; channel < channels; ++channel) {
      const double pitch = 220.0 * (1 + channel) * (1 + t);
      pcm.samples.push_back(int16_t(9000 * std::sin(2 * M_PI * pitch * t) +
                                    4000 * std::sin(2 * M_PI * 3.01 * pitch * t)));
    }
  }
  return pcm;
}

// The bytes as the game's sounds reach the decoder: a file in an archive.
kit::Resource InArchive(std::vector<uint8_t> bytes) {
  constexpr char KEY[] = "Mp3Key";
  std::optional<std::vector<uint8_t>> packed = archive::Pack({{"sound", std::move(bytes)}}, KEY);
  auto reader = std::make_shared<archive::Reader>();
  EXPECT_TRUE(packed && reader->OpenBytes(std::move(*packed), KEY));
  return {reader, reader->Find("sound").value()};
}

std::unique_ptr<voice_mixer::Source> Mp3Of(const content::Pcm& pcm) {
  std::unique_ptr<voice_mixer::Source> source =
      mp3_source::Open(InArchive(content::EncodeMp3(pcm)), RATE);
  EXPECT_TRUE(source);
  return source;
}

std::vector<int16_t> DecodeThrough(voice_mixer::Source& source) {
  std::vector<int16_t> samples;
  std::vector<int16_t> bite(4096 * CHANNELS);
  while (const int got = source.Read(bite.data(), 4096)) {
    samples.insert(samples.end(), bite.begin(), bite.begin() + got * CHANNELS);
  }
  return samples;
}

TEST(Mp3SourceTest, DecodesExactlyTheFramesTheTrackWasMadeOf) {
  struct Case {
    int channels;
    int frames;
  };
  // Lengths that fill no whole MP3 frame of 1152 samples, mono as the special moves' sounds are.
  for (const Case c : {Case{2, RATE * 2 + 777}, Case{1, RATE / 2 + 11}}) {
    std::unique_ptr<voice_mixer::Source> source = Mp3Of(Tune(c.channels, c.frames));
    ASSERT_TRUE(source);
    EXPECT_EQ(DecodeThrough(*source).size(), size_t(c.frames) * CHANNELS) << c.channels;
    ASSERT_TRUE(source->Rewind());
    EXPECT_EQ(DecodeThrough(*source).size(), size_t(c.frames) * CHANNELS) << "again from the top";
  }
}

TEST(Mp3SourceTest, ALoopingTrackPlaysItsLastSampleThenItsFirst) {
  const content::Pcm tune = Tune(2, RATE + 333);
  const std::vector<int16_t> once = DecodeThrough(*Mp3Of(tune));
  ASSERT_FALSE(once.empty());
  voice_mixer::Mixer mixer(RATE);
  std::vector<std::unique_ptr<voice_mixer::Source>> voices;
  voices.push_back(Mp3Of(tune));
  mixer.Add(0, std::move(voices));
  mixer.Play(0, true);
  const size_t thrice = once.size() * 3;
  std::vector<int16_t> out;
  while (out.size() < thrice) {
    std::vector<int16_t> bite(1024 * CHANNELS);
    mixer.MixInto(bite.data(), 1024);
    out.insert(out.end(), bite.begin(), bite.end());
  }
  // Past the start's glide, the mix is the track, then the track again, sample for sample.
  for (size_t at = TEN_MS * CHANNELS; at < thrice; ++at) {
    ASSERT_EQ(out[at], once[at % once.size()]) << "frame " << at / CHANNELS;
  }
}

TEST(Mp3SourceTest, RefusesWhatDoesNotDecode) {
  std::vector<uint8_t> bytes = content::EncodeMp3(Tune(2, RATE));
  bytes.resize(bytes.size() / 50);
  std::fill(bytes.begin() + 4, bytes.end(), 0);
  EXPECT_FALSE(mp3_source::Open(InArchive(bytes), RATE));
  EXPECT_FALSE(mp3_source::Open(InArchive(content::EncodeMp3(Tune(2, RATE))), RATE / 2))
      << "another rate";
}

}  // namespace
