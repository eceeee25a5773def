#pragma once

// The framework root. Constructing it builds the managers and the base of the entity tree; Destroy takes all of that,
// and every singleton, down again, after which a new root can be made. In between, Update runs one frame:
//
//     messages -> clock (next-frame actions, timed events) -> main-thread queue -> resumed waits
//              -> entity tree -> plugins -> UpdateImp -> messages again, so that what the frame sent leaves at once
//
// Each of these logs and contains the failures of the work it runs. The plugins' start-up passes are not the root's:
// the shell runs them between Create and Start. Main thread only.

#include "framework/Singleton.h"
#include "framework/plugin/IPlugin.h"

namespace game {

class OneThreadSynchronizationContext;

/// Networking's share of the root. It is built on the framework, so it is handed in.
class INetworkLayer {
public:
    virtual ~INetworkLayer() = default;

    /// Ends the root's construction: makes the network's managers and its entities under the root entity.
    virtual void Construct() = 0;
    /// Begins the root's Create.
    virtual void Create() {}
    /// Begins and ends every frame.
    virtual void ProcessMessages() = 0;
};

/// The first plugin of every order.
class DozivPlugin : public Singleton<DozivPlugin>, public IPlugin {};

class DozivApp : public Singleton<DozivApp> {
public:
    /// Whether code can be generated at run time. It never can.
    static constexpr bool suport_git = false;

    explicit DozivApp(Ref<INetworkLayer> network = nullptr);

    Task<> Create();
    Task<> Start();
    /// The plugins in reverse order, then the components.
    Task<> Exit(bool isDump);
    Task<> Destroy();

    /// One frame at the current time.
    FrameTimer Update();
    /// One frame, `addSecond` after the previous one whatever the real time.
    FrameTimer Update(double addSecond);
    /// Runs frames, each one second of clock time long, until the task has ended; then throws its failure, if any.
    void BlockingMainThreadWaitTask(const Task<>& task);

    /// The plugins' start-up passes stop at the next plugin from now on.
    void NotifyExit() { mWillExit = true; }
    bool willExit() const { return mWillExit; }

    void ClearSingleton() override;

protected:
    virtual Task<> CreateImp() { return {}; }
    virtual Task<> StartImp() { return {}; }
    virtual void UpdateImp(const FrameTimer& ft) {}
    virtual Task<> ExitImp(bool isDump) { return {}; }
    virtual void DestroyImp() {}

private:
    FrameTimer RunFrame(std::optional<double> addSecond);
    void ProcessMessages();

    const Ref<OneThreadSynchronizationContext> context;
    Ref<INetworkLayer> network;
    bool mWillExit = false;
};

} // namespace game
