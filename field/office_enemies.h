// The enemies of the office and its hazard floor; they run while the heroine is in the office
// but not in the hall.
#pragma once

void UpdateOfficeEnemies();
