/*
 * Lays out the prologue's conversation as a table with one row per state, read through
 * prologueScript. A row holds both speakers' portraits and bubbles and names the state a press
 * leads to, so a row put in between also needs its neighbour's last column changed. NEW or
 * NEW_AFTER_30 stands where the talk passes to the other speaker, while a speaker who goes on
 * talking gets the next bubble as SHOWN. Row 295 leads to 300, which has no row; the table takes
 * up again at 305 and leaves for 310.
 */
#include "story/prologue_script.h"

namespace {

// Rows from 10 on all wait this long; row 4 takes ANY_PRESS and row 5 the longer wait. It counts
// from the start of the state, not from the bubble's appearance. A repeated bubble marked NEW,
// such as 33 in row 160, is off for nine of these frames, which leaves about 21 with it on the
// screen before a press can end the line.
constexpr int32_t LINE = 30;       // frames a line stays before a press can move on
// Used by row 5, where Erize's bubble is marked NEW_AFTER_30 and so comes late. With LINE a press
// could move on about as soon as her answer appears; 50 leaves roughly 20 frames to see it.
constexpr int32_t LONG_LINE = 50;  // Erize's first answer

// State; Shiruco's portrait frame, her bubble and the t it shows from; Erize's portrait, her
// bubble and the t it shows from; the t a press needs; the next state. A bubble that repeats the
// one before it but is marked NEW blinks off for the first nine frames of its line.
// clang-format off
const TalkLine lines[] = {
    {4,   0, 2,  SHOWN, NO_PORTRAIT, NO_BUBBLE, SHOWN,        ANY_PRESS,   5},
    {5,   0, 2,  SHOWN, BLINKING,    3,         NEW_AFTER_30, LONG_LINE,  10},
    {10,  0, 4,  NEW,   BLINKING,    3,         SHOWN,        LINE,       15},
    {15,  0, 6,  SHOWN, BLINKING,    3,         SHOWN,        LINE,       20},
    {20,  0, 6,  SHOWN, BLINKING,    5,         NEW,          LINE,       25},
    {25,  0, 8,  NEW,   BLINKING,    5,         SHOWN,        LINE,       30},
    {30,  0, 8,  SHOWN, BLINKING,    7,         NEW,          LINE,       35},
    {35,  0, 8,  SHOWN, BLINKING,    9,         SHOWN,        LINE,       40},
    {40,  0, 8,  SHOWN, BLINKING,    11,        SHOWN,        LINE,       45},
    {45,  0, 10, NEW,   BLINKING,    11,        SHOWN,        LINE,       50},
    {50,  0, 10, SHOWN, BLINKING,    13,        NEW,          LINE,       55},
    {55,  0, 12, NEW,   BLINKING,    13,        SHOWN,        LINE,       60},
    {60,  0, 14, SHOWN, BLINKING,    13,        SHOWN,        LINE,       65},
    {65,  0, 14, SHOWN, BLINKING,    15,        NEW,          LINE,       70},
    {70,  0, 16, NEW,   BLINKING,    15,        SHOWN,        LINE,       75},
    {75,  0, 16, SHOWN, BLINKING,    17,        NEW,          LINE,       80},
    {80,  0, 18, NEW,   BLINKING,    17,        SHOWN,        LINE,       85},
    {85,  0, 18, SHOWN, BLINKING,    19,        NEW,          LINE,       90},
    {90,  0, 20, NEW,   BLINKING,    19,        SHOWN,        LINE,       95},
    {95,  0, 22, SHOWN, BLINKING,    19,        SHOWN,        LINE,      100},
    {100, 0, 22, SHOWN, BLINKING,    21,        NEW,          LINE,      105},
    {105, 1, 24, NEW,   BLINKING,    21,        SHOWN,        LINE,      110},
    {110, 1, 24, SHOWN, BLINKING,    23,        NEW,          LINE,      115},
    {115, 1, 24, SHOWN, BLINKING,    25,        SHOWN,        LINE,      120},
    {120, 1, 24, SHOWN, BLINKING,    27,        SHOWN,        LINE,      125},
    {125, 0, 26, NEW,   BLINKING,    27,        SHOWN,        LINE,      130},
    {130, 0, 26, SHOWN, BLINKING,    29,        NEW,          LINE,      135},
    {135, 0, 28, NEW,   BLINKING,    29,        SHOWN,        LINE,      140},
    {140, 0, 28, SHOWN, BLINKING,    31,        NEW,          LINE,      145},
    {145, 0, 30, NEW,   BLINKING,    31,        SHOWN,        LINE,      150},
    {150, 0, 30, SHOWN, BLINKING,    33,        NEW,          LINE,      155},
    {155, 0, 32, NEW,   BLINKING,    33,        SHOWN,        LINE,      160},
    {160, 0, 32, SHOWN, BLINKING,    33,        NEW,          LINE,      165},
    {165, 0, 32, NEW,   BLINKING,    33,        SHOWN,        LINE,      170},
    {170, 0, 34, SHOWN, BLINKING,    33,        SHOWN,        LINE,      175},
    {175, 0, 34, SHOWN, BLINKING,    33,        NEW,          LINE,      180},
    {180, 0, 32, NEW,   BLINKING,    33,        SHOWN,        LINE,      185},
    {185, 0, 36, SHOWN, BLINKING,    33,        SHOWN,        LINE,      190},
    {190, 0, 36, SHOWN, BLINKING,    35,        NEW,          LINE,      195},
    {195, 0, 36, SHOWN, BLINKING,    37,        SHOWN,        LINE,      200},
    {200, 0, 36, SHOWN, BLINKING,    39,        SHOWN,        LINE,      205},
    {205, 0, 38, NEW,   BLINKING,    39,        SHOWN,        LINE,      210},
    {210, 0, 38, SHOWN, BLINKING,    41,        NEW,          LINE,      215},
    {215, 0, 42, NEW,   BLINKING,    41,        SHOWN,        LINE,      220},
    {220, 0, 42, SHOWN, BLINKING,    43,        NEW,          LINE,      225},
    {225, 0, 44, NEW,   BLINKING,    43,        SHOWN,        LINE,      230},
    {230, 0, 44, SHOWN, BLINKING,    45,        NEW,          LINE,      235},
    {235, 0, 46, NEW,   BLINKING,    45,        SHOWN,        LINE,      240},
    {240, 0, 46, SHOWN, BLINKING,    47,        NEW,          LINE,      245},
    {245, 0, 40, NEW,   BLINKING,    47,        SHOWN,        LINE,      250},
    {250, 0, 48, SHOWN, BLINKING,    47,        SHOWN,        LINE,      255},
    {255, 0, 48, SHOWN, BLINKING,    49,        NEW,          LINE,      260},
    {260, 0, 50, NEW,   BLINKING,    49,        SHOWN,        LINE,      265},
    {265, 0, 52, SHOWN, BLINKING,    49,        SHOWN,        LINE,      270},
    {270, 0, 52, SHOWN, BLINKING,    51,        NEW,          LINE,      275},
    {275, 0, 54, NEW,   BLINKING,    51,        SHOWN,        LINE,      280},
    {280, 0, 54, SHOWN, BLINKING,    53,        NEW,          LINE,      285},
    {285, 0, 54, SHOWN, BLINKING,    55,        SHOWN,        LINE,      290},
    {290, 0, 56, NEW,   BLINKING,    55,        SHOWN,        LINE,      295},
    {295, 0, 56, SHOWN, BLINKING,    57,        NEW,          LINE,      300},
    {305, 0, 58, NEW,   NO_PORTRAIT, NO_BUBBLE, SHOWN,        LINE,      310},
};
// clang-format on

}  // namespace

// The span points into lines and copies nothing, which holds because lines lives as long as the
// program. Its length comes from the array, so added rows are counted without further change. The
// header must stay included here: a const at namespace scope is private to its file unless an
// earlier extern declaration says otherwise.
const std::span<const TalkLine> prologueScript = lines;
