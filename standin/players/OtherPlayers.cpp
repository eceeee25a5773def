#include "standin/players/OtherPlayers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "records/player/Remote.h"

namespace game::standin {
namespace {

constexpr int FirstUserId = 100001;

} // namespace

OtherPlayers::OtherPlayers(GameServer& server) : Answers(server) {
    gate.On(IGameServerForPublic::FindOrLoadPlayerState, [this](Guid guid) { return StateOf(guid); });
}

Ref<PlayerInfo> OtherPlayers::Named(const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(name))
        return known;
    const Ref<PlayerInfo> made = Make(Guid::Parse(Format("00000032-0000-4000-b000-{0:D12}", ++named)), name, first);
    byName.Add(name, made->guid);
    return made;
}

Ref<PlayerInfo> OtherPlayers::Placed(Guid guid, const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(guid))
        return known;
    return Make(guid, name, first);
}

Ref<PlayerInfo> OtherPlayers::Make(Guid guid, const std::string& name, const Figures& first) {
    const int n = players.Count();
    const auto player = New<PlayerInfo>();
    player->guid = guid;
    player->app_id = first.appId;
    player->name = name;
    player->user_id = FirstUserId + n;
    player->level = first.level;
    player->battleValue = first.battleValue;
    player->rankingBattleValue.maxBattleValue = first.battleValue;
    player->HeadImgID = first.headImage;
    player->display_id = first.display;
    player->lastOffLineTime = first.lastOffline;
    // Each started on a day of its own, the longest a little over a year ago.
    player->createTime = Clock::Current().LocalNow().date().AddDays(-(30 + n * 37 % 380));
    players.Add(guid, player);
    online.Set(guid, first.online);
    return player;
}

Ref<PlayerInfo> OtherPlayers::Find(const std::string& name) const {
    const Guid* guid = byName.Find(name);
    return guid ? players.Get(*guid) : nullptr;
}

Ref<PlayerInfo> OtherPlayers::Find(Guid guid) const {
    return players.Get(guid);
}

PlayerInfoState OtherPlayers::StateOf(Guid guid) const {
    if (const Ref<PlayerInfo> player = players.Get(guid))
        return {player, online.Get(guid)};
    if (guid == server.player->baseInfo->guid)
        return {server.player->baseInfo, true};
    return {};
}

} // namespace game::standin
