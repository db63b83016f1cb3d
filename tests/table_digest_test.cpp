// The long tables copied into the game, each held against a digest of the same table written
// out from the game's design, independently of this code. Each table is rendered here one row a
// line, its fields in the design's column order, so that a single wrong cell changes the digest;
// the text is shown when it does, to find the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "common/hud.h"
#include "conversation/conversation_scene.h"
#include "conversation/post_battle_script.h"
#include "conversation/pre_battle_script.h"
#include "field/field_items.h"
#include "field/field_map.h"
#include "field/field_reset.h"
#include "field/field_scene.h"
#include "field/life_and_hud.h"
#include "platform/pictures.h"
#include "shell/asset_catalogue.h"
#include "state/asset_handles.h"
#include "state/outfit.h"
#include "state/progress.h"
#include "state/save_file.h"
#include "story/bonus_script.h"
#include "story/ending_scene.h"
#include "story/music_box_scene.h"
#include "story/prologue_script.h"
#include "tests/digest.h"
#include "tests/scene_fixture.h"
#include "title/title_scene.h"

namespace {

using TableDigest = SceneTest;

// A file's name without its folder.
std::string Plain(const char* path) {
  // Cuts after the first slash. Without a slash, find returns npos, adding 1 wraps it to 0, and
  // the whole name comes back.
  std::string name = path;
  return name.substr(name.find('/') + 1);
}

// Finds the sheet by the address of its handle array, not by the handles in it, so the caller must
// pass the array itself. An array that is not in the catalogue becomes "?", which shows up as a
// changed digest.
std::string SheetOf(const int* handles) {
  for (const PictureSheet& sheet : pictureSheets) {
    if (sheet.handles == handles) return Plain(sheet.file);
  }
  return "?";
}

// Works like SheetOf, with the address of the single variable that holds the sound's handle.
std::string SoundOf(const int* handle) {
  for (const SoundFile& sound : soundFiles) {
    if (sound.handle == handle) return Plain(sound.file);
  }
  return "?";
}

// "kagi.png#3" as "kagi.png 3".
std::string PictureOf(int handle) {
  // The name must contain a '#', since the position found is written to unchecked. Pass handles of
  // pictures cut from a sheet.
  std::string name = kit::PictureName(handle);
  name[name.find('#')] = ' ';
  return name;
}

// The marker value is written as a word, so the text does not depend on the number behind it; the
// other helpers treat their markers alike.
std::string ShownBy(int32_t sightItem) {
  return sightItem == ALWAYS_SHOWN ? "always" : std::to_string(sightItem);
}

std::string TimedFramesText(std::span<const TimedFrame> ranges, int first, int last) {
  std::ostringstream text;
  // Declared outside the loop and handed on from one time to the next: where SelectTimedFrame sets
  // nothing, the line repeats the frame before it, or -1 if there was none yet.
  int32_t frame = -1;
  // Both ends are included, so 430 to 469 gives 40 lines.
  for (int t = first; t <= last; ++t) {
    SelectTimedFrame(ranges, t, frame);
    text << t << " " << frame << "\n";
  }
  return text.str();
}

std::string Portrait(int32_t portrait) {
  if (portrait == BLINKING) return "blink";
  if (portrait == NO_PORTRAIT) return "none";
  return std::to_string(portrait);
}

std::string Bubble(int32_t bubble, int32_t from) {
  // Without a bubble its second column becomes a dash, which keeps the number of columns the same
  // in each row; the value of `from` is then not shown.
  if (bubble == NO_BUBBLE) return "none -";
  return std::to_string(bubble) + " " + std::to_string(from);
}

std::string ScriptText(std::span<const TalkLine> script) {
  std::ostringstream text;
  // Nine columns a line: the state, then portrait, bubble and the bubble's `from` for the left and
  // for the right, then the minimum and the next state.
  for (const TalkLine& line : script) {
    text << line.state << " " << Portrait(line.leftPortrait) << " "
         << Bubble(line.leftBubble, line.leftFrom) << " " << Portrait(line.rightPortrait) << " "
         << Bubble(line.rightBubble, line.rightFrom) << " "
         << (line.minimum == ANY_PRESS ? "press" : std::to_string(line.minimum)) << " " << line.next
         << "\n";
  }
  return text.str();
}

// Told apart by address: the table points at one of three shared counters, and their values play
// no part.
std::string DropName(const int32_t* drop) {
  if (drop == &sparkleDrop1) return "sparkleDrop1";
  if (drop == &sparkleDrop2) return "sparkleDrop2";
  if (drop == &sparkleDrop3) return "sparkleDrop3";
  return "?";
}

// Any value other than the two hall conditions reads as "always".
std::string ConditionName(int32_t condition) {
  if (condition == OUTSIDE_HALL) return "outsideHall";
  if (condition == IN_HALL) return "inHall";
  return "always";
}

// The owned flag an icon watches, as its array and entry.
std::string OwnedFlag(const int32_t* flag) {
  // The pointer is placed by testing whether it lies inside an array; subtracting the array's
  // start then gives the entry. A pointer to fieldItemTaken + 5 becomes "fieldItemTaken 5".
  if (flag >= fieldItemTaken && flag < fieldItemTaken + FIELD_ITEM_COUNT) {
    return "fieldItemTaken " + std::to_string(flag - fieldItemTaken);
  }
  if (flag >= heartIconShown && flag < heartIconShown + HEART_CONTAINER_COUNT) {
    return "heartIconShown " + std::to_string(flag - heartIconShown);
  }
  return "?";
}

std::string EntranceName(Entrance entrance) {
  switch (entrance) {
    case ZOOM_IN:
      return "zoom-in";
    case FADE_IN:
      return "fade-in";
    case QUICK_FADE_IN:
      return "quick-fade-in";
    case STANDING:
      return "standing";
  }
  // Reached by a value that is none of the four. An entrance added later needs its own case above,
  // or its rows read "?".
  return "?";
}

std::string StaffText(std::span<const StaffName> staff) {
  std::ostringstream text;
  for (const StaffName& name : staff) {
    text << SheetOf(name.sheet) << " " << name.frame << " " << EntranceName(name.entrance) << " "
         << name.from << " " << name.x << " " << name.y << " " << name.scale << "\n";
  }
  return text.str();
}

// Writes the ranges as they are stored, where TimedFramesText plays them out time by time.
// Splitting a range in two would change this text even if the frames shown stayed the same.
std::string RangesText(std::span<const TimedFrame> ranges) {
  std::ostringstream text;
  for (const TimedFrame& range : ranges)
    text << range.first << " " << range.last << " " << range.frame << "\n";
  return text.str();
}

// Where a path puts its sprite at each time of its loop, and with which picture: a stepping row
// or a still frame; "-" where it shows nothing.
std::string PathText(std::span<const Stretch> path, int32_t loop) {
  std::ostringstream text;
  for (int32_t t = 0; t < loop; ++t) {
    text << t;
    // The first stretch that covers the time wins, both its ends included, so the order of the
    // stretches matters where two overlap.
    auto held = std::find_if(path.begin(), path.end(), [t](const Stretch& stretch) {
      return t >= stretch.first && t <= stretch.last;
    });
    // A time that no stretch covers still gets a line, so each path gives exactly `loop` lines.
    if (held == path.end()) {
      text << " -\n";
      continue;
    }
    if (held->steps) {
      text << " row " << held->row;
    } else {
      // A still picture is given as a frame of the sheet, four to a row: row 3 is frame 12.
      text << " frame " << 4 * held->row;
    }
    // The position counts from the start of the loop, not of the stretch, so base is where the
    // line would be at time 0. A stretch that starts at 100 with base -200 and 2 a frame begins at
    // 0.
    text << " " << held->base + held->perFrame * t << "\n";
  }
  return text.str();
}

std::string BubbleHeightsText() {
  std::ostringstream text;
  // There is no break: if two bobs covered one frame, both would be written. Frames without a bob
  // leave no line, unlike in PathText.
  for (int32_t r = 0; r < 450; ++r) {
    for (const BubbleBob& bob : cut5BubbleBobs) {
      if (r >= bob.first && r <= bob.last) {
        // Multiplied before it is halved, so half steps are not lost early: 1 half-pixel over 3
        // frames is 3 / 2, where halving the 1 first in whole numbers would give 0.
        text << r << " " << bob.y + bob.halfPixels * (r - bob.first) / 2 << "\n";
      }
    }
  }
  return text.str();
}

// Indexed by track number, with "none" at 0, so the order must follow the numbers of the tracks.
const char* const trackNames[] = {"none",   "title", "field",     "bonus", "prologue",
                                  "office", "boss",  "game over", "ending"};

std::string TrackListsText() {
  std::ostringstream text;
  for (const TrackList& list : trackLists) {
    // The four conditions of a list come first, then its length, then its entries.
    text << list.office << " " << list.battle << " " << list.ending << " " << list.bonus << " "
         << list.entries << " ";
    // Goes by the list's own count, so array places beyond it are neither written nor held by the
    // digest.
    for (int32_t i = 0; i < list.entries; ++i) {
      text << (i > 0 ? ", " : "") << trackNames[list.entry[i].track] << " ("
           << list.entry[i].picture << ")";
    }
    text << "\n";
  }
  return text.str();
}

std::string HeartSpinsText() {
  std::ostringstream text;
  // Tracks are numbered from 1 but stored from 0, hence the - 1 below and the loop that includes
  // TRACK_COUNT.
  for (int32_t track = TITLE_TRACK; track <= TRACK_COUNT; ++track) {
    const HeartSpin& spin = musicBoxTracks[track - 1].heart;
    text << track << " " << trackNames[track] << " row " << spin.row << ", "
         << (spin.direction == FORWARDS ? "forwards" : "backwards") << " " << spin.framesPerPicture
         << "\n";
  }
  return text.str();
}

std::string SlotText(const SlotPicture& picture) {
  // An empty slot is a dash whatever its `from` says; otherwise a picture taken from NEW is marked
  // as such.
  if (picture.frame == NO_PICTURE) return "-";
  return std::to_string(picture.frame) + (picture.from == NEW ? " new" : "");
}

std::string BonusScriptText() {
  std::ostringstream text;
  // The mark is added at the end of a row that has one, with no placeholder in the others.
  for (const BonusStep& step : bonusScript) {
    text << step.state << " " << SlotText(step.leftUp) << " " << SlotText(step.leftDown) << " "
         << SlotText(step.rightUp) << " " << SlotText(step.rightDown) << " " << step.next
         << (step.mark ? " mark" : "") << "\n";
  }
  return text.str();
}

// One table to check. The text is kept beside the digest because a digest alone cannot tell which
// row is wrong.
struct Table {
  const char* name;
  std::string text;
  uint64_t digest;
};

TEST_F(TableDigest, EveryLongTableMatchesItsDesign) {
  // The items, hearts and containers as a reset lays them out.
  ResetFieldForNewGame();
  // One stream for each table that is rendered in this test; the remaining ones are rendered by
  // the functions above.
  std::ostringstream petals, items, containers, hearts, doors, icons, notices, tiles, outfitRows,
      savePoints, gauges, fills, sparkles;
  for (const Petal& petal : titlePetals) {
    petals << petal.x0 << " " << petal.vx << " " << petal.y0 << " " << petal.vy << " " << petal.kind
           << "\n";
  }
  for (int i = 0; i < FIELD_ITEM_COUNT; ++i) {
    const FieldItemStart& start = fieldItemStarts[i];
    // Position and picture are read from the live items after the reset, the other columns from
    // the start table. The digest therefore also fails if the reset lays an item out wrongly.
    items << i << " " << fieldItems[i].x << " " << fieldItems[i].y << " "
          << PictureOf(fieldItems[i].picture) << " " << SoundOf(start.cue) << " "
          << ShownBy(start.shownBy) << " " << start.onlyTakenSeen << "\n";
  }
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    // These columns all come from the live containers, so it is the result of the reset that is
    // held.
    containers << k << " " << heartContainers[k].x << " " << heartContainers[k].y << " "
               << PictureOf(heartContainers[k].picture) << "\n";
  }
  for (int i = 0; i < REFILL_HEART_COUNT; ++i) {
    const RefillHeartStart& start = refillHeartStarts[i];
    // As with the items, live position and picture are mixed with the start table's gain, cue and
    // condition.
    hearts << i << " " << refillHearts[i].x << " " << refillHearts[i].y << " " << start.gain << " "
           << PictureOf(refillHearts[i].picture) << " " << SoundOf(start.cue) << " "
           << ShownBy(start.shownBy) << "\n";
  }
  // Doors are numbered from 1 in the text and from 0 in the array. A door's closed and open tile
  // codes are not stored but follow from its place, so door 1 has CLOSED_DOOR and OPEN_DOOR
  // themselves; reordering DOORS would change the codes.
  for (int door = 0; door < DOOR_COUNT; ++door) {
    const Door& d = DOORS[door];
    doors << door + 1 << " " << d.row << " " << d.column << " " << CLOSED_DOOR + door << " "
          << OPEN_DOOR + door << " " << d.key << " "
          << (d.secondKey == NO_SECOND_KEY ? "-" : std::to_string(d.secondKey)) << " "
          << d.triggerRow << " " << d.triggerColumn << "\n";
  }
  // The watched flag is written as array and entry, because the icon holds just a pointer to it.
  for (const HudIcon& icon : hudIcons) {
    icons << OwnedFlag(icon.owned) << " " << SheetOf(icon.sheet) << " " << icon.frame << " "
          << icon.slot << "\n";
  }
  for (int notice = 0; notice < ITEM_NOTICE_COUNT; ++notice)
    notices << notice << " " << noticeFrames[notice] << "\n";
  // The picture's name stays as PictureName gives it, '#' included, unlike the picture columns
  // above. Codes without a picture get a line too, so one wrongly filled is noticed.
  for (int code = 0; code < TILE_CODE_COUNT; ++code)
    tiles << code << " " << kit::PictureName(tileImage[code]) << "\n";
  for (const Outfit& outfit : outfits) {
    // The handle array is written as its file's name; the other columns are the plain numbers.
    outfitRows << outfit.b << " " << outfit.d << " " << outfit.g << " " << outfit.r << " "
               << SheetOf(outfit.frames) << " " << outfit.sheet << " " << outfit.pose << "\n";
  }
  for (const SavePoint& point : SAVE_POINTS)
    savePoints << point.x << " " << point.y << "\n";
  for (const GaugeGroup& group : gaugeGroups) {
    // The last frame is derived: a group with a maxLife of 5 starting at frame 10 ends at 15, six
    // pictures for life 0 to 5.
    gauges << group.maxLife << " " << group.firstFrame << " " << group.firstFrame + group.maxLife
           << "\n";
  }
  int sparkleNumber = 0;
  for (const Sparkle& sparkle : lastSpellSparkles) {
    // Numbered from 1 in table order, so swapping two sparkles changes the text even though both
    // are still there.
    sparkles << ++sparkleNumber << " " << sparkle.x << " " << sparkle.y << " "
             << DropName(sparkle.drop) << " " << sparkle.pair << "\n";
  }
  for (const BackgroundFill& fill : backgroundFills) {
    // The region is written left, right, top, bottom; keep this order, since the digest depends on
    // it.
    fills << fill.region.left << " " << fill.region.right << " " << fill.region.top << " "
          << fill.region.bottom << " " << fill.code << " " << ConditionName(fill.condition) << "\n";
  }

  // A digest covers each space and line break of its text. Changing how a helper above writes a
  // cell therefore breaks the digests of all tables that use it, even with the tables untouched.
  const Table tables[] = {
      {"petals", petals.str(), 0xd9d1228e2898890f},
      {"title portrait", TimedFramesText(titlePortraitFrames, 0, 720), 0x234199b036f37a4d},
      {"title logo", TimedFramesText(titleLogoFrames, 0, 720), 0x17b2c29ba262973e},
      {"title petal overlay", TimedFramesText(titleHanabiraFrames, 0, 720), 0x0c5c65843f3f7678},
      {"title bubbles", TimedFramesText(titleShabonFrames, 430, 469), 0xd799337b3451aad9},
      {"field items", items.str(), 0x04eca5ff1a1b783d},
      {"heart containers", containers.str(), 0xa533876320b3ccc4},
      {"refill hearts", hearts.str(), 0x1b083a58b67272b9},
      {"doors", doors.str(), 0x135e50c9c4f591c8},
      {"item icons", icons.str(), 0x92879cae44b9b5f5},
      {"notice bars", notices.str(), 0x718be554fd9ba57d},
      {"tile images", tiles.str(), 0xe84b167a90ea55d1},
      {"outfits", outfitRows.str(), 0xdf7b6f4ce1a58b06},
      {"pre-battle script", ScriptText(preBattleScript), 0x8204d2b8b411bc00},
      {"post-battle script", ScriptText(postBattleScript), 0x74b67c265a9415ed},
      {"last spell sparkles", sparkles.str(), 0xc0de099b4909a496},
      {"prologue script", ScriptText(prologueScript), 0x7b17f98c3b3ff1b6},
      {"save points", savePoints.str(), 0x26cdcb7c9f7da777},
      {"life gauge groups", gauges.str(), 0x305316f420a38e79},
      {"background fills", fills.str(), 0x172cf8f7d6fe3911},
      {"music box lists", TrackListsText(), 0x0a6eea0f966bf307},
      {"music box hearts", HeartSpinsText(), 0x7536625a6c3d5b87},
      {"bonus script", BonusScriptText(), 0x23aa14a756c2f4c1},
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows all the tables that differ.
  for (const Table& table : tables) {
    EXPECT_EQ(Digest(table.text), table.digest) << table.name << ":\n" << table.text;
  }
}

TEST_F(TableDigest, EveryEndingLayerTableHoldsEachCell) {
  // These tables are constants of the ending, so unlike the field's they need no reset before they
  // are rendered.
  std::ostringstream starts, bubbles, balls, rabbits, cups, dolls;
  for (const CutStart& start : endingCutStarts)
    starts << start.frame << " " << start.cut << "\n";
  // Numbered from 1, and the row's shape depends on how the bubble is drawn.
  for (size_t i = 0; i < std::size(endingBubbles); ++i) {
    const RisingBubble& bubble = endingBubbles[i];
    bool centred = bubble.drawn == CENTRED;
    // The height is written as a formula in the frame f, not as a number: a y0 of 600 with a
    // slowness of 2 reads "600 - f / 2".
    bubbles << i + 1 << " " << (centred ? "centred" : "top-left") << " " << bubble.x << " "
            << bubble.y0 << " - f";
    // A slowness of 1 is left out, giving just "600 - f".
    if (bubble.slowness != 1) bubbles << " / " << bubble.slowness;
    bubbles << " ";
    // The scale is shown for centred bubbles alone; the others get a dash, so a scale stored for
    // one of them is not checked.
    if (centred) {
      bubbles << bubble.scale;
    } else {
      bubbles << "-";
    }
    bubbles << " " << bubble.frame << "\n";
  }
  // The spans are not stored: each entry lasts 90 frames by its place, so entry 2 covers 180 to
  // 269.
  for (size_t i = 0; i < std::size(litBallX); ++i)
    balls << 90 * i << " " << 90 * i + 89 << " " << litBallX[i] << "\n";
  for (const Rabbit& rabbit : paradeRabbits) {
    // The sheet comes first, then the rows for left and right, then the two x values.
    rabbits << SheetOf(rabbit.sheet) << " " << rabbit.leftRow << " " << rabbit.rightRow << " "
            << rabbit.x0 << " " << rabbit.x1 << "\n";
  }
  for (const Cup& cup : paradeCups)
    cups << cup.x << " " << cup.stillFrame << " " << cup.row << "\n";
  for (const Doll& doll : paradeDolls)
    dolls << doll.x << " " << doll.largeFrom << " " << doll.largeTo << "\n";

  // The loop lengths 1460 and 300 and the range 0 to 599 are given here by hand, so they have to
  // be changed along with the digest if one of those animations gets longer.
  const Table tables[] = {
      {"ending cut starts", starts.str(), 0x9b285b09b16235c5},
      {"ending bubbles", bubbles.str(), 0x5c5b0b5faf7c8f9f},
      {"ending player frames", TimedFramesText(endPlayerFrames, 0, 599), 0x491a8a322295eaad},
      {"cut 5 blink", RangesText(cut5Blink), 0xd3a5028e25c044ba},
      {"cut 10 blink", RangesText(cut10Blink), 0x1818666ba08b03e9},
      {"cut 15 blink", RangesText(cut15Blink), 0x0f6bca35e87d527f},
      {"cut 20 blink", RangesText(cut20Blink), 0x3c40814e1ab22eb8},
      {"cut 5 bubble heights", BubbleHeightsText(), 0xa7e5d1bcc60b0b1d},
      {"cut 5 staff", StaffText(cut5Staff), 0xaeeac79628ce2a04},
      {"cut 10 staff", StaffText(cut10Staff), 0x004780172494707f},
      {"cut 15 staff", StaffText(cut15Staff), 0x724380a9f037b5f2},
      {"cut 20 staff", StaffText(cut20Staff), 0x3c4857e58253c3c1},
      {"cut 25 staff", StaffText(cut25Staff), 0x019e8cafc8da7c6d},
      {"parade walk", PathText(paradeWalk, 1460), 0x8421dcc3e0c6fdd1},
      {"erize hops", PathText(erizeHops, 300), 0x700296919260ab03},
      {"lit ball", balls.str(), 0xf0c59d00fb230119},
      {"parade rabbits", rabbits.str(), 0x33ebb63d33cc8e8a},
      {"parade cups", cups.str(), 0xdd0f6aa83dfc450d},
      {"parade dolls", dolls.str(), 0xf50309bf565e3ee9},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(Digest(table.text), table.digest) << table.name << ":\n" << table.text;
  }
}

// The save file's slot codes are the game's own choice, fixed by the first file ever written:
// this digest was taken from that table, and a player's saves depend on every pair.
TEST(SaveSlotCodes, NeverChange) {
  // The slot number is part of each line, so moving a pair to another slot is caught as well as
  // changing it.
  std::ostringstream text;
  for (int slot = 0; slot < SAVE_PROGRESS_SLOTS; ++slot) {
    text << slot << " " << saveSlotCodes[slot].multiplier << " " << saveSlotCodes[slot].offset
         << "\n";
  }
  // If this fails, it is the table that has to go back, not the digest: with a new digest the test
  // would pass while older saves no longer match the codes.
  EXPECT_EQ(Digest(text.str()), 0xcc71131b05b849deull) << text.str();
}

}  // namespace
