#pragma once

// --level N: the game opens level N directly instead of the title screen (developers, tests),
// stored as the current level first, as the map's level button would. Call before launching.
void openLevelFirst(int level);
