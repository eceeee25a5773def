#pragma once

#include "engine/scene/Component.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"

namespace game {

class IEventHandle;

/// One press: for which kind of play, after how many seconds, and the handlers it calls.
struct SystemAIInfoEvent {
    static void Describe(Class<SystemAIInfoEvent>& c);

    SystemAIEnum aiType = SystemAIEnum::Oracle;
    Event<> clickEvent;
    float operationTime = 0.5f;
};

/// Presses the buttons of its window during automatic play.
class SystemAIUI : public Component {
public:
    static void Describe(Class<SystemAIUI>& c);

    void AddAIInfoEvent(SystemAIInfoEvent info) { clickList.Add(std::move(info)); }
    /// Schedules all presses, whether or not anything is playing yet.
    void InvokeOperation();
    /// Cancels those that are scheduled, as does disabling or destroying the component.
    void Clear();

    List<SystemAIInfoEvent> clickList;

private:
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }
    void Press(const SystemAIInfoEvent& info);

    List<Ref<IEventHandle>> taskList;
};

/// Gives a button something to call that stops automatic play.
class SystemAIScript : public Component {
public:
    static void Describe(Class<SystemAIScript>& c);

    void CloseAI() { SystemAIMgr::singleton()->CloseAI(); }
};

} // namespace game
