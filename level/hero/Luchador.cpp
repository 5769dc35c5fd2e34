#include "level/hero/Luchador.h"

#include "engine/data/Reflect.h"
#include "level/hero/IThrowIndicator.h"
#include "level/input/IAimInput.h"

void Luchador::Awake() {
    input = GetComponent<IAimInput>();
    throwIndicator = GetComponent<IThrowIndicator>();
}

void Luchador::Reflect(TypeBuilder<Luchador>&) {}
