// The sounds as the game gets them: each file is taken from the packed archive and decoded, so
// these checks hear what the encoders made of the samples.
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "shell/asset_catalogue.h"
#include "tools/content/composers.h"
#include "tools/content/embedded_sources.h"
#include "tools/content/pcm.h"
#include "tools/content/sound_loudness.h"

namespace {

std::vector<uint8_t> PackedSound(std::string_view file) {
  static const archive::Reader sounds = [] {
    archive::Reader reader;
    if (!reader.Open(std::string(VELMORA_DATA_DIR) + "/cccddd.vm", VELMORA_ARCHIVE_KEY)) {
      throw std::runtime_error("cannot open cccddd.vm");
    }
    return reader;
  }();
  // The archive is the folder: "cccddd/bgm_door.ogg" is its entry "bgm_door.ogg".
  std::optional<std::vector<uint8_t>> bytes = sounds.Read(file.substr(sizeof "cccddd/" - 1));
  if (!bytes) {
    throw std::runtime_error("not in cccddd.vm: " + std::string(file));
  }
  return std::move(*bytes);
}

struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t ReadMemory(void* target, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const size_t taken = size == 0 ? 0 : std::min(count, (file->bytes->size() - file->at) / size);
  std::memcpy(target, file->bytes->data() + file->at, taken * size);
  file->at += taken * size;
  return taken;
}

content::Pcm DecodeOggVorbis(const std::vector<uint8_t>& bytes) {
  MemoryFile file{&bytes};
  OggVorbis_File vorbis;
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, {ReadMemory, nullptr, nullptr, nullptr}) != 0) {
    throw std::runtime_error("not Ogg Vorbis");
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  content::Pcm pcm{info->channels, {}};
  const long rate = info->rate;
  char buffer[8192];
  int section = 0;
  long decoded = 0;
  while ((decoded = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    pcm.samples.insert(pcm.samples.end(), samples, samples + decoded / 2);
  }
  ov_clear(&vorbis);
  if (decoded < 0 || rate != content::SAMPLE_RATE) {
    throw std::runtime_error("undecodable Ogg Vorbis");
  }
  return pcm;
}

struct Mpg123Deleter {
  void operator()(mpg123_handle* decoder) const { mpg123_delete(decoder); }
};

// Gapless, as the LAME tag asks: without the encoder's delay and padding.
content::Pcm DecodeMp3(const std::vector<uint8_t>& bytes) {
  std::unique_ptr<mpg123_handle, Mpg123Deleter> decoder(mpg123_new(nullptr, nullptr));
  if (!decoder || mpg123_format_none(decoder.get()) != MPG123_OK ||
      mpg123_format(decoder.get(), content::SAMPLE_RATE, MPG123_MONO | MPG123_STEREO,
                    MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_open_feed(decoder.get()) != MPG123_OK ||
      mpg123_feed(decoder.get(), bytes.data(), bytes.size()) != MPG123_OK) {
    throw std::runtime_error("MP3 decoder: cannot start");
  }
  content::Pcm pcm{0, {}};
  std::vector<int16_t> buffer(8192);
  for (;;) {
    size_t done = 0;
    const int result = mpg123_read(decoder.get(), buffer.data(), buffer.size() * 2, &done);
    pcm.samples.insert(pcm.samples.end(), buffer.begin(), buffer.begin() + done / 2);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int encoding = 0;
      mpg123_getformat(decoder.get(), &rate, &pcm.channels, &encoding);
    } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
      break;
    } else if (result != MPG123_OK) {
      throw std::runtime_error("undecodable MP3");
    }
  }
  if (pcm.channels == 0) {
    throw std::runtime_error("MP3 without sound");
  }
  return pcm;
}

content::Pcm Decoded(std::string_view file) {
  const std::vector<uint8_t> bytes = PackedSound(file);
  return file.ends_with(".mp3") ? DecodeMp3(bytes) : DecodeOggVorbis(bytes);
}

// The music tracks are the sounds played from a score; the rest are effects.
bool IsMusic(std::string_view file) {
  const std::string_view name =
      file.substr(file.find('/') + 1, file.rfind('.') - file.find('/') - 1);
  return content::FindEmbeddedSource(content::SOUND_SOURCES,
                                     "scores/" + std::string(name) + ".score") != nullptr;
}

std::vector<std::string_view> CatalogueSounds(bool music) {
  std::vector<std::string_view> files;
  for (const SoundFile& sound : soundFiles) {
    if (IsMusic(sound.file) == music) {
      files.emplace_back(sound.file);
    }
  }
  return files;
}

// `seconds` of a 1 kHz tone peaking at `level` on each of `channels`, after `silence` seconds.
content::Pcm Tone(int channels, double level, double seconds, double silence = 0.0) {
  const auto frame = [](double at) { return static_cast<size_t>(at * content::SAMPLE_RATE); };
  content::Pcm pcm{channels, std::vector<int16_t>(frame(silence + seconds) * channels)};
  for (size_t n = frame(silence); n < pcm.Frames(); ++n) {
    const double value =
        level * std::sin(2.0 * std::numbers::pi * 1000.0 * n / content::SAMPLE_RATE);
    std::fill_n(pcm.samples.begin() + n * channels, channels, std::lround(value * 32767.0));
  }
  return pcm;
}

// The standard's calibration: a 1 kHz tone on two channels, each peaking at -23 dBFS, measures
// -23 LUFS.
TEST(ContentLoudness, MeasuresToneAsTheStandardDoes) {
  const double minus23Dbfs = std::pow(10.0, -23.0 / 20.0);
  const struct {
    const char* what;
    content::Pcm pcm;
    double momentary;
    double integrated;
  } cases[] = {
      {"stereo", Tone(2, minus23Dbfs, 2.0), -23.0, -23.0},
      {"mono, one channel counted once", Tone(1, minus23Dbfs, 2.0), -26.0, -26.0},
      {"a tenth of a second in 400 ms of silence", Tone(2, minus23Dbfs, 0.1), -29.0, -29.0},
      // The gate leaves the silent blocks out; the three catching the tone's start count, each
      // as loud as its share of the tone: (7 + 0.75 + 0.5 + 0.25) / 10 of it, -0.7 LU.
      {"a second after ten of silence", Tone(2, minus23Dbfs, 1.0, 10.0), -23.0, -23.7},
  };
  for (const auto& [what, pcm, momentary, integrated] : cases) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(content::MaxMomentaryLoudness(pcm), momentary, 0.1);
    EXPECT_NEAR(content::IntegratedLoudness(pcm), integrated, 0.1);
  }
}

TEST(ContentEffects, EveryEffectPeaksAtTheEffectsLoudnessWithoutClipping) {
  const std::vector<std::string_view> effects = CatalogueSounds(false);
  ASSERT_EQ(effects.size(), 13u);
  for (std::string_view file : effects) {
    SCOPED_TRACE(file);
    const content::Pcm pcm = Decoded(file);
    EXPECT_NEAR(content::MaxMomentaryLoudness(pcm), content::EFFECT_LOUDNESS_LUFS, 1.5);
    const auto [low, high] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
  }
}

// However its last layer stops, an effect must not end on a step, which the ear hears as a click.
TEST(ContentEffects, EveryEffectEndsInAFadeToNearSilence) {
  constexpr size_t lastFrames = content::SAMPLE_RATE / 200;  // 5 ms
  const int nearSilence = std::lround(std::pow(10.0, -50.0 / 20.0) * 32768.0);
  for (std::string_view file : CatalogueSounds(false)) {
    SCOPED_TRACE(file);
    const content::Pcm pcm = Decoded(file);
    ASSERT_GT(pcm.Frames(), lastFrames);
    const auto last = pcm.samples.end() - static_cast<std::ptrdiff_t>(lastFrames * pcm.channels);
    EXPECT_TRUE(std::all_of(last, pcm.samples.end(),
                            [&](int16_t sample) { return std::abs(sample) < nearSilence; }));
  }
}

// A cue more than about 4 LU under the music is lost in it; one above it drowns it.
TEST(ContentEffects, TheEffectsAreClearlyHeardOverEveryTrackYetStayUnderIt) {
  const std::vector<std::string_view> tracks = CatalogueSounds(true);
  ASSERT_EQ(tracks.size(), 8u);
  for (std::string_view file : tracks) {
    SCOPED_TRACE(file);
    const double trackLoudness = content::IntegratedLoudness(Decoded(file));
    EXPECT_GE(content::EFFECT_LOUDNESS_LUFS, trackLoudness - 4.0);
    EXPECT_LT(content::EFFECT_LOUDNESS_LUFS, trackLoudness);
  }
}

}  // namespace
