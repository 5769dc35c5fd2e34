/*
 * Fires a fan of pellets in steps spread over time. OnAimBegin arms the gun, OnAimEnd only stores
 * the direction, and Shoot, called separately, does the firing and disarms. Init must have run
 * before Shoot, because the fan's angles come from singleSpread, which it derives.
 * PelletDirections works out the fan without changing any state.
 */
#include "level/hero/CharacterShotgunShoot.h"

#include <cmath>

#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "level/hero/ShotAim.h"

namespace {
// Turns counterclockwise for positive degrees and keeps z: (1, 0) turned by 90 becomes (0, 1).
Vector3 RotateAboutZ(Vector3 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void CharacterShotgunShoot::Start() {
    Init();
}

// Call it again after changing bulletsCount or bulletsSpread, or singleSpread goes stale. A count
// of 4 becomes 5, and a spread of 20 degrees then gives 20 / 4 = 5 between neighbours.
void CharacterShotgunShoot::Init() {
    if (bulletsCount <= 0) bulletsCount = 1;
    if (bulletsCount % 2 == 0) ++bulletsCount;
    // With one pellet the quotient is not finite; it is never used then.
    singleSpread = bulletsSpread / static_cast<float>(bulletsCount - 1);
}

void CharacterShotgunShoot::OnAimBegin(Vector3) {
    canShoot = true;
}

// Nothing is fired yet; the aim waits here until Shoot is called.
void CharacterShotgunShoot::OnAimEnd(Vector3 aim) {
    shootDir = aim;
}

std::vector<Vector3> CharacterShotgunShoot::PelletDirections(Vector3 a) const {
    std::vector<Vector3> directions;
    int count = bulletsCount > 0 ? bulletsCount : 1;
    directions.reserve(static_cast<size_t>(count));
    directions.push_back(a);
    for (int i = 1; i < count; ++i) {
        // Pellets 1 and 2 get k = 1, pellets 3 and 4 get k = 2. Five pellets 5 degrees apart thus
        // turn by 0, -5, +5, -10 and +10, with the outermost 20 apart.
        int k = (i + 1) / 2;
        float turn = static_cast<float>(k) * singleSpread;
        directions.push_back(RotateAboutZ(a, i % 2 == 1 ? -turn : turn));
    }
    return directions;
}

void CharacterShotgunShoot::Shoot() {
    // One aim gives one fan, even when the animation raises its event several times. A zero aim
    // returns before canShoot is cleared, so the gun stays armed.
    if (!canShoot || ShotAim::IsZero(shootDir)) return;
    VibrationController::Haptic(HapticKind::MediumImpact);

    if (muzzleFlashPrefab) {
        Vector3 at =
            muzzleFlashPosition ? muzzleFlashPosition->position() : transform()->position();
        float angle = std::atan2(shootDir.y, shootDir.x) * Mathf::Rad2Deg;
        // The flash is removed again after one second.
        if (GameObject* flash = Instantiate(muzzleFlashPrefab, at, angle))
            Object::Destroy(flash, 1);
    }

    Vector3 at = shootPoint ? shootPoint->position() : transform()->position();
    Transform* parent = transform()->parent();
    for (Vector3 d : PelletDirections(shootDir)) {
        GameObject* pellet = bulletPrefab ? Instantiate(bulletPrefab, at, 0, parent) : nullptr;
        auto* behaviour = pellet ? pellet->GetComponent<ArkebuzBulletBehavior>() : nullptr;
        if (!behaviour) {
            Log::Error("CharacterShotgunShoot on '" + gameObject()->name() +
                       "': the pellet template gives no ArkebuzBulletBehavior.");
            if (pellet) Object::Destroy(pellet);
            // The remaining pellets come from the same template and would fail the same way, so
            // one log entry is enough.
            break;
        }
        behaviour->SetTransferEnergyPercent(transferEnergyPercent);
        // The aim is not normalized here, so its length as well as bulletsSpeed scales the vector
        // the pellet gets.
        behaviour->Shoot(d * bulletsSpeed);
    }

    GameActions::OnPlayerShoot.Rise(gameObject());
    if (GameActions::OnArquebuzShoot) GameActions::OnArquebuzShoot();
    if (shootSound) shootSound->Play();
    // Disarmed until the next OnAimBegin.
    canShoot = false;
}

void CharacterShotgunShoot::Reflect(TypeBuilder<CharacterShotgunShoot>& b) {
    b.Field("bulletsSpread", &CharacterShotgunShoot::bulletsSpread)
        .Field("bulletsCount", &CharacterShotgunShoot::bulletsCount)
        .Field("transferEnergyPercent", &CharacterShotgunShoot::transferEnergyPercent)
        .Field("bulletsSpeed", &CharacterShotgunShoot::bulletsSpeed)
        .Field("bulletPrefab", &CharacterShotgunShoot::bulletPrefab)
        .Field("muzzleFlashPrefab", &CharacterShotgunShoot::muzzleFlashPrefab)
        .Field("shootPoint", &CharacterShotgunShoot::shootPoint)
        .Field("muzzleFlashPosition", &CharacterShotgunShoot::muzzleFlashPosition)
        .Field("shootSound", &CharacterShotgunShoot::shootSound)
        .Method("Shoot", &CharacterShotgunShoot::Shoot)
        .Method("Init", &CharacterShotgunShoot::Init);
}
