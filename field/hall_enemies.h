// Crleo's hall and the shots that stream from him; they run while the heroine is in the hall.
#pragma once

void UpdateHallEnemies();
