#pragma once

#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/windows/View.h"

namespace game {

/// Widgets in an open window of the design size, where a canvas unit is a pixel.
class WidgetTest : public ScreenTest {
protected:
    static constexpr Vector2 Centre{640, 360};

    Ref<Node> Place(std::string_view xml) {
        const Ref<Node> node = Template::Parse(xml)->Instantiate(stage->node());
        node->SetLayerOfSubtree(Layer::UI);
        return node;
    }
    template <class T>
    Ref<T> Place(std::string_view xml) {
        return Place(xml)->GetBelow<T>(Search::All);
    }

    /// One frame, with the finger this far from the middle of the screen.
    void Finger(TouchPhase phase, Vector2 offset = {}) {
        Input::Current().FeedPointer(0, phase, Centre + offset);
        Step();
    }
    /// Does not wait for the click block.
    void Click(Vector2 offset = {}) {
        Finger(TouchPhase::Began, offset);
        Finger(TouchPhase::Ended, offset);
    }

    /// A handler that counts its calls.
    static auto Counter(int& calls) {
        return [&calls](auto&&...) { ++calls; };
    }

    Ref<View> stage = OpenWith("<Use template='UI/Skin/Backdrop'/>");
};

} // namespace game
