/*
 * Answers the client's chat requests at the gate and fills the messaging service with sample
 * conversations. The constructor registers the handlers, while StartIm creates the service that
 * login takes its tokens from and that the gate's poll drives. Login also notes in toldGuildRoom
 * which guild room it reported, and later polls compare the current room with it to push a change.
 * The handlers look players up through FindPlayer.
 */
#include "standin/chat/ChatAnswers.h"

#include "base/File.h"
#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/chat/Remote.h"
#include "records/im/ImData.h"
#include "records/player/Remote.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/guild/GuildAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

using namespace chat;
using namespace im;

constexpr int AppKeyText = 7226;
const char* const SampleNames[] = {"Aster", "Briar", "Cobalt", "Dune", "Elm", "Ember", "Fennel", "Garnet", "Heath"};

Ref<ChannelInfo> Channel(ChannelType type, const std::string& name) {
    const auto info = New<ChannelInfo>();
    info->channelType = type;
    info->channelName = name;
    return info;
}

/// The messaging service's time of a message.
int UnixSeconds(DateTime time) {
    // Converting to universal time first keeps the result independent of the local zone; a time
    // one minute after the epoch gives 60.
    return static_cast<int>((time.ToUniversalTime() - DateTime::UnixEpoch).ticks() / TimeSpan::TicksPerSecond);
}

} // namespace

ChatAnswers::ChatAnswers(GameServer& server) : Answers(server) {
    const SampleTable& strings = server.Table("en/string");
    // When the table has no such row, appKey stays empty, and StartIm passes it on like that.
    if (strings.HasRow(AppKeyText))
        appKey = strings.Text(AppKeyText, "value");
    rooms = {Channel(ChannelType::world, "0_1"), Channel(ChannelType::System, "1_1"),
             Channel(ChannelType::Team, "3_1")};

    gate.On(IChatServer::TryLoginChat, [this](bool) {
        const auto data = New<ChatLoginData>();
        data->accountID = Account();
        data->token = im ? im->IssueToken(Account()) : std::string();
        data->onLine = true;
        data->rooms = rooms;
        // Setting this switches on the pushes of TellGuildRoom. An empty string means logged in
        // without a guild, which differs from the unset state before login.
        toldGuildRoom = GuildRoom();
        if (!toldGuildRoom->empty())
            data->rooms.Add(Channel(ChannelType::Union, *toldGuildRoom));
        return data;
    });
    gate.On(IChatServer::GetChatUserInfoUnsync, [this](const std::string& chatUid) { return UserData(chatUid); });
    gate.On(IChatServer::GetChatUserInfo, [this](const ObjectNetGuid& netId) {
        const Ref<PlayerInfo> player = FindPlayer(netId.guid);
        // An unknown player becomes an empty id, for which UserData still returns an object, only
        // without player info.
        return UserData(player ? ChatIdOf(*player) : std::string());
    });
    // Unlike the two handlers above, this one answers null when the player isn't found.
    gate.On(IGameWrapperForPublic::FindOrLoadPlayerUserDetail, [this](Guid guid) {
        Ref<PlayerUserDetail> detail;
        if (const Ref<PlayerInfo> player = FindPlayer(guid)) {
            detail = New<PlayerUserDetail>();
            detail->info = player;
        }
        return detail;
    });
    gate.onPoll.Add(this, [this] {
        TellGuildRoom();
        if (im)
            im->Poll();
    });
}

std::string ChatAnswers::GuildRoom() const {
    const Ref<GuildAnswers> guilds = server.Get<GuildAnswers>();
    const Ref<guild::UnionData> own = guilds ? guilds->OwnGuild() : nullptr;
    // A guild whose numID is 12 has the room "2_12".
    return own ? "2_" + std::to_string(own->numID) : std::string();
}

void ChatAnswers::TellGuildRoom() {
    if (!toldGuildRoom)
        return;
    std::string now = GuildRoom();
    if (now == *toldGuildRoom)
        return;
    // Noted before the push, so the next poll finds no difference and the change is sent once.
    // Leaving a guild pushes a Union channel with an empty name.
    toldGuildRoom = now;
    gate.Push(IChatClient::ChangeRoom, Channel(ChannelType::Union, now));
}

std::string ChatAnswers::ChatIdOf(const PlayerInfo& player) {
    // The number in front holds no underscore, so the first underscore always ends it. UserData
    // relies on that to cut the GUID out again and put its hyphens back.
    return std::to_string(player.app_id) + "_" + Replace(player.guid.ToString(), "-", "_");
}

std::string ChatAnswers::Account() const {
    return ChatIdOf(*server.player->baseInfo);
}

std::string ChatAnswers::IdOf(const std::string& name) const {
    return ChatIdOf(*server.Get<FriendAnswers>()->Player(name));
}

// Tries the player himself, then the guilds, then the sample friends, and returns null if none has
// that GUID. Each name in SampleNames must be one that FriendAnswers has a player for, since the
// result is read at once.
Ref<PlayerInfo> ChatAnswers::FindPlayer(Guid guid) const {
    if (guid == server.player->baseInfo->guid)
        return server.player->baseInfo;
    if (const Ref<GuildAnswers> guilds = server.Get<GuildAnswers>())
        if (const PlayerInfoState state = guilds->StateOf(guid); state.info)
            return state.info;
    if (const Ref<FriendAnswers> friends = server.Get<FriendAnswers>())
        for (const char* name : SampleNames)
            if (const Ref<PlayerInfo> player = friends->Player(name); player->guid == guid)
                return player;
    return nullptr;
}

Ref<GetChatUserData> ChatAnswers::UserData(const std::string& chatUid) const {
    const auto data = New<GetChatUserData>();
    // The id is echoed whatever follows; info stays null for an id without an underscore, with an
    // unreadable GUID or of an unknown player.
    data->uid = chatUid;
    const auto underscore = chatUid.find('_');
    if (underscore == std::string::npos)
        return data;
    Guid guid;
    if (!Guid::TryParse(Replace(chatUid.substr(underscore + 1), "_", "-"), guid))
        return data;
    if (const Ref<PlayerInfo> player = FindPlayer(guid)) {
        data->info = New<PlayerUserDetail>();
        data->info->info = player;
    }
    return data;
}

Ref<ImService> ChatAnswers::StartIm(int port) {
    // From here on login issues real tokens and the poll reaches the service. FriendAnswers must
    // already be registered, because IdOf uses it without a check.
    im = New<ImService>(server.contentFolder, port, appKey);
    const std::string aster = IdOf("Aster");
    const std::string briar = IdOf("Briar");
    const std::string me = Account();
    im->online.Add(aster);
    // Written a minute apart, the last a minute ago.
    List<Ref<ImMessage>> samples;
    samples.Add(im->Post(ImChatType::Room, aster, "0_1", "Hello, everyone!"));
    samples.Add(im->Post(ImChatType::Room, briar, "0_1", "Anyone up for the tower tonight?"));
    samples.Add(im->Post(ImChatType::Room, aster, "0_1", "Count me in."));
    // The sender here is the application key, where the other samples carry a player's chat id.
    samples.Add(im->Post(ImChatType::Room, appKey, "0_1",
                         "The wheel war opens at eight. <a href={\"param\":[\"wheel_war\"]}>Join in</a>"));
    samples.Add(im->Post(ImChatType::Room, briar, "0_1", "#5"));
    // The player's word to the world, of today, which the chat's counters count (MissionAnswers): four minutes ago, or
    // at midnight where that was yesterday. A character made after it has said none.
    const DateTime now = Clock::Current().LocalNow();
    // At 00:02, four minutes ago is 23:58 of the day before, so midnight is taken instead.
    const DateTime said = std::max(now.AddMinutes(-4), now.date());
    const Ref<ImMessage> mine = server.player->baseInfo->createTime <= said
                                    ? im->Post(ImChatType::Room, me, "0_1", "Hello! Good luck in the tower tonight.")
                                    : nullptr;
    if (mine)
        samples.Add(mine);
    samples.Add(im->PostVoice(ImChatType::Room, aster, "0_1",
                              File::ReadBytes(server.contentFolder + "/Sound/Chat/SampleVoice.wav"), 1));
    // Aster's thanks stand for a day that the player spent with her: a character made today has none.
    List<Ref<ImMessage>> toMe;
    if (server.player->baseInfo->createTime < now.date())
        toMe.Add(im->Post(ImChatType::Private, aster, me, "Thanks for the help yesterday!"));
    toMe.Add(im->Post(ImChatType::Private, aster, me, "Are you joining the guild?"));
    samples.AddRange(toMe);
    // Moves each message back by its distance from the end of the list: of nine, the first goes
    // back nine minutes and the last one. The list must therefore be complete and in reading order
    // before this runs.
    for (int i = 0; i < samples.Count(); ++i)
        samples[i]->createTime -= (samples.Count() - i) * 60;
    // The loop's shift depends on how many messages follow. With both private messages the
    // player's text lands four minutes back, but with only one it would land three minutes back,
    // so the time is set outright.
    if (mine)
        mine->createTime = UnixSeconds(said);
    // Nobody wrote to him before he was named.
    const int named = UnixSeconds(server.player->baseInfo->createTime);
    // Has to come after the shift, which could otherwise move a message to before the naming
    // again. For a character named 30 seconds ago, a message dated a minute ago is brought forward
    // to the naming.
    for (const Ref<ImMessage>& message : toMe)
        message->createTime = std::max(message->createTime, named);
    // The guilds that a player is put in or can join at once have a word in their rooms, five minutes old.
    if (const Ref<GuildAnswers> guilds = server.Get<GuildAnswers>())
        for (const auto& [guildName, member, text] :
             {std::tuple{"SilverOaks", "Cobalt", "Boss at nine tonight, bring your best team."},
              std::tuple{"EmberWatch", "Juno", "Welcome to the Watch! Say hello."}})
            im->Post(ImChatType::Room, ChatIdOf(*guilds->Player(member)),
                     "2_" + std::to_string(guilds->Guild(guildName)->numID), text)
                ->createTime -= 5 * 60;
    im->AnswerFirstText(aster, "Great, see you there!");
    return im;
}

} // namespace game::standin
