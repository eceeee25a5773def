#pragma once

#include "records/friends/Remote.h"
#include "records/login/LoginData.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "social/friends/FriendLogic.h"
#include "standin/friends/FriendAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::friends {

/// The stand-in's friends, and a login that listed Lowmere (1), Highcairn (2) and Thornwood (3).
class FriendTest : public GameTest {
protected:
    void Enter() {
        StartClient();
        const auto login = New<LoginData_V1>();
        int id = 0;
        for (const auto& [name, state] : {std::pair{"Lowmere", GameServerStateEnum::Free},
                                          {"Highcairn", GameServerStateEnum::Full},
                                          {"Thornwood", GameServerStateEnum::Maintain}}) {
            const auto server = login->servers.Add(New<LoginServerInfo>());
            // Ids follow the order of the pairs above, from 1, so reordering them changes which
            // server a player belongs to.
            server->app_id = ++id;
            server->sName = name;
            server->state = state;
        }
        FindSdk()->LoginModel()->OnGameLogin(login);
        EnterGame();
    }
    static Ref<FriendLogic> Logic() { return FriendLogic::singleton(); }
    Guid GuidOf(const std::string& name) const { return answers->Player(name)->guid; }
    ObjectNetGuid NetOf(const std::string& name) const { return answers->NetId(name); }

    // Tests alter this state before Enter when the login should already carry the change.
    const Ref<standin::FriendAnswers> answers = server.Get<standin::FriendAnswers>();
};

} // namespace game::friends
