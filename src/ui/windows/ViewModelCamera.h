#pragma once

// A camera of a window's own that draws the models on one layer after the window's canvas. A canvas draws its pictures
// over whatever its camera drew first, so models under a canvas vanish behind its backdrop; on a node of the window
// and with the models on its layer, they stand in front of it:
//
//     <Node name="ModelCamera"><ViewModelCamera/></Node>
//     <Node id="slot" pos="0 -150 -20" scale="90" layer="Role"/>
//
// It takes the projection of the window manager's camera and the place of the canvas's, and the window stack orders
// and switches it with the window, so a pop-up over the window covers the models too.

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace game {

class Camera;

class ViewModelCamera final : public Component {
public:
    static void Describe(Class<ViewModelCamera>& c);

    Layer layer = Layer::Role;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Camera> camera;
};

} // namespace game
