#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/data/ScriptableObject.h"

class Sprite;

namespace Skins {

// One part's picture in a look: the body part is named as the object that draws it.
struct SkinAtlasPart {
    std::string part;
    std::shared_ptr<Sprite> sprite;  // none keeps the part's own picture
    Color color = Color::white();
    bool visible = true;

    static void Reflect(TypeBuilder<SkinAtlasPart>& b);
};

// The pictures of one look. The hero's skins and the enemies' looks both hand whole atlases to
// their skin elements; each element's setter takes the part it draws.
class SkinAtlas : public ScriptableObject {
public:
    std::vector<SkinAtlasPart> parts;

    // The first entry for that part, or null when the look leaves the part as it is.
    const SkinAtlasPart* Find(std::string_view part) const;

    static void Reflect(TypeBuilder<SkinAtlas>& b);
};

}  // namespace Skins
