#include "foundation/framework/FrameworkTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/framework/OrderString.h"
#include "foundation/framework/SimpleTween.h"
#include "foundation/framework/TimeSpanSerializable.h"

void RegisterFrameworkTypes(TypeRegistry& registry) {
    using Ease = SimpleTween::Ease;
    registry.RegisterEnum<Ease>({
        {"Linear", static_cast<int>(Ease::Linear)},
        {"EaseInQuad", static_cast<int>(Ease::EaseInQuad)},
        {"EaseOutQuad", static_cast<int>(Ease::EaseOutQuad)},
        {"EaseInOutQuad", static_cast<int>(Ease::EaseInOutQuad)},
        {"EaseInCubic", static_cast<int>(Ease::EaseInCubic)},
        {"EaseOutCubic", static_cast<int>(Ease::EaseOutCubic)},
        {"EaseInOutCubic", static_cast<int>(Ease::EaseInOutCubic)},
        {"EaseInQuart", static_cast<int>(Ease::EaseInQuart)},
        {"EaseOutQuart", static_cast<int>(Ease::EaseOutQuart)},
        {"EaseInOutQuart", static_cast<int>(Ease::EaseInOutQuart)},
        {"EaseInQuint", static_cast<int>(Ease::EaseInQuint)},
        {"EaseOutQuint", static_cast<int>(Ease::EaseOutQuint)},
        {"EaseInOutQuint", static_cast<int>(Ease::EaseInOutQuint)},
        {"EaseInSine", static_cast<int>(Ease::EaseInSine)},
        {"EaseOutSine", static_cast<int>(Ease::EaseOutSine)},
        {"EaseInOutSine", static_cast<int>(Ease::EaseInOutSine)},
        {"EaseInCirc", static_cast<int>(Ease::EaseInCirc)},
        {"EaseOutCirc", static_cast<int>(Ease::EaseOutCirc)},
        {"EaseInOutCirc", static_cast<int>(Ease::EaseInOutCirc)},
        {"EaseInExpo", static_cast<int>(Ease::EaseInExpo)},
        {"EaseOutExpo", static_cast<int>(Ease::EaseOutExpo)},
        {"EaseInOutExpo", static_cast<int>(Ease::EaseInOutExpo)},
        {"EaseInElastic", static_cast<int>(Ease::EaseInElastic)},
        {"EaseOutElastic", static_cast<int>(Ease::EaseOutElastic)},
        {"EaseInOutElastic", static_cast<int>(Ease::EaseInOutElastic)},
        {"EaseInBack", static_cast<int>(Ease::EaseInBack)},
        {"EaseOutBack", static_cast<int>(Ease::EaseOutBack)},
        {"EaseInOutBack", static_cast<int>(Ease::EaseInOutBack)},
        {"EaseInBounce", static_cast<int>(Ease::EaseInBounce)},
        {"EaseOutBounce", static_cast<int>(Ease::EaseOutBounce)},
        {"EaseInOutBounce", static_cast<int>(Ease::EaseInOutBounce)},
    });
    registry.Register<SimpleTween>("SimpleTween");
    registry.Register<OrderString>("OrderString");
    registry.Register<TimeSpanSerializable>("TimeSpanSerializable");
}
