/*
 * Checks the login's talk with its service: the form of the requests, what each answer leads to,
 * and how refusals, faults, endless answers, a full disk and a damaged device id are survived.
 * Most tests set an answer or a fault first, restart the client, step to a login state or a box,
 * and then count the requests that the service recorded. Steps of 5.1 seconds are there to pass
 * the login's pause before it asks again. Errors that a test provokes are claimed from the log by
 * their text.
 */
#include "base/File.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "shell/login/Channel.h"
#include "shell/login/ServiceRequests.h"
#include "tests/shell/login/LoginTest.h"

#include <cstdio>
#include <fstream>
#include <sys/mount.h>

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using LoginServiceTest = LoginTest;

/// Of this process's memory, in KiB: "VmRSS" now, and "VmHWM" at most since `ResetPeak`.
long MemoryKiB(std::string_view field) {
    // Callers pass the field with its colon, as in "VmRSS:", and one more character is skipped for
    // the tab behind it. `stol` passes over the padding and stops before the unit. A field that is
    // not found gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

void ResetPeak() {
    // On Linux, writing 5 here sets VmHWM back to the present VmRSS. The stream is a temporary, so
    // it is flushed and closed at the end of the statement, before anybody measures.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// How far the peak may rise over a road that reads only bounded answers. Under ASan a freed block waits in its
/// quarantine (256 MiB unless ASAN_OPTIONS says otherwise) instead of being reused, so the peak there also counts
/// every block that the road's frames took and gave back, more of them the longer a loaded machine takes to answer.
/// GCC names the checker with a macro and clang only through `__has_feature`, so both are asked, as the kept blocks do.
#if defined(__SANITIZE_ADDRESS__)
#define GAME_TEST_UNDER_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_TEST_UNDER_ASAN
#endif
#endif
#ifdef GAME_TEST_UNDER_ASAN
// In KiB: 64 + 256 = 320 MiB, and shifted by 10 that is 327680.
constexpr long FlatPeakKiB = (64 + 256) << 10;
constexpr const char* FlatPeakReason = "64 MiB and ASan's quarantine of 256 MiB";
#else
constexpr long FlatPeakKiB = 64 << 10;
constexpr const char* FlatPeakReason = "64 MiB";
#endif

// The account holds characters with a meaning in a URL and one outside ASCII, so a missing escape
// would cut or change the request.
TEST_F(LoginServiceTest, TheStatesComeInOrderAndTheRequestsHaveTheirForms) {
    Preferences::Current().SetString("account", "a#b?c/é");
    // Waits only until the plugin exists, so that the listener is added before the first state
    // change and `seen` misses none.
    StepUntil([] { return !Plugin().IsNull(); });
    std::vector<LoginState> seen;
    std::string lineWhileLoading;
    Plugin()->OnLoginStateChange.Add(service, [&](LoginState state, auto&) {
        seen.push_back(state);
        if (state == LoginState::LoadLocalResource && IsShown("txt_gameStartMsg"))
            lineWhileLoading = TextOf("txt_gameStartMsg");
    });
    StepTo(LoginState::GameLogin);

    using enum LoginState;
    EXPECT_THAT(seen, ElementsAre(InitLocalData, CheckDownloading, LoadLocalResource, SDKLogin, GameLogin));
    EXPECT_EQ(lineWhileLoading, "Checking for updates...") << "the version check's line stays while the resources load";
    // The account `a#b?c/é` arrives as `a%23b%3Fc/%C3%A9`: the hash, the question mark and the two
    // UTF-8 bytes of é are escaped, while the slash, colons and commas stay as they are.
    EXPECT_THAT(http.Requests("Login"),
                ElementsAre("api/Login_V1/%7B%22platformid%22:0,%22systemType%22:null,%22config%22:[%7B%22key%22:"
                            "%22account%22,%22v%22:%22a%23b%3Fc/%C3%A9%22%7D]%7D"));
    // What follows the path is Base64 over JSON, so it is decoded and read back into the record
    // instead of being compared as text.
    const std::string request = Replace(http.Requests("Version")[0], "api/GetVersion_V1/", "");
    const auto version = FromJson<Ref<GameToGetVersion_V1>>(AsText(FromBase64(request)));
    EXPECT_EQ(std::tuple(version->platformid, version->systemType.str(), version->exeVersion.str(), version->getType),
              std::tuple(2, "Android", "1.0.0", 0));
    EXPECT_FALSE(version->device->cusdevice.empty());
    EXPECT_EQ(TextOf("serverName"), "Lowmere");
    Screenshot("login");
}

TEST_F(LoginServiceTest, EachVersionAnswerLeadsOnOrToItsBox) {
    // A case without a box has to reach the game login. The others name the box's message and the
    // error to expect in the log. `..` and `../x` are refused because the version is used as a
    // folder name and would lead out of its parent.
    const struct {
        const char* answer;
        int box = NoBox;
        const char* error = nullptr;
    } cases[] = {
        {R"({})"},
        {R"({"result":3,"acresult":2,"downloadData":null,"loginUrl":null})"},
        {R"({"result":77,"acresult":5})"},
        {R"({"result":2})"},                                   // the installed version
        {R"({"result":4,"downloadData":{"resVersion":"9"}})"}, // nothing to reset
        {R"({"result":2,"downloadData":{"resVersion":"../x"}})", 7, "no folder name"},
        {R"({"result":2,"downloadData":{"resVersion":".."}})", 7, "no folder name"},
        {R"({"result":1})", 2, "CheckDoowload down"},
    };
    for (const auto& [answer, box, error] : cases) {
        SCOPED_TRACE(answer);
        AnswerAlways("api/GetVersion_V1/", answer);
        Restart();
        if (box == NoBox) {
            StepTo(LoginState::GameLogin);
            EXPECT_TRUE(IsShown("obj_enter"));
        } else {
            StepToBox(box);
            log.ExpectError(error);
        }
    }
    // This answers the box that the last case left open, so the case with box 2 has to stay last:
    // its Cancel ends the game.
    Tap("MessageBox/Cancel");
    Step(2);
    log.ExpectError("CheckDoowload  click cancel");
    EXPECT_TRUE(engine.hasQuit());
}

TEST_F(LoginServiceTest, EachLoginAnswerLeadsOnOrToItsRetry) {
    using enum AccountCheckResult;
    // The two numbers tell the kinds of retry apart. Error has 1 and then 2, so it asks again
    // after a pause. TokenInvalid and NoSuchUser have 2 and 2, so they ask again at once and then
    // stop. AccountLock has 1 and 1 and goes on without a retry.
    const struct {
        AccountCheckResult check;
        const char* errorMsg;
        int atOnce, afterFiveSeconds; // requests
        int box = NoBox;
    } cases[] = {
        {Success, "", 1, 1},          {Error, "busy", 1, 2},      {AccountLock, "May", 1, 1},
        {TokenInvalid, "late", 2, 2}, {NoSuchUser, "", 2, 2, 15},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(ToText(expected.check));
        const int before = http.Requests("Login").Count();
        // Only one answer is changed, so a repeated request gets the usual one and each case can
        // end at the game login.
        AnswerLoginOnce([expected](LoginData_V1& answer) {
            answer.accountCheck = expected.check;
            answer.errorMsg = expected.errorMsg;
        });
        Restart();
        StepTo(LoginState::SDKLogin);
        EXPECT_EQ(http.Requests("Login").Count() - before, expected.atOnce);
        EXPECT_EQ(Box(), expected.box);
        StepSeconds(5.1);
        EXPECT_EQ(http.Requests("Login").Count() - before, expected.afterFiveSeconds);
        EXPECT_EQ(State(), LoginState::GameLogin);
    }
    // Retries and restarts send the very same request as the first login did.
    EXPECT_THAT(http.Requests("Login"), Each(http.Requests("Login")[0]));
}

TEST_F(LoginServiceTest, AServersLongRefusalIsLoggedInPartAtEachRetry) {
    // The text is 5 + 1048576 + 8 bytes long. Its start and its end are recognisable, so the log
    // shows which part was kept.
    const std::string message = "busy " + std::string(1 << 20, 'x') + "-its-end";
    AnswerAlways("api/Login_V1/", R"({"accountCheck":0,"errorMsg":")" + message + "\"}");
    StepTo(LoginState::SDKLogin);
    StepSeconds(5.1);
    // The first request and one more after the pause.
    EXPECT_EQ(http.Requests("Login").Count(), 2);
    EXPECT_TRUE(log.Saw("busy xxxx"));
    // A run of 1000 is far shorter than the message, so finding it would mean that the log takes
    // long refusals nearly whole.
    EXPECT_FALSE(log.Saw(std::string(1000, 'x')));
    EXPECT_FALSE(log.Saw("-its-end"));
}

/// A folder on a disk that is full: files can be made there, but nothing can be written to them. With no inodes left,
/// nothing can be made there at all.
class FullFolder {
public:
    // The options go to tmpfs as they are: `size` limits the room for data, and `nr_inodes` the
    // number of files and folders.
    explicit FullFolder(const char* options = "size=4k") {
        // Mounting needs a privilege that a test run often lacks. The object then converts to
        // false, and its users skip their test.
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, options) != 0)
            return;
        mounted = true;
        if (std::FILE* filler = std::fopen((path + "/filler").c_str(), "wb")) {
            // Each byte is flushed by itself. Otherwise stdio would buffer it and report success
            // although the disk has no room left. The loop ends at the first write that fails,
            // with the filler holding all the space.
            for (const char byte = 0; std::fwrite(&byte, 1, 1, filler) == 1 && std::fflush(filler) == 0;)
                ;
            std::fclose(filler);
        }
    }
    ~FullFolder() {
        // A lazy unmount works even while a file in the folder is still open, where a plain one
        // would fail as busy. It has to come before the removal, which is then left with the bare
        // mount point.
        if (mounted)
            umount2(path.c_str(), MNT_DETACH);
        Directory::Remove(path);
    }
    explicit operator bool() const { return mounted; }

    // Initialised before the constructor's body runs, which mounts over this folder.
    const std::string path = Directory::CreateTemporary();

private:
    bool mounted = false;
};

TEST_F(LoginServiceTest, AFullDiskLetsThePlayerInAndSaysThatNothingIsSaved) {
    constexpr int CannotSave = 61;
    const FullFolder full;
    if (!full)
        GTEST_SKIP() << "a disk can be mounted only with the right to mount";
    Device::Current().SetDataFolder(full.path);
    // The log file itself lies on the full disk, so the reason is looked for on stderr. Capturing
    // starts before the restart, to take in what the new client writes first.
    testing::internal::CaptureStderr();
    Restart();
    StepToBox(CannotSave);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("No space left on device"));
    Screenshot("cannot-save");
    Tap("MessageBox/OK");
    StepTo(LoginState::GameLogin);
    EXPECT_TRUE(IsShown("obj_enter"));
    // A full disk is reported with warnings and a box, not with errors. Taking the errors here
    // also keeps them from being counted later.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("the device id is kept only until the game ends")));

    const std::string request = Replace(http.Requests("Version").Last(), "api/GetVersion_V1/", "");
    const std::string id = FromJson<Ref<GameToGetVersion_V1>>(AsText(FromBase64(request)))->device->device;
    // The id could not be written to the disk, yet the request and the device agree on one id for
    // this run.
    EXPECT_EQ(id, Device::Current().UniqueId());
}

// At a first start the data folder is yet to be made, and a full disk refuses even that.
TEST_F(LoginServiceTest, AFullDiskWithoutRoomForTheDataFolderLetsThePlayerInAndSaysSo) {
    constexpr int CannotSave = 61;
    // The root folder of the mount uses up the single inode, so not even the filler can be made,
    // and neither can a folder below.
    const FullFolder full("size=4k,nr_inodes=1");
    if (!full)
        GTEST_SKIP() << "a disk can be mounted only with the right to mount";
    // With `false` a folder that cannot be made is only warned about. The last line of this test
    // leaves the argument out and gets an exception for the same failure.
    Device::Current().SetDataFolder(full.path + "/game", false);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("the data folder cannot be made")));
    testing::internal::CaptureStderr();
    Restart();
    StepToBox(CannotSave);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("No space left on device"));
    Tap("MessageBox/OK");
    StepTo(LoginState::GameLogin);
    EXPECT_TRUE(IsShown("obj_enter"));
    // `ElementsAre` with one matcher demands exactly one error, although many frames have run
    // since the restart.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("cannot open the log file"))) << "once, not per frame";
    EXPECT_THROW(Device::Current().SetDataFolder(full.path + "/asked-for"), Error) << "a folder asked for must be made";
}

TEST_F(LoginServiceTest, ADamagedDeviceIdIsMadeAgain) {
    // Reads the id that the client really sent, not the one the device holds, so a stale id in the
    // request would show.
    const auto deviceOfLastVersionCheck = [&] {
        const std::string request = Replace(http.Requests("Version").Last(), "api/GetVersion_V1/", "");
        return FromJson<Ref<GameToGetVersion_V1>>(AsText(FromBase64(request)))->device->device;
    };
    const std::string folder = Directory::CreateTemporary();
    const std::string path = folder + "/device-id";
    // Damaged in three ways: far too long, not valid UTF-8, and a proper id with a line end behind
    // it. The last shows that an id is taken only if the file holds it exactly.
    for (const std::string& damaged :
         {std::string(100'000, '%'), std::string("\xFF\xFE"), Guid::NewGuid().ToString() + "\n"}) {
        File::WriteText(path, damaged);
        Device::Current().SetDataFolder(folder); // as a new run finds it
        Restart();
        StepTo(LoginState::GameLogin);
        const std::string id = deviceOfLastVersionCheck();
        EXPECT_NE(id, damaged);
        // Parsing and printing gives the same text back, so the new id is in the usual form, and
        // the file holds it without any addition.
        EXPECT_EQ(Guid::Parse(id).ToString(), id);
        EXPECT_EQ(File::ReadText(path), id);
        EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("the device id was damaged")));
    }
    Directory::Remove(folder);
}

TEST_F(LoginServiceTest, NonsenseIsAskedAgainOrTakenAsEmpty) {
    // These answers give no usable login record, so the login stays in its state and asks again.
    // The second group below can be read, with nulls where lists or entries belong, and lets the
    // login go on without a server to enter.
    for (const char* answer : {"null", "<html>", "", "[1]", R"({"servers":7})"}) {
        AnswerAlways("api/Login_V1/", answer);
        Restart();
        StepTo(LoginState::SDKLogin);
        const int asked = http.Requests("Login").Count();
        StepSeconds(5.1);
        // Exactly one more request in 5.1 seconds: the client neither gives up nor floods the
        // service.
        EXPECT_EQ(http.Requests("Login").Count(), asked + 1) << answer;
        EXPECT_EQ(State(), LoginState::SDKLogin);
    }
    for (const char* answer : {R"({"servers":null,"playerInfo":null})", R"({"noticeData":{"notices":[null]}})",
                               R"({"servers":[null,{"state":9,"gateInfos":[null]}],"playerInfo":[null]})"}) {
        AnswerAlways("api/Login_V1/", answer);
        SignIn();
        EXPECT_TRUE(IsShown("obj_serverEmpty") && !IsShown("obj_enter")) << answer;
        Tap("obj_server");
        Tap("ServerUI/All");
    }
    // The last answer left an entry without an id and with a null gate. Picking and entering it
    // gives an error that names server 0 instead of a crash.
    Tap("ServerInfo");
    Tap("obj_enter");
    log.ExpectError("OnEnterGameClick server:0 not gate");
}

// A version answer of nothing is no answer: the box comes as for a damaged one, and the request is asked again until a
// record comes.
TEST_F(LoginServiceTest, AVersionAnswerOfNothingBringsTheBoxAndIsAskedAgain) {
    AnswerAlways("api/GetVersion_V1/", "null");
    Restart();
    StepToBox(8);
    EXPECT_EQ(State(), LoginState::CheckDownloading);
    EXPECT_FALSE(IsOpen("ConnectingUI"));
    const int asked = http.Requests("GetVersion").Count();
    // The box comes only after the request has failed at least twice.
    EXPECT_GE(asked, 2);
    StepSeconds(5.1);
    EXPECT_GT(http.Requests("GetVersion").Count(), asked);

    // The answer is mended before the tap, so the next request can lead on. Box and waiting
    // overlay must both be gone by then.
    AnswerAlways("api/GetVersion_V1/", R"({"result":3})");
    Tap("MessageBox/OK");
    StepTo(LoginState::GameLogin);
    EXPECT_FALSE(IsOpen("MessageBox") || IsOpen("ConnectingUI"));
}

// A relogin ends the asking again of the one before: the new check asks once in each pause, as the first did.
TEST_F(LoginServiceTest, AReloginEndsTheAskingOfAVersionAnswerOfNothing) {
    AnswerAlways("api/GetVersion_V1/", "null");
    Restart();
    StepToBox(8);
    EXPECT_TRUE(log.Saw("login RequestHttp return data = null"));
    Restart();
    StepToBox(8);
    const int asked = http.Requests("GetVersion").Count();
    StepSeconds(20.1);
    // With a pause of five seconds, one chain of requests adds about 4 in 20.1 seconds. A second
    // chain left over from before the relogin would bring that to about 8.
    EXPECT_LE(http.Requests("GetVersion").Count() - asked, 5);
}

TEST_F(LoginServiceTest, AServiceThatIsDownBringsABoxUntilItAnswers) {
    // Each fault is used up by one request. Three fail in three different ways and the fourth gets
    // its answer, hence the count of 4 below.
    for (const Fault fault : {Fault::Refuse, Fault::Cut, Fault::Garbage})
        http.Inject("GetVersion", fault);
    StepToBox(8);
    EXPECT_FALSE(IsOpen("ConnectingUI"));
    Screenshot("down");
    Tap("MessageBox/OK");
    StepSeconds(1);
    EXPECT_TRUE(IsOpen("ConnectingUI"));
    // Tapping OK does not end the trouble: the box returns while faults are left, and it closes by
    // itself when an answer comes.
    StepToBox(8);
    StepTo(LoginState::GameLogin);
    EXPECT_EQ(http.Requests("GetVersion").Count(), 4);
    EXPECT_FALSE(IsOpen("MessageBox") || IsOpen("ConnectingUI"));
}

TEST_F(LoginServiceTest, AnEndlessAnswerFailsItsAttemptAtItsBoundWithFlatMemory) {
    // The names are matched against part of the request's path. `api/GetVersion/` with its slash
    // meets the download report and not the version check, whose path goes on with `_V1`.
    for (const char* request : {"GetVersion_V1", "Login", "api/GetVersion/"})
        http.Inject(request, Fault::Endless);
    // The peak is reset before the present size is read, so both start from about the same value
    // and their difference is what this road added.
    ResetPeak();
    const long resident = MemoryKiB("VmRSS:");
    StepTo(LoginState::GameLogin);
    ServiceRequests::ReportDownload(ServiceRequests::DownloadStep::Finished);
    // A second report means that the first attempt was ended at its bound and tried again.
    StepUntil([&] { return http.Requests("api/GetVersion/").Count() == 2; });
    Settle();

    std::printf("the peak may rise by %ld KiB: %s\n", FlatPeakKiB, FlatPeakReason);
    EXPECT_LT(MemoryKiB("VmHWM:") - resident, FlatPeakKiB) << "the bound of " << FlatPeakReason;
    EXPECT_EQ(http.Requests("GetVersion_V1").Count(), 2);
    EXPECT_EQ(http.Requests("Login").Count(), 2);
    const std::vector<std::string> warnings = log.TakeWarnings();
    // Three endless answers make three warnings: two at the bound of 64 KiB and one at 2 MiB. The
    // repeated requests are answered normally and add none.
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("passes the 65536 bytes allowed")).Times(2));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("passes the 2097152 bytes allowed")).Times(1));
}

TEST_F(LoginServiceTest, AReloginDuringASlowAnswerStartsAfresh) {
    http.Inject("GetVersion", Fault::Stall);
    // Waits for both: the box has to show, and the request has to have reached the service. Each
    // round moves the game's clock and the backend by 0.1 seconds and runs one frame.
    while (Box() != 8 || http.Requests().IsEmpty()) { // the fixture's steps would wait for the answer
        clock.Advance(0.1);
        backend.Advance(0.1);
        engine.RunFrame();
    }
    SignIn();
    EXPECT_EQ(Box(), NoBox);
}

TEST_F(LoginServiceTest, NoTokenIsLogged) {
    // Stops before the SDK login, so that the token is in the parameters when the first login
    // request is built.
    StepTo(LoginState::LoadLocalResource);
    Channel::Login()->loginParams.Set("token", "channel-secret");
    for (const Fault fault : {Fault::Refuse, Fault::Cut, Fault::Garbage})
        http.Inject("Login", fault);
    // Cutting the link at each Verify makes the client connect and verify again, which takes the
    // road through its error messages a second time.
    gate.On(IGateServer::Verify, [&] { gate.link.Cut(); });
    StepTo(LoginState::GameLogin);
    Tap("obj_enter");
    StepUntil([&] { return gate.CountOf(IGateServer::Verify) == 2; });
    // The token did travel with each request, so its absence from the log below means something.
    EXPECT_THAT(http.Requests("Login"), Each(HasSubstr("channel-secret")));

    // The restart waits until the old client is gone, and only then are its log files read.
    Restart();
    const std::string folder = Device::Current().dataFolder() + "/log/";
    std::string lines;
    for (const std::string& name : Directory::Files(folder))
        lines += File::ReadText(folder + name);
    // Proves that the files were found and hold the connection's lines. With empty text the checks
    // for secrets would pass without testing anything.
    EXPECT_THAT(lines, HasSubstr("connect url:"));
    for (const char* secret : {"channel-secret", "session-of", "sample-store-key"})
        EXPECT_FALSE(Contains(lines, secret) || log.Saw(secret)) << secret;
}

TEST_F(LoginServiceTest, TheWhiteListAsksForTheAccountAtALaterLogin) {
    service->ChangeVersionAnswers([](auto& answer) { answer.acresult = AccountCheckResult::AccountCheckOn; });
    SignIn();
    EXPECT_FALSE(IsShown("objAccount"));
    // The first login went through without asking. This later one shows the input, filled with the
    // account in use.
    Channel::Login()->Login();
    EXPECT_EQ(TextOf("inputAccount"), Account);
    Screenshot("account");
    // Typing adds to the text that is there: "ada" and "m" give the account "adam" below.
    Type("inputAccount", "m");
    Tap("AccountLogin");
    StepSeconds(0.5);
    EXPECT_EQ(Plugin()->loginData->account.str(), "adam");
    EXPECT_FALSE(IsOpen("ConnectingUI"));
}

} // namespace
} // namespace game
