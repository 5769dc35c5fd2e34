/*
 * Polls the R key on every update in development builds and reloads the active scene by its name.
 */
#include "level/controller/RestartScene.h"

#include "engine/data/Reflect.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

void RestartScene::Update() {
    if (!Application::isDevelopmentBuild() || !Input::GetKeyDown(KeyCode::R)) return;
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void RestartScene::Reflect(TypeBuilder<RestartScene>&) {}
