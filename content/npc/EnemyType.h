#pragma once

// Chooses a body's death-sound list; Boss bodies pass the staged-boss gate.
enum class EnemyType : int {
    Standard = 0,
    Big = 1,
    Boss = 2,
};
