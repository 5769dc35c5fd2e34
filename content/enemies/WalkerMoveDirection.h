#pragma once

// Which way along its line a walker goes first.
enum class WalkerMoveDirection : int {
    Forward = 1,
    Stop = 0,
    Backwards = -1,
};
