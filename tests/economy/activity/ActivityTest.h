#pragma once

#include "base/Format.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/UIActivityData.h"
#include "engine/assets/Assets.h"
#include "framework/time/Clock.h"
#include "records/activity/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::activity {

using testing::ElementsAre;
using testing::IsEmpty;

/// A panel that counts how often its activity asks it to redraw.
class CountingPanel final : public ActivityComplexChildWidget {
public:
    static constexpr const char* Path = "UI/Test/CountingPanel";

    static inline int redraws = 0;

    const Ref<IActivity>& shown() const { return mAct; }

private:
    void RefreshActivity() override {
        ActivityComplexChildWidget::RefreshActivity();
        ++redraws;
    }
};

/// The player starts without activities; a test gives the stand-in its own before it enters the game.
class ActivityTest : public GameTest {
protected:
    ActivityTest() {
        RegisterClasses<CountingPanel>();
        Assets::Get().AddFile(std::string(CountingPanel::Path) + ".xml",
                              "<Node anchors='fill'><CountingPanel/><Label size='22' text='A panel'/></Node>");
        CountingPanel::redraws = 0;
    }

    static Ref<ActivityClientLogic> logic() { return ActivityClientLogic::singleton(); }

    /// Runs now, with one of the sample tables' kinds.
    template <class T = BaseActivity>
    static Ref<T> Make(int number, ActivityEnum type, ActivityState state = ActivityState::Processing,
                       std::string chapter = {}) {
        const auto made = New<T>();
        made->guid = Guid::Parse(Format("00000004-0000-4000-8000-{0:D12}", number));
        made->type = type;
        made->state = state;
        made->chapterName = chapter;
        made->isShowInActivity = !chapter.empty();
        made->systemSwitchID = -1;
        made->JumpType = ActivityJumpEnum::NoJump;
        // What the stand-in counts as running.
        const DateTime now = Clock::Current().LocalNow();
        made->startTime = now.AddDays(-1);
        made->endTime = now.AddDays(1);
        made->closeTime = now.AddDays(2);
        return made;
    }

    /// A full list in which the player's states are the activities' own.
    void PushList(const List<Ref<BaseActivity>>& activities) {
        const auto list = New<AllActivityData>();
        for (const Ref<BaseActivity>& activity : activities) {
            const auto entry = list->allActivityData.Add(activity->guid, New<ActivityData>());
            entry->curActivity = activity;
            entry->dbPlayerData = New<DBPlayerBaseActData>();
            entry->dbPlayerData->guid = activity->guid;
            entry->dbPlayerData->state = activity->state;
        }
        gate.Push(IActivityClient::SetActivityList, list);
        Settle();
    }

    void PushState(const Ref<BaseActivity>& activity, ActivityState state) {
        const auto pushed = New<BaseActivity>();
        pushed->Clone(*activity);
        pushed->state = state;
        gate.Push(IActivityClient::ActivityStateChange, pushed);
        Settle();
    }

    /// Panels of the test's own, once the player is there. A row of the kind gives the panel's template instead.
    static void RegisterPanels(const List<ActivityEnum>& kinds) {
        for (const ActivityEnum kind : kinds)
            logic()->RegisterActivity(kind, New<ComplexChild>(CountingPanel::Path));
    }

    /// A row of the "Activity" table, as its file has it.
    static std::string Row(int id, ActivityEnum type, int showType, const std::string& panel = CountingPanel::Path,
                           const std::string& mainBoard = "", int text = 4612) {
        return Format("{0}|{1}|{2}|{3}|UI/Activity/Side/Welfare|{4}|0|{5}|0|1|-1|0|1|UI/Activity/Pictures/EventBig|-1|"
                      "Activity/EventCard",
                      id, static_cast<int>(type), showType, mainBoard, text, panel);
    }
    /// The sample rows of the events, and these.
    void SetRows(const List<std::string>& rows) {
        std::string text = "id|Type|ShowType|MainBoard|ActSide|ActText|ActLink|ActInnerRes|MainLink|Resident|"
                           "openCondition|IsCustom|IsShowBigImage|BigImageUrl|SystemSwitchID|prefabImg";
        text += "\n" + Row(1, ActivityEnum::ActivityStage, 2, "", "", 4610);
        text += "\n" + Row(2, ActivityEnum::JumpMenuPage, 2, "UI/Activity/JumpMenuPage/JumpMenuPageRightUI", "", 4611);
        for (const std::string& row : rows)
            text += "\n" + row;
        SetTable("Activity", text + "\n");
    }

    const Ref<standin::ActivityAnswers> answers = server.Get<standin::ActivityAnswers>();
};

} // namespace game::activity
