#pragma once
#include <string>

#include "engine/core/Core.h"

// Fills the text on its object from the string id as written, markers included.
class GetRawTranslatedText : public MonoBehaviour {
public:
    std::string sectionName;

    void Awake() override;

    static void Reflect(TypeBuilder<GetRawTranslatedText>& t);
};
