#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Application.h"

class Image;
class Sprite;

// A picture for one language.
struct LanguageBoundSprite {
    std::shared_ptr<::Sprite> Sprite;
    SystemLanguage GameLanguage = SystemLanguage::English;

    static void Reflect(TypeBuilder<LanguageBoundSprite>& t);
};

// Shows the picture bound to the game language, or the default one.
class LanguageBasedSprite : public MonoBehaviour {
public:
    Ref<Image> image;
    std::shared_ptr<Sprite> sprite_default;
    std::vector<LanguageBoundSprite> sprites;

    void Start() override;

    static void Reflect(TypeBuilder<LanguageBasedSprite>& t);
};
