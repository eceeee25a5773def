#pragma once

// A component is a piece of behaviour on a node. The engine calls it in this order:
//
//   OnCreate      once, when its node is first active: inside Add or Clone, with the references already wired.
//                 It runs for a disabled component too.
//   OnEnable      whenever it starts running, that is, is enabled on an active node.
//   OnStart       once, before its first OnFixedStep, OnUpdate or OnLateUpdate.
//   OnFixedStep, OnUpdate, OnLateUpdate    while it runs. They cost nothing unless overridden.
//   OnDisable     whenever it stops running, also on the way to destruction.
//   OnDestroy     once, if OnCreate ran. Everything that is destroyed with it is still alive.
//
// A callback that throws is logged, and the frame goes on. After OnDestroy, the described fields that refer to other
// components or to records become null, so that they keep no cycle alive.
//
// Clones and template instances are made by the class table: a new component is given each described member of the
// original, in table order, before OnCreate. A described setter therefore only stores its value.

#include "base/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class CanvasComponent;
class EventWire;
class Node;

class Component : public Object {
public:
    static void Describe(Class<Component>& c);

    Component();
    ~Component() override;

    /// Null in the constructor; afterwards it stays, also once both are destroyed.
    const Ref<Node>& node() const { return life.node; }

    bool enabled() const { return life.enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool running() const { return life.running; }

    /// Takes the component off its node, at the end of the frame or at once.
    void DestroyComponent();
    void DestroyComponentNow();

    /// What of a canvas this is, if anything. Asked of every component of every node in each frame that a canvas
    /// changes, where a cast costs too much.
    virtual CanvasComponent* AsCanvasComponent() { return nullptr; }

    /// Runs the routine up to its first wait. It ends early when the node is deactivated or the component destroyed,
    /// but not when the component is only disabled. On an inactive node nothing runs and the result is null.
    Ref<RoutineHandle> StartRoutine(Routine routine);
    /// Takes null too.
    static void StopRoutine(const Ref<RoutineHandle>& routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// These reach every created component on an active node.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Cloner;
    friend class ComponentQueue;
    friend class Engine;
    friend class EventWire;
    friend class Node;
    friend class RoutineHandle;

    // The defaults sign the component off from their pass, so an override must not be able to call them.
    virtual void OnFixedStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    enum FramePass { StartPass, FixedPass, UpdatePass, LatePass, FramePassCount };

    /// Makes the callbacks catch up with the flags of the component and its node.
    void RefreshLifeCycle();
    void RunStart();
    void RunCallback(void (Component::*callback)());
    void JoinPasses();
    void LeavePasses();
    void SignOff(FramePass pass);
    void AnnounceDestruction();
    void FinishDestruction();

    // One member, so that derived classes have all the plain names to themselves.
    struct {
        Ref<Node> node;
        List<Ref<EventWire>> wires;
        int slots[FramePassCount] = {-1, -1, -1, -1};
        int routineCount = 0;
        uint8_t unusedPasses = 0;
        bool enabled = true;
        bool running = false;
        bool created = false;
        bool started = false;
        bool dying = false;
    } life;
};

} // namespace game
