#pragma once

// Grenade and DeadlySaw are never reported: blasts report Explosion, saws OtherObject.
enum class DeathCause : int {
    Bullet = 0,
    Grenade = 1,
    OtherEnemy = 2,
    OtherObject = 3,
    DeadlySaw = 4,
    OutOfCamera = 5,
    Explosion = 6,
    Laser = 7,
};
