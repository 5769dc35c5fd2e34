/*
 * Exposes the order number and its text to reflection.
 */
#include "foundation/framework/OrderString.h"

#include "engine/data/Reflect.h"

void OrderString::Reflect(TypeBuilder<OrderString>& b) {
    b.Field("order", &OrderString::order).Field("stringValue", &OrderString::stringValue);
}
