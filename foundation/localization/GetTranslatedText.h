#pragma once
#include <string>

#include "engine/core/Core.h"

// Fills the text on its object from the string id, once the localization is up.
class GetTranslatedText : public MonoBehaviour {
public:
    std::string sectionName;
    // '#' as line breaks; otherwise '^' as blanks.
    bool withNewLines = true;

    // Looks sectionName up again and shows it; does nothing before the localization exists.
    void SetPanelText();
    virtual void SetText(std::string text);

    void Awake() override;

    static void Reflect(TypeBuilder<GetTranslatedText>& t);
};
