/*
 * Parses a track's score text into voices of timed notes and works out how long the music lasts.
 * ParseScore cuts the text into lines and tokens and passes the non-empty ones to a ScoreParser,
 * which keeps the current voice, the open repeats and the dynamic in force. Repeats are written
 * out as copies while parsing, so a finished Score is a flat list of notes per voice. Helpers
 * throw ParseError without knowing the line; ParseScore adds it.
 */
#include "tools/content/score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace content {

namespace {

constexpr int DEFAULT_REVERB = 40;
// Long enough for a hall's tail after any instrument's release.
constexpr double DEFAULT_RING_OUT_SECONDS = 4.0;
constexpr double MAX_RING_OUT_SECONDS = 10.0;
constexpr double DEFAULT_VOLUME = 0.8;
// Top of MIDI's seven-bit range. It bounds keys and reverb, and plus one it bounds the instrument
// numbers, which scores count from 1.
constexpr int MAX_MIDI_VALUE = 127;
// Far more than any track the game plays for minutes at most.
constexpr size_t MAX_VOICE_NOTES = 100000;
// MIDI's keys run from c-1 to g9.
constexpr int LOWEST_OCTAVE = -1;
constexpr int HIGHEST_OCTAVE = 9;

// General MIDI programs by the names the scores use, numbered 1..128 as in the GM table.
constexpr std::pair<std::string_view, int> INSTRUMENTS[] = {
    {"piano", 1},         {"brightpiano", 2},   {"epiano", 5},        {"harpsichord", 7},
    {"celesta", 9},       {"glockenspiel", 10}, {"musicbox", 11},     {"vibraphone", 12},
    {"marimba", 13},      {"xylophone", 14},    {"tubularbells", 15}, {"organ", 17},
    {"churchorgan", 20},  {"accordion", 22},    {"harmonica", 23},    {"nylonguitar", 25},
    {"steelguitar", 26},  {"cleanguitar", 28},  {"mutedguitar", 29},  {"overdrive", 30},
    {"distortion", 31},   {"acousticbass", 33}, {"fingerbass", 34},   {"pickbass", 35},
    {"fretless", 36},     {"slapbass", 37},     {"synthbass", 39},    {"violin", 41},
    {"viola", 42},        {"cello", 43},        {"contrabass", 44},   {"tremolo", 45},
    {"pizzicato", 46},    {"harp", 47},         {"timpani", 48},      {"strings", 49},
    {"slowstrings", 50},  {"synthstrings", 51}, {"choir", 53},        {"oohs", 54},
    {"orchestrahit", 56}, {"trumpet", 57},      {"trombone", 58},     {"tuba", 59},
    {"mutedtrumpet", 60}, {"horn", 61},         {"brass", 62},        {"synthbrass", 63},
    {"sopranosax", 65},   {"altosax", 66},      {"tenorsax", 67},     {"barisax", 68},
    {"oboe", 69},         {"englishhorn", 70},  {"bassoon", 71},      {"clarinet", 72},
    {"piccolo", 73},      {"flute", 74},        {"recorder", 75},     {"panflute", 76},
    {"whistle", 79},      {"ocarina", 80},      {"squarelead", 81},   {"sawlead", 82},
    {"warmpad", 90},      {"choirpad", 92},     {"kalimba", 109},     {"fiddle", 111},
    {"steeldrum", 115},   {"taiko", 117},
};

// General MIDI percussion keys.
constexpr std::pair<std::string_view, int> DRUMS[] = {
    {"kick", 36},         {"softkick", 35},   {"stick", 37},        {"snare", 38},
    {"clap", 39},         {"snare2", 40},     {"floortom", 41},     {"hat", 42},
    {"lowtom", 45},       {"pedalhat", 44},   {"openhat", 46},      {"midtom", 47},
    {"hightom", 50},      {"crash", 49},      {"ride", 51},         {"china", 52},
    {"ridebell", 53},     {"tambourine", 54}, {"splash", 55},       {"cowbell", 56},
    {"crash2", 57},       {"bongo", 60},      {"lowbongo", 61},     {"conga", 63},
    {"lowconga", 64},     {"shaker", 70},     {"claves", 75},       {"woodblock", 76},
    {"lowwoodblock", 77}, {"triangle", 81},   {"mutetriangle", 80},
};

// Velocities of the dynamics, evenly spread over MIDI's range.
constexpr std::pair<std::string_view, int> DYNAMICS[] = {
    {"ppp", 16}, {"pp", 32}, {"p", 48},   {"mp", 64},
    {"mf", 80},  {"f", 96},  {"ff", 112}, {"fff", 127},
};
// Has to stay equal to the "mf" entry above; StartVoice resets to it.
constexpr int MEZZO_FORTE = 80;

// A type of its own, so that ParseScore adds a line number to mistakes in the score and lets other
// exceptions, such as running out of memory, pass unchanged.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns a pointer into the table, or null when the name is missing. The loop must bind by
// reference: with a copy, the returned pointer would dangle.
template <size_t N>
const int* Find(const std::pair<std::string_view, int> (&table)[N], std::string_view name) {
  for (const auto& [entryName, value] : table) {
    if (name == entryName) {
      return &value;
    }
  }
  return nullptr;
}

// A '#' opens a comment only where a token would begin, so the sharp in "f#5/8" survives. The
// tokens are views into the caller's text.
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

// Gives at least one part and keeps empty ones: "2+" yields "2" and "". The callers' parsers then
// reject the empty part, so a stray separator is an error rather than silently dropped.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) {
      return parts;
    }
    text.remove_prefix(at + 1);
  }
}

// std::from_chars ignores the locale, so '.' is the decimal point on every machine. It stops at
// the first character it cannot use, hence the check that it reached the end: "1.5x" is refused.
double ParseNumber(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ParseError("not a number: " + std::string(text));
  }
  return value;
}

// Empty text and values too large for an int are refused as well, since std::from_chars reports
// both as errors.
int ParseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ParseError("not a whole number: " + std::string(text));
  }
  return value;
}

// Both bounds are allowed values; `what` only names the setting in the message.
double ParseInRange(std::string_view text, double low, double high, std::string_view what) {
  const double value = ParseNumber(text);
  // Written so that "nan", which compares false with everything, is out of range too.
  if (!(value >= low && value <= high)) {
    throw ParseError(std::string(what) + " out of range: " + std::string(text));
  }
  return value;
}

// Turns a pitch name into a MIDI key. A letter's position in `letters` is its semitone above c,
// with dots holding the places of the black keys. For "f#5", f is at 5, the sharp adds 1 and the
// octave adds (5 + 1) * 12, which makes 78.
int PitchKey(std::string_view pitch) {
  static constexpr std::string_view letters = "c.d.ef.g.a.b";
  const size_t semitone = pitch.empty() ? std::string_view::npos : letters.find(pitch[0]);
  // The dots are in the string too, so a pitch starting with '.' would otherwise be found as a
  // black key.
  if (semitone == std::string_view::npos || pitch[0] == '.') {
    throw ParseError("unknown pitch: " + std::string(pitch));
  }
  int offset = 0;
  std::string_view octave = pitch.substr(1);
  // Looks only after the first letter, so "b4" is a plain b while "bb4" is b flat: 60 + 11 - 1 =
  // 70.
  if (!octave.empty() && (octave[0] == '#' || octave[0] == 'b')) {
    offset = octave[0] == '#' ? 1 : -1;
    octave.remove_prefix(1);
  }
  // Checked before the arithmetic, so an absurd octave cannot overflow it.
  const int octaveNumber = ParseInteger(octave);
  if (octaveNumber < LOWEST_OCTAVE || octaveNumber > HIGHEST_OCTAVE) {
    throw ParseError("pitch out of range: " + std::string(pitch));
  }
  const int key = (octaveNumber + 1) * 12 + static_cast<int>(semitone) + offset;
  // The octave check alone is not enough: "g9" is 120 + 7 = 127, but "g#9" would be 128 and "cb-1"
  // would be -1.
  if (key < 0 || key > MAX_MIDI_VALUE) {
    throw ParseError("pitch out of range: " + std::string(pitch));
  }
  return key;
}

int DrumKey(std::string_view name) {
  const int* key = Find(DRUMS, name);
  if (key == nullptr) {
    throw ParseError("unknown drum: " + std::string(name));
  }
  return *key;
}

// A beat is a quarter note, so a whole note is 4 beats. "8." gives 4 / 8 * 1.5 = 0.75. Any whole
// number from 1 to 64 is accepted, not just powers of two: 12 gives a third of a beat, a triplet
// eighth.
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

// Each tied part may carry its own dot: "2+8" is 2 + 0.5 = 2.5 beats, and "4.+8" is 1.5 + 0.5 = 2.
double TiedBeats(std::string_view lengths) {
  double beats = 0.0;
  for (std::string_view length : Split(lengths, '+')) {
    beats += LengthBeats(length);
  }
  return beats;
}

// Only a lone "r" is a rest, returned as no keys. Inside a chord, as in "c4:r", it is looked up
// like any other name and refused.
std::vector<int> ChordKeys(std::string_view pitches, bool percussion) {
  if (pitches == "r") {
    return {};
  }
  std::vector<int> keys;
  for (std::string_view pitch : Split(pitches, ':')) {
    keys.push_back(percussion ? DrumKey(pitch) : PitchKey(pitch));
  }
  return keys;
}

// Splits at the first '/'; a second one lands in the length and fails there as a number.
ScoreNote ParseNote(std::string_view token, bool percussion, int velocity) {
  const size_t slash = token.find('/');
  if (slash == std::string_view::npos) {
    throw ParseError("a note needs a length, e.g. c4/4: " + std::string(token));
  }
  return {ChordKeys(token.substr(0, slash), percussion), TiedBeats(token.substr(slash + 1)),
          velocity};
}

int ProgramNumber(std::string_view instrument) {
  if (const int* program = Find(INSTRUMENTS, instrument)) {
    // Scores count programs from 1 and ScoreVoice from 0, so "strings", 49 in the table, becomes
    // 48, just as a written "49" does.
    return *program - 1;
  }
  // Lets a misspelt name be reported as an unknown instrument instead of a bad number. The cast is
  // needed because std::isdigit is undefined for negative char values.
  if (!instrument.empty() && std::isdigit(static_cast<unsigned char>(instrument[0]))) {
    const int number = ParseInteger(instrument);
    if (number >= 1 && number <= MAX_MIDI_VALUE + 1) {
      return number - 1;
    }
  }
  throw ParseError("unknown instrument: " + std::string(instrument));
}

ScoreVoice ParseVoice(const std::vector<std::string_view>& tokens) {
  // The keyword and the instrument make two tokens and each setting adds two more, so an odd count
  // means a setting lacks its value. This keeps `index + 1` in range below.
  if (tokens.size() < 2 || tokens.size() % 2 != 0) {
    throw ParseError("expected: voice INSTRUMENT [volume V] [pan P]");
  }
  const bool percussion = tokens[1] == "drums";
  // "drums" is not in INSTRUMENTS, so ProgramNumber must not be asked about it: it would throw.
  ScoreVoice voice{percussion, percussion ? 0 : ProgramNumber(tokens[1]), DEFAULT_VOLUME, 0.0, {}};
  for (size_t index = 2; index < tokens.size(); index += 2) {
    if (tokens[index] == "volume") {
      voice.volume = ParseInRange(tokens[index + 1], 0.0, 1.0, "volume");
    } else if (tokens[index] == "pan") {
      voice.pan = ParseInRange(tokens[index + 1], -1.0, 1.0, "pan");
    } else {
      throw ParseError("unknown voice setting: " + std::string(tokens[index]));
    }
  }
  return voice;
}

// Builds the Score one line at a time. Lines must arrive in file order, OpenRepeatLine is checked
// after the last one, and Take comes at the very end.
class ScoreParser {
 public:
  // Needs at least one token, which ParseScore ensures by skipping empty lines.
  void ParseLine(const std::vector<std::string_view>& tokens, int lineNumber) {
    const std::string_view keyword = tokens[0];
    if (keyword == "tempo" || keyword == "loop" || keyword == "reverb" || keyword == "ringout") {
      ParseSetting(tokens);
    } else if (keyword == "voice") {
      StartVoice(tokens);
    } else if (keyword == "repeat") {
      StartRepeat(tokens, lineNumber);
    } else if (keyword == "end") {
      EndRepeat(tokens);
    } else {
      // Any other first word is taken for notes, so a misspelt keyword is reported as a note
      // without a length.
      ParseNotes(tokens);
    }
  }

  // The line number of a repeat left open, or 0.
  int OpenRepeatLine() const { return repeats_.empty() ? 0 : repeats_.back().lineNumber; }

  // Moves the score out, leaving the parser with nothing to continue from.
  Score Take() { return std::move(score_); }

 private:
  // The passage's start is kept as an index because an iterator would become invalid when more
  // notes make the vector grow.
  struct OpenRepeat {
    size_t firstNote;
    int times;
    int lineNumber;
  };

  void ParseSetting(const std::vector<std::string_view>& tokens) {
    // Keeps the settings together at the top; they hold for the whole track, not from some voice
    // onwards.
    if (!score_.voices.empty()) {
      throw ParseError(std::string(tokens[0]) + " belongs before the first voice");
    }
    if (tokens[0] == "loop") {
      if (tokens.size() != 1) {
        throw ParseError("expected: loop");
      }
      score_.loops = true;
    } else if (tokens.size() != 2) {
      throw ParseError("expected: " + std::string(tokens[0]) + " NUMBER");
    } else if (tokens[0] == "tempo") {
      score_.tempo = ParseInRange(tokens[1], 1.0, 1000.0, "tempo");
    } else if (tokens[0] == "ringout") {
      score_.ringOutSeconds = ParseInRange(tokens[1], 0.0, MAX_RING_OUT_SECONDS, "ringout");
    } else {
      score_.reverb = ParseInteger(tokens[1]);
      if (score_.reverb < 0 || score_.reverb > MAX_MIDI_VALUE) {
        throw ParseError("reverb out of range: " + std::string(tokens[1]));
      }
    }
  }

  void StartVoice(const std::vector<std::string_view>& tokens) {
    // An open repeat's firstNote is an index into the current voice's notes, and would point into
    // the wrong list once another voice begins.
    if (!repeats_.empty()) {
      throw ParseError("the repeat of line " + std::to_string(repeats_.back().lineNumber) +
                       " has no end");
    }
    if (score_.voices.size() == MAX_SCORE_VOICES) {
      throw ParseError("more than " + std::to_string(MAX_SCORE_VOICES) + " voices");
    }
    score_.voices.push_back(ParseVoice(tokens));
    velocity_ = MEZZO_FORTE;
  }

  void StartRepeat(const std::vector<std::string_view>& tokens, int lineNumber) {
    // A missing or surplus argument becomes 0, so it shares the error for counts below 1.
    const int times = tokens.size() == 2 ? ParseInteger(tokens[1]) : 0;
    if (times < 1) {
      throw ParseError("expected: repeat TIMES (1 or more)");
    }
    repeats_.push_back({CurrentVoice().notes.size(), times, lineNumber});
  }

  // Closes the innermost repeat by appending copies of the notes since its start. Inner repeats
  // are already written out by then: a note, followed by one note repeated 3 times, makes a
  // passage of 4, and an outer repeat of 2 makes that 8.
  void EndRepeat(const std::vector<std::string_view>& tokens) {
    if (tokens.size() != 1 || repeats_.empty()) {
      throw ParseError("'end' without a repeat");
    }
    const OpenRepeat repeat = repeats_.back();
    repeats_.pop_back();
    std::vector<ScoreNote>& notes = CurrentVoice().notes;
    // A copy, because `notes` may reallocate while it is being extended, and inserting a vector's
    // own range into itself is not allowed.
    const std::vector<ScoreNote> passage(notes.begin() + repeat.firstNote, notes.end());
    // An empty passage stays empty however often it repeats; copying it would only spin.
    if (passage.empty()) return;
    // Nested repeats multiply: a few short lines could otherwise ask for more notes than memory
    // holds. The passage and the count are each below 2^32, so the sum cannot overflow.
    if (notes.size() + passage.size() * static_cast<size_t>(repeat.times - 1) > MAX_VOICE_NOTES) {
      throw ParseError("a voice of more than " + std::to_string(MAX_VOICE_NOTES) + " notes");
    }
    // Starts at 1 because the first pass is already in `notes`; "repeat 1" therefore adds nothing.
    for (int pass = 1; pass < repeat.times; ++pass) {
      notes.insert(notes.end(), passage.begin(), passage.end());
    }
  }

  // Each note stores the velocity in force when it is read. Copies made by a repeat keep it: in
  // "c4/4 ff d4/4" played twice from mf, the second c4 is mf again, not ff.
  void ParseNotes(const std::vector<std::string_view>& tokens) {
    ScoreVoice& voice = CurrentVoice();
    for (std::string_view token : tokens) {
      if (token == "|") {
        continue;
      }
      // Dynamics are tried first because they have no '/', which ParseNote would reject. The new
      // velocity carries over to the voice's following lines.
      if (const int* velocity = Find(DYNAMICS, token)) {
        velocity_ = *velocity;
      } else {
        voice.notes.push_back(ParseNote(token, voice.percussion, velocity_));
      }
    }
  }

  // The reference holds until the next voice is added, since that may move the voices in memory.
  ScoreVoice& CurrentVoice() {
    if (score_.voices.empty()) {
      throw ParseError("notes before the first voice");
    }
    return score_.voices.back();
  }

  // A tempo of 0 stands for "not given": ParseSetting accepts nothing below 1, and ParseScore
  // refuses a score still at 0.
  Score score_{0.0, false, DEFAULT_REVERB, DEFAULT_RING_OUT_SECONDS, {}};
  std::vector<OpenRepeat> repeats_;
  int velocity_ = MEZZO_FORTE;
};

// Rests count like notes, and a chord counts once, since its keys share one length.
double VoiceBeats(const ScoreVoice& voice) {
  double beats = 0.0;
  for (const ScoreNote& note : voice.notes) {
    beats += note.beats;
  }
  return beats;
}

std::runtime_error LineError(int lineNumber, const char* message) {
  return std::runtime_error("line " + std::to_string(lineNumber) + ": " + message);
}

}  // namespace

Score ParseScore(std::string_view text) {
  ScoreParser parser;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string_view> tokens = Tokens(text.substr(0, end));
    // Only moves the view forward; the tokens still point at valid characters of the line just cut
    // off.
    text.remove_prefix(std::min(end + 1, text.size()));
    try {
      if (!tokens.empty()) {
        parser.ParseLine(tokens, lineNumber);
      }
    } catch (const ParseError& error) {
      throw LineError(lineNumber, error.what());
    }
  }
  // Reports where the innermost open repeat began, which is more use than the last line of the
  // text.
  if (const int repeatLine = parser.OpenRepeatLine()) {
    throw LineError(repeatLine, "repeat without an end");
  }
  Score score = parser.Take();
  if (score.tempo <= 0 || score.voices.empty()) {
    throw std::runtime_error("a score needs a tempo and at least one voice");
  }
  return score;
}

// Needs a tempo above 0, which ParseScore guarantees. If the longest voice has 8 beats, a tempo of
// 120 gives 8 * 60 / 120 = 4 seconds.
double ScoreSeconds(const Score& score) {
  double beats = 0.0;
  for (const ScoreVoice& voice : score.voices) {
    beats = std::max(beats, VoiceBeats(voice));
  }
  return beats * 60.0 / score.tempo;
}

}  // namespace content
