#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/talk/api/ITalkLogic.h"

namespace game::talk {

class TalkUI;

/// The dialogue's front door on the player. It sends nothing and keeps no saved data: it opens the dialogue window for
/// a talk, builds the backdrop and the option window, and sums up single messages for previews.
class TalkLogic final : public PlayerLogicPublicSingleton<TalkLogic>, public ITalkLogic, public IGameTalk {
public:
    Ref<ITalkUILogic> ShowTalk(int talkID, Action<> endCallBack) override;
    /// With `ScreenShot` the window shows messages still and whole, for a capture.
    Ref<TalkUI> ShowTalk(bool ScreenShot, int talkID, Action<> endCallBack);
    bool ShowGameTalk(int talkID, Action<> endCallBack) override;
    Ref<ITalkUILogic> ShowTalk_NotFullScreen(int talkID, Action<> endCallBack) override;
    Ref<ITalkUILogic> ShowTalk_NotFullScreen(int talkID, const Dict<std::string, std::string>& wvs,
                                             Action<> endCallBack) override;

    Ref<ITalkBGCommonUI> CreateTalkBGCommonUI(int talkID, const Ref<ResourceSet>& set,
                                              const Ref<Node>& parent) override;
    Ref<ITalkBGCommonUI> CreateTalkBGCommonUI(const Ref<TalkBGCommonUIData>& commonUIData, const Ref<ResourceSet>& set,
                                              const Ref<Node>& parent) override;
    Task<Ref<ITalkSelectCommonUI>> CreateTalkSelectCommonUIAsync() override;
    Ref<TalkMsgData> GetTalkMsgShowData(int talkID, int talkMsgID) override;
};

} // namespace game::talk
