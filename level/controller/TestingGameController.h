#pragma once
#include "level/controller/GameController.h"

// A stand-in level controller for test scenes: it answers a fixed world and sets nothing up.
class TestingGameController : public GameController {
public:
    int worldId = 1;

    int CurrentWorldId() const override { return worldId; }
    void Awake() override {}
    void Start() override {}

    static void Reflect(TypeBuilder<TestingGameController>& b);
};
