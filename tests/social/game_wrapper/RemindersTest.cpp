#include "records/login/LoginData.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "tests/shell/platform/ChannelTest.h"

namespace game::game_wrapper {
namespace {

/// On a channel with push, whose native side writes down the reminders.
class RemindersTest : public ChannelTest {
protected:
    void EnterOnSorvel() {
        // No dispatch is under way, which would add a reminder of its own.
        server.Get<standin::AppointMissionAnswers>()->db->allAppointMission.Clear();
        StartOn(Sorvel);
        const auto answer = New<LoginData_V1>();
        answer->servers.Add(New<LoginServerInfo>())->app_id = 1;
        answer->servers[0]->sName = "Dawn";
        LoginModel()->OnGameLogin(answer);
        EnterGame();
        Settle();
        host->TakeCalls();
    }

    List<std::string> Scheduled() {
        List<std::string> reminders;
        for (const std::string& call : host->TakeCalls())
            if (call.starts_with("GetSdk.AddLocalPushMessage") || call.starts_with("GetSdk.ClearLocalPush"))
                reminders.Add(call);
        return reminders;
    }

    static void Pause(bool paused) { GameMain::singleton()->onApplicationPause.Raise(paused); }
};

TEST_F(RemindersTest, GoingAwaySchedulesTheOfflineRemindersAndComingBackClearsThem) {
    EnterOnSorvel();
    Pause(true);
    EXPECT_EQ(
        Scheduled(),
        (List<std::string>{
            // The city walk's, at noon tomorrow and at six today, every four hours after.
            "GetSdk.AddLocalPushMessage(A walk in the city,There are new faces in the streets.,86399,14400)",
            "GetSdk.AddLocalPushMessage(An evening in the city,The lanterns are lit. Come for a walk.,21599,14400)",
            "GetSdk.AddLocalPushMessage(Your camp misses you,A day's rewards have piled up.,86400,0)",
            "GetSdk.AddLocalPushMessage(The fire is burning low,Your heroes have waited for three "
            "days.,259200,0)",
            "GetSdk.AddLocalPushMessage(A long silence,It has been a week. The road is still "
            "open.,604800,0)",
        }));
    Pause(false);
    EXPECT_EQ(Scheduled(), (List<std::string>{"GetSdk.ClearLocalPush()"}));
}

TEST_F(RemindersTest, AMissingRowLeavesOutOnlyItsReminder) {
    SetTable("push", "id|type|parameter|time\n5|3|24|0\n7|3|168|0\n");
    EnterOnSorvel();
    Pause(true);
    EXPECT_EQ(Scheduled().Count(), 4); // with the city walk's two
    log.ExpectError("push or push_s item is null,id:6");
    log.ExpectError("push item is null,id:6");
    // Taking the player down would schedule them once more.
    GameMain::singleton()->OnClear.RemoveAll(GameWrapperClientLogic::singleton().get());
}

} // namespace
} // namespace game::game_wrapper
