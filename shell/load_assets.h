#pragma once

// Loads every sound and picture sheet in catalogue order, then fills `tileImage`. False at the
// first file that cannot be loaded; nothing loaded before it is released.
bool LoadAssets();
