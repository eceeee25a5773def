#pragma once

/// Works the mouse through the engine's input, which knows one button. Points are pixels from the top left corner.
namespace game::guide::MouseSimulater {

void MoveTo(float x, float y);
void LeftDown(float x, float y);
void LeftUp(float x, float y);
void LeftClick(float x, float y);
void ScrollWheel(float notches);

} // namespace game::guide::MouseSimulater
