/*
 * Produces the game's music and sound effects as samples, looked up by sound file name.
 * ComposerFor finds a Composer in a fixed table, and the sound is rendered when that Composer is
 * called. Music goes through FromScore, which parses and renders an embedded score text. An effect
 * is a list of layers, written out by hand or spread out by Notes and put together by Join; Effect
 * mixes them, fades the end, and has Level set the loudness before the samples are converted.
 * Failures are reported as std::runtime_error.
 */
#include "tools/content/composers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/embedded_sources.h"
#include "tools/content/orchestra.h"
#include "tools/content/score.h"
#include "tools/content/sound_loudness.h"
#include "tools/content/synth.h"

namespace content {

namespace {

// One sound within an effect: a note, or a sweep from `startHz` to `endHz`, starting `at`
// seconds in.
struct Layer {
  // The table below fills this struct with designated initialisers, which C++ requires in
  // declaration order, so moving a field means reordering the entries that name it. A plain note
  // has equal start and end frequencies, as Notes writes it; different ones make a sweep, such as
  // 420 to 110 Hz in the damage sound.
  Wave wave;
  double startHz;
  double endHz;
  double at;
  double seconds;
  // Level rescales the finished mix as a whole, so a volume sets the balance between layers and
  // not how loud the effect ends up.
  double volume;             // relative to the effect's other layers
  // Does not lengthen the layer: Effect sizes its buffer from `at` and `seconds` alone. Layers
  // that leave it out get 0.
  double ringSeconds = 0.0;  // see Tone
};

// Limits an effect's peaks, which leaves the lossy encoders room to overshoot.
constexpr double EFFECT_PEAK_CEILING = 0.8;

void Scale(std::vector<float>& mix, double gain) {
  for (float& sample : mix) {
    sample = static_cast<float>(sample * gain);
  }
}

// Brings the loudest 400 ms to the effects' loudness, unless the peaks would then pass the
// ceiling. The measure is taken on the samples as they will be stored.
void Level(std::vector<float>& mix) {
  // The mix must hold at least one sample, since both iterators are dereferenced and for an empty
  // vector they would point past its end.
  const auto [low, high] = std::minmax_element(mix.begin(), mix.end());
  // The largest distance from zero on either side: a lowest sample of -0.9 and a highest of 0.5
  // give 0.9.
  const double peak = std::max(-*low, *high);
  // Silence has no peak to scale by, and the division below would be by zero. Throwing here makes
  // an effect with nothing audible in it stop the work instead of yielding an empty sound.
  if (peak == 0.0) {
    throw std::runtime_error("an effect is silent");
  }
  // The peak goes to the ceiling first, whatever the sum of the layers came to, so that the
  // samples are within full scale when ToPcm converts them for the measurement. It also means that
  // the second step need only turn the sound down.
  Scale(mix, EFFECT_PEAK_CEILING / peak);
  const double loudness = MaxMomentaryLoudness(ToPcm(mix));
  // The difference in decibels becomes an amplitude factor. A mix measured 6 dB above the target
  // is multiplied by 10^(-6/20), about 0.5, which takes its peak from 0.8 to about 0.4. One
  // measured 4 dB below would need about 1.58, but the limit of 1.0 leaves it as it is, with its
  // peak at the ceiling and its loudness under the target.
  Scale(mix, std::min(1.0, std::pow(10.0, (EFFECT_LOUDNESS_LUFS - loudness) / 20.0)));
}

// However its last layer stops, every effect ends in this short fade to silence.
constexpr double END_FADE_SECONDS = 0.05;

// Returns a closure and does no work yet: the score is looked up, parsed and rendered on each
// call, so a missing or faulty score shows up then and not while the table is being built. The
// closure keeps just a view of the name, so the characters have to outlive it; the string literals
// in the table do.
Composer FromScore(std::string_view name) {
  return [name] {
    const char* text = FindEmbeddedSource(SOUND_SOURCES, "scores/" + std::string(name) + ".score");
    // Checked ahead of the try block, so this message goes out as it stands, without the path that
    // the handler below puts in front of errors from parsing and rendering.
    if (text == nullptr) {
      throw std::runtime_error("no score named " + std::string(name));
    }
    try {
      return RenderScore(ParseScore(text));
    } catch (const std::runtime_error& error) {
      // Puts the path in front of the original message, because the parser is handed the text
      // alone and the table holds several scores. Exceptions of other types than
      // std::runtime_error pass through unchanged.
      throw std::runtime_error("scores/" + std::string(name) + ".score: " + error.what());
    }
  };
}

// The layers are moved into the closure, which owns them and can be called again, as rendering
// only reads them. It works in two passes: the first turns seconds into samples and finds the
// total length, the second adds the tones into a buffer of that length. They can't be merged as
// they stand, since the end of the longest layer is not known until all have been seen.
Composer Effect(std::vector<Layer> layers) {
  return [layers = std::move(layers)] {
    std::vector<Tone> tones;
    int length = 0;
    for (const Layer& layer : layers) {
      // Rounds to the nearest sample where a plain cast would cut off the fraction. Decimal times
      // are seldom exact in binary, and a product that should be whole may land just below it:
      // 0.29 * 100 comes out as 28.999..., which a cast would make 28.
      const int start = static_cast<int>(std::lround(layer.at * SAMPLE_RATE));
      const int samples = static_cast<int>(std::lround(layer.seconds * SAMPLE_RATE));
      // The values are matched to Tone's fields by position, and the order differs from Layer's,
      // where the wave comes first. Several neighbours have the same type, so two swapped by
      // mistake would still compile.
      tones.push_back({layer.startHz, layer.endHz, start, samples, layer.wave, layer.volume,
                       layer.ringSeconds});
      // The layer listed last need not be the one that ends last. In the fanfare for the big items
      // the held notes end at 0.36 + 0.75 = 1.11 s, while the final note of the run listed after
      // them ends at 0.52 + 0.5 = 1.02 s, so the effect lasts 1.11 s.
      length = std::max(length, start + samples);
    }
    // The vector starts filled with zeros, the silence to which the tones are added.
    std::vector<float> mix(length);
    for (const Tone& tone : tones) {
      AddTone(mix, tone);
    }
    // Fades the end of the whole mix, not of each layer. It comes before Level so that the
    // loudness is measured on the sound in its final shape; fading afterwards would change what
    // had just been measured.
    FadeOutEnd(mix, static_cast<size_t>(std::lround(END_FADE_SECONDS * SAMPLE_RATE)));
    Level(mix);
    return ToPcm(mix);
  };
}

// Notes of one pitch each, `step` seconds apart from `at` on, each ringing for `seconds`.
struct NoteRun {
  // As in Layer, the entries name these fields in declaration order, and that order has to be
  // kept.
  Wave wave;
  std::vector<double> pitches;
  double at;
  // Zero puts all pitches at the same moment and so makes a chord, as in the held notes of the
  // revival sound. A step shorter than `seconds` lets the notes overlap; a longer one leaves gaps,
  // as in the fanfare, where notes of 0.1 s every 0.12 s are 0.02 s apart.
  double step;
  double seconds;
  double ringSeconds;
  double volume = 1.0;  // relative to the effect's other layers
};

std::vector<Layer> Notes(const NoteRun& run) {
  std::vector<Layer> notes;
  double at = run.at;
  for (double hz : run.pitches) {
    notes.push_back({.wave = run.wave,
                     .startHz = hz,
                     .endHz = hz,
                     .at = at,
                     .seconds = run.seconds,
                     .volume = run.volume,
                     .ringSeconds = run.ringSeconds});
    at += run.step;
  }
  return notes;
}

// Lets an effect mix runs from Notes with layers written out in braces, keeping the order of the
// parts. The elements of an initializer_list are const, so the layers are copied and not moved;
// the result does not depend on the temporary parts.
std::vector<Layer> Join(std::initializer_list<std::vector<Layer>> parts) {
  std::vector<Layer> joined;
  for (const std::vector<Layer>& part : parts) {
    joined.insert(joined.end(), part.begin(), part.end());
  }
  return joined;
}

// Pitches of the notes the effects use, in Hz.
constexpr double C5 = 523.3, D5 = 587.3, E5 = 659.3, G5 = 784.0, A5 = 880.0, B5 = 987.8,
                 C6 = 1046.5, D6 = 1174.7, E6 = 1318.5, G6 = 1568.0, A6 = 1760.0, B6 = 1975.5,
                 C7 = 2093.0, D7 = 2349.3, E7 = 2637.0, G7 = 3136.0;

}  // namespace

// Returns the composer for a sound file, or nullptr if the table has no such name, which callers
// have to check before they call it. The pointer leads into a table that stays in place until the
// program ends, so it can be kept and must not be deleted.
const Composer* ComposerFor(std::string_view soundFile) {
  // Built once, on the first call, and unchanged afterwards. The keys are views of string
  // literals, so nothing has to own them. Times are written out and not linked to each other: the
  // fanfare's long notes start at 0.36 s because three notes 0.12 s apart come before them, and
  // the chord in Erize's special move starts at 0.45 s, where its sweeps stop. Changing a step or
  // a length therefore means moving the parts that follow by hand.
  static const std::map<std::string_view, Composer> composers = {
      {"cccddd/vm_boss_bgm.mp3", FromScore("vm_boss_bgm")},
      {"cccddd/vm_title_bgm.mp3", FromScore("vm_title_bgm")},
      {"cccddd/vm_gameover_bgm.mp3", FromScore("vm_gameover_bgm")},
      {"cccddd/vm_field_bgm.mp3", FromScore("vm_field_bgm")},
      {"cccddd/vm_company_bgm.mp3", FromScore("vm_company_bgm")},
      {"cccddd/vm_proro_bgm.mp3", FromScore("vm_proro_bgm")},
      {"cccddd/vm_ending_bgm.mp3", FromScore("vm_ending_bgm")},
      {"cccddd/vm_omake_bgm.mp3", FromScore("vm_omake_bgm")},
      // A bell rung on arrival at a save point: a rising chord that rings on.
      {"cccddd/bgm_savepoint.ogg", Effect(Join({Notes({.wave = Wave::Sine,
                                                       .pitches = {C6, E6, G6, C7},
                                                       .at = 0.0,
                                                       .step = 0.09,
                                                       .seconds = 1.1,
                                                       .ringSeconds = 0.35}),
                                                Notes({.wave = Wave::Triangle,
                                                       .pitches = {C7, E7, G7},
                                                       .at = 0.27,
                                                       .step = 0.09,
                                                       .seconds = 0.7,
                                                       .ringSeconds = 0.2,
                                                       .volume = 0.3})}))},
      // A quick, bright "bling" for an ordinary item.
      {"cccddd/bgm_getitem.ogg", Effect(Join({Notes({.wave = Wave::Square,
                                                     .pitches = {B5, E6},
                                                     .at = 0.0,
                                                     .step = 0.07,
                                                     .seconds = 0.35,
                                                     .ringSeconds = 0.12,
                                                     .volume = 0.6}),
                                              Notes({.wave = Wave::Sine,
                                                     .pitches = {E7},
                                                     .at = 0.07,
                                                     .step = 0.0,
                                                     .seconds = 0.3,
                                                     .ringSeconds = 0.1,
                                                     .volume = 0.5})}))},
      // A little brass fanfare for the four big items: ta-ta-ta-taaa in thirds.
      {"cccddd/bgm_getitem4.ogg", Effect(Join({Notes({.wave = Wave::Saw,
                                                      .pitches = {G5, G5, G5},
                                                      .at = 0.0,
                                                      .step = 0.12,
                                                      .seconds = 0.1,
                                                      .ringSeconds = 0.0,
                                                      .volume = 0.7}),
                                               Notes({.wave = Wave::Saw,
                                                      .pitches = {E5, E5, E5},
                                                      .at = 0.0,
                                                      .step = 0.12,
                                                      .seconds = 0.1,
                                                      .ringSeconds = 0.0,
                                                      .volume = 0.5}),
                                               Notes({.wave = Wave::Saw,
                                                      .pitches = {C6},
                                                      .at = 0.36,
                                                      .step = 0.0,
                                                      .seconds = 0.75,
                                                      .ringSeconds = 0.6,
                                                      .volume = 0.8}),
                                               Notes({.wave = Wave::Saw,
                                                      .pitches = {G5},
                                                      .at = 0.36,
                                                      .step = 0.0,
                                                      .seconds = 0.75,
                                                      .ringSeconds = 0.6,
                                                      .volume = 0.6}),
                                               Notes({.wave = Wave::Triangle,
                                                      .pitches = {C5},
                                                      .at = 0.36,
                                                      .step = 0.0,
                                                      .seconds = 0.75,
                                                      .ringSeconds = 0.6,
                                                      .volume = 0.6}),
                                               Notes({.wave = Wave::Sine,
                                                      .pitches = {C7, E7, G7},
                                                      .at = 0.4,
                                                      .step = 0.06,
                                                      .seconds = 0.5,
                                                      .ringSeconds = 0.2,
                                                      .volume = 0.25})}))},
      // Hearts: a soft upward lilt, the large one longer and higher with a sparkle on top.
      {"cccddd/bgm_shart.ogg", Effect(Join({{{.wave = Wave::Sine,
                                              .startHz = E5,
                                              .endHz = A5,
                                              .at = 0.0,
                                              .seconds = 0.12,
                                              .volume = 0.8}},
                                            Notes({.wave = Wave::Sine,
                                                   .pitches = {A5, E6},
                                                   .at = 0.1,
                                                   .step = 0.08,
                                                   .seconds = 0.25,
                                                   .ringSeconds = 0.12})}))},
      {"cccddd/bgm_lhart.ogg", Effect(Join({{{.wave = Wave::Sine,
                                              .startHz = E5,
                                              .endHz = E6,
                                              .at = 0.0,
                                              .seconds = 0.2,
                                              .volume = 0.8}},
                                            Notes({.wave = Wave::Triangle,
                                                   .pitches = {A5, C6, E6, A6},
                                                   .at = 0.15,
                                                   .step = 0.07,
                                                   .seconds = 0.45,
                                                   .ringSeconds = 0.2}),
                                            Notes({.wave = Wave::Sine,
                                                   .pitches = {E7, A6, E7},
                                                   .at = 0.45,
                                                   .step = 0.06,
                                                   .seconds = 0.3,
                                                   .ringSeconds = 0.1,
                                                   .volume = 0.3})}))},
      // A blow that hurts: a falling buzz over a short burst of noise.
      {"cccddd/bgm_damage.ogg", Effect({{.wave = Wave::Square,
                                         .startHz = 420,
                                         .endHz = 110,
                                         .at = 0.0,
                                         .seconds = 0.18,
                                         .volume = 0.8},
                                        {.wave = Wave::Noise,
                                         .startHz = 4000,
                                         .endHz = 800,
                                         .at = 0.0,
                                         .seconds = 0.08,
                                         .volume = 0.6}})},
      // Someone falls to the floor: a low thump.
      {"cccddd/bgm_damage2.ogg", Effect({{.wave = Wave::Sine,
                                          .startHz = 160,
                                          .endHz = 45,
                                          .at = 0.0,
                                          .seconds = 0.3,
                                          .volume = 1.0,
                                          .ringSeconds = 0.1},
                                         {.wave = Wave::Noise,
                                          .startHz = 900,
                                          .endHz = 200,
                                          .at = 0.0,
                                          .seconds = 0.12,
                                          .volume = 0.5}})},
      // A spell strikes: a crackling burst sweeping down with a falling zap.
      {"cccddd/bgm_damage3.ogg", Effect({{.wave = Wave::Noise,
                                          .startHz = 9000,
                                          .endHz = 500,
                                          .at = 0.0,
                                          .seconds = 0.55,
                                          .volume = 0.7,
                                          .ringSeconds = 0.25},
                                         {.wave = Wave::Saw,
                                          .startHz = 1800,
                                          .endHz = 150,
                                          .at = 0.0,
                                          .seconds = 0.45,
                                          .volume = 0.6}})},
      // Readying for one last try: a rising, hopeful call of two fifths.
      {"cccddd/bgm_trai.ogg", Effect(Join({{{.wave = Wave::Triangle,
                                             .startHz = 300,
                                             .endHz = 900,
                                             .at = 0.0,
                                             .seconds = 0.2,
                                             .volume = 0.6}},
                                           Notes({.wave = Wave::Square,
                                                  .pitches = {D5, A5},
                                                  .at = 0.2,
                                                  .step = 0.12,
                                                  .seconds = 0.3,
                                                  .ringSeconds = 0.15,
                                                  .volume = 0.6}),
                                           Notes({.wave = Wave::Square,
                                                  .pitches = {D6},
                                                  .at = 0.44,
                                                  .step = 0.0,
                                                  .seconds = 0.35,
                                                  .ringSeconds = 0.2,
                                                  .volume = 0.6})}))},
      // Revived: a fast, glittering run up two octaves and a held shimmer.
      {"cccddd/bgm_kaihuku.ogg", Effect(Join({Notes({.wave = Wave::Triangle,
                                                     .pitches = {G5, B5, D6, G6, B6, D7},
                                                     .at = 0.0,
                                                     .step = 0.05,
                                                     .seconds = 0.3,
                                                     .ringSeconds = 0.15}),
                                              Notes({.wave = Wave::Sine,
                                                     .pitches = {G6, B6, D7},
                                                     .at = 0.3,
                                                     .step = 0.0,
                                                     .seconds = 0.9,
                                                     .ringSeconds = 0.4,
                                                     .volume = 0.6})}))},
      // A heavy door: a latch's clack, then a low scraping slide.
      {"cccddd/bgm_door.ogg", Effect({{.wave = Wave::Square,
                                       .startHz = 900,
                                       .endHz = 700,
                                       .at = 0.0,
                                       .seconds = 0.03,
                                       .volume = 0.6},
                                      {.wave = Wave::Noise,
                                       .startHz = 500,
                                       .endHz = 250,
                                       .at = 0.03,
                                       .seconds = 0.3,
                                       .volume = 0.7},
                                      {.wave = Wave::Square,
                                       .startHz = 90,
                                       .endHz = 70,
                                       .at = 0.05,
                                       .seconds = 0.25,
                                       .volume = 0.4}})},
      // The heroines' special moves: Erize's surges up to a bright chord, Shiruco's pours down
      // in a sparkling cascade.
      {"cccddd/bgm_hissatu_eri.mp3", Effect(Join({{{.wave = Wave::Saw,
                                                    .startHz = 200,
                                                    .endHz = 1600,
                                                    .at = 0.0,
                                                    .seconds = 0.45,
                                                    .volume = 0.7},
                                                   {.wave = Wave::Noise,
                                                    .startHz = 2000,
                                                    .endHz = 8000,
                                                    .at = 0.0,
                                                    .seconds = 0.45,
                                                    .volume = 0.25}},
                                                  Notes({.wave = Wave::Square,
                                                         .pitches = {C6, E6, G6},
                                                         .at = 0.45,
                                                         .step = 0.0,
                                                         .seconds = 0.5,
                                                         .ringSeconds = 0.3,
                                                         .volume = 0.5})}))},
      {"cccddd/bgm_hissatu_siru.mp3", Effect(Join({Notes({.wave = Wave::Triangle,
                                                          .pitches = {D7, B6, G6, D6, B5, G5, D5},
                                                          .at = 0.0,
                                                          .step = 0.05,
                                                          .seconds = 0.3,
                                                          .ringSeconds = 0.12}),
                                                   {{.wave = Wave::Square,
                                                     .startHz = 1600,
                                                     .endHz = 300,
                                                     .at = 0.0,
                                                     .seconds = 0.45,
                                                     .volume = 0.35},
                                                    {.wave = Wave::Sine,
                                                     .startHz = 196,
                                                     .endHz = 196,
                                                     .at = 0.35,
                                                     .seconds = 0.5,
                                                     .volume = 0.8,
                                                     .ringSeconds = 0.25}}}))},
  };
  // The whole name has to match, folder, case and extension included. The extension does not tell
  // music from effects: the two special moves are effects under .mp3 names.
  const auto found = composers.find(soundFile);
  // Takes the address of the composer inside the map and not of a copy, which is what keeps the
  // pointer valid after the return.
  return found == composers.end() ? nullptr : &found->second;
}

}  // namespace content
