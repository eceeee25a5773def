#pragma once

// The base of everything on the battle field that the field steps: fighters, shadows, bullets, beams, crowd figures
// and destroy watches. The field gives it an id, steps it with the battle's step time (`Excute`), and removes it at
// its next removal pass once it asks to be removed (`NotidyDestroy`), calling `Destory` then.

#include "engine/math/Vector.h"
#include "ui/core/UIItemWidget.h"

namespace game::stage {

class StageObject : public UIItemWidget {
public:
    static void Describe(Class<StageObject>& c);

    /// The object's own node.
    Ref<Node> myTransform() const;
    Vector3 GetPos();
    virtual void SetPos(Vector3 vec);
    /// Adds `t` to `duration`; subclasses do their step and call this.
    virtual void Excute(float t) { duration += t; }
    /// Parks the object out of sight, or brings it back to where it stood.
    virtual void SetOutScreen(bool b);
    /// Asks the field to remove the object.
    virtual void NotidyDestroy();
    virtual void Destory() {}

    float duration = 0;
    int id = 0;
    Vector3 outScreenPos{-10000, -10000, -10000};
    Vector3 lastPos;

protected:
    void OnCreate() override;
    /// Runs when the component is created.
    virtual void Creation() {}
};

} // namespace game::stage
