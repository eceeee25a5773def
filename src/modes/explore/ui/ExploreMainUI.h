#pragma once

// The exploration map: the chapters in table order up to the second that cannot be explored, the avatar on the
// chosen chapter's place, one counter per exploration currency, the panel with the two explore buttons beside the
// avatar, and the item looked for when the window came from an item's sources. An exploration adds one hidden entry
// per result, and the avatar walks from stop to stop: at each the box opens and the entry shows its rewards.

#include "base/Dict.h"
#include "base/List.h"
#include "economy/goods_source/api/GoodsSource.h"
#include "engine/math/Vector.h"
#include "ui/windows/View.h"
#include "ui/windows/WindowData.h"

#include <map>

namespace game {
class ARectSizeBind;
class EffectInRect;
class ScrollView;
class IEventHandle;
class Image;
struct Reward;
} // namespace game

namespace game::map {
class IMapUI;
class IPlayerInMap;
} // namespace game::map

namespace game {
class ICountableGrid;
class UINodeChildsTween;
} // namespace game

namespace game::explore {

class RewardSetInfo;
struct explore_ITEM;

/// Opens the window on that chapter, tracking that item.
class ExploreChapterSelectData final : public WindowData {
public:
    static void Describe(Class<ExploreChapterSelectData>& c) { c.Base<WindowData>(); }

    int id = 0;
    Ref<goods_source::GoodSourceItemData> itemData;
};

struct DropFromItemData : Object {
    Ref<goods_source::GoodSourceItemData> itemData;
    int count = 0;
};

struct ExploreChapterItemData : Object {
    int id = 0;
    bool canChallenge = false;
    Action<const Ref<ExploreChapterItemData>&> OnClickEvent;
};

struct ChallengePointItemData : Object {
    int Id = 0;
    Action<> OnClickEvent;
};

struct ExploreResultShowItemData : Object {
    int index = 0;
    Ref<RewardSetInfo> Reward;
    Ref<DropFromItemData> dropFrom;
};

class ExploreMainUI final : public View {
public:
    static void Describe(Class<ExploreMainUI>& c);

    void Init(int id);
    void RefreshList(int chooseId);
    Ref<ExploreChapterItemData> GetExploreChapterItemData(const Ref<explore_ITEM>& item);
    bool CheckCanChallenge(int chapterID, bool showMsg) const;
    void RefreshCount();
    void RefreshZhuiZong();
    Task<> InitMiddlePos();
    void SetMiddlePos();
    void MyWalk(const std::string& stageName);
    void MyWalk(Vector2 position);
    void ReturmAdvanture();
    void OpenStoreHouse();
    void BuyChallengeCountScussess(bool ok);
    void RefPos(Vector3 pos3);
    void OnClickItem(int num);
    void OnPlayerArrive();
    void ExploreOnce() { OnClickItem(1); }
    void ExploreMore() { OnClickItem(2); }

    int curChapter = 1;
    Dict<int, Vector2> explorePos;
    std::map<int, Vector2> exploreResultPos;
    bool exploreIng = false;
    /// A stop's box is opening.
    bool showingStop = false;
    std::string beginTarget;
    Ref<DropFromItemData> dropFrom;
    Ref<map::IMapUI> mapUI;
    /// The scroll view of the result list, when it has one.
    Ref<ScrollView> scrollRect;

private:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    Routine FirstFrame();
    void OnChapterClick(const Ref<ExploreChapterItemData>& data);
    Task<> Explore(int num);
    Task<> Arrive();
    void CheckRectLR3D(const Ref<Node>& source, const Ref<Node>& rect);
    void SetResultPos();
    Routine SetContentPos();
    Ref<Node> ChapterRow(int index) const;

    Ref<Node> mapWindow;
    Ref<Node> TopMoneyRoot;
    Ref<Node> content;
    float mapPlayerSpeed = 0;
    Ref<Node> middleObjUI;
    Ref<Node> zhuizongRoot;
    Ref<Node> middleRoot;
    Ref<Node> middleWindow;
    Ref<Node> exploreResultScroll;
    Ref<Node> exploreResultRoot;
    Ref<ARectSizeBind> newMapRoot;
    Ref<Component> newMapPlayer;
    Ref<Node> challengePointRoot;
    Ref<Image> moneyImg1;
    Ref<Image> moneyImg5;
};

class ExploreChapterItem final : public UIItemWidget {
public:
    static void Describe(Class<ExploreChapterItem>& c);

    void Init(const Ref<ExploreChapterItemData>& data);
    void SetChoose() { SetActive(onChoose, true); }
    void ClearChoose() { SetActive(onChoose, false); }
    void OnClickBtn();

    Ref<ExploreChapterItemData> exploreChapterItemData;

private:
    Ref<Label> guankaText;
    Ref<Image> bgMap;
    Ref<Node> rewardRoot;
    Ref<Node> onChoose;
    Ref<Label> costTxt;
    Ref<Node> unlockState;
    Ref<Label> unlock_LevelTxt;
    Ref<Label> unlock_StageTxt;
    Ref<Label> unlock_RiskerTxt;
    Ref<Image> moneyImg;
};

class ChallengePointItem final : public UIItemWidget {
public:
    static void Describe(Class<ChallengePointItem>& c);

    void Init(const Ref<ChallengePointItemData>& data);
    void RefreshCount();
    void ShowTime();
    void UpdateTime();
    void OnClickBtn();

    Ref<ChallengePointItemData> itemdata;

private:
    void DestroyImp() override;
    void MoneyLogic_ChangeMoneyAction(const Ref<Object>& obj);

    Ref<Label> curPoint;
    Ref<Label> maxPoint;
    Ref<Node> replyRoot;
    Ref<Label> replyTime;
    Ref<Image> moneyImg;
    Ref<IEventHandle> _timer;
};

class MyItem;

class ExploreResultItem final : public UIItemWidget {
public:
    static void Describe(Class<ExploreResultItem>& c);

    void Init(const Ref<ExploreResultShowItemData>& data);
    void Active();
    void ItemTweenEnd(const Ref<Node>& tr);
    void OnClickBtn() {
        if (OnClickEvent)
            OnClickEvent();
    }

    Ref<ExploreResultShowItemData> exploreResultData;
    Action<> OnClickEvent;

private:
    Ref<Label> indexText;
    Ref<Node> rewardRoot;
    Ref<UINodeChildsTween> tweenRoot;
};

class MyItem final : public UIItemWidget {
public:
    static void Describe(Class<MyItem>& c);

    void Init(const Reward& reward, bool isbao, bool istequan);
    void ShowRewardEffect();
    void OnClickBtn() {
        if (OnClickEvent)
            OnClickEvent();
    }

    Action<> OnClickEvent;
    bool bBao = false;

private:
    /// Hides the shine while the reward lies outside the result list's viewport.
    void SetEffectInRect();

    Ref<Node> isBaoZang;
    Ref<Node> itemRoot;
    Ref<EffectInRect> effectInRect;
    Ref<ICountableGrid> mGrid;
};

/// The icon of a currency, from its row.
void ShowMoneyIcon(UIItemWidget& owner, const Ref<Image>& image, int moneyType);

} // namespace game::explore
