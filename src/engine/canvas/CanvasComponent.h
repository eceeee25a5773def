#pragma once

#include "engine/scene/Component.h"

namespace game {

class Canvas;
class CanvasGroup;
class Clip;
class Graphic;
class LayoutGroup;
class Mask;
class SizeFitter;

/// The components of one node that a canvas has to reckon with. Valid until the node's components change.
struct CanvasParts {
    /// The first enabled one of each kind; a canvas also when it is disabled.
    static CanvasParts Of(const Node& node);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Clip* clip = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    SizeFitter* fitter = nullptr;
};

/// The base of everything that shapes what a canvas shows. A canvas works only in frames in which its node's revision
/// has risen, so every setting is written through `Assign`.
class CanvasComponent : public Component {
protected:
    /// Answers whether the value differed.
    template <class T>
    bool Assign(T& member, const T& value) {
        if (member == value)
            return false;
        member = value;
        MarkNodeChanged();
        return true;
    }
    void MarkNodeChanged();

public:
    CanvasComponent* AsCanvasComponent() final { return this; }

private:
    friend CanvasParts;

    virtual void Enlist(CanvasParts&) {}
    /// Whether it counts while disabled, as a canvas does.
    virtual bool EnlistsWhileDisabled() const { return false; }
};

} // namespace game
