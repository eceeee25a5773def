#pragma once

// Watches for the end of objects that one does not own. Take the watched node's DestoryConnect (adding one) and
// subscribe to `Connect`; it is raised once, with the watched node, when that node is destroyed. One watch serves every
// party, so handlers compare the node they are given with the one they hold.
//
// AutoDestoryObj removes a one-off object after a time, can follow another node's x, and calls back at its start and
// end.

#include "base/Callback.h"
#include "base/Event.h"
#include "battle/stage/StageObject.h"
#include "engine/scene/Routine.h"

namespace game::stage {

class DestoryConnect final : public StageObject {
public:
    static void Describe(Class<DestoryConnect>& c);

    /// The watch of `node`, made on first use.
    static Ref<DestoryConnect> Of(const Ref<Node>& node);

    Event<Ref<Node>> Connect{this};

private:
    void OnDestroy() override;
};

class AutoDestoryObj final : public Component {
public:
    static void Describe(Class<AutoDestoryObj>& c);

    float time() const { return m_time; }
    /// Destroys the object that many seconds from now.
    void SetTime(float seconds);
    void AddBindX(const Ref<Node>& bind) { m_bindX = bind; }
    void FadeOut(float delay, float t);

    float m_time = 0;
    Action<> comAction;
    Action<> startAction;
    Ref<Node> m_bindX;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Routine DestroyLater(float seconds);
};

} // namespace game::stage
