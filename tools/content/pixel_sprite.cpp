/*
 * Turns the text of a sprite file into named pixel grids and composites them onto a frame's
 * canvas. SpriteSource finds the embedded text and hands it to SpriteBook::Parse, which feeds a
 * Parser line by line and then takes over its sprites. Key characters become colours while the
 * rows are read, so DrawSprite works on finished pixels and needs no key. Parsing errors gain a
 * line number in the Parser and the file's path in SpriteSource.
 */
#include "tools/content/pixel_sprite.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "tools/content/embedded_sources.h"
#include "tools/content/palette.h"

namespace content {

namespace {

constexpr int DEFAULT_SIZE = 32;

// Parse has no file name to report; SpriteSource catches this type and puts the path in front.
std::runtime_error Mistake(int line, const std::string& what) {
  return std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// Gives a view into `text`, so it is valid only as long as the caller's characters. Blank text
// gives an empty view, and dropping '\r' lets files with CRLF line ends parse the same.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trimmed(text)).empty()) {
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// "32x32" as {32, 32}; nothing when it is not two positive sizes.
std::optional<std::array<int, 2>> ParseSize(std::string_view text) {
  // Splits at the first 'x', so "32x32x2" leaves "32x2" as the height, of which std::stoi reads
  // two characters out of four, and the size is refused.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    return std::nullopt;
  }
  try {
    size_t used = 0;
    const std::string width(text.substr(0, cross));
    const std::string height(text.substr(cross + 1));
    const int w = std::stoi(width, &used);
    if (used != width.size()) return std::nullopt;
    const int h = std::stoi(height, &used);
    // The cap of 1024 a side also bounds the memory StartSprite reserves, and keeps width times
    // height well within an int.
    if (used != height.size() || w <= 0 || h <= 0 || w > 1024 || h > 1024) return std::nullopt;
    return std::array<int, 2>{w, h};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// State carried from line to line. While `mode` is Rows, `current` names an entry of `sprites` and
// `rowsRead` counts its finished rows. The key outlives the sprites, so one `colours` block can
// serve many of them.
struct Parser {
  std::map<char, Rgba> key;
  std::map<std::string, Sprite, std::less<>> sprites;
  enum class Mode { None, Colours, Rows } mode = Mode::None;
  std::string current;
  int rowsRead = 0;

  void Line(int number, std::string_view raw) {
    const std::string_view line = Trimmed(raw);
    // Applies between rows too: blank lines may separate rows, and a row cannot begin with '#',
    // even if the key defines that character.
    if (line.empty() || line.front() == '#') {
      return;
    }
    const std::vector<std::string_view> words = Words(line);
    // Comes before the keywords, so until the sprite has its full height a line is pixels whatever
    // it spells. Once it is complete, `mode` stays Rows but lines fall through to the keywords,
    // and new key entries need another `colours` line first.
    if (mode == Mode::Rows && rowsRead < sprites[current].height) {
      Row(number, line);
      return;
    }
    if (words[0] == "colours" && words.size() == 1) {
      mode = Mode::Colours;
    } else if (words[0] == "sprite") {
      StartSprite(number, words);
    } else if (mode == Mode::Colours && words.size() == 2 && words[0].size() == 1) {
      const std::optional<Rgba> colour = palette::Named(words[1]);
      if (!colour) throw Mistake(number, "no palette colour named " + std::string(words[1]));
      // Assignment rather than insertion, so a later block can redefine a character. Earlier
      // sprites keep their look because their pixels hold colours, not characters.
      key[words[0][0]] = *colour;
    } else {
      throw Mistake(number, "unexpected \"" + std::string(line) + "\"");
    }
  }

  void StartSprite(int number, const std::vector<std::string_view>& words) {
    Finish(number);
    if (words.size() < 2 || words.size() > 3) {
      throw Mistake(number, "a sprite needs a name and may have a size");
    }
    std::array<int, 2> size{DEFAULT_SIZE, DEFAULT_SIZE};
    if (words.size() == 3) {
      const auto parsed = ParseSize(words[2]);
      if (!parsed) throw Mistake(number, "bad size " + std::string(words[2]));
      size = *parsed;
    }
    current = std::string(words[1]);
    // Must precede the lookup below, which creates the entry and would make each name look taken.
    if (sprites.contains(current)) throw Mistake(number, "a second sprite named " + current);
    Sprite& sprite = sprites[current];
    sprite.width = size[0];
    sprite.height = size[1];
    sprite.pixels.reserve(static_cast<size_t>(size[0]) * size[1]);
    mode = Mode::Rows;
    rowsRead = 0;
  }

  // Appends one row, so the pixels stay in the row-after-row order that Sprite::At indexes. The
  // exact width matters: one short row would shift the rows after it.
  void Row(int number, std::string_view row) {
    Sprite& sprite = sprites[current];
    if (static_cast<int>(row.size()) != sprite.width) {
      throw Mistake(number, "a row of " + current + " is " + std::to_string(row.size()) +
                                " wide, not " + std::to_string(sprite.width));
    }
    for (char pixel : row) {
      const auto found = key.find(pixel);
      if (found == key.end()) throw Mistake(number, std::string("no colour for '") + pixel + "'");
      sprite.pixels.push_back(found->second);
    }
    ++rowsRead;
  }

  // Catches a sprite cut off by the end of the text, such as 30 rows of a declared 32, which would
  // leave At reading past the pixels.
  void Finish(int number) const {
    if (mode == Mode::Rows && rowsRead < sprites.at(current).height) {
      throw Mistake(number, current + " has only " + std::to_string(rowsRead) + " rows");
    }
  }
};

// One channel of "over" compositing with colours not premultiplied by alpha. Half the divisor is
// added to round to nearest. For 200 at alpha 128 over an opaque 100, outAlpha is 255 and the
// result is 9799012 / 65025 = 150. outAlpha must not be 0, since it is in the divisor.
uint8_t Blend(uint8_t over, uint8_t under, int alpha, int underAlpha, int outAlpha) {
  return static_cast<uint8_t>(
      (over * alpha * 255 + under * underAlpha * (255 - alpha) + outAlpha * 255 / 2) /
      (outAlpha * 255));
}

}  // namespace

SpriteBook SpriteBook::Parse(std::string_view text) {
  Parser parser;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = std::min(text.find('\n'), text.size());
    parser.Line(number, text.substr(0, end));
    // The last line may lack a newline; the clamp then empties the view instead of stepping past
    // its end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  parser.Finish(number);
  SpriteBook book;
  book.sprites_ = std::move(parser.sprites);
  return book;
}

bool SpriteBook::Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const Sprite& SpriteBook::Get(std::string_view name) const {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) {
    throw std::out_of_range("no sprite named " + std::string(name));
  }
  return found->second;
}

const SpriteBook& SpriteSource(std::string_view file) {
  // Entries of a std::map do not move when others are added, so references already returned stay
  // valid. A file that fails to parse is not stored.
  static std::map<std::string, SpriteBook, std::less<>> books;
  const auto known = books.find(file);
  if (known != books.end()) {
    return known->second;
  }
  const std::string path = "sprites/" + std::string(file);
  const char* text = FindEmbeddedSource(PICTURE_SOURCES, path);
  if (text == nullptr) {
    throw std::runtime_error("no sprite source " + path);
  }
  try {
    return books.emplace(std::string(file), SpriteBook::Parse(text)).first->second;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

// Parts outside the canvas are clipped, so x and y may be negative. `stride` counts bytes per
// canvas row, with four bytes to a pixel.
void DrawSprite(const FrameCanvas& canvas, const Sprite& sprite, int x, int y, Mirror mirror) {
  for (int row = 0; row < sprite.height; ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= canvas.height) continue;
    for (int column = 0; column < sprite.width; ++column) {
      const int targetX = x + column;
      if (targetX < 0 || targetX >= canvas.width) continue;
      // With a width of 32, target column 0 takes source column 31. The target stays unmirrored,
      // so (x, y) is the top left either way.
      const int sourceX = mirror == Mirror::Horizontal ? sprite.width - 1 - column : column;
      const Rgba over = sprite.At(sourceX, row);
      // Leaves the cell untouched, and also guarantees a nonzero outAlpha for Blend's division.
      if (over.a == 0) continue;
      uint8_t* pixel = canvas.pixels + targetY * canvas.stride + targetX * 4;
      const int underAlpha = pixel[3];
      const int outAlpha = over.a + underAlpha * (255 - over.a) / 255;
      pixel[0] = Blend(over.r, pixel[0], over.a, underAlpha, outAlpha);
      pixel[1] = Blend(over.g, pixel[1], over.a, underAlpha, outAlpha);
      pixel[2] = Blend(over.b, pixel[2], over.a, underAlpha, outAlpha);
      pixel[3] = static_cast<uint8_t>(outAlpha);
    }
  }
}

}  // namespace content
