#include "tools/content/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr double A4_HZ = 440.0;
constexpr int A4_MIDI = 69;

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t position = 0;
  while (true) {
    const size_t start = line.find_first_not_of(" \t\r", position);
    if (start == std::string_view::npos || line[start] == '#') {
      return tokens;
    }
    const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    tokens.push_back(line.substr(start, end - start));
    position = end;
  }
}

double ParseNumber(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ParseError("not a number: " + std::string(text));
  }
  return value;
}

int ParseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ParseError("not a whole number: " + std::string(text));
  }
  return value;
}

Wave ParseWave(std::string_view name) {
  static constexpr std::pair<std::string_view, Wave> waves[] = {
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
      {"saw", Wave::Saw},   {"noise", Wave::Noise},
  };
  for (const auto& [waveName, wave] : waves) {
    if (name == waveName) {
      return wave;
    }
  }
  throw ParseError("unknown wave: " + std::string(name));
}

double PitchHz(std::string_view pitch) {
  static constexpr std::string_view letters = "c.d.ef.g.a.b";
  const size_t semitone = pitch.empty() ? std::string_view::npos : letters.find(pitch[0]);
  if (semitone == std::string_view::npos || pitch[0] == '.') {
    throw ParseError("unknown pitch: " + std::string(pitch));
  }
  int offset = 0;
  std::string_view octave = pitch.substr(1);
  if (!octave.empty() && (octave[0] == '#' || octave[0] == 'b')) {
    offset = octave[0] == '#' ? 1 : -1;
    octave.remove_prefix(1);
  }
  const int midi = (ParseInteger(octave) + 1) * 12 + static_cast<int>(semitone) + offset;
  return A4_HZ * std::pow(2.0, (midi - A4_MIDI) / 12.0);
}

double LengthBeats(std::string_view length) {
  const bool dotted = !length.empty() && length.back() == '.';
  if (dotted) {
    length.remove_suffix(1);
  }
  const int fraction = ParseInteger(length);
  if (fraction <= 0 || fraction > 64) {
    throw ParseError("bad note length: " + std::string(length));
  }
  return 4.0 / fraction * (dotted ? 1.5 : 1.0);
}

ScoreNote ParseNote(std::string_view token) {
  const size_t slash = token.find('/');
  if (slash == std::string_view::npos) {
    throw ParseError("a note needs a length, e.g. c4/4: " + std::string(token));
  }
  const std::string_view pitch = token.substr(0, slash);
  return {pitch == "r" ? 0.0 : PitchHz(pitch), LengthBeats(token.substr(slash + 1))};
}

void ParseLine(const std::vector<std::string_view>& tokens, Score& score) {
  if (tokens[0] == "tempo") {
    score.tempo = tokens.size() == 2 ? ParseNumber(tokens[1]) : 0.0;
    if (score.tempo <= 0) {
      throw ParseError("expected: tempo BEATS_PER_MINUTE");
    }
  } else if (tokens[0] == "voice") {
    if (tokens.size() != 3) {
      throw ParseError("expected: voice WAVE VOLUME");
    }
    score.voices.push_back({ParseWave(tokens[1]), ParseNumber(tokens[2]), {}});
  } else {
    if (score.voices.empty()) {
      throw ParseError("notes before the first voice");
    }
    for (std::string_view token : tokens) {
      if (token != "|") {
        score.voices.back().notes.push_back(ParseNote(token));
      }
    }
  }
}

double VoiceBeats(const ScoreVoice& voice) {
  double beats = 0.0;
  for (const ScoreNote& note : voice.notes) {
    beats += note.beats;
  }
  return beats;
}

int BeatToSample(double beat, double tempo) {
  return static_cast<int>(std::lround(beat * 60.0 / tempo * SAMPLE_RATE));
}

}  // namespace

Score ParseScore(std::string_view text) {
  Score score{0.0, {}};
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string_view> tokens = Tokens(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    try {
      if (!tokens.empty()) {
        ParseLine(tokens, score);
      }
    } catch (const ParseError& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  if (score.tempo <= 0 || score.voices.empty()) {
    throw std::runtime_error("a score needs a tempo and at least one voice");
  }
  return score;
}

double ScoreSeconds(const Score& score) {
  double beats = 0.0;
  for (const ScoreVoice& voice : score.voices) {
    beats = std::max(beats, VoiceBeats(voice));
  }
  return beats * 60.0 / score.tempo;
}

Pcm RenderScore(const Score& score) {
  std::vector<float> mix(static_cast<size_t>(std::lround(ScoreSeconds(score) * SAMPLE_RATE)));
  for (const ScoreVoice& voice : score.voices) {
    double beat = 0.0;
    for (const ScoreNote& note : voice.notes) {
      // Positions come from the running beat count, so rounding never drifts the voices apart.
      const int start = BeatToSample(beat, score.tempo);
      beat += note.beats;
      const int end = std::min(BeatToSample(beat, score.tempo), static_cast<int>(mix.size()));
      if (note.hz > 0 && end > start) {
        AddTone(mix, {note.hz, note.hz, start, end - start, voice.wave, voice.volume});
      }
    }
  }
  return ToPcm(mix);
}

}  // namespace content
