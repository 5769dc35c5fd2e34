/*
 * Recursive search by name in which a direct child wins over a deeper match under an earlier
 * sibling.
 */
#include "foundation/framework/TransformDeepChildExtension.h"

Transform* TransformDeepChildExtension::FindDeepChild(Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (Transform* direct = parent->Find(name)) return direct;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (Transform* deeper = FindDeepChild(parent->GetChild(i), name)) return deeper;
    }
    return nullptr;
}
