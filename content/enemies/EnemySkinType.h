#pragma once

// The looks an enemy world provides: an alive and a killed version of each kind of body.
enum class EnemySkinType : int {
    Default = 0,
    DefaultKilled = 1,
    Janitor = 2,
    JanitorKilled = 3,
    EnemyCoach = 4,
    EnemyCoachKilled = 5,
    Mascot = 6,
    MascotKilled = 7,
    MascotGuy = 8,
    MascotGuyKilled = 9,
    Medic = 10,
    MedicKilled = 11,
    Security = 12,
    SecurityKilled = 13,
    Hostage = 14,
    HostageKilled = 15,
};
