#pragma once

// The tower's automatic climb. It queues actions and runs the first one every frame while it is on; the windows on
// the way (the preview, the battle, its result, the dead-hero warning) press their own buttons through SystemAIMgr
// while the kind Babel is on. Each creation of "Babel" queues one FindMonsterAction, which presses the current
// level's monster once the scene takes clicks.

#include "base/Event.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"

namespace game {
class SystemUIMask;
}

namespace game::tower {

class IAutoBabelAction : public Object {
public:
    /// True when done; false to be tried again next frame.
    virtual bool Execute() = 0;
};

/// Presses the current level's monster once the tower scene takes clicks.
class FindMonsterAction final : public IAutoBabelAction {
public:
    bool Execute() override;
};

/// Raised with `bStart`, the new state.
using AutoBableChangeDelegate = Event<bool>;

class BableAIManager final : public Singleton<BableAIManager>, public IAIMgr {
public:
    /// Registers with SystemAIMgr; the plugin calls it once.
    void Init();

    SystemAIEnum GetSystemAIType() const override { return SystemAIEnum::Babel; }
    void StartAI() override { StartAutoBable(); }
    void CloseAI() override { EndAutoBable(); }
    bool IsOpen() const override { return OpenAuto(); }
    void OpenMaskUI() override;
    void CloseMaskUI() override;
    void ShowAutoBattleBtn(bool sh) override;
    void ShowMask(bool sh) override;
    /// Refuses with its tip an empty team (1003), a dead hero (1028) or a used-up round (1030).
    bool CanAIExecute() override;

    bool OpenAuto() const { return _openAuto; }
    /// Off also empties the queue; on opens the mask, off closes it.
    void OpenAuto(bool open);
    void StartAutoBable();
    void EndAutoBable();
    bool IsAutoActionEmpty() const { return aiActions.IsEmpty(); }
    void AddAutoAction(Ref<IAutoBabelAction> action) { aiActions.Add(std::move(action)); }
    /// Every frame, from the plugin.
    void Update();
    void ProcessNextAction();

    /// After a start or an end.
    AutoBableChangeDelegate oAutoBableChangeEvent;
    Ref<SystemUIMask> maskUI;
    List<Ref<IAutoBabelAction>> aiActions;

private:
    Task<> OpenMask();

    bool _openAuto = false;
};

} // namespace game::tower
