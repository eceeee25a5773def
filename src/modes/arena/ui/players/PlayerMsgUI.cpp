/*
 * Fills a player card and lets the player edit the line on their own one. Init stores the entry,
 * fills head, name and level, then takes the team from the team logic for the own card or asks the
 * server for anyone else's, and last sets the line and the counts. Edits arrive through the
 * field's events, which OnCreate connects: OnValueChanged only gives a tip, while OnEndEdit checks
 * the text and passes it to SendTalk. talkContent holds the last accepted line, against which
 * edits are compared and to which a refusal returns.
 */
#include "modes/arena/ui/players/PlayerMsgUI.h"

#include "base/Text.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "modes/arena/Values.h"
#include "modes/arena/api/ArenaRules.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/api/PlayerHead.h"
#include "modes/arena/ui/players/ArenaTeamWidgets.h"
#include "records/arena/Remote.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"

namespace game::arena {
namespace {

constexpr int NoTalkText = 758;
constexpr int TooLongMsg = 515;
constexpr int SavedMsg = 516;
constexpr int RefusedMsg = 517;
constexpr int AtLimitMsg = 523;

std::string OrDash(int value) {
    return value == 0 ? std::string("-") : std::to_string(value);
}

// Null entries add nothing, and an empty list gives 0, which is why Init looks for an empty answer
// before using the sum.
int64_t Sum(const List<Ref<hero::HeroBattleDataExt>>& heroes) {
    int64_t sum = 0;
    for (const Ref<hero::HeroBattleDataExt>& hero : heroes)
        if (hero)
            sum += hero->battleValue;
    return sum;
}

} // namespace

void PlayerMsgUI::Describe(Class<PlayerMsgUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerMsgUI::headImgRoot>();
    c.Field<&PlayerMsgUI::name>();
    c.Field<&PlayerMsgUI::levelText>();
    c.Field<&PlayerMsgUI::battleValue>();
    c.Field<&PlayerMsgUI::team>();
    c.Field<&PlayerMsgUI::qianMing>();
    c.Field<&PlayerMsgUI::ranking>();
    c.Field<&PlayerMsgUI::TopRanking>();
    c.Field<&PlayerMsgUI::todayDianZanNum>();
    c.Field<&PlayerMsgUI::sumDianZanNum>();
    c.Field<&PlayerMsgUI::headWH>();
    c.Method<&PlayerMsgUI::CloseUI>();
}

void PlayerMsgUI::OnCreate() {
    UIItemWidget::OnCreate();
    if (!qianMing)
        return;
    qianMing->characterLimit = Values::Get().QianMingMaxLength;
    qianMing->onValueChanged.Add<&PlayerMsgUI::OnValueChanged>(this);
    qianMing->onEndEdit.Add<&PlayerMsgUI::OnEndEdit>(this);
}

// Reads the stored entry, so Init has to set `player` before asking. An entry without info counts
// as someone else's.
bool PlayerMsgUI::IsMine() const {
    return player.info && player.info->guid == Player::Me()->guid();
}

Task<> PlayerMsgUI::Init(ArenaPlayerData data, bool isNormalOrder) {
    player = data;
    const bool mine = IsMine();
    if (qianMing) {
        qianMing->node()->SetActive(mine);
        SetInteractable(qianMing, mine);
    }
    FillPlayerHead(headImgRoot, data.info, data.isAI, headWH);
    SetText(name, data.info ? data.info->name.str() : std::string());
    SetText(levelText, data.info ? data.info->level : 0);
    if (team) {
        if (mine) {
            const Ref<team::ITeam> own = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::ArenaMain);
            if (!own) {
                MyLog::LogError("RankingPlayerMsgUI-Init: myTeam is null: teamID:{0}", team::TeamMapType::ArenaMain);
                co_return;
            }
            team->UpdateTeam(own->GetHeroBattleDataExts(), true, isNormalOrder);
            SetText(battleValue, Sum(own->GetHeroBattleDataExts()));
            // Makes OnValueChanged swallow the change that setting the line below may raise.
            // Otherwise a saved line exactly at the length limit would bring up the limit tip as
            // if the player had just typed it. Other players' cards need no flag, as
            // OnValueChanged leaves at once for them.
            IsInit = true;
        } else {
            const Guid guid = data.info ? data.info->guid : Guid();
            const List<Ref<hero::HeroBattleDataExt>> heroes =
                co_await Player::Me()->SendAsync(IArenaServer::GetPlayerArenaTeam, guid);
            // The card may have been destroyed while the answer was on its way.
            if (IsDestroyed())
                co_return;
            if (!heroes.IsEmpty())
                team->UpdateTeam(heroes, false, isNormalOrder);
            // Without a team answer the entry's own value stands in for the empty sum.
            SetText(battleValue, data.isAI || heroes.IsEmpty() ? data.battleValue : Sum(heroes));
        }
    }
    talkContent = data.talkContent.str();
    if (qianMing) {
        // With no line yet the field stays empty and says so as its hint, so that leaving it untouched sends nothing.
        if (talkContent.empty() && qianMing->placeholder)
            if (const Ref<Label> hint = qianMing->placeholder->Get<Label>())
                hint->SetText(ClientText(NoTalkText));
        qianMing->SetText(talkContent);
    }
    // The fill above is the card's own change, whether or not the text differed: the player's next one counts.
    IsInit = false;
    ShowCounts();
}

void PlayerMsgUI::ShowCounts() {
    SetText(ranking, OrDash(player.ranking));
    // A best place below 1 counts as not recorded, and the present place is shown instead: best 0
    // with place 37 shows 37, and with both at 0 a dash appears.
    SetText(TopRanking,
            player.historicHighRanking >= 1 ? std::to_string(player.historicHighRanking) : OrDash(player.ranking));
    SetText(todayDianZanNum, OrDash(player.likeCount_today));
    SetText(sumDianZanNum, OrDash(player.likeCount_Sum));
}

void PlayerMsgUI::OnValueChanged(std::string text) {
    if (!IsMine())
        return;
    if (IsInit) {
        IsInit = false;
        return;
    }
    // Only reaching the limit exactly gives the tip: with a limit of 20, a text of 19 stays quiet
    // and one of 20 does not.
    if (Length16(text) == Values::Get().QianMingMaxLength)
        ShowTip(AtLimitMsg);
}

// Leaving the field with the last accepted line in it sends nothing. A line that does not fit
// stays in the field, so that the player can shorten it.
void PlayerMsgUI::OnEndEdit(std::string text) {
    if (!IsMine() || text == talkContent)
        return;
    if (!MottoFits(text, Values::Get().QianMingMaxLength)) {
        ShowTip(TooLongMsg, Values::Get().QianMingMaxLength);
        return;
    }
    SendTalk(text);
}

Task<> PlayerMsgUI::SendTalk(std::string text) {
    co_await TimeMgr::singleton()->NextFrameAsync();
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    // If the request fails, nothing is changed: the typed text stays and still differs from
    // talkContent, so ending another edit sends it again.
    Player::Me()
        ->SendR(IArenaServer::SetArenaRankingTalk, text)
        .SetCallback([self = Ref<PlayerMsgUI>(this), arena, text](bool ok, bool accepted) {
            if (!ok)
                return;
            if (!accepted) {
                // Puts back the last accepted line; the field then equals talkContent again, and
                // leaving it untouched sends nothing.
                if (self->qianMing)
                    self->qianMing->SetTextSilently(self->talkContent);
                ShowTip(RefusedMsg);
                return;
            }
            arena->myTalkContent = text;
            // Moves on only once the server has accepted, so that a later refusal returns to this
            // line.
            self->talkContent = text;
            ShowTip(SavedMsg);
            arena->ResetQianMing(Player::Me()->guid());
        });
}

} // namespace game::arena
