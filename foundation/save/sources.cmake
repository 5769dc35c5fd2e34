# Sources of foundation/save, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/save/AchievementSaveData.cpp
  foundation/save/CabinetSaveData.cpp
  foundation/save/DES.cpp
  foundation/save/EncryptedFile.cpp
  foundation/save/KilledBufforKeyValuePair.cpp
  foundation/save/MoneyStorage.cpp
  foundation/save/PlayerCurrency.cpp
  foundation/save/PlayerData.cpp
  foundation/save/SaveKeys.cpp
  foundation/save/SaveTypes.cpp
  foundation/save/SerializableTimeSpan.cpp
  foundation/save/UserPreferences.cpp
)
