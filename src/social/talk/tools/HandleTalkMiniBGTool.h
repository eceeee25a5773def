#pragma once

// A developer's tool that makes the small dialogue backgrounds of the plot list. It captures the drawn screen while the
// dialogue window shows the background of each stage dialogue, or while its own picture shows each scene background,
// into one PNG file each under content/UI/Dynamic/TalkMiniBG/. So it needs a drawing back end. No window of the game
// places it: a developer adds its template to one, and starts it with RunTool or RunBgImgTool. Each tool object makes
// one run in its life.

#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game::talk {

class TalkUI;

class HandleTalkMiniBGTool final : public UIItemWidget {
public:
    struct MiniBGData {
        int talkID = 0;
        int msgID = 0;
        int state = 0; // 0 the start talk, 1 the victory talk

        bool operator==(const MiniBGData&) const = default;
    };

    static void Describe(Class<HandleTalkMiniBGTool>& c);

    /// The stage dialogues, through the dialogue window.
    void RunTool();
    void CollectData();
    /// The scene backgrounds, through the tool's own picture.
    void RunBgImgTool();
    void TalkMsgScreentShotConfig(int msgID);
    static void ScreenShot(const std::string& path);

    const List<MiniBGData>& entries() const { return datas; }
    const List<std::string>& backgrounds() const { return bgImgsPathList; }
    bool started() const { return StartRun; }

    std::string rootPath;

private:
    void OnCreate() override;
    Routine HandleBG_2();
    Routine HandleBG_3();
    void ListBackgrounds();

    Ref<RawImage> bgImg;
    bool StartRun = false;
    List<MiniBGData> datas;
    List<std::string> bgImgsPathList;
    Ref<TalkUI> talkUI;
    MiniBGData nowData;
};

} // namespace game::talk
