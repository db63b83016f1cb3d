/*
 * Prints game state as text: the dump walks the subsystem tables in a fixed order, each table
 * walks its entries, and a switch on the entry's type turns the raw address into a number.
 */
#include "tools/headless/state_dump.h"

#include "battle/crleo.h"
#include "battle/enemy_shots.h"
#include "battle/power_moves.h"
#include "battle/second_stage.h"
#include "battle/stage_clock.h"
#include "conversation/conversation_scene.h"
#include "field/field_scene.h"
#include "field/grounds_enemies.h"
#include "field/hall_enemies.h"
#include "field/office_enemies.h"
#include "shell/scenes.h"
#include "state/progress.h"
#include "story/bonus_scene.h"
#include "story/ending_scene.h"
#include "story/music_box_scene.h"
#include "story/prologue_scene.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

// Ends the line its caller began with the name and a space. The casts are unchecked, so `type`
// must match what `value` points to.
void WriteNumber(FILE* out, ValueType type, const void* value) {
  switch (type) {
    case ValueType::INT32:
      fprintf(out, "%d\n", *static_cast<const int32_t*>(value));
      break;
    case ValueType::UINT32:
      fprintf(out, "%u\n", *static_cast<const uint32_t*>(value));
      break;
    case ValueType::FLOAT:
      fprintf(out, "%.6f\n", *static_cast<const float*>(value));
      break;
    case ValueType::DOUBLE:
      fprintf(out, "%.6f\n", *static_cast<const double*>(value));
      break;
  }
}

}  // namespace

void WriteStateTable(FILE* out, StateTable table) {
  for (const StateValue& entry : table) {
    // A count of zero passes this test and the loop below, so it writes nothing.
    if (entry.count == 1) {
      fprintf(out, "%s ", entry.name);
      WriteNumber(out, entry.type, entry.first);
      continue;
    }
    for (int i = 0; i < entry.count; ++i) {
      fprintf(out, "%s[%d]%s ", entry.name, i, entry.field);
      // The stride counts bytes, so one field can be followed through an array of records: with
      // stride 12, element 2 is read 24 bytes past `first`.
      WriteNumber(out, entry.type, static_cast<const char*>(entry.first) + i * entry.stride);
    }
  }
}

void WriteStateDump(FILE* out) {
  // This order is the output's order, and a table missing from the list is not dumped.
  for (StateTable table :
       {shellStateValues, progressStateValues, titleStateValues, gameOverStateValues,
        fieldStateValues, groundsStateValues, officeStateValues, hallStateValues,
        stageClockStateValues, crleoStateValues, secondStageStateValues, enemyShotStateValues,
        powerMoveStateValues, conversationStateValues, prologueStateValues, endingStateValues,
        musicBoxStateValues, bonusStateValues}) {
    WriteStateTable(out, table);
  }
}
