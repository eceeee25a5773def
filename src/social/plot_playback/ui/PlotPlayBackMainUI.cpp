/*
 * Builds the playback window's tabs once and shows the chosen chapter's dialogues. OnStart works
 * out which tabs have content, hands their indices to the tab list and opens the prologue.
 * SelectChapter passes a choice to ShowPlayBackItems, which fills the list, updates the two count
 * labels and runs the list's tween. The prologue's entries are made here, while the other groups
 * come from IPlotPlayBackClientLogic.
 */
#include "social/plot_playback/ui/PlotPlayBackMainUI.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "shell/player/Player.h"
#include "social/plot_playback/api/IPlotPlayBackLogic.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/tabs/TabList.h"

namespace game::plot_playback {
namespace {

constexpr int TitleText = 7001;
// Serves both as the first tab's index and as the prologue's chapter number.
constexpr int Prologue = 0;
constexpr int PrologueAnimation = -1;
constexpr int PrologueVideo = -2;

} // namespace

void PlotPlayBackMainUI::Describe(Class<PlotPlayBackMainUI>& c) {
    c.Base<View>();
    c.Field<&PlotPlayBackMainUI::TopRoot>();
    c.Field<&PlotPlayBackMainUI::ChapterRoot>();
    c.Field<&PlotPlayBackMainUI::PlayBackRoot>();
    c.Field<&PlotPlayBackMainUI::listShowTween>();
    c.Field<&PlotPlayBackMainUI::unlockCount>();
    c.Field<&PlotPlayBackMainUI::allCountInChapter>();
    c.Field<&PlotPlayBackMainUI::menuList>();
    c.Method<&PlotPlayBackMainUI::SelectChapter>();
}

void PlotPlayBackMainUI::OnStart() {
    View::OnStart();
    const Ref<IPlotPlayBackClientLogic> logic = GetPlayerLogic<IPlotPlayBackClientLogic>();
    money::AddTitleBar(*this, ClientText(TitleText));

    // The prologue, every chapter with dialogues, and the activity stages' tab, which follows the last chapter's in
    // the layout.
    List<int> shown{Prologue};
    const Ref<main_line::OnhookTable> onhooks = main_line::OnhookTable::singleton();
    // Without the table there are no chapter tabs, and the activity tab would take index 1.
    const int chapters = onhooks ? onhooks->MaxChapterCount : 0;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        // A chapter without dialogues is left out, but later tabs keep their own index. With three
        // chapters of which the second is empty, and a won activity stage, shown is 0, 1, 3, 4.
        const List<Ref<PlayBackItemUIData>>* group = logic->PlayBackItems().Find(chapter);
        if (group && !group->IsEmpty())
            shown.Add(chapter);
    }
    if (logic->data() && !logic->data()->ExtraPlotBackList.IsEmpty())
        shown.Add(chapters + 1);

    // The callback holds its own copy of shown, so it does not depend on the local list still
    // existing when it runs.
    if (menuList)
        menuList->InitTabList(0, [this, shown](const TabList::Buttons& buttons) {
            if (!buttons.IsEmpty())
                menuList->ShowMenusAndHideOther(shown);
        });
    // Fills the list directly, so the window has content even without a menuList.
    SelectChapter(Prologue);
}

void PlotPlayBackMainUI::SelectChapter(int chapterID) {
    ShowPlayBackItems(chapterID);
}

void PlotPlayBackMainUI::ShowPlayBackItems(int chapterID) {
    // Set before the checks, so NowChapter gives the requested chapter even when nothing could be
    // shown for it.
    nowChapter = chapterID;
    if (!PlayBackRoot) {
        MyLog::LogError("PlayBackRoot is null");
        return;
    }
    ShowItems.Clear();
    const Ref<IPlotPlayBackClientLogic> logic = GetPlayerLogic<IPlotPlayBackClientLogic>();

    // The prologue has no group in PlayBackItems; its animation and video are built on each visit
    // and count as open, 2 of 2.
    if (chapterID == Prologue) {
        const List<Ref<PlayBackItemUIData>> prologue{New<PlayBackItemUIData>(PrologueAnimation, false, 0, 0),
                                                     New<PlayBackItemUIData>(PrologueVideo, false, 0, 0)};
        UpdatePlayBackCount(2, 2);
        PlayBackRoot->SetData(prologue, true);
    } else if (const List<Ref<PlayBackItemUIData>>* group = logic->PlayBackItems().Find(chapterID)) {
        const int total = group->Count();
        // Starts from the total and takes off the locked entries. Activity dialogues are all open
        // and skip this.
        int open = total;
        if (chapterID != ActivityGroup) {
            const int current = GetPlayerLogic<main_line::IMainLinePublicLogic>()->OnHookStageID();
            // Compares stage ids, so it relies on them growing along the main line. With current
            // stage 12 and both talks of 11, 12 and 13, the victory talk of 12 and both talks of
            // 13 come off, leaving 3 of 6.
            for (const Ref<PlayBackItemUIData>& entry : *group)
                if (entry->state == 0 ? entry->onHookID > current : entry->onHookID >= current)
                    --open;
        }
        UpdatePlayBackCount(open, total);
        PlayBackRoot->SetData(*group, true);
    } else {
        // For a chapter without a group the previous rows and counts stay on screen, and no tween
        // runs.
        return;
    }
    // Runs after SetData so that the tween starts on the new rows.
    if (listShowTween)
        listShowTween->RunTween();
}

// The total carries its own slash, so 3 and 6 read as "3" and "/6" in the two labels.
void PlotPlayBackMainUI::UpdatePlayBackCount(int nowCount, int sumCount) {
    SetText(unlockCount, Format("{0}", nowCount));
    SetText(allCountInChapter, Format("/{0}", sumCount));
}

} // namespace game::plot_playback
