/*
 * Both runs follow one pattern: build a list, wait for the screen to settle, then show one entry
 * after another and save the screen a frame or more later. RunTool takes its entries from the
 * stage table and drives the dialogue window through TalkLogic; RunBgImgTool lists picture files
 * and draws them in bgImg. The routines spread over frames because a capture can only hold what
 * has already been drawn. Both runs share the StartRun flag, which is never reset.
 */
#include "social/talk/tools/HandleTalkMiniBGTool.h"

#include "base/Class.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "framework/log/MyLog.h"
#include "social/talk/Tables.h"
#include "social/talk/TalkLogic.h"
#include "social/talk/ui/TalkUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::talk {
namespace {

constexpr const char* OutputFolder = "UI/Dynamic/TalkMiniBG/";
constexpr const char* BgFolder = "Texture/Bg";
constexpr float SettleSeconds = 3;

} // namespace

void HandleTalkMiniBGTool::Describe(Class<HandleTalkMiniBGTool>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HandleTalkMiniBGTool::bgImg>();
    c.Method<&HandleTalkMiniBGTool::RunTool>();
    c.Method<&HandleTalkMiniBGTool::RunBgImgTool>();
}

void HandleTalkMiniBGTool::OnCreate() {
    UIItemWidget::OnCreate();
    // Both routines only append a name and ".png" to this, so it has to end with the slash that
    // OutputFolder brings.
    rootPath = Path::Combine(Device::Current().contentFolder, OutputFolder);
}

void HandleTalkMiniBGTool::RunTool() {
    if (StartRun)
        return;
    StartRun = true;
    CollectData();
    MyLog::Log("datas count；{0}", datas.Count());
    StartRoutine(HandleBG_2());
}

void HandleTalkMiniBGTool::CollectData() {
    datas.Clear();
    const auto stages = TableMgr::singleton()->_Stage;
    if (!stages)
        return;
    // Talk ids of 0 or below mean no dialogue. A message id below 1 is replaced by the talk's
    // first message, so talk 7 with message 0 and msgStartID 70 becomes {7, 70, state}; without a
    // talk row nothing is added.
    const auto add = [this](int talkID, int msgID, int state) {
        if (talkID <= 0)
            return;
        if (msgID >= 1)
            datas.Add({talkID, msgID, state});
        else if (const Ref<talk_ITEM> talk = talk_Table::Find(talkID))
            datas.Add({talkID, talk->msgStartID, state});
    };
    for (const Ref<stage_ITEM>& stage : stages->items()) {
        add(stage->startTalkID, stage->TalkMsgID_before, 0);
        add(stage->victoryTalkID, stage->TalkMsgID_after, 1);
    }
}

Routine HandleTalkMiniBGTool::HandleBG_2() {
    co_await Seconds(SettleSeconds);
    if (datas.IsEmpty())
        co_return;
    const Ref<TalkLogic> logic = TalkLogic::singleton();
    if (!logic)
        co_return;
    // Opened once in still mode with the first entry's talk; the loop then only switches messages.
    // There is no end callback.
    talkUI = logic->ShowTalk(true, datas.First().talkID, {});
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    if (!talkUI)
        co_return;
    // Iterates over a copy, since CollectData is public and could refill the list while the
    // routine is suspended.
    for (const MiniBGData& entry : List<MiniBGData>(datas)) {
        nowData = entry;
        // An entry whose message cannot be summed up has nothing to capture.
        const Ref<TalkMsgData> shown = logic->GetTalkMsgShowData(entry.talkID, entry.msgID);
        if (!shown || !talkUI)
            continue;
        talkUI->ShowTalk(entry.msgID);
        // GetTalkMsgShowData has worked out the background carried over from earlier messages,
        // which a jump straight to one message would not pass through.
        talkUI->SetBgUrl(shown->BGFullName);
        co_await NextFrame();
        TalkMsgScreentShotConfig(entry.msgID);
        co_await NextFrame();
    }
}

void HandleTalkMiniBGTool::TalkMsgScreentShotConfig(int /*msgID*/) {
    if (!talkUI)
        return;
    const std::string background = talkUI->backgroundName();
    // The file is named after the background, not the message, so entries that share a background
    // write to the same file. Without a background nothing is saved.
    if (!background.empty())
        ScreenShot(rootPath + background + ".png");
}

void HandleTalkMiniBGTool::ScreenShot(const std::string& path) {
    // A device without a save function makes this do nothing, not even create the folder.
    if (const auto& save = Device::Current().saveScreenPng) {
        Directory::Create(Path::Folder(path));
        save(path);
    }
}

void HandleTalkMiniBGTool::RunBgImgTool() {
    if (StartRun)
        return;
    StartRun = true;
    if (!bgImg)
        return;
    ListBackgrounds();
    StartRoutine(HandleBG_3());
}

void HandleTalkMiniBGTool::ListBackgrounds() {
    bgImgsPathList.Clear();
    const std::string folder = Path::Combine(Device::Current().contentFolder, BgFolder);
    if (!Directory::Exists(folder))
        return;
    const List<std::string> files = Directory::FilesRecursive(folder);
    MyLog::Log("files.Length:{0}", files.Count());
    for (const std::string& file : files) {
        MyLog::Log(file);
        // The ".meta" files are not pictures. For the rest the extension is dropped, so "town.png"
        // is listed as "town", and HandleBG_3 uses that name both to load the picture and to name
        // the capture.
        if (file.ends_with(".meta"))
            continue;
        // The pictures of this project are mostly drawings.
        bgImgsPathList.Add(Replace(Replace(Replace(file, ".png", ""), ".jpg", ""), ".svg", ""));
    }
}

Routine HandleTalkMiniBGTool::HandleBG_3() {
    co_await Seconds(SettleSeconds);
    for (const std::string& name : List<std::string>(bgImgsPathList)) {
        co_await NextFrame();
        if (name.empty())
            continue;
        const std::string picture = std::string(BgFolder) + "/" + name;
        MyLog::Log(picture);
        // The load is not awaited; the two frames that follow give the picture time to appear
        // before the capture.
        resources()->LoadImage(bgImg, picture);
        co_await NextFrame();
        co_await NextFrame();
        ScreenShot(rootPath + name + ".png");
        co_await NextFrame();
    }
}

} // namespace game::talk
