/*
 * Registers the framework's serializable types and the names of the tween easing curves with the
 * type registry it is given. The fields of each type come from that type's own Reflect function,
 * so this code lists only the types and the enum's names.
 */
#include "foundation/framework/FrameworkTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/framework/OrderString.h"
#include "foundation/framework/SimpleTween.h"
#include "foundation/framework/TimeSpanSerializable.h"

void RegisterFrameworkTypes(TypeRegistry& registry) {
    using Ease = SimpleTween::Ease;
    // Each row pairs a name with its enumerator, so the order of rows does not affect the values.
    // Nothing ties this list to the enum at compile time: a new Ease needs a row here as well as
    // its place in the curve table of SimpleTween::Evaluate.
    registry.RegisterEnum<Ease>({
        {"Linear", Ease::Linear},
        {"EaseInQuad", Ease::EaseInQuad},
        {"EaseOutQuad", Ease::EaseOutQuad},
        {"EaseInOutQuad", Ease::EaseInOutQuad},
        {"EaseInCubic", Ease::EaseInCubic},
        {"EaseOutCubic", Ease::EaseOutCubic},
        {"EaseInOutCubic", Ease::EaseInOutCubic},
        {"EaseInQuart", Ease::EaseInQuart},
        {"EaseOutQuart", Ease::EaseOutQuart},
        {"EaseInOutQuart", Ease::EaseInOutQuart},
        {"EaseInQuint", Ease::EaseInQuint},
        {"EaseOutQuint", Ease::EaseOutQuint},
        {"EaseInOutQuint", Ease::EaseInOutQuint},
        {"EaseInSine", Ease::EaseInSine},
        {"EaseOutSine", Ease::EaseOutSine},
        {"EaseInOutSine", Ease::EaseInOutSine},
        {"EaseInCirc", Ease::EaseInCirc},
        {"EaseOutCirc", Ease::EaseOutCirc},
        {"EaseInOutCirc", Ease::EaseInOutCirc},
        {"EaseInExpo", Ease::EaseInExpo},
        {"EaseOutExpo", Ease::EaseOutExpo},
        {"EaseInOutExpo", Ease::EaseInOutExpo},
        {"EaseInElastic", Ease::EaseInElastic},
        {"EaseOutElastic", Ease::EaseOutElastic},
        {"EaseInOutElastic", Ease::EaseInOutElastic},
        {"EaseInBack", Ease::EaseInBack},
        {"EaseOutBack", Ease::EaseOutBack},
        {"EaseInOutBack", Ease::EaseInOutBack},
        {"EaseInBounce", Ease::EaseInBounce},
        {"EaseOutBounce", Ease::EaseOutBounce},
        {"EaseInOutBounce", Ease::EaseInOutBounce},
    });
    registry.Register<SimpleTween>("SimpleTween");
    registry.Register<OrderString>("OrderString");
    registry.Register<TimeSpanSerializable>("TimeSpanSerializable");
}
