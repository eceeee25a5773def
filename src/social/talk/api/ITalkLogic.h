#pragma once

// Scripted dialogues, which are pure table data. Every feature that plays one goes through the player logic:
//
//     const auto talks = GetPlayerLogic<talk::ITalkLogic>();
//     if (!talks->ShowTalk(stage->startTalkID, Bind<&StageUI::OnTalkOver>(this)))
//         OnTalkOver(); // no such dialogue: nothing opened, and the callback never runs
//
// When a window comes back, its end callback runs exactly once, when the dialogue ends and before the window closes;
// TalkUICloseEvent follows each time a dialogue window has closed.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "social/talk/api/TalkData.h"

#include <string>

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::talk {

constexpr Guid TalkLogicId{"8B057AC9-73D9-4EC7-A11B-D3BF18454885"};

/// The running dialogue window.
class ITalkUILogic {
public:
    virtual ~ITalkUILogic() = default;

    /// A picture kept behind the whole dialogue; the messages' own backgrounds no longer apply while it is set.
    virtual void SetBgUrl(const std::string& url) = 0;

    /// Raised with the message id each time a message is shown.
    Event<int> OnMsgIDTalk;
};

/// The common dialogue backdrop, made inside a caller's window.
class ITalkBGCommonUI {
public:
    virtual ~ITalkBGCommonUI() = default;

    /// A picture under "Texture/Bg/".
    virtual void SetSceneBG(const std::string& scene) = 0;
};

/// The window of dialogue options.
class ITalkSelectCommonUI {
public:
    virtual ~ITalkSelectCommonUI() = default;

    /// Replaces the buttons; null entries are skipped. With `isAutoClose` the window closes after a choice, after
    /// OnSelect has run.
    virtual void ShowOptions(const List<Ref<TalkOptionUIData>>& options, bool isAutoClose) = 0;
    virtual void Close() = 0;
    /// Whether a touch beside the options reaches the window below, whose own controls (such as its back button)
    /// then stay in reach. By default the dimmed screen around the options catches it.
    virtual void SetTouchesThrough(bool through) = 0;

    /// The chosen option's id.
    Event<int> OnSelect;
};

/// A dialogue for a feature that needs no more than to play one.
class IGameTalk {
public:
    virtual ~IGameTalk() = default;

    /// False for an unknown dialogue, and then the callback is never called.
    virtual bool ShowGameTalk(int talkID, Action<> endCallBack) = 0;
};

class ITalkLogic {
public:
    virtual ~ITalkLogic() = default;

    /// Null for an unknown dialogue: nothing opens and the callback never runs.
    virtual Ref<ITalkUILogic> ShowTalk(int talkID, Action<> endCallBack) = 0;
    /// The screen behind stays drawn. A dialogue window already open keeps its dialogue, and takes the callback.
    virtual Ref<ITalkUILogic> ShowTalk_NotFullScreen(int talkID, Action<> endCallBack) = 0;
    /// The same, replacing each key of `wvs` by its value in every message text; an open window takes this dialogue.
    virtual Ref<ITalkUILogic> ShowTalk_NotFullScreen(int talkID, const Dict<std::string, std::string>& wvs,
                                                     Action<> endCallBack) = 0;
    /// The opening scene of a dialogue as a still backdrop under `parent`. Null, with a line in the log, when the
    /// dialogue, the set or the template is missing.
    virtual Ref<ITalkBGCommonUI> CreateTalkBGCommonUI(int talkID, const Ref<ResourceSet>& set,
                                                      const Ref<Node>& parent) = 0;
    virtual Ref<ITalkBGCommonUI> CreateTalkBGCommonUI(const Ref<TalkBGCommonUIData>& commonUIData,
                                                      const Ref<ResourceSet>& set, const Ref<Node>& parent) = 0;
    /// The open option window, or null. Subscribe to OnSelect, then call ShowOptions.
    virtual Task<Ref<ITalkSelectCommonUI>> CreateTalkSelectCommonUIAsync() = 0;
    /// One message without the window; below 1 `talkMsgID` means the first one. Null, with a line in the log, when
    /// a row is missing.
    virtual Ref<TalkMsgData> GetTalkMsgShowData(int talkID, int talkMsgID) = 0;

    /// Whenever a dialogue window has closed, after its end callback.
    Event<> TalkUICloseEvent;
    /// The dialogue window has closed.
    void DoTalkUICloseEvent() const { TalkUICloseEvent.Raise(); }
};

} // namespace game::talk
