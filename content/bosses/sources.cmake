# Sources of content/bosses, relative to the repository root.
list(APPEND GAME_SOURCES
  content/bosses/BodyFader.cpp
  content/bosses/BossChairThrowingController.cpp
  content/bosses/BossGorvaneController.cpp
  content/bosses/BossInput.cpp
  content/bosses/BossRockCollDetector.cpp
  content/bosses/BossRockController.cpp
  content/bosses/BossRockHand.cpp
  content/bosses/BossRockHead.cpp
  content/bosses/BossRockTutorial.cpp
  content/bosses/BossStage.cpp
  content/bosses/BossesTypes.cpp
  content/bosses/HealthBar.cpp
  content/bosses/HeadDangerZoneScaler.cpp
  content/bosses/UI_BossFightPanel.cpp
  content/bosses/UI_BossHealth.cpp
)
