#pragma once

#include "base/Callback.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoopList;
class AButton;
class Label;
} // namespace game

namespace game::guild {

class ClientUnion;
class UnionRankingItemUI;
class UnionSimple;

/// One line of the ranking; place -1 is no place.
class UnionRankingItemUIData final : public Object {
public:
    int ranking = 0;
    Ref<UnionSimple> unionSimple;
    bool isSelect = false;
    Action<const Ref<UnionRankingItemUI>&> clickCB;
    bool isClickEnable = true;
};

class UnionRankingItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<UnionRankingItemUI>& c);

    void SetData(const Value& data, int index) override;
    void SetSelect(bool b);
    void OnClickBtn();
    /// The row has no apply of its own.
    void OnClickApplyBtn() {}

    const Ref<UnionRankingItemUIData>& unionData() const { return data; }

private:
    Ref<Label> UnionLevel;
    Ref<Label> UnionName;
    Ref<Label> CurCount;
    Ref<Label> MaxCount;
    Ref<Label> UnionRank;
    Ref<Label> UnionTitle;
    Ref<Node> noRanking;
    Ref<Node> Select;
    Ref<AButton> ClickBtn;
    float rankingNumScale = 1;
    Ref<UnionRankingItemUIData> data;
};

/// The top guilds with their places, the own guild's line, and the chosen guild's chairman and notice.
class UnionRankingPageUI final : public UIItemWidget {
public:
    static void Describe(Class<UnionRankingPageUI>& c);

    Task<> Show();
    void OnClickRankingItem(const Ref<UnionRankingItemUI>& itemUI);
    Task<> ShowUnionInfo(Guid guid);
    void ShowUnionDetail();
    void OnClickApplyBtn();

private:
    Ref<ALoopList> loopList;
    Ref<UnionRankingItemUI> selfRanking;
    Ref<Node> leftBG;
    Ref<Node> noUnionText;
    Ref<Node> infoView;
    Ref<Node> chairmanHeadRoot;
    Ref<Label> chairmanName;
    Ref<Label> unionNotice;
    Ref<Node> applyBtn;
    Ref<Node> rightHeadAreaRect;
    List<Ref<UnionRankingItemUIData>> unionRankingUIDataList;
    Ref<UnionRankingItemUIData> currentUIData;
    Ref<ClientUnion> currentUnion;
};

} // namespace game::guild
