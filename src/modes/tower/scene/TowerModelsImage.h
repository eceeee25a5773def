#pragma once

// The picture of the tower scene's models, which the window's canvas draws in its own order: over the page's backdrop
// and the floors, which come before it, and under the panels, which come after. A camera of its own draws the models'
// layer into a picture of the screen's size, from the place and with the projection of the canvas's camera, so that
// the picture covers the canvas point for point and a tap's ray through it meets the model that it shows there:
//
//     <Node id="floors">...</Node>
//     <Node id="models"><RawImage hittable="false"/><TowerModelsImage/></Node>
//     <Use template="UI/Skin/Panel" .../>
//
// The camera draws and takes taps only while the canvas's camera does, so a window that covers this one hides the
// models and keeps taps from them as it does for the rest of the window.

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace game {
class Camera;
class RenderTexture;
} // namespace game

namespace game::tower {

class TowerModelsImage final : public Component {
public:
    static void Describe(Class<TowerModelsImage>& c);

    Layer layer = Layer::Role;

    /// Null until the canvas has a camera.
    Ref<Camera> camera() const { return eye; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Follow(const Camera& canvasCamera);
    void CoverCanvas();

    Ref<Node> eyeNode;
    Ref<Camera> eye;
    Ref<RenderTexture> picture;
};

} // namespace game::tower
