/*
 * Lists the lines of the talk before the battle as rows of one table, which the conversation scene
 * hands to RunTalkLine while its state is below 250. A frame trigger enters the first row, state
 * 4, and each later row is entered through the next state of the row before it, until 230 leads to
 * 235, where the scene hands over to the second stage. The state numbers are shared with that
 * scene: its skip works in states 10 to 224 and lands on 225, the row during which the office
 * music fades.
 */
#include "conversation/pre_battle_script.h"

namespace {

// Row 225 leans on this number. The scene's fade lowers the office music while t is below 50 and
// stops it from t 50 on, so with a shorter wait a quick press could leave the row before the music
// has been stopped. Only row 4 does without the wait, through ANY_PRESS.
constexpr int32_t LINE = 50;  // frames a line stays before a press can move on

// State; Erize's portrait, her bubble and the t it shows from; Crleo's portrait, his bubble and
// the t it shows from; the t a press needs; the next state.
// clang-format off
const TalkLine lines[] = {
    {4,   BLINKING, 2,  SHOWN, NO_PORTRAIT, NO_BUBBLE, SHOWN,        ANY_PRESS,   5},
    {5,   BLINKING, 2,  SHOWN, BLINKING,    3,         NEW_AFTER_30, LINE,       10},
    {10,  BLINKING, 2,  SHOWN, BLINKING,    5,         SHOWN,        LINE,       15},
    {15,  BLINKING, 4,  NEW,   BLINKING,    5,         SHOWN,        LINE,       20},
    {20,  BLINKING, 4,  SHOWN, BLINKING,    7,         NEW,          LINE,       25},
    {25,  BLINKING, 6,  NEW,   BLINKING,    7,         SHOWN,        LINE,       30},
    {30,  BLINKING, 6,  SHOWN, BLINKING,    9,         NEW,          LINE,       35},
    {35,  BLINKING, 8,  NEW,   BLINKING,    9,         SHOWN,        LINE,       40},
    {40,  BLINKING, 10, SHOWN, BLINKING,    9,         SHOWN,        LINE,       45},
    {45,  BLINKING, 10, SHOWN, BLINKING,    11,        NEW,          LINE,       50},
    {50,  BLINKING, 10, SHOWN, BLINKING,    13,        SHOWN,        LINE,       55},
    {55,  BLINKING, 10, SHOWN, BLINKING,    15,        SHOWN,        LINE,       60},
    {60,  BLINKING, 12, NEW,   BLINKING,    15,        SHOWN,        LINE,       65},
    {65,  BLINKING, 12, SHOWN, BLINKING,    17,        NEW,          LINE,       70},
    {70,  BLINKING, 14, NEW,   BLINKING,    17,        SHOWN,        LINE,       75},
    {75,  BLINKING, 16, SHOWN, BLINKING,    17,        SHOWN,        LINE,       80},
    {80,  BLINKING, 16, SHOWN, BLINKING,    19,        NEW,          LINE,       85},
    {85,  BLINKING, 18, NEW,   BLINKING,    19,        SHOWN,        LINE,       90},
    {90,  BLINKING, 18, SHOWN, BLINKING,    21,        NEW,          LINE,       95},
    {95,  BLINKING, 20, NEW,   BLINKING,    21,        SHOWN,        LINE,      100},
    {100, BLINKING, 20, SHOWN, BLINKING,    23,        NEW,          LINE,      105},
    {105, BLINKING, 20, SHOWN, BLINKING,    25,        SHOWN,        LINE,      110},
    {110, BLINKING, 22, NEW,   BLINKING,    25,        SHOWN,        LINE,      115},
    {115, BLINKING, 22, SHOWN, BLINKING,    27,        NEW,          LINE,      120},
    {120, BLINKING, 24, NEW,   BLINKING,    27,        SHOWN,        LINE,      125},
    {125, BLINKING, 26, SHOWN, BLINKING,    27,        SHOWN,        LINE,      130},
    {130, BLINKING, 28, SHOWN, BLINKING,    27,        SHOWN,        LINE,      135},
    {135, BLINKING, 28, SHOWN, BLINKING,    29,        NEW,          LINE,      140},
    {140, BLINKING, 30, NEW,   BLINKING,    29,        SHOWN,        LINE,      145},
    {145, BLINKING, 30, SHOWN, BLINKING,    31,        NEW,          LINE,      150},
    {150, BLINKING, 32, NEW,   BLINKING,    31,        SHOWN,        LINE,      155},
    {155, BLINKING, 32, SHOWN, BLINKING,    33,        NEW,          LINE,      160},
    {160, BLINKING, 34, NEW,   BLINKING,    33,        SHOWN,        LINE,      165},
    {165, BLINKING, 36, SHOWN, BLINKING,    33,        SHOWN,        LINE,      170},
    {170, BLINKING, 36, SHOWN, BLINKING,    35,        NEW,          LINE,      175},
    {175, BLINKING, 38, NEW,   BLINKING,    35,        SHOWN,        LINE,      180},
    {180, BLINKING, 38, SHOWN, BLINKING,    37,        NEW,          LINE,      185},
    {185, BLINKING, 40, NEW,   BLINKING,    37,        SHOWN,        LINE,      190},
    {190, BLINKING, 40, SHOWN, BLINKING,    39,        NEW,          LINE,      195},
    {195, BLINKING, 40, SHOWN, BLINKING,    41,        SHOWN,        LINE,      200},
    {200, BLINKING, 40, SHOWN, BLINKING,    43,        SHOWN,        LINE,      205},
    {205, BLINKING, 42, NEW,   BLINKING,    43,        SHOWN,        LINE,      210},
    {210, BLINKING, 42, SHOWN, BLINKING,    45,        NEW,          LINE,      215},
    {215, 3,        44, NEW,   BLINKING,    45,        SHOWN,        LINE,      220},
    {220, 3,        44, SHOWN, BLINKING,    47,        NEW,          LINE,      225},
    {225, BLINKING, 46, NEW,   BLINKING,    47,        SHOWN,        LINE,      230},
    {230, BLINKING, 48, NEW,   BLINKING,    49,        NEW,          LINE,      235},
};
// clang-format on

}  // namespace

// The span owns nothing; it stays valid because the table has static storage. A const at namespace
// scope is private to its file unless declared extern first, so the header's declaration is what
// lets the scene link to it. Each row names everything on show, including the bubble the other
// speaker keeps: a skip from state 100 to 225 brings up bubbles 46 and 47 without any row between
// having run. A changed bubble is marked NEW when the speaker changes, as 4 in row 15, and SHOWN
// when the same speaker goes on, as 10 in row 40; row 230 marks both NEW.
const std::span<const TalkLine> preBattleScript = lines;
