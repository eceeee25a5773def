#pragma once

#include "records/chat/Remote.h"
#include "records/im/Remote.h"
#include "resources/config/GameConfig.h"
#include "shell/messaging/ImClient.h"
#include "social/chat/ChatLogic.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "standin/chat/ChatAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace game::chat {

inline void PrintTo(im::ImCode code, std::ostream* out) {
    *out << EnumName(code);
}

/// The stand-in's messaging service, in process, with its samples: Aster and Briar in world, and Aster's private
/// messages. The player is level 30, or a character made now (`GameServer::MakeNewCharacter`), which has no past.
class ChatTest : public GameTest {
protected:
    explicit ChatTest(bool madeNow = false) {
        if (madeNow)
            server.MakeNewCharacter();
        im = StartMessaging();
    }

    /// Until the client's calls to the service are answered and the service's pushes are taken.
    void SettleIm() {
        using namespace std::chrono_literals;
        for (int quiet = 0, round = 0; quiet < 3 && round < 20000; ++round) {
            Settle();
            const Ref<ChatImService> service = ChatImService::Current();
            const bool busy = (service && service->client()->pendingCount() > 0) || !im->gate.IsIdle();
            quiet = busy ? 0 : quiet + 1;
            if (busy)
                std::this_thread::sleep_for(200us);
        }
    }
    void EnterChat() {
        EnterGame();
        StepUntilIm([] { return ChatMgr::singleton() && ChatMgr::singleton()->AllRoomReady(); });
        SettleIm();
    }
    void StepUntilIm(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            SettleIm();
            if (!done())
                Step();
        }
        ASSERT_TRUE(done()) << "the chat did not come to it";
    }
    static Ref<ChatMgr> Chat() { return ChatMgr::singleton(); }
    /// The chat's settings are read at the first room left, and written at the error level, whatever they hold.
    void ExpectConfigLines() {
        for (const char* line : {"imTestModel:0", "voiceTestModel:0", "isSWVersion:False"})
            log.ExpectError(line);
    }

    const Ref<standin::ChatAnswers> answers = server.Get<standin::ChatAnswers>();
    Ref<standin::ImService> im;
};

} // namespace game::chat
