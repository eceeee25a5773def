#pragma once

// "KeepsakeMainUI": the keepsakes of one page, each with its hero, its bonus now and after the next part, its progress
// and one cell per part; the summary of what all collected parts give; the filter; and the collect-point mode, in
// which a tap on the next part of any keepsake spends a point.

#include "base/Task.h"
#include "base/Value.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/math/Vector.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class AToggle;
class Image;
class Label;
class TabList;
class UINodeChildsTween;
} // namespace game

namespace game::keepsake {

struct Keepsake_ITEM;
struct KeepsakeComponent;
class KeepsakeCollectItemUI;

/// One row of the list.
struct KeepsakeItemUIData : Object {
    int keepsakeID = 0;
    /// 0 collectable now, 1 not now, 2 complete.
    int keepsakeState = 1;
    int page = 0;
    int sort = 0;
    bool IsLevelLimit = false;
    bool IsCollectPointState = false;
};

/// One part of a keepsake: its item, the counts and the collect mark.
class KeepsakeItemUI final : public UIItemWidget {
public:
    static void Describe(Class<KeepsakeItemUI>& c);

    static constexpr const char* Path = "UI/Keepsake/XinWuCollectItem";

    /// `isCollect` is the row's state: 0, 1 or 2.
    void Init(int keepsakeID, const KeepsakeComponent& component, int isCollect, int index,
              const Ref<KeepsakeCollectItemUI>& collectUI);
    void SetCollectPointsState(bool state);
    void Collect();
    void RefreshItemCount();
    void CollectOver();
    /// "Find": opens the city with this part's item marked, when a hero who can bring it walks there or is owned.
    void JumpToCitywalk();

    Ref<Image> ItemIcon;
    Ref<Label> ownCountTxt;
    Ref<Label> maxCountTxt;
    Ref<Node> txtXieGang;
    Ref<Node> GridRoot;
    Ref<Node> alreadyCollectBG;
    Ref<Node> NotCollectBG;
    Ref<Label> name;
    Ref<Node> EffectLight;
    Ref<Node> CanCollectObj;

    Ref<backpack::IItem> item;
    int maxCount = 0;
    bool isCollect = false;
    bool CollectPointsState = false;
    int KeepsakeID = 0;
    Weak<KeepsakeCollectItemUI> collectUI;
    int index = 0;
    bool isInCollect = false;

private:
    void OnCreate() override;
    void OnItemCountChange(const Ref<backpack::IItem>& changed);
    int CollectedCount() const;
    Task<> JumpToCitywalkAsync();
};

/// One keepsake of the list.
class KeepsakeCollectItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<KeepsakeCollectItemUI>& c);

    void SetData(const Value& data, int index) override;
    void Collect(int index);
    void CollectKeepsake_UseCollecPoint();
    void RefreshAddtionMsg();
    void SetCollectState();
    void ShowItemGrids(int keepsakeID, const List<KeepsakeComponent>* components);

    Ref<Label> additionType;
    Ref<Label> additionNum;
    Ref<Label> collectProcessTxt;
    Ref<Label> additionType_next;
    Ref<Label> additionNum_next;
    Ref<Label> collectProcessTxt_next;
    Ref<Node> alreadyCollectSign;
    Ref<Node> ItemGridRoot_3;
    Ref<Node> ItemGridRoot_4;
    Ref<Label> name;
    Ref<Node> UnLockLevelObj;
    Ref<Label> needLevelTxt;
    Ref<Node> IsOnCityWalkHeroSign;
    Ref<Node> HeadRoot;

    int KeepsakeID = 0;
    Ref<Keepsake_ITEM> keepsakeItem;
    int componentCount = 0;
    int keepsakeState = 1;
    Ref<KeepsakeItemUIData> data;
    List<Ref<KeepsakeItemUI>> items;
    int64_t preBv = 0;

private:
    void OnCreate() override;
    void OnCollect(int keepsakeID, int index);
    void KeepsakeStateChange(int keepsakeID);
};

class KeepsakeMainUI final : public View {
public:
    static void Describe(Class<KeepsakeMainUI>& c);

    void ShowDynamicMsg();
    void OnKeepsakeItemsToggleChanged(int page);
    void SetSelect();
    void SwitchToCollectPointsState(bool IsInState);
    void OpenDuiHuanWindow();
    void EnterCityWalk();
    void EnterBackPack();

    Ref<Node> topMoneyRoot;
    Ref<Label> attackAddTxt;
    Ref<Label> hpAddTxt;
    Ref<Label> attack_surposeTxt;
    Ref<Label> hp_surposeTxt;
    Ref<Label> alreadyCollectKeepsTxt;
    Ref<Label> KeepsSumTxt;
    Ref<Node> keepsakeCollectItemRoot;
    Ref<TabList> tabList;
    Ref<ALoopList> loopList;
    Ref<UINodeChildsTween> uINodeChildsTween;
    Ref<Node> noItemTipObj;
    Ref<AToggle> SelectState;
    Ref<Node> CollectPointsObj;
    Ref<Label> CollectPointsTxt;
    Ref<Node> InColllectStaeObj;
    Ref<Node> OutCollectStateObj;

    Vector2 itemRootPos;
    List<Ref<KeepsakeItemUIData>> showList;
    bool IsInCollectPointsState = false;
    int nowPage = -1;

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnCreate() override;
    void OnStart() override;
    void CollectKeepsake(int keepsakeID, int index);
    void ItemPaiXu();
};

} // namespace game::keepsake
