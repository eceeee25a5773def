#pragma once

#include "records/arena/ArenaPlayerData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

#include <optional>

namespace game {
class ALoopList;
}

namespace game::arena {

class ArenaPlayerHeadImgUI;

/// What a row of the ranking list is given.
class ArenaRankingItemData : public Object {
public:
    static void Describe(Class<ArenaRankingItemData>& c) {}

    ArenaPlayerData data;
};

/// One row of the ranking: place, head, name, battle value, talk line and likes. Rows are recycled, and each SetData
/// rewrites everything.
class ArenaRankingItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<ArenaRankingItemUI>& c);

    void SetData(const Value& data, int index) override;
    void Fill(const ArenaPlayerData& entry);
    /// The pinned row of the player.
    void SetSpecial() { isSpecial = true; }
    Task<> DianZan();
    void LookTeam();
    void UpdateDianZanCount();
    void ResetTalk() {}

    ArenaPlayerData PlayerMsg;
    int tempCount = 0;
    bool isSpecial = false;
    int infoMsgLengh = 10;

private:
    void OnCreate() override;
    void QianMingReset(Guid guid);
    void ShowTalk(const std::string& talk);
    bool IsMine() const;

    Ref<Label> rankingTxt;
    Ref<Image> rankingImg;
    Ref<ArenaPlayerHeadImgUI> playerHeadRoot;
    Ref<Label> playerName;
    Ref<Label> playerBattleValueTxt;
    Ref<Label> talkContent;
    Ref<Node> equalTextTag;
    Ref<Node> dianZanRoot;
    Ref<Node> DianZanBtn;
    Ref<Label> dianZanCount;
    Ref<Label> dianZanCount_Sum;
};

/// The ranking panel of the main window: the list by place, the pinned row of the player, the likes left and the
/// likes received.
class RankingListUI final : public UIItemWidget {
public:
    static void Describe(Class<RankingListUI>& c);

    void Show();
    void ShowRankingList(const std::optional<List<ArenaPlayerData>>& list);
    void SetList(const List<ArenaPlayerData>& rankingList, bool rest);
    void UpdateDianZanCount(bool isInit);
    bool CloseUI();
    void CloseRanking() { CloseUI(); }

private:
    void OnCreate() override;
    void DianZanScuess() { UpdateDianZanCount(false); }

    Ref<ALoopList> RankingItemRoot;
    Ref<Node> listContent;
    Ref<ArenaRankingItemUI> myItem;
    Ref<Label> leftDianZanCount;
    Ref<Label> CanDianZanCount;
    Ref<Label> MySumZanTxt;
};

} // namespace game::arena
