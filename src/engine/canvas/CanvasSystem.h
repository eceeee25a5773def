#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game {

class Camera;
class Canvas;

/// Keeps the canvases of the running engine. Each frame, after the late updates, it fits them to their cameras and
/// brings layout and geometry up to date in those in which something has changed.
class CanvasSystem final : public Object {
public:
    /// The running root canvases that `camera` draws, in drawing order. Null gives those without a camera, which are
    /// drawn last.
    static List<Ref<Canvas>> CanvasesOf(const Camera* camera);
    /// The same into a list that the caller keeps, which saves allocating in every frame.
    static void CanvasesOf(const Camera* camera, List<Ref<Canvas>>& found);

    /// Does the frame's work now, for code that has to read the outcome of a layout at once.
    static void SettleNow();

private:
    friend Canvas;

    void OnConstructed() override;
    void Settle();

    /// Oldest first.
    List<Weak<Canvas>> canvases;
};

/// Makes the classes and the font files of the canvas known to templates and assets.
void RegisterCanvas();

} // namespace game
