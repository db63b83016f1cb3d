#include "story/bonus_script.h"

#include "common/line_rules.h"

namespace {

constexpr SlotPicture EMPTY = {NO_PICTURE, SHOWN};

// State; the pictures of the slots left up, left down, right up and right down, each with the t
// it shows from; the state a press leads to; the mark over Erize's head. The first two pictures
// come by the frame counter, before this table starts, and the close follows its last row.
// clang-format off
const BonusStep steps[] = {
    {4,   {0, SHOWN},  EMPTY,       {0, SHOWN},  EMPTY,       5,   NO_MARK},
    {5,   {0, SHOWN},  {0, SHOWN},  {0, SHOWN},  EMPTY,       10,  NO_MARK},
    {10,  {0, SHOWN},  {0, SHOWN},  {1, NEW},    EMPTY,       15,  NO_MARK},
    {15,  {1, NEW},    {0, SHOWN},  {1, SHOWN},  EMPTY,       20,  NO_MARK},
    {20,  {1, SHOWN},  {0, SHOWN},  {2, NEW},    EMPTY,       25,  NO_MARK},
    {25,  {2, NEW},    {0, SHOWN},  {2, SHOWN},  EMPTY,       30,  NO_MARK},
    {30,  {2, SHOWN},  {1, NEW},    {2, SHOWN},  EMPTY,       32,  NO_MARK},
    {32,  {2, SHOWN},  {5, NEW},    {2, SHOWN},  EMPTY,       35,  NO_MARK},
    {35,  {2, SHOWN},  {5, SHOWN},  {3, NEW},    EMPTY,       40,  NO_MARK},
    {40,  {2, SHOWN},  {5, SHOWN},  {3, SHOWN},  {0, NEW},    45,  NO_MARK},
    {45,  {3, NEW},    {5, SHOWN},  {3, SHOWN},  {0, SHOWN},  50,  NO_MARK},
    {50,  {3, SHOWN},  {2, NEW},    {3, SHOWN},  {0, SHOWN},  55,  NO_MARK},
    {55,  {3, SHOWN},  {2, SHOWN},  {4, NEW},    {0, SHOWN},  60,  NO_MARK},
    {60,  {3, SHOWN},  {2, SHOWN},  {4, SHOWN},  {1, NEW},    65,  NO_MARK},
    {65,  {4, NEW},    {2, SHOWN},  {4, SHOWN},  {1, SHOWN},  70,  NO_MARK},
    {70,  {4, SHOWN},  {3, NEW},    {4, SHOWN},  {1, SHOWN},  75,  NO_MARK},
    {75,  {4, SHOWN},  {3, SHOWN},  {5, NEW},    {1, SHOWN},  80,  NO_MARK},
    {80,  {4, SHOWN},  {3, SHOWN},  {5, SHOWN},  {2, NEW},    85,  NO_MARK},
    {85,  {5, NEW},    {3, SHOWN},  {5, SHOWN},  {2, SHOWN},  90,  NO_MARK},
    {90,  {5, SHOWN},  {4, NEW},    {5, SHOWN},  {2, SHOWN},  95,  NO_MARK},
    {95,  {6, NEW},    {4, SHOWN},  {5, SHOWN},  {2, SHOWN},  100, MARK},
    {100, {7, NEW},    {4, SHOWN},  {5, SHOWN},  {2, SHOWN},  105, MARK},
    {105, {9, NEW},    {4, SHOWN},  {5, SHOWN},  {2, SHOWN},  110, NO_MARK},
    {110, {9, SHOWN},  {6, NEW},    {5, SHOWN},  {2, SHOWN},  114, NO_MARK},
    {114, {11, SHOWN}, {10, SHOWN}, {5, SHOWN},  {2, SHOWN},  115, NO_MARK},
    {115, {8, NEW},    {10, SHOWN}, {5, SHOWN},  {2, SHOWN},  120, NO_MARK},
    {120, {8, SHOWN},  {7, NEW},    {5, SHOWN},  {2, SHOWN},  125, NO_MARK},
    {125, {8, SHOWN},  {7, SHOWN},  {6, NEW},    {2, SHOWN},  130, NO_MARK},
    {130, {8, SHOWN},  {7, SHOWN},  {6, SHOWN},  {3, NEW},    135, NO_MARK},
    {135, {8, SHOWN},  {8, NEW},    {6, SHOWN},  {3, SHOWN},  140, NO_MARK},
    {140, {10, NEW},   {8, SHOWN},  {6, SHOWN},  {3, SHOWN},  145, NO_MARK},
    {145, {10, SHOWN}, {9, NEW},    {6, SHOWN},  {3, SHOWN},  150, NO_MARK},
    {150, {10, SHOWN}, {9, SHOWN},  {7, NEW},    {3, SHOWN},  155, NO_MARK},
};
// clang-format on

}  // namespace

const std::span<const BonusStep> bonusScript = steps;
