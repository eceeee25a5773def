/*
 * Picks the root canvases that a camera draws, and settles every listed canvas when the engine's
 * layout event fires or `SettleNow` is called.
 */
#include "engine/canvas/CanvasSystem.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"

namespace game {

List<Ref<Canvas>> CanvasSystem::CanvasesOf(const Camera* camera) {
    List<Ref<Canvas>> found;
    CanvasesOf(camera, found);
    return found;
}

void CanvasSystem::CanvasesOf(const Camera* camera, List<Ref<Canvas>>& found) {
    found.Clear();
    // The list holds weak references, so an entry whose canvas is gone gives null and is skipped.
    for (const Ref<Canvas> canvas : Engine::Service<CanvasSystem>().canvases)
        if (canvas && canvas->ownCamera.get() == camera && canvas->IsRoot())
            found.Add(canvas);
    if (found.Count() > 1)
        found.Sort([](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->order < b->order; });
}

void CanvasSystem::SettleNow() {
    Engine::Service<CanvasSystem>().Settle();
}

void CanvasSystem::OnConstructed() {
    Engine::Current().onLayout.Add<&CanvasSystem::Settle>(this);
    // The first canvas is the first thing that a pointer can hit.
    PointerDispatcher::Current();
}

void CanvasSystem::Settle() {
    // The count is read again each round, so a canvas appended while another settles is still
    // reached in this pass.
    for (int i = 0; i < canvases.Count(); ++i) {
        RunGuarded("Canvas", [canvas = canvases[i].Lock()] {
            // Fitting comes first, so that the layout is settled against the camera's current
            // view.
            canvas->FitToCamera();
            canvas->Settle();
        });
    }
}

} // namespace game
