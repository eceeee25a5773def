#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/guide/api/IGuideLogic.h"

namespace game::guide {

/// Ties the manager to one player: hands it the server's pushes, and tells it of the login and of dialogues.
class GuideClientLogic final : public PlayerLogicPublicSingleton<GuideClientLogic>,
                               public IGuideClientLogic,
                               public IGuidePublicLogic {
public:
    GuideEnum::Status GetPublicGuideStatus(int id) const override;
    void OpenGuideTipUI(int id) override;

    void DoGuideOverEvent() const { GuideOverEvent.Raise(); }
    void DoForceGuideOverEvent() const;

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;
    void OnLogin() override;

    void GuideData(int id, int step, bool isLogin);
    void StartGuide(int id, int step);
    void GuideBubbles(const Dict<int, bool>& data);
    void BehaviorClicks(const Dict<std::string, bool>& data);

    void OnTalkUIClose();
    bool GuideNotRunning() const;
};

} // namespace game::guide
