// Voices in the chat window: the hold to record, the download of received ones and the play queue.

#include "base/File.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/VoiceCache.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "social/chat/ui/VoiceMsgBehaviour.h"
#include "tests/social/chat/ChatTest.h"

#include <chrono>
#include <filesystem>
#include <regex>

namespace game::chat {
namespace {

using namespace im;

/// Answers once the test lets it.
Task<ImCode> AnswerWhen(Task<> release, ImCode code) {
    co_await release;
    co_return code;
}

class ChatVoiceTest : public ChatTest {
protected:
    Ref<UIChatRoom> OpenChat() {
        EnterChat();
        Tap("Chat");
        StepUntilIm([] { return static_cast<bool>(UIChatRoom::Instance()); });
        Pass(0.5);
        return UIChatRoom::Instance();
    }
    /// Lets time pass while the service answers.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            SettleIm();
            StepSeconds(0.05);
        }
        SettleIm();
    }
    static List<Ref<IMMessageItemBehaviour>> Voices(const Ref<UIChatRoom>& room) {
        List<Ref<IMMessageItemBehaviour>> voices;
        for (const auto& bubble : room->roomInfos[0]->msgView->msgItemList)
            if (bubble->messageModel && bubble->messageModel->IsVoice())
                voices.Add(bubble);
        return voices;
    }
    Ref<VoiceMsgBehaviour> HoldToTalk() {
        Tap("UIChatRoom/Voice");
        return At<VoiceMsgBehaviour>("UIChatRoom/VoiceMsgModel");
    }
    /// Puts a finger down on the hold-to-talk area and keeps it there.
    Vector2 PressToTalk() {
        HoldToTalk();
        WaitOutClickBlock();
        const Vector2 point = ScreenRectOf(*NodeAt("UIChatRoom/VoiceMsgModel")).center();
        Finger(TouchPhase::Began, point);
        return point;
    }
    void Finger(TouchPhase phase, Vector2 at) {
        Input::Current().FeedPointer(Input::MouseId, phase, at);
        Step(2);
    }
    Bytes SampleWav() const { return File::ReadBytes(ContentFolder() + "/Sound/Chat/SampleVoice.wav"); }
    std::string ContentFolder() const { return server.contentFolder; }
};

TEST_F(ChatVoiceTest, AHoldOfTwoSecondsSendsTheVoiceToTheRoom) {
    const Ref<UIChatRoom> room = OpenChat();
    ASSERT_TRUE(ChatLogic::singleton()->VoiceEnable());
    const Ref<VoiceMsgBehaviour> hold = HoldToTalk();
    const int before = Voices(room).Count();
    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:Success");
    EXPECT_TRUE(hold->recording());
    EXPECT_TRUE(IsShown("UIChatRoom/recording"));
    StepSeconds(2);
    hold->OnRecButtonUp();
    EXPECT_FALSE(IsShown("UIChatRoom/recording"));
    // At once a bubble that is on its way.
    ASSERT_EQ(Voices(room).Count(), before + 1);
    EXPECT_TRUE(Voices(room).Last()->messageModel->FromSelf);
    EXPECT_TRUE(Voices(room).Last()->audioPath.empty());

    Pass(0.5);
    const auto sent = im->gate.CallsOf(IImServer::SendVoice);
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(std::get<0>(sent[0])->receiverId, "0_1");
    EXPECT_EQ(std::get<0>(sent[0])->chatType, ImChatType::Room);
    EXPECT_EQ(std::get<0>(sent[0])->duration, 2);
    EXPECT_EQ(std::get<1>(sent[0]).size(), 44u + 2 * 16000 * 2); // two seconds of 16 kHz mono
    EXPECT_TRUE(std::get<2>(sent[0]));                           // with speech to text

    const Ref<IMMessageItemBehaviour> mine = Voices(room).Last();
    EXPECT_TRUE(mine->messageModel->FromSelf);
    EXPECT_EQ(mine->textVoiceTime->text(), "2秒");
    EXPECT_EQ(mine->voiceBg->size().x, 66);
    EXPECT_TRUE(File::Exists(mine->audioPath));
    // The own voice's text, of fewer lines than 70 high, stands in the bubble's upper right.
    ASSERT_TRUE(mine->textMsg->node()->activeInTree());
    EXPECT_LT(mine->textMsg->preferredHeight(), 70);
    EXPECT_EQ(mine->textMsg->align(), Alignment::TopRight);
    Screenshot("chat_voice_sent");
}

TEST_F(ChatVoiceTest, AHoldUnderASecondShowsTheShortNoticeAndSendsNothing) {
    const Ref<UIChatRoom> room = OpenChat();
    const Ref<VoiceMsgBehaviour> hold = HoldToTalk();
    const int before = Voices(room).Count();
    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:Success");
    StepSeconds(0.5);
    hold->OnRecButtonUp();
    EXPECT_TRUE(IsShown("UIChatRoom/tooShort"));
    StepSeconds(1.2);
    EXPECT_TRUE(IsShown("UIChatRoom/tooShort"));
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("UIChatRoom/tooShort"));
    Pass(0.3);
    EXPECT_EQ(im->gate.CountOf(IImServer::SendVoice), 0);
    EXPECT_EQ(Voices(room).Count(), before);
    EXPECT_FALSE(hold->recording());
}

TEST_F(ChatVoiceTest, AReceivedVoiceIsSavedInTheCacheFolderAndShown) {
    const Ref<UIChatRoom> room = OpenChat();
    // The sample world's voice of one second.
    const List<Ref<IMMessageItemBehaviour>> voices = Voices(room);
    ASSERT_EQ(voices.Count(), 1);
    const std::string folder = Device::Current().temporaryCacheFolder() + "/VantreIMAudioCache/";
    const std::string& path = voices[0]->audioPath;
    ASSERT_TRUE(path.starts_with(folder)) << path;
    EXPECT_TRUE(std::regex_match(path.substr(folder.size()), std::regex("[0-9a-f]{32}\\.wav"))) << path;
    EXPECT_EQ(File::ReadBytes(path), SampleWav());
    EXPECT_EQ(voices[0]->textVoiceTime->text(), "1秒");
    EXPECT_TRUE(voices[0]->isVoiceLoaded);
    EXPECT_EQ(voices[0]->voiceBg->size().x, 60);
    EXPECT_EQ(im->gate.CountOf(IImServer::Download), 1);
    // Auto-play is off on every tab: nothing played.
    EXPECT_FALSE(room->audioSource->isPlaying());
}

// The folder holds voices up to its total, the oldest going first, on both roads that write one: a voice received and
// a voice recorded.
TEST_F(ChatVoiceTest, TheVoicesKeptStayWithinTheirTotalTheOldestGoingFirst) {
    namespace fs = std::filesystem;
    constexpr int Old = 32;
    static_assert(Old * (int64_t{1} << 20) == VoiceCache::MaxTotalBytes);
    List<std::string> old;
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < Old; ++i) {
        old.Add(VoiceCache::NewPath());
        File::WriteBytes(old.Last(), {});
        fs::resize_file(old.Last(), int64_t{1} << 20);
        fs::last_write_time(old.Last(), longAgo + std::chrono::minutes(i));
    }
    File::WriteText(VoiceCache::Folder() + "/notes.txt",
                    std::string(4096, 'x')); // not a voice: neither counted nor deleted
    const auto kept = [&] {
        std::vector<bool> exists;
        for (const std::string& path : old)
            exists.push_back(File::Exists(path));
        return exists;
    };
    std::vector<bool> expected(Old, true);

    // At its total when the window opens, the folder keeps everything; the world's voice of a second then passes it.
    const Ref<UIChatRoom> room = OpenChat();
    ASSERT_EQ(Voices(room).Count(), 1);
    EXPECT_TRUE(File::Exists(Voices(room)[0]->audioPath));
    expected[0] = false;
    EXPECT_EQ(kept(), expected);

    // Filled to its total again, two seconds recorded pass it.
    int64_t total = 0;
    for (const std::string& name : Directory::Files(VoiceCache::Folder()))
        if (name.ends_with(".wav"))
            total += File::Size(VoiceCache::Folder() + "/" + name);
    const std::string filler = VoiceCache::NewPath();
    File::WriteBytes(filler, {});
    fs::resize_file(filler, VoiceCache::MaxTotalBytes - total);
    const Ref<VoiceMsgBehaviour> hold = HoldToTalk();
    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:Success");
    StepSeconds(2);
    hold->OnRecButtonUp();
    Pass(0.5);
    EXPECT_TRUE(File::Exists(Voices(room).Last()->audioPath));
    expected[1] = false;
    EXPECT_EQ(kept(), expected);
    EXPECT_TRUE(File::Exists(filler));
    EXPECT_TRUE(File::Exists(VoiceCache::Folder() + "/notes.txt"));
}

// A received voice is at most the longest that can be recorded: one byte past it is refused unwritten and unshown.
TEST_F(ChatVoiceTest, AReceivedVoicePastTheLongestIsRefused) {
    const Ref<UIChatRoom> room = OpenChat();
    const int before = Voices(room).Count();
    // Two senders: one sender's two voices of the same length would be one message twice.
    for (const auto& [sender, size] :
         {std::pair{"Briar", VoiceCache::MaxVoiceBytes}, std::pair{"Cobalt", VoiceCache::MaxVoiceBytes + 1}}) {
        Bytes wav = SampleWav();
        wav.resize(size);
        im->PostVoice(ImChatType::Room, answers->IdOf(sender), "0_1", wav, 59);
        Pass(0.5);
    }
    ASSERT_EQ(Voices(room).Count(), before + 1);
    EXPECT_EQ(File::Size(Voices(room).Last()->audioPath), VoiceCache::MaxVoiceBytes);
    EXPECT_EQ(Directory::Files(VoiceCache::Folder()).Count(), before + 1);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("a voice of 2097153 bytes")));
}

TEST_F(ChatVoiceTest, WithoutADataFolderTheWindowOpensAndAVoiceIsNotSent) {
    Device::Current().SetDataFolder("/dev/null/game", false); // nothing can be made there, as on a full disk
    const Ref<UIChatRoom> room = OpenChat();
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->roomInfos[0]->msgView->msgItemList.IsEmpty());
    const Vector2 point = PressToTalk();
    log.ExpectError("SendAudioMessage code:Success");
    Pass(2.2);
    Finger(TouchPhase::Ended, point);
    Pass(0.5);
    EXPECT_EQ(im->gate.CountOf(IImServer::SendVoice), 0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("/dev/null/game")));
}

TEST_F(ChatVoiceTest, WithAutoPlayOnThreeVoicesPlayInTurnAGapApart) {
    const Ref<UIChatRoom> room = OpenChat();
    room->SwitchCurrentChannelVoicePlayModel(true);
    // Three senders: one sender's two voices of one second would be one message twice.
    for (const char* sender : {"Aster", "Briar", "Cobalt"})
        im->PostVoice(ImChatType::Room, answers->IdOf(sender), "0_1", SampleWav(), 1);
    SettleIm();
    // Which voice plays, frame by frame, over six seconds.
    List<Ref<Sound>> order;
    List<double> starts;
    double now = 0;
    for (; now < 6; now += 1.0 / 60) {
        SettleIm();
        Step();
        const Ref<Sound> playing = room->audioSource->isPlaying() ? room->audioSource->sound : nullptr;
        if (playing && (order.IsEmpty() || order.Last() != playing || starts.Last() < now - 1.05)) {
            order.Add(playing);
            starts.Add(now);
        }
    }
    const List<Ref<IMMessageItemBehaviour>> voices = Voices(room);
    ASSERT_EQ(voices.Count(), 4);
    ASSERT_EQ(order.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(order[i], voices[i + 1]->GetVoiceClip()) << i;
    // A second's voice, then 0.3 s of quiet.
    EXPECT_NEAR(starts[1] - starts[0], 1.3, 0.06);
    EXPECT_NEAR(starts[2] - starts[1], 1.3, 0.06);
    EXPECT_FALSE(room->audioSource->isPlaying());
}

TEST_F(ChatVoiceTest, ARecordingRefusedAsNotLoggedInLogsInAgainWithTheTokenAndEntersTheRooms) {
    const Ref<UIChatRoom> room = OpenChat();
    const Ref<VoiceMsgBehaviour> hold = HoldToTalk();
    // The service puts the link out of its account.
    im->account.clear();
    im->gate.Push(IImClient::Kickoff);
    SettleIm();
    Step();
    EXPECT_EQ(Chat()->loginStatus, 0);
    // The rooms wait to be joined again, and the service is slow to say so: the manager's join watcher, which turns
    // automatic receiving off at its end, takes a frame for each room.
    for (const Ref<ChatRoom>& each : Chat()->chatRooms)
        each->status = false;
    const TaskSource<> joinsAnswered;
    im->gate.On(IImServer::JoinRoom, [&](const std::string& roomId) {
        im->joined.Add(roomId);
        return AnswerWhen(joinsAnswered.task(), ImCode::Success);
    });
    const int logins = im->gate.CountOf(IImServer::Login);
    const int joins = im->gate.CountOf(IImServer::JoinRoom);

    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:NotLoggedIn");
    EXPECT_FALSE(hold->recording());
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "重新登陆中..");
    // The login is answered; the joins are not, for some frames.
    for (int round = 0; round < 2000 && im->gate.CountOf(IImServer::JoinRoom) < joins + 3; ++round) {
        Settle();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (int frame = 0; frame < 6; ++frame) {
        Settle();
        Step();
    }
    const auto asked = im->gate.CallsOf(IImServer::Login);
    ASSERT_EQ(asked.Count(), logins + 1);
    EXPECT_EQ(asked.Last(), std::tuple(answers->Account(), Chat()->ChatToken()));
    EXPECT_FALSE(Chat()->ChatToken().empty());
    EXPECT_EQ(AlertPanel::Instance()->ShownText(), "IM重新登陆成功");
    EXPECT_EQ(Chat()->loginStatus, 1);
    EXPECT_EQ(im->gate.CountOf(IImServer::JoinRoom), joins + 3);
    // In its rooms again: world's next message shows as it comes, not only in a later history.
    joinsAnswered.SetResult();
    Pass(0.1);
    EXPECT_TRUE(Chat()->AllRoomReady());
    im->Post(ImChatType::Room, answers->IdOf("Aster"), "0_1", "Welcome back.");
    Pass(0.2);
    EXPECT_TRUE(im->autoRecv.Contains("0_1"));
    const auto& bubbles = room->roomInfos[0]->msgView->msgItemList;
    ASSERT_FALSE(bubbles.IsEmpty());
    ASSERT_TRUE(bubbles.Last()->textMsg);
    EXPECT_EQ(bubbles.Last()->textMsg->text(), "Welcome back.");

    // The manager has its login slot back: a later recording records.
    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:Success");
    EXPECT_TRUE(hold->recording());
    StepSeconds(1.5);
    hold->OnRecButtonUp();
    Pass(0.5);
    EXPECT_EQ(im->gate.CountOf(IImServer::SendVoice), 1);
}

// The window's camera shows a hundred pixels to a world unit: the cancel lies 110 pixels from where the finger went
// down.
TEST_F(ChatVoiceTest, SlidingTheFingerAwayCancelsTheRecording) {
    const Ref<UIChatRoom> room = OpenChat();
    const int before = Voices(room).Count();
    const Vector2 down = PressToTalk();
    log.ExpectError("SendAudioMessage code:Success");
    const Ref<VoiceMsgBehaviour> hold = At<VoiceMsgBehaviour>("UIChatRoom/VoiceMsgModel");
    ASSERT_TRUE(hold->recording());
    StepSeconds(2);
    Finger(TouchPhase::Moved, down + Vector2{0, 60});
    EXPECT_FALSE(hold->isCancel);
    EXPECT_TRUE(IsShown("UIChatRoom/recording"));
    Finger(TouchPhase::Moved, down + Vector2{0, 120});
    EXPECT_TRUE(hold->isCancel);
    EXPECT_TRUE(IsShown("UIChatRoom/cancelling"));
    EXPECT_FALSE(IsShown("UIChatRoom/recording"));
    Finger(TouchPhase::Ended, down + Vector2{0, 120});
    EXPECT_FALSE(hold->recording());
    EXPECT_FALSE(hold->isCancel);
    EXPECT_FALSE(IsShown("UIChatRoom/cancelling"));
    Pass(0.5);
    EXPECT_EQ(im->gate.CountOf(IImServer::SendVoice), 0);
    EXPECT_EQ(Voices(room).Count(), before);
    // The service has let the recording go: the next one records and sends.
    hold->OnRecButtonDown();
    log.ExpectError("SendAudioMessage code:Success");
    ASSERT_TRUE(hold->recording());
    StepSeconds(1.5);
    hold->OnRecButtonUp();
    Pass(0.5);
    EXPECT_EQ(im->gate.CountOf(IImServer::SendVoice), 1);
}

TEST_F(ChatVoiceTest, AFingerThatComesBackBeforeItLiftsSends) {
    const Ref<UIChatRoom> room = OpenChat();
    const Vector2 down = PressToTalk();
    log.ExpectError("SendAudioMessage code:Success");
    const Ref<VoiceMsgBehaviour> hold = At<VoiceMsgBehaviour>("UIChatRoom/VoiceMsgModel");
    ASSERT_TRUE(hold->recording());
    StepSeconds(2);
    Finger(TouchPhase::Moved, down + Vector2{-200, 150});
    EXPECT_TRUE(IsShown("UIChatRoom/cancelling"));
    Finger(TouchPhase::Moved, down + Vector2{30, 20});
    EXPECT_FALSE(hold->isCancel);
    EXPECT_TRUE(IsShown("UIChatRoom/recording"));
    EXPECT_FALSE(IsShown("UIChatRoom/cancelling"));
    Finger(TouchPhase::Ended, down + Vector2{30, 20});
    Pass(0.5);
    const auto sent = im->gate.CallsOf(IImServer::SendVoice);
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(std::get<0>(sent[0])->duration, 2);
}

} // namespace
} // namespace game::chat
