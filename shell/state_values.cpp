/*
 * Names the shell's own values and prints them together with the five other subsystem tables. Each
 * entry keeps a pointer to the live variable, so the output shows the state at the moment of the
 * call.
 */
#include "shell/state_values.h"

#include "shell/input_latches.h"
#include "shell/scenes.h"

namespace {

// The scene number is unsigned but never above 8, so it reads the same through a signed view.
const StateValue shellValues[] = {
    {"currentScene", reinterpret_cast<const int32_t*>(&currentScene), 1},
    {"prologueFrame", &prologueFrame, 1},
    {"conversationFrame", &conversationFrame, 1},
    {"pad1Latch", &pad1Latch, 1},
    {"pad2Latch", &pad2Latch, 1},
    {"confirmLatch", &confirmLatch, 1},
    {"downLatch", &downLatch, 1},
    {"upLatch", &upLatch, 1},
};

}  // namespace

const StateTable shellStateValues = shellValues;

void WriteStateValues(FILE* out) {
  // Only the spans are copied into this list; its order is the order of the dump.
  for (StateTable table : {shellStateValues, progressStateValues, titleStateValues,
                           fieldStateValues, conversationStateValues, prologueStateValues}) {
    for (const StateValue& entry : table) {
      // A single value carries no index: `pad1Latch` holding 1 prints as "pad1Latch 1".
      if (entry.count == 1) {
        fprintf(out, "%s %d\n", entry.name, entry.value[0]);
        continue;
      }
      for (int i = 0; i < entry.count; ++i) {
        fprintf(out, "%s[%d] %d\n", entry.name, i, entry.value[i]);
      }
    }
  }
}
