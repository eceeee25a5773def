#include "standin/login/AccountAnswers.h"

#include "records/login/Remote.h"
#include "standin/profile/ProfileAnswers.h"

namespace game::standin {

AccountAnswers::AccountAnswers(GameServer& server) : Answers(server) {
    gate.On(IGateServer::CheckGameVersion_V1, [this] {
        const auto answer = New<GetVersionData>();
        answer->result = VersionCheckResult::Newest;
        answer->downloadData = New<DownLoadData>();
        gate.Notify(IGateClient::GetGameVersionCheckResult, answer);
    });
    gate.On(IGateServer::Verify, [this](bool, auto, const auto& values) { Verify(values); });
    gate.On(IAccountServer::CreatePlayer,
            [this](const std::string& name, int displayId, int, auto) { return CreatePlayer(name, displayId); });
}

void AccountAnswers::Verify(const Dict<std::string, std::string>& values) {
    verifiedAccount = values.Get("account");
    if (values.Get("login_token") != TokenOf(verifiedAccount))
        return gate.Notify(IGateClient::VerifyCallBack, eVerifyResult::CheckFail, {});

    List<Ref<PlayerInfo>> players;
    if (owner == verifiedAccount)
        players.Add(server.player->baseInfo);
    gate.Notify(IGateClient::SuccessHandshake);
    gate.Notify(IGateClient::VerifyCallBack, eVerifyResult::Succeed, players);
}

Ref<CreatePlayerResult> AccountAnswers::CreatePlayer(const std::string& name, int displayId) {
    const auto created = New<CreatePlayerResult>();
    // A refusal makes no character: the player and its owner stay as they were.
    switch (server.Get<ProfileAnswers>()->NameFaultOf(name)) {
    case profile::NameFault::Length:
        created->result = eCreatePlayerResult::LengthError;
        return created;
    case profile::NameFault::Format:
        created->result = eCreatePlayerResult::FormatError;
        return created;
    case profile::NameFault::None:
        break;
    }
    created->info = server.player->baseInfo;
    created->info->name = name;
    created->info->display_id = displayId;
    GiveCharacter(verifiedAccount);
    return created;
}

void AccountAnswers::GiveCharacter(const std::string& account) {
    owner = account;
    server.player->baseInfo->account = account;
    onCharacterGiven.Raise(*server.player->baseInfo);
}

} // namespace game::standin
