#include "standin/profile/ProfileAnswers.h"

#include "base/Numeric.h"
#include "economy/profile/api/RenameRules.h"
#include "economy/profile/api/ValueRows.h"
#include "framework/time/Clock.h"
#include "records/profile/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

#include <algorithm>

namespace game::standin {

using namespace profile;

ProfileAnswers::ProfileAnswers(GameServer& server) : Answers(server) {
    lastLoginDay = Clock::Current().LocalNow().date();
    const Ref<PlayerInfo> me = server.player->baseInfo;
    me->display_id = 1003;
    me->exp = 1200;
    gate.onCallsRun.Add(this, [this] {
        FollowBattleValue();
        FollowRank();
    });
    // Head portraits and frames are items of the bag, each piece of its own as its row's stack says.
    server.Get<BackPackAnswers>()->AddKind(BackPackAnswers::ItemType::Item_HeadShow, "Headportrait");
    // A reward of the player's properties is experience, as every window that shows one reads it.
    server.Get<RewardAnswers>()->OnGrant(eRewardType::PlayerProperty,
                                         [this](const Reward& reward) { GainExp(reward.count); });
    // Experience needs no weighing: below the top level what stays of a gain is less than its level's needexp, an int,
    // and at the top level, where it opens nothing more, it stops at the largest int (GainExp). Refusing it there
    // would refuse every later grant that carries experience for a part that the player cannot use.

    gate.On(IPlayerUserServer::ChangePlayerName, [this](const std::string& name) { Rename(name); });
    gate.On(IPlayerUserServer::ChangePlayerHeadImage, [this, me](int id) { return Wear(me->HeadImgID, id); });
    gate.On(IPlayerUserServer::ChangePlayerHeadFrame, [this, me](int id) { return Wear(me->HeadFrameID, id); });
    gate.On(IPlayerUserServer::LookHeadShow, [this](int id) { saved->AlreadyLookHeadShowList.Add(id); });
    gate.On(IPlayerUserServer::SetSkipGameNotice, [this](bool skip) { saved->skipGameNotice = skip; });
    gate.On(IPlayerUserServer::SetModelAction, [this](int model, int mood) { saved->modelActionDic.Set(model, mood); });
    gate.On(IPlayerUserServer::SetPlayerSetting, [this](int id, int value) { saved->playerSetting.Set(id, value); });
}

void ProfileAnswers::GainExp(int64_t exp) {
    if (exp <= 0)
        return;
    const Ref<PlayerInfo>& info = server.player->baseInfo;
    const int oldLevel = info->level;
    const Progress reached = Levelled({info->level, info->exp + exp});
    info->level = reached.level;
    info->exp = ClampToInt(reached.exp);
    // The new level and experience first, and the gain last: the client's bars read where the gain ends from the
    // player as it then stands.
    gate.Push(IPlayerUserClient::SetLevelAndExp, info->level, info->exp);
    if (info->level != oldLevel)
        gate.Push(IPlayerUserClient::OnLevelChange, info->level, oldLevel);
    gate.Push(IPlayerUserClient::OnExpChange, oldLevel, info->level, static_cast<int>(exp));
}

ProfileAnswers::Progress ProfileAnswers::Levelled(Progress progress) {
    // A level's row gives what it takes to leave it; the last row is the cap.
    const SampleTable& levels = server.Table("player_lv");
    while (levels.HasRow(progress.level + 1) && progress.exp >= levels.Int(progress.level, "needexp")) {
        progress.exp -= levels.Int(progress.level, "needexp");
        ++progress.level;
    }
    return progress;
}

void ProfileAnswers::BeforeSelection() {
    // The player's record arrives with the battle value that its heroes have now, so that what opens by it opens.
    server.player->baseInfo->battleValue = BattleValue();
}

void ProfileAnswers::PushOnSelection() {
    const Ref<PlayerInfo> me = server.player->baseInfo;
    saved->level = me->level;
    saved->exp = me->exp;
    saved->name = me->name;
    saved->display_id = me->display_id;
    gate.Push(IPlayerUserClient::SetInitData, saved);
    selectedLogin = gate.logins();
    const DateTime now = Clock::Current().LocalNow();
    // The day is the latest that the clock has reached: a selection while it is set back to an earlier day breaks no
    // days in a row, nor counts the day reached again.
    if (const DateTime day = server.Reached().date(); day != lastLoginDay) {
        loginDays = day == lastLoginDay.AddDays(1) ? loginDays + 1 : 1;
        lastLoginDay = day;
    }
    if (selectedAt && now > *selectedAt)
        onlineSeconds += static_cast<int>((now - *selectedAt).totalSeconds());
    selectedAt = now;
    gate.Push(IPlayerUserClient::SyncLoginDay, loginDays);
    gate.Push(IPlayerUserClient::SyncOnlineTime, onlineSeconds);
    rank = Rank();
    gate.Push(IPlayerUserClient::OnRiskerChange, rank);
}

void ProfileAnswers::OnNewDay(DateTime today) {
    if (today.date() == lastLoginDay)
        return;
    // Played into the next day, the days in a row go on; a clock that passed days unplayed starts them again.
    loginDays = today.date() == lastLoginDay.AddDays(1) ? loginDays + 1 : 1;
    lastLoginDay = today.date();
    gate.Push(IPlayerUserClient::SyncLoginDay, loginDays);
}

void ProfileAnswers::OnNewCharacter(DateTime named) {
    loginDays = 1;
    lastLoginDay = named.date();
    onlineSeconds = 0;
}

int ProfileAnswers::Rank() const {
    // The ladder runs from the lowest rank to the highest.
    const SampleTable& ladder = server.Table("risker");
    int reached = 0;
    for (const int id : ladder.ids())
        if (server.Get<StatisticsAnswers>()->Finished(ladder.Int(id, "condition")))
            reached = id;
    return reached;
}

void ProfileAnswers::FollowRank() {
    if (!selectedLogin || *selectedLogin != gate.logins())
        return;
    if (const int now = Rank(); now != rank) {
        rank = now;
        gate.Push(IPlayerUserClient::OnRiskerChange, rank);
    }
}

NameFault ProfileAnswers::NameFaultOf(std::string_view name) {
    using namespace profile::rows;
    return profile::NameFaultOf(name, server.Value(player_name_min_length, NameMinOtherwise),
                                server.Value(player_name_max_length, NameMaxOtherwise));
}

void ProfileAnswers::Rename(const std::string& name) {
    const int price = std::max(server.Value(rows::changeNameCost, rows::RenameCostOtherwise), 0);
    const Ref<PlayerInfo> me = server.player->baseInfo;
    const auto result = New<NameChangeResult>();
    const DateTime now = Clock::Current().LocalNow();
    const NameFault fault = NameFaultOf(name);
    if (fault == NameFault::Length)
        result->error = NameCheckError::LengthInvalild;
    else if (fault == NameFault::Format)
        result->error = NameCheckError::WrongFormat;
    else if (name == TakenName || name == me->name.str()) // the player's own name is held too, and costs nothing
        result->error = NameCheckError::SameName;
    else if (TooSoonToRename(now))
        result->error = TooSoon;
    else if (server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency::SystemYB, price)) {
        me->name = name;
        renamedAt = now;
    } else
        result->error = Unpaid; // the purse has told the client already
    result->name = me->name;
    gate.Push(IPlayerUserClient::OnNameChange, result);
}

bool ProfileAnswers::TooSoonToRename(DateTime now) {
    // Counted in days as a double, so that no row's number of days can overflow a span; one of 0 or below keeps none.
    const int days = server.Value(rows::changeNameInterval, rows::RenameIntervalOtherwise);
    return days > 0 && renamedAt && (now - *renamedAt).totalDays() < days;
}

bool ProfileAnswers::Wear(int& worn, int id) {
    worn = id;
    gate.Push(IPlayerUserClient::OnHeadShowChange, id);
    return true;
}

} // namespace game::standin
