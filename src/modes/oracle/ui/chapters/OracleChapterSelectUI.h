#pragma once

// The board's chapters: the list with each chapter's boss, name, stars and lock, the preview of a chapter with its
// stars, the condition that opens it and its star rewards, whose challenge leads through the team editor into a run.

#include "base/Callback.h"
#include "ui/windows/View.h"

namespace game {
class RawImage;
class UINodeChildsTween;
} // namespace game

namespace game::oracle {

struct oracle_ITEM;

/// One chapter of the list.
struct OracleChapterItemData : Object {
    int id = 0;
    int stageID = 0; // the boss shown
    bool canChallenge = false;
    Action<> OnClickEvent;
};

class OracleChapterItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleChapterItem>& c);

    void Init(const Ref<OracleChapterItemData>& data);
    void LoadBossImg(int stageID);
    void OnClickBtn();

    Ref<Label> nameText;
    Ref<Image> heroImage;
    Ref<Label> starCountTxt;
    int alpha = 80; // a closed chapter's opacity, of 255
    Ref<OracleChapterItemData> oracleChapterItemData;

private:
    Action<> OnClickEvent;
};

class OracleChapterRewardPreviewUI final : public UIItemWidget {
public:
    static void Describe(Class<OracleChapterRewardPreviewUI>& c);

    void Refresh(const Ref<OracleChapterItemData>& chapter);
    void IsShow(bool isShow);
    void OpenOracleChapterRewardPreviewUI() { IsShow(true); }
    void OnClickCloseBtn() { IsShow(false); }
    Task<> OnClickChallengeBtn();

    Ref<Label> nameText;
    Ref<Label> totalStarCountText;
    Ref<Label> curStarCountText;
    Ref<Label> conditionText;
    Ref<Node> noConditionObj;
    Ref<Label> conditionStarCountText;
    Ref<Node> rewardRoot;
    int chapterID = 0;
    Ref<OracleChapterItemData> data;

private:
    void OnCreate() override;
};

class OracleChapterSelectUI final : public View {
public:
    static void Describe(Class<OracleChapterSelectUI>& c);

    /// Whether the chapter is open; with `showMsg`, a closed one says what opens it.
    static bool CheckCanChallenge(int chapterID, bool showMsg);
    Ref<OracleChapterItemData> GetOracleChapterItemData(const Ref<oracle_ITEM>& item);
    void Init(int id);
    void RefreshList();
    void NormalTalk();
    void Return();

    Ref<Node> topMoneyUIRoot;
    Ref<Node> content;
    Ref<Label> talkTxt;
    Ref<Node> playerRoot;
    Ref<Node> playerRiskRoot;
    Ref<Node> OracleChapterRewardPreviewUITransform;
    Ref<OracleChapterRewardPreviewUI> OracleChapterRewardPreviewUI;
    float txtTime = 1;
    float txtCount = 20; // characters a txtTime

private:
    void CreateImp() override;
    void CreateImp(const Value& val) override;
};

class OracleChallengeOverUI final : public View {
public:
    static void Describe(Class<OracleChallengeOverUI>& c);

    Task<> OnClickCloseBtn();

    Ref<Label> starCountTxt;
    Ref<Label> layerCountTxt;
    Ref<Node> allSignObj;
    Ref<Node> failTitleObj;
    Ref<Node> vectoryTitleObj;

private:
    void CreateImp() override;
};

} // namespace game::oracle
