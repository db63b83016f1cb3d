#include "conversation/post_battle_script.h"

int32_t sparkleDrop1;
int32_t sparkleDrop2;
int32_t sparkleDrop3;

namespace {

constexpr int32_t LINE = 50;  // frames a line stays before a press can move on

// State; Erize's portrait, her bubble and the t it shows from; Crleo's portrait, his bubble and
// the t it shows from; the t a press needs; the next state. The states in between, which move on
// by themselves, are the spell, the fall, the walk out and the white-out.
// clang-format off
const TalkLine lines[] = {
    {254, NO_PORTRAIT, NO_BUBBLE, SHOWN,        BLINKING,    51,        SHOWN, ANY_PRESS, 255},
    {255, BLINKING,    50,        NEW_AFTER_30, BLINKING,    51,        SHOWN, LINE,      260},
    {260, BLINKING,    52,        SHOWN,        BLINKING,    51,        SHOWN, LINE,      265},
    {265, BLINKING,    52,        SHOWN,        BLINKING,    53,        NEW,   LINE,      270},
    {270, BLINKING,    54,        NEW,          BLINKING,    53,        SHOWN, LINE,      275},
    {275, BLINKING,    54,        SHOWN,        BLINKING,    55,        NEW,   LINE,      280},
    {280, BLINKING,    54,        SHOWN,        BLINKING,    57,        SHOWN, LINE,      285},
    {285, BLINKING,    56,        NEW,          BLINKING,    57,        SHOWN, LINE,      290},
    {290, BLINKING,    58,        SHOWN,        BLINKING,    57,        SHOWN, LINE,      295},
    {295, BLINKING,    58,        SHOWN,        BLINKING,    59,        NEW,   LINE,      300},
    {300, BLINKING,    58,        SHOWN,        BLINKING,    61,        SHOWN, LINE,      303},
    {303, BLINKING,    64,        NEW,          BLINKING,    61,        SHOWN, LINE,      305},
    {305, BLINKING,    64,        SHOWN,        BLINKING,    63,        NEW,   LINE,      308},
    {311, 4,           60,        NEW,          BLINKING,    NO_BUBBLE, SHOWN, LINE,      315},
    {315, 4,           60,        SHOWN,        BLINKING,    65,        NEW,   LINE,      321},
    {322, 4,           62,        NEW,          NO_PORTRAIT, NO_BUBBLE, SHOWN, LINE,      323},
};

// The sparkles rain in three columns from above Crleo, each falling by one of three speeds.
const Sparkle sparkles[] = {
    // x   y    falls by        pair
    {300, 175, &sparkleDrop2, 8},  // 1
    {356, 175, &sparkleDrop1, 2},  // 2
    {312, 195, &sparkleDrop3, 6},  // 3
    {344, 195, &sparkleDrop1, 0},  // 4
    {328, 147, &sparkleDrop2, 4},  // 5
    {306, 175, &sparkleDrop3, 0},  // 6
    {362, 175, &sparkleDrop2, 2},  // 7
    {318, 195, &sparkleDrop2, 4},  // 8
    {350, 195, &sparkleDrop3, 6},  // 9
    {334, 147, &sparkleDrop1, 8},  // 10
    {294, 175, &sparkleDrop1, 8},  // 11
    {350, 175, &sparkleDrop3, 6},  // 12
    {306, 195, &sparkleDrop1, 4},  // 13
    {338, 195, &sparkleDrop2, 2},  // 14
    {322, 147, &sparkleDrop3, 0},  // 15
};
// clang-format on

}  // namespace

const std::span<const TalkLine> postBattleScript = lines;
const std::span<const Sparkle> lastSpellSparkles = sparkles;
