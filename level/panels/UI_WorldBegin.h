#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "foundation/ui/IBackAction.h"

class Image;
class Sprite;
class Text;

// The world intro the content places at a world's start. While it is the newest entry of the
// back-button stack, the back button does nothing.
class UI_WorldBegin : public MonoBehaviour, public IBackAction {
public:
    Ref<Text> worldIdText;
    Ref<Text> worldNameText;
    Ref<Image> worldImage;
    // One picture per world, the first for world 1.
    std::vector<std::shared_ptr<Sprite>> worldImages;

    void Awake() override;
    void Start() override;
    void OnBackAction() override {}

    // Shows world worldId of the first age; a part with nothing for that id keeps what it shows,
    // with an error logged.
    void InitializePanel(int worldId);

    static void Reflect(TypeBuilder<UI_WorldBegin>& b);
};
