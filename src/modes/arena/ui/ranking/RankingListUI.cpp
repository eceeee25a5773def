/*
 * Shows the arena ranking as recycled rows plus one pinned row for the player, and sends likes
 * from the rows. RankingListUI sorts the entries and wraps each one for the loop list, whose rows
 * take them in SetData and write them out in Fill; the pinned row is filled straight from a server
 * answer. The likes given and left are held by IArenaLogic and read again at each refresh.
 * DianZanScussessEvent makes the panel rewrite its counters and rebind the list.
 */
#include "modes/arena/ui/ranking/RankingListUI.h"

#include "base/Text.h"
#include "modes/arena/Values.h"
#include "modes/arena/api/ArenaRules.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/ui/players/ArenaTeamWidgets.h"
#include "records/arena/Remote.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::arena {
namespace {

constexpr int NoTalkText = 758;
constexpr int NoLikesMsg = 512;
constexpr int TooManyLikesMsg = 513;
constexpr const char* PlacePictures = "UI/Dynamic/Num/jjc_";

// An entry without info gives a default Guid, so the comparisons and lookups below need no null
// test.
Guid GuidOf(const ArenaPlayerData& player) {
    return player.info ? player.info->guid : Guid();
}

} // namespace

void ArenaRankingItemUI::Describe(Class<ArenaRankingItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaRankingItemUI::rankingTxt>();
    c.Field<&ArenaRankingItemUI::rankingImg>();
    c.Field<&ArenaRankingItemUI::playerHeadRoot>();
    c.Field<&ArenaRankingItemUI::playerName>();
    c.Field<&ArenaRankingItemUI::playerBattleValueTxt>();
    c.Field<&ArenaRankingItemUI::talkContent>();
    c.Field<&ArenaRankingItemUI::equalTextTag>();
    c.Field<&ArenaRankingItemUI::dianZanRoot>();
    c.Field<&ArenaRankingItemUI::DianZanBtn>();
    c.Field<&ArenaRankingItemUI::dianZanCount>();
    c.Field<&ArenaRankingItemUI::dianZanCount_Sum>();
    c.Field<&ArenaRankingItemUI::infoMsgLengh>();
    c.Method<&ArenaRankingItemUI::DianZan>();
    c.Method<&ArenaRankingItemUI::LookTeam>();
}

void ArenaRankingItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    // Subscribed once per row object, not per player shown; because rows are recycled, the handler
    // itself checks whom the row shows when the event comes.
    GetPlayerLogic<IArenaLogic>()->OnQianMingReset.Add<&ArenaRankingItemUI::QianMingReset>(this);
}

bool ArenaRankingItemUI::IsMine() const {
    return GuidOf(PlayerMsg) == Player::Me()->guid();
}

void ArenaRankingItemUI::SetData(const Value& data, int) {
    if (data.Is<Ref<ArenaRankingItemData>>())
        if (const Ref<ArenaRankingItemData> item = data.Get<Ref<ArenaRankingItemData>>())
            Fill(item->data);
}

void ArenaRankingItemUI::Fill(const ArenaPlayerData& entry) {
    // Stored first, because IsMine, UpdateDianZanCount and QianMingReset read PlayerMsg and not
    // the argument.
    PlayerMsg = entry;
    if (playerHeadRoot)
        playerHeadRoot->Init(entry, true);
    // Places up to ImageTexRanking are drawn as a picture, the others as text; place 2, if within
    // that limit, loads UI/Dynamic/Num/jjc_2. Both widgets are switched each time, since a
    // recycled row may have shown the other kind.
    const bool picture = entry.ranking <= Values::ImageTexRanking;
    SetActive(rankingTxt, !picture);
    SetActive(rankingImg, picture);
    if (picture) {
        if (rankingImg)
            UIResourceMgr::singleton()->LoadImg(rankingImg, PlacePictures + std::to_string(entry.ranking));
    } else {
        SetText(rankingTxt, entry.ranking);
    }
    SetText(playerName, entry.info ? entry.info->name.str() : std::string());
    SetText(playerBattleValueTxt, entry.battleValue);
    SetActive(dianZanRoot, isSpecial || entry.ranking <= Values::Get().CanDianZanMaxRanking);
    tempCount = entry.likeCount_today;
    SetText(dianZanCount_Sum, tempCount);
    if (entry.talkContent.str().empty()) {
        SetText(talkContent, ClientText(NoTalkText));
        SetActive(equalTextTag, false);
    } else {
        ShowTalk(entry.talkContent.str());
    }
    SetActive(DianZanBtn, MayBeLiked(entry.ranking, IsMine(), Values::Get().CanDianZanMaxRanking));
    UpdateDianZanCount();
    // Must follow the writing of the entry's talk line: on the player's own row, a line held by
    // IArenaLogic replaces the one in the entry, which can be older.
    QianMingReset(GuidOf(entry));
}

void ArenaRankingItemUI::ShowTalk(const std::string& talk) {
    // With the default infoMsgLengh of 10, a line of length 10 is shown whole; one of length 11
    // becomes its first 10 plus a space, and equalTextTag is switched on.
    const bool cut = Length16(talk) > infoMsgLengh;
    SetText(talkContent, cut ? Left16(talk, infoMsgLengh) + " " : talk);
    SetActive(equalTextTag, cut);
}

void ArenaRankingItemUI::UpdateDianZanCount() {
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    // Undone first, because a recycled button can still be gray from the player shown before.
    if (effects && DianZanBtn)
        effects->ShowGray(DianZanBtn, false);
    if (!dianZanCount)
        return;
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    const int most = Values::Get().MaxDianZanNumForOnePlayer;
    // Until the dictionary exists the label reads 0/5 for a limit of 5. Afterwards it shows only
    // the likes given, such as (2), and a player without an entry counts as 0.
    if (!arena->DianZanDic) {
        SetText(dianZanCount, Format("0/{0}", most));
        return;
    }
    const int given = arena->DianZanDic->Get(GuidOf(PlayerMsg), 0);
    SetText(dianZanCount, Format("({0})", given));
    if (!MayLikeAgain(given, most) && effects && DianZanBtn)
        effects->ShowGray(DianZanBtn, true);
}

void ArenaRankingItemUI::QianMingReset(Guid guid) {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    // The event also reaches rows that show other players, so both the row and the guid must be
    // the player's own. An empty held line leaves the shown text as it is.
    if (!IsMine() || guid != Player::Me()->guid() || arena->myTalkContent.empty())
        return;
    PlayerMsg.talkContent = arena->myTalkContent;
    ShowTalk(arena->myTalkContent);
}

Task<> ArenaRankingItemUI::DianZan() {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    if (!HasLikesLeft(arena->leftDianZanCount)) {
        ShowTip(NoLikesMsg);
        co_return;
    }
    if (!arena->DianZanDic)
        arena->DianZanDic.emplace();
    const int most = Values::Get().MaxDianZanNumForOnePlayer;
    if (!MayLikeAgain(arena->DianZanDic->Get(GuidOf(PlayerMsg), 0), most)) {
        ShowTip(TooManyLikesMsg, most);
        co_return;
    }
    const Guid liked = GuidOf(PlayerMsg);
    // Keeps the object in memory while the call is out. The widget can still be destroyed in that
    // time, hence the IsDestroyed tests in the callback and after the wait.
    const Ref<ArenaRankingItemUI> self(this);
    // Counted before the success event rebinds the list, and only while the row still shows the liked player (rows
    // are recycled while the call is out).
    const bool done = co_await arena->DianZan(liked, [self, liked] {
        if (self->IsDestroyed() || GuidOf(self->PlayerMsg) != liked)
            return;
        ++self->PlayerMsg.likeCount_today;
        ++self->PlayerMsg.likeCount_Sum;
        ++self->tempCount;
        SetText(self->dianZanCount_Sum, self->tempCount);
    });
    if (!done || IsDestroyed())
        co_return;
    UpdateDianZanCount();
}

void ArenaRankingItemUI::LookTeam() {
    GetPlayerLogic<IArenaLogic>()->CheckPlayerTeam(PlayerMsg);
}

void RankingListUI::Describe(Class<RankingListUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RankingListUI::RankingItemRoot>();
    c.Field<&RankingListUI::listContent>();
    c.Field<&RankingListUI::myItem>();
    c.Field<&RankingListUI::leftDianZanCount>();
    c.Field<&RankingListUI::CanDianZanCount>();
    c.Field<&RankingListUI::MySumZanTxt>();
    c.Method<&RankingListUI::CloseRanking>();
}

void RankingListUI::OnCreate() {
    UIItemWidget::OnCreate();
    GetPlayerLogic<IArenaLogic>()->DianZanScussessEvent.Add<&RankingListUI::DianZanScuess>(this);
    UpdateDianZanCount(true);
}

void RankingListUI::Show() {
    node()->SetActive(true);
    SetActive(listContent, false);
}

void RankingListUI::ShowRankingList(const std::optional<List<ArenaPlayerData>>& list) {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    // The request runs alongside the rest of the method, so the list does not wait for the pinned
    // row. The callback's own reference keeps the panel alive until the answer comes.
    if (myItem)
        Player::Me()
            ->SendR(IArenaServer::GetArenaPlayerData, Player::Me()->guid())
            .SetCallback([self = Ref<RankingListUI>(this), arena](bool ok, const ArenaPlayerData& own) {
                if (!ok || !self->myItem)
                    return;
                ArenaPlayerData shown = own;
                if (shown.battleValue == 0)
                    shown.battleValue = arena->MyBattleValue();
                // Has to come before Fill, which reads isSpecial to show the likes area whatever
                // the player's place.
                self->myItem->SetSpecial();
                self->myItem->Fill(shown);
            });
    SetActive(listContent, true);
    if (!list || !RankingItemRoot)
        return;
    SetList(*list, true);
    if (const Ref<UINodeChildsTween> tween = RankingItemRoot->node()->Get<UINodeChildsTween>())
        tween->RunTween();
    if (!MySumZanTxt)
        return;
    ArenaPlayerData mine;
    if (arena->rankingListSet->TryGetArenaPlayer(Player::Me()->guid(), mine))
        SetText(MySumZanTxt, mine.likeCount_Sum);
    else
        MyLog::LogError("my ArenaPlayerData in Arena is null,guid:{0}", Player::Me()->guid());
}

void RankingListUI::SetList(const List<ArenaPlayerData>& rankingList, bool rest) {
    if (!RankingItemRoot)
        return;
    // Sorts a copy, because a like passes in the shared rankingPlayers list, which so keeps its
    // order. Places 3, 1, 2 are bound as 1, 2, 3.
    List<ArenaPlayerData> ordered = rankingList;
    ordered.Sort([](const ArenaPlayerData& a, const ArenaPlayerData& b) { return a.ranking < b.ranking; });
    List<Ref<ArenaRankingItemData>> items;
    for (const ArenaPlayerData& entry : ordered)
        items.Add(New<ArenaRankingItemData>())->data = entry;
    RankingItemRoot->SetData(items, rest);
}

void RankingListUI::UpdateDianZanCount(bool isInit) {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    // Two labels share one text: with 3 likes left and a maximum of 10 they hold "(3" and "/10)".
    SetText(leftDianZanCount, Format("({0}", arena->leftDianZanCount));
    SetText(CanDianZanCount, Format("/{0})", Values::Get().DiZanMaxCount));
    if (isInit)
        return;
    if (arena->rankingListSet->rankingPlayers)
        SetList(*arena->rankingListSet->rankingPlayers, false);
    // The pinned row is no row of the list: after a like it counts the likes given in the same form as the others.
    if (myItem)
        myItem->UpdateDianZanCount();
}

bool RankingListUI::CloseUI() {
    node()->SetActive(false);
    SetActive(listContent, false);
    return true;
}

} // namespace game::arena
