#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game::plot_playback {

class PlayBackItemUIData;

/// A cell of the playback list: the dialogue's small scene with its two speakers, the stage's name and whether the
/// talk is the start or the victory one. A locked cell shows silhouettes and ignores taps; a new one is marked.
class PlayBackItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<PlayBackItemUI>& c);

    void SetData(const Value& data, int index) override;
    void InitUI();
    void InitXuZhang(int xuZhangID);
    void InitLockPlot();
    void NotLookSet();
    void PlayBack();

    bool IsLocked() const { return isLock; }

private:
    void ShowRole(const Ref<RawImage>& role, const std::string& name);

    Ref<Node> newSign;
    Ref<Label> stageName;
    Ref<Node> LockSign;
    Ref<Node> PlaySign;
    Ref<Image> TalkBG;
    Ref<RawImage> leftRole;
    Ref<RawImage> rightRole;

    std::string InitBg;
    std::string xuZhang = "Anm_Velmorabg";
    std::string xuZhang_2 = "Anm_Velmoracgbg";
    std::string LeftInitRole = "duolinjianying";
    std::string RightInitRole = "ahejianying";

    Ref<PlayBackItemUIData> data;
    int talkID = 0;
    int talkMsgID = 0;
    bool isLock = false;
    bool isInit = false;
};

} // namespace game::plot_playback
