#include "content/projectiles/GrenadeBehaviour.h"

#include "content/projectiles/ProjectileSupport.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

void GrenadeBehaviour::Awake() {
    body = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
    ++GRENADES_EXISTS;
    timeLeftToExplode = timeToExplode;
}

void GrenadeBehaviour::OnDestroy() {
    --GRENADES_EXISTS;
}

void GrenadeBehaviour::Shoot(Vector3 direction) {
    if (!body) return;
    body->AddForce({direction.x, direction.y}, ForceMode2D::Impulse);
    body->SetAngularVelocity(-Mathf::Sign(direction.x) * throwRotationSpeed);
}

void GrenadeBehaviour::ShootOnPath(const std::vector<Vector3>&, float) {
    ReportShootOnPathNotImplemented();
}

void GrenadeBehaviour::Update() {
    timeLeftToExplode -= Time::deltaTime();
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get())) {
        Object::Destroy(gameObject());
        return;
    }
    if (timeLeftToExplode <= 0 && !explodeByCollsion) Explode();
}

// The push grows with the distance inside the radius; the thrower's own side and other
// projectiles are not pushed.
void GrenadeBehaviour::Explode() {
    if (exploding) return;
    exploding = true;
    Vector3 at = transform()->position();
    int spared = LayerMask::GetMask({"Bullet", "Grenade", "Player"});
    for (Collider2D* collider :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRadius, Physics2D::AllLayers)) {
        GameObject* other = collider->gameObject();
        if (other == gameObject() || (spared & (1 << other->layer()))) continue;
        if (auto* pushed = other->GetComponent<Rigidbody2D>()) {
            Vector3 p = other->transform()->position();
            pushed->AddForce(Vector2{p.x - at.x, p.y - at.y} * explosionPower,
                             ForceMode2D::Impulse);
        }
    }
    if (explosionPrefab) {
        if (GameObject* blast = Instantiate(explosionPrefab, at, 0)) Object::Destroy(blast, 2);
    }
    Object::Destroy(gameObject());
}

void GrenadeBehaviour::Reflect(TypeBuilder<GrenadeBehaviour>& b) {
    b.Base<IBullet>()
        .Field("timeToExplode", &GrenadeBehaviour::timeToExplode)
        .Field("explodeByCollsion", &GrenadeBehaviour::explodeByCollsion)
        .Field("explosionRadius", &GrenadeBehaviour::explosionRadius)
        .Field("explosionPower", &GrenadeBehaviour::explosionPower)
        .Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed)
        .Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab);
}
