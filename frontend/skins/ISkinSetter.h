#pragma once

namespace Skins {

class SkinAtlas;

// Puts a look onto one part of a body; each setter knows which pictures of the atlas it takes.
class ISkinSetter {
public:
    virtual ~ISkinSetter() = default;
    virtual void Set(SkinAtlas* atlas) = 0;
};

}  // namespace Skins
