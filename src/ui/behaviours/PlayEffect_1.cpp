/*
 * Plays a texture sheet by moving the material's texture offset from cell to cell. Enabling starts
 * a routine that waits, shows the first cell and, if a play is left, hands over to OnUpdate, which
 * moves on by at most one cell a frame. Disabling stops both the wait and the playing.
 */
#include "ui/behaviours/PlayEffect_1.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void PlayEffect_1::Describe(Class<PlayEffect_1>& c) {
    c.Base<Component>();
    c.Field<&PlayEffect_1::textureName>();
    c.Field<&PlayEffect_1::_uvTieX>();
    c.Field<&PlayEffect_1::_uvTieY>();
    c.Field<&PlayEffect_1::_fps>();
    c.Field<&PlayEffect_1::playTimes>();
    c.Field<&PlayEffect_1::deltaTime>();
    c.Field<&PlayEffect_1::bCloseRender>();
    c.Field<&PlayEffect_1::closeRenderTime>();
}

void PlayEffect_1::OnCreate() {
    sheet = node()->Get<Renderer>();
    if (sheet)
        sheet->SetEnabled(false);
}

void PlayEffect_1::OnEnable() {
    // Switching itself off here lets the rest of the code use `sheet` without a check.
    if (!sheet)
        return SetEnabled(false);
    enabledAt = GameTime::real();
    lastTick = -1;
    sheet->material()->SetTextureScale(textureName, CellSize());
    pendingStart = StartRoutine(StartLater());
}

void PlayEffect_1::OnDisable() {
    StopRoutine(pendingStart);
    playing = false;
}

Routine PlayEffect_1::StartLater() {
    co_await Seconds(deltaTime);
    ShowCell(0);
    sheet->SetEnabled(true);
    // With no plays left the first cell is still shown, but it stays still.
    if (playTimes > 0) {
        --playTimes;
        nextCell = 0;
        playing = true;
    }
}

// `closeRenderTime` counts from the enabling, not from the last cell. If it runs out during play,
// the renderer is hidden by the first update after playing ends.
void PlayEffect_1::OnUpdate() {
    if (playing) {
        // At an `_fps` of 10, the times 1.21 and 1.24 both give tick 12, so the second changes
        // nothing. A frame that skips several ticks still moves on by one cell.
        if (const int64_t tick = ToLong(GameTime::now() * _fps); std::exchange(lastTick, tick) != tick) {
            ShowCell(nextCell);
            playing = ++nextCell < _uvTieX * _uvTieY;
        }
    } else if (bCloseRender && GameTime::real() - enabledAt >= closeRenderTime) {
        sheet->SetEnabled(false);
    }
}

Vector2 PlayEffect_1::CellSize() const {
    return {1.0f / _uvTieX, 1.0f / _uvTieY};
}

void PlayEffect_1::ShowCell(int cell) {
    const int column = Modulo(cell, _uvTieX);
    const int row = Divide(cell, _uvTieX);
    // Rows count from the top but offsets from the bottom: on a sheet of 4 by 2, cell 5 is column
    // 1, row 1, at (0.25, 0).
    sheet->material()->SetTextureOffset(textureName, {column * CellSize().x, 1 - (row + 1) * CellSize().y});
}

} // namespace game
