/*
 * Gives the profile tests a game to enter, an empty window to hang widgets in, and short ways to
 * push client calls and read pictures. OpenHost, alone or through EnterWithHost, has to run before
 * Slot, which parents its nodes to that window. The server's record and the client's are both
 * within reach, so a test can prepare one and check the other.
 */
#pragma once

#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/Windows.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "records/profile/Remote.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/View.h"

#include <gmock/gmock.h>

namespace game::profile {

using Factory = PlayerUserClientPlugin;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ProfileTest : public GameTest {
protected:
    void EnterWithHost() {
        EnterGame();
        OpenHost();
    }

    /// An empty window called "Host", to put widgets in.
    void OpenHost() {
        Assets::Get().AddFile("UI/Host.xml",
                              R"(<Node><Canvas/><SimpleView/><Use template="UI/Skin/Backdrop"/></Node>)");
        UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
        host = Open("Host")->node();
    }

    Ref<Node> Slot(const std::string& name, Vector2 pos, Vector2 size = {88, 88}) {
        const Ref<Node> slot = Node::Create(name, host);
        slot->SetAnchoredPosition(pos);
        slot->SetSize(size);
        return slot;
    }

    template <class Method, class... Args>
    void Push(const Method& method, const Args&... args) {
        // Sent through the gate like a server's call, then settled, so a test can check the result
        // on its next line.
        gate.Push(method, args...);
        Settle();
    }

    /// The path of the picture that is shown there, once it has loaded.
    std::string PictureAt(std::string_view path) {
        Step(2);
        return At<Image>(path)->sprite()->texture->name;
    }

    // A new object on each call, with the same id and values.
    static Ref<PlayerInfo> Stranger() {
        const auto info = New<PlayerInfo>();
        info->guid = Guid("00000002-0000-4000-8000-000000000002");
        info->name = "Corin Ash";
        info->user_id = 4711;
        info->level = 12;
        info->display_id = 1002;
        info->HeadImgID = 28;
        info->HeadFrameID = 1003;
        return info;
    }

    static Ref<PlayerUserLogic> logic() { return PlayerUserLogic::singleton(); }
    static Ref<PlayerInfo> me() { return logic()->baseInfo(); }

    standin::ProfileAnswers& answers = *server.Get<standin::ProfileAnswers>();
    // The server's own record, by reference; me() is the client's. Change it before entering for
    // the login to bring the change.
    PlayerInfo& stored = *server.player->baseInfo;
    // Empty until OpenHost has run, and weak, so the fixture does not keep the window's node
    // alive.
    Weak<Node> host;
};

} // namespace game::profile
