#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class Renderer;

/// A flipbook: some time after it is enabled, the renderer on its node shows the cells of a sheet once, row by row
/// from the top left, and stays on the last.
class PlayEffect_1 final : public Component {
public:
    static void Describe(Class<PlayEffect_1>& c);

    std::string textureName;
    int _uvTieX = 1; // columns
    int _uvTieY = 1; // rows
    int _fps = 10;
    int playTimes = 1;   // each enabling uses one
    float deltaTime = 3; // the wait before it starts
    /// Hides the renderer when it is not playing and was enabled at least `closeRenderTime` real seconds ago.
    bool bCloseRender = false;
    float closeRenderTime = 2;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine StartLater();
    Vector2 CellSize() const;
    void ShowCell(int cell);

    Ref<Renderer> sheet;
    Weak<RoutineHandle> pendingStart;
    double enabledAt = 0;
    int64_t lastTick = -1;
    int nextCell = 0;
    bool playing = false;
};

} // namespace game
