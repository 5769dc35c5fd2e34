/*
 * Picks one picture when the component starts: the list is searched for the language GameLanguage
 * reports for the device, and the default picture fills in when nothing usable is found. The
 * choice is made once, in Start, so a language forced later leaves the picture as it is.
 */
#include "foundation/localization/LanguageBasedSprite.h"

#include "engine/data/Reflect.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLanguage.h"

void LanguageBoundSprite::Reflect(TypeBuilder<LanguageBoundSprite>& t) {
    t.Field("Sprite", &LanguageBoundSprite::Sprite)
        .Field("GameLanguage", &LanguageBoundSprite::GameLanguage);
}

void LanguageBasedSprite::Start() {
    SystemLanguage language = GameLanguage::GetSystemLanguageForDevice();
    std::shared_ptr<Sprite> chosen;
    for (const LanguageBoundSprite& pair : sprites) {
        if (pair.GameLanguage == language) {
            chosen = pair.Sprite;
            break;
        }
    }
    // Also covers a matching entry whose picture is unset, since the search stops at the first
    // match.
    if (!chosen) chosen = sprite_default;
    if (!image) {
        Log::Error("[LanguageBasedSprite] '" + gameObject()->name() + "' has no image to set");
        return;
    }
    image->SetSprite(chosen);
    image->SetNativeSize();
}

void LanguageBasedSprite::Reflect(TypeBuilder<LanguageBasedSprite>& t) {
    t.Field("image", &LanguageBasedSprite::image)
        .Field("sprite_default", &LanguageBasedSprite::sprite_default)
        .Field("sprites", &LanguageBasedSprite::sprites);
}
