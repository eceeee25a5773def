#pragma once

// The activities that the server runs for the player, and the windows that show them. The server decides every
// activity's state; the logic keeps what it pushes. A feature with a kind of activity registers the panel of its kind
// and, where its tab needs one, a red-point hook:
//
//     const Ref<IActivityClientLogic> activities = GetPlayerLogic<IActivityClientLogic>();
//     activities->RegisterActivity(ActivityEnum::GrowFund, New<ComplexChild>("UI/GrowFund/GrowFundUI"));
//     activities->onActivityChangeStateEvent.Add<&GrowFundLogic::OnActivityState>(this);
//
// Both windows list only the activities whose kind has a registered panel.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/Enums.h"
#include "records/activity/IActivity.h"
#include "ui/windows/ComplexView.h"

#include <functional>

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::activity {

class ActivityGrid;
class ActivityMainGrid;
struct ActivityBigImageUIData;

constexpr Guid ActivityLogicId{"5DB8A375-C191-457C-8C49-D3C152C60F43"};

/// The "Activity" row of a kind, as other features read it.
class IActivityTemplate {
public:
    virtual ~IActivityTemplate() = default;

    /// A template of a decoration or header that some panels show for the kind.
    virtual std::string I_prefabImg() const = 0;
    /// The template of the kind's panel.
    virtual std::string I_actInnerRes() const = 0;
};

/// What the server and the client both ask of activities.
class IActivityPublicLogic {
public:
    virtual ~IActivityPublicLogic() = default;

    /// Whether the first activity of the kind runs.
    virtual bool ActivityAvailable(ActivityEnum activityEnum) const = 0;
    /// The same as with `includeEnd` false.
    virtual List<Ref<BaseActivity>> GetActivitiesByType(ActivityEnum activityEnum) const = 0;
    /// Null when there is none.
    virtual Ref<BaseActivity> GetActivityByGuid(Guid activityGuid) const = 0;
    /// Those whose state for the player is Processing or End, in the order they arrived. The flag narrows nothing:
    /// ended ones are in both forms.
    virtual List<Ref<BaseActivity>> GetActivitiesByType(ActivityEnum activityEnum, bool includeEnd) const = 0;

    /// A state push changed an activity: the stored one.
    Event<const Ref<IActivity>&> onActivityChangeEvent;
};

/// The red point of a tab: its anchor and the tab's activity.
using ActivityRedPointHook = Action<const Ref<Node>&, const Ref<IActivity>&>;

/// What the features of the activities ask of them, and what the activity windows and their widgets use; both reach it
/// as GetPlayerLogic<IActivityClientLogic>().
class IActivityClientLogic {
public:
    /// A tab was selected, in the window of that name.
    using GridChange = Event<const Ref<ActivityGrid>&, const std::string& /*refActivityUIName*/>;
    static GridChange& onActivityGridChangeEvent();
    /// The tutorial leads the player, and nothing may pop up over it.
    static bool IsGuideRunning();

    virtual ~IActivityClientLogic() = default;

    /// The panel of a kind. The kind's "Activity" row, if any, gives the panel's template, except for activity stages.
    /// A kind registered again is replaced.
    virtual void RegisterActivity(ActivityEnum type, Ref<ComplexChild> child) = 0;
    /// Opens the welfare window on the tab that its tab bar starts with.
    virtual void OpenActivity() = 0;
    /// Null for a kind or an id without a row.
    virtual Ref<IActivityTemplate> GetActivityTemplate(ActivityEnum type) const = 0;
    virtual Ref<IActivityTemplate> GetActivityTemplate(int id) const = 0;
    /// Called for each tab of the kind when its panel was registered without a red point. A later hook replaces it.
    virtual void RegisterActivityRedPoint(ActivityEnum type, ActivityRedPointHook hook) = 0;

    // What the windows list: by their own state Processing or End, in the order of arrival.
    virtual List<Ref<BaseActivity>> GetActivities() const = 0;
    /// Those whose kind has a panel.
    virtual List<Ref<BaseActivity>> GetRegisterActivityList() const = 0;
    /// Those whose kind has a panel and a row of that show type.
    virtual List<Ref<BaseActivity>> GetRegisterActivityListByShowType(EActivityShoweType showType) const = 0;
    virtual List<Ref<BaseActivity>> GetAllShowInMainSceneActivities() const = 0;
    virtual List<Ref<BaseActivity>> GetShowInMainSceneActivitiesByTabName(const std::string& tabName) const = 0;
    /// The kind has a banner of its own row on the hub's board.
    virtual bool ActivityShowMain(ActivityEnum ac) const = 0;
    /// The kind's panel, or null.
    virtual Ref<ComplexChild> GetActivityData(ActivityEnum activityEnum) const = 0;

    virtual void OpenActivity(ActivityEnum type) = 0;
    virtual void OpenGMActivityUI() = 0;
    /// Opens the kind's panel under `root`; `onEnd` gets it once it is there.
    virtual void OpenChildActivity(const Ref<ResourceSet>& resources, const Ref<Node>& root, ActivityEnum type,
                                   const Ref<ComplexChildData>& data, OnComplexChildOpenEnd onEnd) const = 0;
    /// A banner for the hub's board, or null.
    virtual Ref<ActivityMainGrid> CreateActivityGrid(const Ref<Node>& root) const = 0;
    /// Raises onActivityGridChangeEvent for the tab.
    virtual void RefreshActivity(const Ref<ActivityGrid>& grid) const = 0;
    /// Lets the feature of the activity's kind put its red point on `holder`.
    virtual void RegActivityRed(const Ref<Node>& holder, const Ref<IActivity>& act) const = 0;

    /// The picture filed under the image key, or under the activity's GUID and the key; null when there is none.
    virtual NullableString GetActivityImgUrl(const std::string& imgGuid) const = 0;
    virtual NullableString GetActivityImgUrl(Guid actGuid, const std::string& imgGuid) const = 0;

    // The full-screen pictures still to show, in the order of the lists that brought them.
    virtual int BigWindowCount() const = 0;
    /// Null when there is none.
    virtual Ref<ActivityBigImageUIData> CurBigImageUIData() const = 0;
    virtual void PopWindow() = 0;
    /// Puts a picture back at the head of the queue, to show first the next time.
    virtual void PutBackWindow(const Ref<ActivityBigImageUIData>& data) = 0;

    // False while there is no seven-day feature.
    virtual bool SevenDateRewardIsOpen() const = 0;
    virtual bool SevenLoginIsOpen() const = 0;

    /// The count of signed days that the sign-in tab shows; empty while nobody provides it.
    std::function<int()> GetTotalDays;

    /// After onActivityChangeEvent, with the pushed record.
    Event<const Ref<BaseActivity>&> onActivityChangeStateEvent;
    /// The server sent new values of an activity: the pushed record.
    Event<const Ref<BaseActivity>&> onActivityUpdateDataEvent;
};

} // namespace game::activity
