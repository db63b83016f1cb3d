#include "tools/content/composers.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/embedded_scores.h"
#include "tools/content/orchestra.h"
#include "tools/content/score.h"
#include "tools/content/synth.h"

namespace content {

namespace {

// One step of an effect; the steps play one after another.
struct Sweep {
  double startHz;
  double endHz;
  double seconds;
};

constexpr double EFFECT_VOLUME = 0.5;

Composer FromScore(std::string_view name) {
  return [name] {
    const char* text = EmbeddedScoreText(name);
    if (text == nullptr) {
      throw std::runtime_error("no score named " + std::string(name));
    }
    try {
      return RenderScore(ParseScore(text));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("scores/" + std::string(name) + ".score: " + error.what());
    }
  };
}

Composer Effect(Wave wave, std::vector<Sweep> sweeps) {
  return [wave, sweeps = std::move(sweeps)] {
    std::vector<Tone> tones;
    int start = 0;
    for (const Sweep& sweep : sweeps) {
      const int length = static_cast<int>(std::lround(sweep.seconds * SAMPLE_RATE));
      tones.push_back({sweep.startHz, sweep.endHz, start, length, wave, EFFECT_VOLUME});
      start += length;
    }
    std::vector<float> mix(start);
    for (const Tone& tone : tones) {
      AddTone(mix, tone);
    }
    return ToPcm(mix);
  };
}

// Equal steps of fixed pitch: a quick arpeggio.
Composer Arpeggio(Wave wave, std::vector<double> pitches, double stepSeconds) {
  std::vector<Sweep> sweeps;
  for (double hz : pitches) {
    sweeps.push_back({hz, hz, stepSeconds});
  }
  return Effect(wave, std::move(sweeps));
}

}  // namespace

const Composer* ComposerFor(std::string_view soundFile) {
  static const std::map<std::string_view, Composer> composers = {
      {"cccddd/vm_boss_bgm.mp3", FromScore("vm_boss_bgm")},
      {"cccddd/vm_title_bgm.mp3", FromScore("vm_title_bgm")},
      {"cccddd/vm_gameover_bgm.mp3", FromScore("vm_gameover_bgm")},
      {"cccddd/vm_field_bgm.mp3", FromScore("vm_field_bgm")},
      {"cccddd/vm_company_bgm.mp3", FromScore("vm_company_bgm")},
      {"cccddd/vm_proro_bgm.mp3", FromScore("vm_proro_bgm")},
      {"cccddd/vm_ending_bgm.mp3", FromScore("vm_ending_bgm")},
      {"cccddd/vm_omake_bgm.mp3", FromScore("vm_omake_bgm")},
      {"cccddd/bgm_savepoint.ogg", Arpeggio(Wave::Triangle, {523.3, 659.3, 784.0, 1046.5}, 0.12)},
      {"cccddd/bgm_getitem.ogg", Arpeggio(Wave::Square, {784.0, 1046.5}, 0.1)},
      {"cccddd/bgm_getitem4.ogg",
       Arpeggio(Wave::Square, {523.3, 698.5, 880.0, 1046.5, 1318.5}, 0.1)},
      {"cccddd/bgm_shart.ogg", Effect(Wave::Sine, {{880, 1320, 0.15}})},
      {"cccddd/bgm_lhart.ogg", Effect(Wave::Triangle, {{660, 1320, 0.2}, {1320, 1320, 0.15}})},
      {"cccddd/bgm_damage.ogg", Effect(Wave::Square, {{400, 120, 0.2}})},
      {"cccddd/bgm_damage2.ogg", Effect(Wave::Saw, {{300, 80, 0.3}})},
      {"cccddd/bgm_damage3.ogg", Effect(Wave::Noise, {{3000, 400, 0.4}})},
      {"cccddd/bgm_trai.ogg", Effect(Wave::Triangle, {{300, 900, 0.25}})},
      {"cccddd/bgm_kaihuku.ogg", Arpeggio(Wave::Sine, {392.0, 523.3, 659.3, 784.0, 1046.5}, 0.1)},
      {"cccddd/bgm_door.ogg", Effect(Wave::Square, {{150, 90, 0.12}, {110, 70, 0.13}})},
      {"cccddd/bgm_hissatu_eri.mp3", Effect(Wave::Saw, {{200, 1600, 0.6}})},
      {"cccddd/bgm_hissatu_siru.mp3", Effect(Wave::Square, {{1600, 300, 0.5}})},
  };
  const auto found = composers.find(soundFile);
  return found == composers.end() ? nullptr : &found->second;
}

}  // namespace content
