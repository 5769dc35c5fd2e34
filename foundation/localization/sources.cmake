# Sources of foundation/localization, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/localization/GameLanguage.cpp
  foundation/localization/GetRawTranslatedText.cpp
  foundation/localization/GetTranslatedText.cpp
  foundation/localization/IniParser.cpp
  foundation/localization/LanguageBasedSprite.cpp
  foundation/localization/LanguageController.cpp
  foundation/localization/LocalizationTypes.cpp
)
