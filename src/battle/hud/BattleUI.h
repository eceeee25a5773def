#pragma once

// The window laid over a replayed battle. It shows a head for each of the 18 slots, the round and the wave, the skip
// button with its countdown and the skips left, the end button, the speed button, the captions of assists and combos
// on each side, the bubbles of the battle tips, and the detail panel of the fighter whose head the player holds.
//
// The replay drives it through IBattleUI; the rest follows taps, the tutorial's events and a refresh every frame. It
// never closes itself: the replay hides it when the battle ends. The speed it sets stays after it has gone.
//
// Its parts: BattleUI.cpp (start, speed, skip, rounds), BattleUIHeads.cpp (heads), BattleUIPanel.cpp (the detail
// panel and the buff rows) and BattleUICaptions.cpp (captions and bubbles).

#include "base/Dict.h"
#include "battle/replay/api/Windows.h"
#include "framework/collections/Pool.h"
#include "records/battle/ProType.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class FollowSlider;
class Image;
class Label;
class RawImage;
class Slider;
class SpliteImg;
class Tween;
} // namespace game

namespace game::battle {
class NewBuffData;
}

namespace game::stage {
class Role;
}

namespace game::hud {

class BattleHead;
class BuffGrid;
class RoleFightTipItem;
class SkillGrid;

class BattleUI final : public View, public replay::IBattleUI {
public:
    static constexpr const char* UIPath = "UI/Battles/BattleUI";
    static constexpr const char* SpeedKey = "addSpeed";

    static void Describe(Class<BattleUI>& c);

    BattleUI();

    // What the replay calls
    void StartUI() override;
    void ShowRound(int round) override;
    void ShowWave(int now, int max) override;
    void RoundAttackOver(int camp) override;
    void FlyHead(const Ref<stage::Role>& r, int camp, int nowID, int toID, int mode) override;
    void ShowRoleTipItem(const Ref<stage::Role>& role, int tipID) override;
    void SetVisible(bool visible) override;
    bool jumpFight() const override { return _jumpFight; }

    // Taps, the system AI and other features
    void ClickAddSpeed();
    void ClickGameOver();
    void EndGameOver();
    void OracleAutoJump();
    void ShowHelpMsg(int id);
    void ShowTestData(bool b);
    void ShowTexie(const std::string& hurl, float t);
    void HideGMUI(bool IsGreenDi);
    void ShowGMUI();
    void GuideEndEvent(int guideId, int nodeId, int step);

    // The detail panel and the buff rows
    void ChooseRole(const Ref<stage::Role>& r);
    void UpRole(const Ref<stage::Role>& r);
    /// The fighter's buffs as grids under `newp`, and its bad ones under `bp2` when that is given.
    void ShowRoleBuffs(const Ref<stage::Role>& r, const Ref<Node>& newp, const Ref<Node>& bp2);
    /// The same for a list of buffs.
    void ShowBuffs(const List<Ref<battle::NewBuffData>>& buffs, const Ref<Node>& newp, const Ref<Node>& bp2);
    Ref<BuffGrid> GetBuffGrid(int useIndex, const Ref<Node>& newp);

    // Bubbles
    void ShowPaoPao();
    void AddPaoPao(int id);

    // For tests and the replay's end
    int speed() const { return addSpeedNow; }
    int chosen() const { return chooseID; }
    const Dict<int, Ref<BattleHead>>& heads() const { return allHead; }
    const Ref<AButton>& skipButton() const { return m_gameOverBtn; }
    const Ref<Node>& panel() const { return proContent; }
    const Ref<Node>& buffRow() const { return m_buffParent; }
    const Ref<Node>& leftCaptions() const { return m_leftTipsParent; }
    const Ref<Node>& rightCaptions() const { return m_rightTipsParent; }
    const Ref<Node>& bubbles() const { return m_xinshouQiPaoRoot; }
    const Ref<Tween>& hideTween() const { return proHideTween; }

private:
    void OnCreate() override;
    void OnStart() override;
    void CreateImp() override {}
    void CreateImp(const Value& value) override;
    void DestroyImp() override;
    void UpdateView(const FrameTimer& ft) override;
    Routine StartSequence();

    void SetAddSpeed(int v);
    void CountDownSkip();
    void SetSkipCaption(const std::string& caption);
    bool Privileged() const;

    void AddAllHead();
    void RefreshHeads();
    const List<Ref<Node>>& AnchorsOf(int camp) const;

    void ShowProLabels();
    void RefreshPanel();
    void ShowProValues(const Ref<stage::Role>& r);
    void ClearBuffGridPool();

    Ref<RoleFightTipItem> NewCaption(const Ref<Node>& parent);
    static Ref<BuffGrid> NewPooledGrid();

    // The HUD
    Ref<Node> m_left_top;
    List<Ref<Node>> m_my_head_poss;
    List<Ref<Node>> m_enemy_head_poss;
    Ref<AButton> m_gameOverBtn;
    Ref<AButton> m_gameEndBtn;
    Ref<Node> m_gameXXObj;
    Ref<Label> m_gameOverText;
    Ref<Label> m_addSpeedText;
    Ref<Label> m_nowRoundTxt;
    Ref<Node> m_waveObj;
    Ref<Label> m_nowWaveTxt;
    Ref<Label> m_maxWaveTxt;
    Ref<Node> m_content;
    Ref<Label> m_testMsg;
    Ref<Label> m_jumpNumTxt;
    Ref<Node> m_helpObj;
    List<Ref<Node>> GMCloseUIs;
    Ref<Node> GMShowUIClick;
    Ref<Node> effectObj;
    float waiteTime = 0;
    int addSpeedMax = 0;
    int addSpeedNow = 0;
    double startTime = 0;
    int64_t jumpCount = 0;
    Dict<Ref<Node>, bool> GMUIDatasDic;
    bool addSpeedFlag = false;
    bool jumpFlage = false;
    bool _jumpFight = false;
    Dict<int, Ref<BattleHead>> allHead;
    int lastWave = -1;
    bool isShowEndBtn = true;

    // The detail panel
    Ref<Node> proContent;
    List<battle::ProType> pros;
    List<Ref<Label>> proTxts;
    List<Ref<Label>> proValueTxts;
    /// What each value label was last given, with the numbers it was made of.
    struct ShownPro {
        battle::ProType type{};
        double value = 0;
        double extra = 0;
        std::string text;
        bool made = false;
    };
    List<ShownPro> shownPros;
    Ref<Image> proHead;
    Ref<Image> proQuality;
    Ref<Slider> proHp;
    Ref<Slider> proMp;
    Ref<Label> m_mpScaleText;
    Ref<FollowSlider> proFollowHP;
    Ref<FollowSlider> proFollowMP;
    Ref<Node> m_buffParent;
    Ref<SkillGrid> ultSkillGrid;
    Ref<SkillGrid> helpSkillGrid;
    Ref<Label> m_monsterMsgText;
    Ref<SpliteImg> spliteImg;
    bool spliteImgLooked = false;
    int chooseID = 0;
    Ref<Tween> proHideTween;
    Ref<Tween> proShowTween;
    float showBuffTime = 0;
    Pool<Ref<BuffGrid>> buffGridPools;
    bool drainingPool = false;

    // Captions and bubbles
    Ref<Node> m_leftTipsParent;
    Ref<Node> m_rightTipsParent;
    Ref<Node> m_xinshouQiPaoRoot;
    Vector3 m_leftTipsPos;
    Vector3 m_rightTipsPos;
    Pool<Ref<RoleFightTipItem>> tipItemPool;
    Pool<Ref<RoleFightTipItem>> tipRightItemPool;
};

} // namespace game::hud
