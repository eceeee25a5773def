#pragma once

// The storehouse: a tab per group, groups up to the newest open one choosable (earlier ones greyed, later ones
// closed), and the chosen group's items in four rows by quality, each with its reward and whether it was found.

#include "base/Callback.h"
#include "ui/windows/View.h"

namespace game {
class UIEffect;
}

namespace game::explore {

struct BaoZangItemData : Object {
    int groupId = 0;
    Action<const Ref<BaoZangItemData>&> OnClickEvent;
};

class ExploreStoreHouseMainUI final : public View {
public:
    static void Describe(Class<ExploreStoreHouseMainUI>& c);

    void RefShowList(int group);
    void LoadItems(int group, int quality);

    int curChooseGroup = 1;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnGroupClick(const Ref<BaoZangItemData>& data);
    Ref<class BaoZangItem> Tab(int index) const;

    Ref<Node> TopMoneyRoot;
    Ref<Node> row4items;
    Ref<Node> row3items;
    Ref<Node> row2items;
    Ref<Node> row1items;
    Ref<Node> groupRoot;
    Ref<Label> difText;
};

class BaoZangItem final : public UIItemWidget {
public:
    static void Describe(Class<BaoZangItem>& c);

    void Init(const Ref<BaoZangItemData>& data);
    void ShowchooseEff(bool show, int depth);
    void SetChoose() { ShowchooseEff(true, 0); }
    void ClearChoose() { ShowchooseEff(false, 0); }
    void OnClickBtn();

    Ref<BaoZangItemData> itemdata;

private:
    Ref<Node> bgclose;
    Ref<Node> bgopen;
    Ref<Label> itemName;
    Ref<Node> onChoose;
    Ref<UIEffect> chooseEff;
};

class ExploreStoreHouseItem final : public UIItemWidget {
public:
    static void Describe(Class<ExploreStoreHouseItem>& c);

    void Init(int storehouseID, int index);

    int index = 0;

private:
    Ref<Node> ItemIcon;
    Ref<Node> alreadyCollectBG;
    Ref<Node> NotCollectBG;
    Ref<Label> itemName;
    Ref<Node> stateText;
};

} // namespace game::explore
