#pragma once

// The engine owns the node tree and runs the frame. There is one at a time; destroying it destroys every node, routine
// and service, after which another can be made.
//
// A frame:
//   the back end's events, the clocks, `onInput`, operations that are under way,
//   OnStart, OnFixedStep (as often as is due), OnUpdate, waiting routines, `onAnimate`, OnLateUpdate,
//   destruction that is due, `onLayout`, drawing, routines that wait for the end of the frame, destruction again.

#include "base/Event.h"
#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/ComponentQueue.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Operation.h"

#include <string>
#include <typeinfo>

namespace game {

class Backend;
class Camera;
class Component;
class Node;
class RoutineHandle;

class Engine {
public:
    /// The back end outlives the engine.
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Current();
    static bool Exists();

    /// The engine's one object of class T, made on first use. Services outlive the nodes and go in reverse order.
    template <class T>
    static T& Service() {
        Engine& engine = Current();
        Object* found = engine.FindService(typeid(T));
        return static_cast<T&>(found ? *found : engine.AddService(typeid(T), New<T>()));
    }

    /// One frame, as long as the back end's clock says.
    void RunFrame();

    /// Replaces every root that is not kept across scenes by the template "Scenes/<name>", or by the template of that
    /// name in an open bundle. If there is none, an error is logged and the present scene stays.
    Ref<Operation> LoadScene(std::string name);
    const std::string& sceneName() const { return scene; }
    /// Advances the operation once a frame, from the next frame on.
    void Start(Ref<Operation> operation);

    /// The back end reports these; they reach the components.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Asks the main loop to end. The components hear of it at the end of the frame, and `hasQuit` turns true.
    void Quit() { quitRequested = true; }
    bool hasQuit() const { return quit; }

    Backend& backend() const { return platform; }
    /// In pixels.
    Vector2 screenSize() const;
    const List<Ref<Node>>& roots() const { return rootNodes; }
    /// The running cameras, lowest depth first.
    const List<Ref<Camera>>& cameras();

    Event<> onInput;
    Event<> onAnimate;
    Event<> onLayout;

private:
    friend class Camera;
    friend class Component;
    friend class GameTime;
    friend class Node;
    class SceneLoad;

    struct ServiceSlot {
        const std::type_info* type;
        Ref<Object> object;
    };
    struct Doomed {
        Ref<Node> node;
        Ref<Component> component;
        double time;
    };

    Object* FindService(const std::type_info& type) const;
    Object& AddService(const std::type_info& type, Ref<Object> service);
    void AdvanceClocks();
    void AdvanceOperations(int count);
    void RunPass(int pass, void (Component::*callback)());
    void RunFixedSteps();
    void ResumeRoutines(bool atEndOfFrame);
    void DestroyDoomed();
    void Broadcast(const std::function<void(Component&)>& notify);

    Backend& platform;
    GameTime::State time;
    List<Ref<Node>> rootNodes;
    ComponentQueue passes[4]{ComponentQueue(0), ComponentQueue(1), ComponentQueue(2), ComponentQueue(3)};
    List<Ref<RoutineHandle>> routines;
    List<Ref<Operation>> operations;
    List<Doomed> doomed;
    List<Ref<Camera>> runningCameras;
    List<ServiceSlot> services;
    std::string scene;
    bool camerasSorted = true;
    bool inFrame = false;
    bool quitRequested = false;
    bool quit = false;
};

} // namespace game
