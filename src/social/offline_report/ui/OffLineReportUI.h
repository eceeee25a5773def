#pragma once

#include "records/offline_report/OffLineReportData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"
#include "ui/windows/WindowData.h"

namespace game {
class CanvasGroup;
class IEventHandle;
class Label;
class SoundAudio;
class UINodeChildsMoveTween;
class UINodeScaleTween;
} // namespace game

namespace game::offline_report {

class OffLineReportUIData final : public WindowData {
public:
    static void Describe(Class<OffLineReportUIData>& c) { c.Base<WindowData>(); }

    Ref<OffLineReportData> uidata;
};

/// One dungeon room on hook.
class OffLineFubenItem final : public UIItemWidget {
public:
    static void Describe(Class<OffLineFubenItem>& c);

    void SetData(int id, bool isFinished);

    Ref<Label> title;
    Ref<Node> finishedState;
    Ref<Node> doingState;
};

/// The missions of one grade that are ready.
class OffLineWeipaiItem final : public UIItemWidget {
public:
    static void Describe(Class<OffLineWeipaiItem>& c);

    void SetData(const std::string& qualityType, int count);

    Ref<Label> countTxt;
};

/// Where on the hub the claimed gold, experience and items fly to.
class MainUIToOfflineReport final : public UIItemWidget {
public:
    static void Describe(Class<MainUIToOfflineReport>& c);

    Ref<Node> goldIconFlyObj;
    Ref<Node> expIconFlyObj;
    Ref<Node> BeiBaoBtnFlyObj;
};

/// The report of the time away and what each idle mode earned, with one claim for all of it. The claim sends at once
/// and flies copies of the rewards to the hub, then the window closes itself.
class OffLineReportUI final : public View {
public:
    static void Describe(Class<OffLineReportUI>& c);

    void SetData(const Ref<OffLineReportData>& data);

    Ref<Label> time;
    Ref<Node> validTimeMore1DayGo;
    Ref<Label> timeDay;
    Ref<Label> timeHour;
    Ref<Label> goldCountTxt;
    Ref<Label> expCountTxt;
    Ref<Node> mainLineRewardRoot;
    Ref<Node> noHaveReward;
    Ref<Node> offLineFuBenRoot;
    Ref<Node> fuBenNoHaveGo;
    Ref<Node> diXiaChengRewardRoot;
    Ref<Node> offLineWeiPaiRoot;
    Ref<Node> weiPaiNoHaveGo;
    Ref<Node> weiPaiHaveGo;
    Ref<Node> appointMissionRewardRoot;
    Ref<Label> shikongliexiDesc;
    Ref<Node> shikongliexiRewardRoot;
    Ref<Node> shikongliexiNoHaveRewardTxt;
    Ref<Node> goldIconObj;
    Ref<Node> expIconObj;
    Ref<CanvasGroup> cg;
    Ref<UINodeChildsMoveTween> aniObjRoot_gold;
    Ref<UINodeChildsMoveTween> aniObjRoot_exp;
    Ref<UINodeChildsMoveTween> aniObjRoot_btn;
    Ref<SoundAudio> sound;
    Ref<SoundAudio> soundStart;
    Ref<UINodeScaleTween> scaleTween;
    Ref<Node> content;
    bool isFetch = false;
    Ref<IEventHandle> timeHandle;

private:
    void CreateImp() override;
    void DestroyImp() override;
    /// The back key leaves the report open, and so asks whether to quit.
    bool OnBack() override { return false; }
    void OnUpdate() override;

    void OnClickCloseBtn();
    void FetchReward();
    void PlayAni();
    void Test(const Ref<MainUIToOfflineReport>& cpt);
    void Over();
    Task<> ShowRift(Ref<OffLineReportData> data);
    void ShowRiftRewards(const Ref<OffLineReportData>& data);
    int CopyForFlight(const Ref<Node>& root);

    /// CloseBackPackIcon has run since the flight began.
    bool flightEnded = true;
};

} // namespace game::offline_report
