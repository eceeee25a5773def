#include "standin/game_wrapper/GameWrapperAnswers.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "economy/mission/MissionRecords.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/keepsake/api/KeepsakeRules.h"
#include "records/battle/Remote.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/CloneExtends.h"
#include "records/hero/DBHero.h"
#include "records/profile/Remote.h"
#include "social/game_wrapper/api/ValueRows.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/profile/ProfileAnswers.h"
#include "tables/CellLists.h"

namespace game::standin {

using namespace profile;

GameWrapperAnswers::GameWrapperAnswers(GameServer& server) : Answers(server) {
    gate.On(IGameWrapperServer::AskForGMCode, [this] { return IsGM() ? gmCodes : List<std::string>{}; });
    gate.On(IGameWrapperServer::CheatGM, [this](const std::string& code, const std::string& parameter) {
        return IsGM() && code == ClockOnCode && MoveClockOn(parameter);
    });
    // The console's test fight is for a game master; anyone else gets an answer without a fight.
    gate.On(battle::IBattleServerNet::InTestRaid, [this](const Ref<battle::BattleRaidData>& data, bool noDie) {
        const Ref<BattleAnswers> battles = this->server.Get<BattleAnswers>();
        return IsGM() && battles ? battles->TestRaid(data, noDie) : Ref<battle::PlaceFightData>();
    });
    gate.On(IGameWrapperServer::GetPlayerUserDefaultData,
            [this](const Ref<PlayerInfo>& info) { return SummaryOf(info ? info->guid : Guid{}); });
    gate.On(IGameWrapperServer::ChangePlayerModel, [this](int model) {
        const auto result = New<ModelChangeResult>();
        result->resID = model;
        result->error = ModelRefusal(model);
        if (result->error != ModelCheckError::Successful)
            return result;
        this->server.player->baseInfo->display_id = model;
        gate.Push(IPlayerUserClient::OnDisplayChange, model);
        return result;
    });
    gate.On(IGameWrapperServer::SendClientLog, [this](const List<Ref<ClientLogData>>& logs) {
        uploads.Add(logs);
        return true;
    });
}

Ref<PlayerUserDefaultData> GameWrapperAnswers::SummaryOf(Guid guid) const {
    const PlayerInfoState state = server.Get<OtherPlayers>()->StateOf(guid);
    if (!state.info)
        return summary;
    // A player whom the answers name has the figures of its record: the heroes of its team where it has one, which
    // make its battle value, or else the sample's, which share it out.
    const auto known = CloneExtends::CloneStreamObject(summary);
    known->isOnline = state.isOnLine;
    known->battleValue = state.info->battleValue;
    List<Ref<hero::HeroBattleDataExt>> team;
    for (const Ref<hero::HeroBattleDataExt>& hero : server.Get<OtherPlayers>()->TeamOf(guid))
        if (hero)
            team.Add(CloneExtends::CloneStreamObject(hero));
    if (!team.IsEmpty())
        known->heroBattleData = team;
    List<Ref<hero::HeroBattleDataExt>> shown;
    for (const Ref<hero::HeroBattleDataExt>& hero : known->heroBattleData)
        if (hero)
            shown.Add(hero);
    for (int i = 0; i < shown.Count() && team.IsEmpty(); ++i)
        shown[i]->battleValue = known->battleValue / shown.Count() + (i == 0 ? known->battleValue % shown.Count() : 0);
    // The heroes owned: the player's own, or the other's, who owns the heroes of its card and no others.
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    known->heroCount =
        guid == server.player->baseInfo->guid && heroes ? heroes->heroes->allHeroData.Count() : shown.Count();
    // What he has collected, counted as the player's own card counts it: his achievement points, and his keepsake
    // parts as a share of all the parts of the keepsake table.
    const OtherPlayers::Collection collection =
        guid == server.player->baseInfo->guid ? OwnCollection() : server.Get<OtherPlayers>()->CollectionOf(guid);
    known->achivementPoint = collection.achievements;
    const Ref<keepsake::Keepsake_Table> keepsakes = keepsake::Keepsake_Table::singleton();
    const int parts = keepsakes ? keepsakes->SumComponetCount : 0;
    known->tokenCollect = keepsake::CollectRate(std::min(collection.keepsakes, parts), parts);
    known->arenaRank = 0;
    if (const Ref<ArenaAnswers> arena = server.Get<ArenaAnswers>())
        for (int place = 1; place <= arena->ranking.Count(); ++place)
            if (const Ref<PlayerInfo>& ranked = arena->ranking[place - 1].info; ranked && ranked->guid == guid)
                known->arenaRank = place;
    return known;
}

OtherPlayers::Collection GameWrapperAnswers::OwnCollection() const {
    // The points of the achievements finished, counted by the client's own count over its rows, and the keepsake parts
    // collected.
    OtherPlayers::Collection own;
    using mission::MissionEnum::eMissionMainType;
    if (const Ref<mission::MissionData>* done =
            server.Get<MissionAnswers>()->db->missionDatas.Find(eMissionMainType::AchieveMent);
        done && *done) {
        server.Get<BattleAnswers>()->ReadyRules();
        own.achievements = mission::GetTotalCount(**done, eMissionMainType::AchieveMent, true, -1);
    }
    for (const auto& [id, keepsake] : server.Get<KeepsakeAnswers>()->state->CollectKeepsakesDic)
        if (keepsake)
            for (const auto& [index, collected] : keepsake->CollectStateDic)
                own.keepsakes += collected ? 1 : 0;
    return own;
}

bool GameWrapperAnswers::MoveClockOn(const std::string& hours) {
    int count = 0;
    return TryParseInt(hours, count) && count >= 1 && count <= MaxClockOnHours &&
           server.MoveClockOn(TimeSpan::FromHours(count));
}

void GameWrapperAnswers::SetGM(bool gm) {
    server.Get<ProfileAnswers>()->saved->permission = gm ? PlayerPermissonEnum::GM : PlayerPermissonEnum::Common;
}

ModelCheckError GameWrapperAnswers::ModelRefusal(int model) const {
    // A hero that may always be the model, or one of the player's own at the level that its quality asks, as the
    // choice offers them.
    namespace rows = game_wrapper::rows;
    const SampleTable& values = server.Table("value");
    const std::string always = values.HasRow(rows::displaySetDefault) ? values.Text(rows::displaySetDefault, "value")
                                                                      : rows::displaySetDefaultOtherwise;
    if (!always.empty() && CommonUtils::SplitArrayInt(always, '#').Contains(model))
        return ModelCheckError::Successful;
    const Ref<hero::DBHeroData> owned = server.Get<HeroAnswers>()->Find(model);
    if (!owned)
        return ModelCheckError::NoSuchHero;
    const int quality = owned->dbhero->quality;
    const int slot = quality - rows::FirstSetLevelQuality;
    const int needed = slot >= 0 && slot < static_cast<int>(rows::SetLevels.size())
                           ? server.Value(rows::SetLevels[static_cast<size_t>(slot)], rows::SetLevelOtherwise)
                           : rows::SetLevelOtherwise;
    return owned->dbhero->level < needed ? ModelCheckError::ConditionNotEnough : ModelCheckError::Successful;
}

bool GameWrapperAnswers::IsGM() const {
    return server.Get<ProfileAnswers>()->saved->permission == PlayerPermissonEnum::GM;
}

Ref<PlayerUserDefaultData> GameWrapperAnswers::Sample() {
    const auto data = New<PlayerUserDefaultData>();
    for (const int cardId : {1001, 1002, 1003}) {
        const auto hero = New<hero::HeroBattleDataExt>();
        hero->dbHero = New<hero::DBHero>();
        hero->dbHero->cardId = cardId;
        hero->dbHero->level = 20;
        hero->dbHero->starLevel = 2;
        hero->dbHero->quality = 3;
        hero->battleValue = 4115;
        data->heroBattleData.Add(hero);
    }
    data->battleValue = 12345;
    data->arenaRank = 0;
    data->heroCount = data->heroBattleData.Count();
    data->isOnline = false;
    return data;
}

} // namespace game::standin
