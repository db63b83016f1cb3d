// The enemies of the grounds; they run while the heroine is outdoors.
#pragma once

void UpdateGroundsEnemies();
