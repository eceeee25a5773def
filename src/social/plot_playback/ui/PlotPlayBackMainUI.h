#pragma once

#include "base/List.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class TabList;
class UINodeChildsTween;
} // namespace game

namespace game::plot_playback {

class PlayBackItemUIData;

/// The playback window: a tab for the prologue, one for each chapter that has dialogues, and one for the activity
/// stages once one was won; the list of the chosen tab's dialogues, with how many of them are open. The tabs are built
/// once, when the window starts.
class PlotPlayBackMainUI final : public View {
public:
    static void Describe(Class<PlotPlayBackMainUI>& c);

    /// Chapter 0 is the prologue; `ActivityGroup` the activity stages.
    void SelectChapter(int chapterID);
    void ShowPlayBackItems(int chapterID);
    void UpdatePlayBackCount(int nowCount, int sumCount);

    int NowChapter() const { return nowChapter; }

private:
    void CreateImp() override {}
    void OnStart() override;

    Ref<Node> TopRoot;
    Ref<Node> ChapterRoot;
    Ref<ALoopList> PlayBackRoot;
    Ref<UINodeChildsTween> listShowTween;
    Ref<Label> unlockCount;
    Ref<Label> allCountInChapter;
    Ref<TabList> menuList;

    int nowChapter = 0;
    List<Ref<PlayBackItemUIData>> ShowItems;
};

} // namespace game::plot_playback
