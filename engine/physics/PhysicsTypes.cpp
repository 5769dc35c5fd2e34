/*
 * Makes the physics types known to the type registry by name and puts a physics world into the
 * engine. Installing looks for the settings file under the assets folder, falls back to default
 * settings when it is absent or unusable, and hands the result to the new world. The world is
 * added on each of these paths, so a bad file costs the project its settings but not its physics.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflect.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

void RegisterPhysicsTypes(TypeRegistry& r) {
    // These strings are the names the registry knows the values by, so renaming one affects any
    // data that uses it.
    r.RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                     {"Kinematic", RigidbodyType2D::Kinematic},
                                     {"Static", RigidbodyType2D::Static}});
    r.RegisterEnum<ForceMode2D>({{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});
    r.RegisterEnum<CollisionDetectionMode2D>(
        {{"Discrete", CollisionDetectionMode2D::Discrete},
         {"Continuous", CollisionDetectionMode2D::Continuous}});
    // The listed combinations have names of their own: FreezePosition is 1 | 2 = 3 and FreezeAll
    // is 1 | 2 | 4 = 7. A mix such as FreezePositionX | FreezeRotation, which is 5, has no entry
    // here.
    r.RegisterEnum<RigidbodyConstraints2D>(
        {{"None", RigidbodyConstraints2D::None},
         {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
         {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
         {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
         {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
         {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
    r.RegisterEnum<CapsuleDirection2D>({{"Vertical", CapsuleDirection2D::Vertical},
                                        {"Horizontal", CapsuleDirection2D::Horizontal}});
    r.RegisterEnum<EffectorForceMode2D>({{"Constant", EffectorForceMode2D::Constant},
                                         {"InverseLinear", EffectorForceMode2D::InverseLinear},
                                         {"InverseSquared", EffectorForceMode2D::InverseSquared}});

    r.Register<JointMotor2D>("JointMotor2D");
    r.Register<JointAngleLimits2D>("JointAngleLimits2D");
    r.Register<JointTranslationLimits2D>("JointTranslationLimits2D");
    r.Register<PhysicsMaterial2D>("PhysicsMaterial2D");

    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<Collider2D>("Collider2D");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<CapsuleCollider2D>("CapsuleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<EdgeCollider2D>("EdgeCollider2D");

    r.Register<Joint2D>("Joint2D");
    r.Register<AnchoredJoint2D>("AnchoredJoint2D");
    r.Register<HingeJoint2D>("HingeJoint2D");
    r.Register<DistanceJoint2D>("DistanceJoint2D");
    r.Register<FixedJoint2D>("FixedJoint2D");
    r.Register<SliderJoint2D>("SliderJoint2D");
    r.Register<SpringJoint2D>("SpringJoint2D");

    r.Register<Effector2D>("Effector2D");
    r.Register<AreaEffector2D>("AreaEffector2D");
    r.Register<PointEffector2D>("PointEffector2D");
}

void InstallPhysics(EngineCore& engine) {
    // Checked before the file is touched, so a repeated call neither reads nor logs anything, and
    // the existing world keeps its settings.
    if (engine.GetModule<PhysicsWorld2D>()) return;
    Physics2DSettings settings;
    std::string path = engine.settings().assetsDir + "/Settings/Physics2D.json";
    // A missing file is tested apart from a broken one, so that it gives a warning rather than an
    // error.
    if (!std::filesystem::exists(path)) {
        Log::Warning("Physics settings \"" + path + "\" not found; using the default layers.");
    } else {
        std::vector<std::string> problems;
        // On failure Load leaves settings as constructed, so the defaults named in the message are
        // what the world receives.
        if (!Physics2DSettings::Load(path, settings, problems)) {
            Log::Error("Physics settings \"" + path +
                       "\": " + (problems.empty() ? std::string("unreadable") : problems.front()) +
                       "; using the default layers.");
        } else {
            // A successful load can still carry problems. Each is logged, while the entries that
            // were understood stay in use.
            for (const std::string& p : problems)
                Log::Error("Physics settings \"" + path + "\" " + p);
        }
    }
    // The engine takes ownership of the world, and the settings are moved into it, so the local
    // must not be read after this.
    engine.AddModule(std::make_unique<PhysicsWorld2D>(engine, std::move(settings)));
}
