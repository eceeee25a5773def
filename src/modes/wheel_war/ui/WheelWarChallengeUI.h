#pragma once

// The run in progress: an opponent for each difficulty, standing on its place of the backdrop with its name, level,
// battle value, mark, stars and what a win is worth, and the run's match, score, challenges left and stars. The
// window reads the run when it opens; the logic opens it anew after every battle.

#include "ui/windows/View.h"

namespace game {
class Camera;
class UIBind3D;
} // namespace game

namespace game::wheel_war {

class MatchPlayerInfo;

class WheelWarMatchPlayerInfoItem final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarMatchPlayerInfoItem>& c);

    Task<> SetData(int difficultyId, Ref<MatchPlayerInfo> matchPlayerInfo, Ref<Node> modelTrans, Ref<Camera> camera3D);
    /// Into the pre-battle window against this opponent.
    void OnClickChallengeBtn();

    int DifficultyId() const { return difficultyId; }
    /// Whether the layout has a mark for that difficulty.
    bool HasMark(int difficultyId) const;

private:
    Ref<UIBind3D> uiBind3D;
    float modelScale = 1;
    Ref<Label> playerNameTxt;
    Ref<Label> playerLvTxt;
    List<Ref<Node>> difficultyList;
    Ref<Label> addScoreTxt;
    Ref<Node> battleValueRoot;
    float battleValueScale = 0.45f;
    Ref<UIBind3D> topUiBind3D;
    Ref<Label> starCountText;
    int difficultyId = 0;
    Ref<MatchPlayerInfo> matchPlayerInfo;
};

class WheelWarChallengeUI final : public View {
public:
    static void Describe(Class<WheelWarChallengeUI>& c);

    Task<> OnClickResetBtn();
    void OnClickOpenWeekRewardPanelBtn();
    void Return();
    List<Ref<Node>> CreateRegularRoot();
    static std::string CreateTimeStr(int n);

private:
    void CreateImp(const Value& val) override;
    void CreateImp() override;
    void Init();

    Ref<Node> topMoneyRoot;
    Ref<Node> sceneRoot;
    Ref<Node> todayRewardRoot;
    List<Ref<Node>> heroPos;
    Ref<Label> curChangCiTxt;
    Ref<Label> curScoreTxt;
    Ref<Label> todayScoreTxt;
    Ref<Label> weekScoreTxt;
    Ref<Node> matchPlayerRoot;
    Ref<Camera> camera3D;
    Ref<Label> challengeCountTxt;
    Ref<Label> starCountTxt;
};

} // namespace game::wheel_war
