#pragma once

// The player's activities as the server last told them, kept in the order they arrived. Each entry holds two states:
// the activity's own, which decides what the windows list and whether a kind is available, and the player's, which
// decides what GetActivitiesByType gives. A state push moves only the first; a full list and an update set both.
//
// The logic is also the hub of the activity windows: the panels that features register per kind, their red-point
// hooks, the queue of full-screen pictures that show after login, and the pictures filed by image key.

#include "economy/activity/Tables.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "records/activity/ActivityData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::seven_day_mission {
class ISevenDateMissionPublicLogic;
}

namespace game::activity {

class ActivityClientLogic;

/// A part of the activity logic that looks after one kind of page.
class BaseActivityLogic : public Object {
public:
    explicit BaseActivityLogic(const Ref<ActivityClientLogic>& activityLogic) : activityLogic(activityLogic) {}

    virtual void Load() {}
    virtual void OnStart() {}

protected:
    Weak<ActivityClientLogic> activityLogic;
};

/// The page that lists the events of a chapter, for its kind and for activity stages.
class JumpMenuPageLogic final : public BaseActivityLogic {
public:
    static constexpr const char* PagePath = "UI/Activity/JumpMenuPage/JumpMenuPageRightUI";

    using BaseActivityLogic::BaseActivityLogic;

    void Load() override;
};

class ActivityClientLogic final : public PlayerLogicPublicSingleton<ActivityClientLogic>,
                                  public IActivityClientLogic,
                                  public IActivityPublicLogic {
public:
    static constexpr std::string_view repeatError = "Game.Activity.ActivityClientLogic repeat s_singleton error!";

    // IActivityPublicLogic
    bool ActivityAvailable(ActivityEnum activityEnum) const override;
    List<Ref<BaseActivity>> GetActivitiesByType(ActivityEnum activityEnum) const override;
    Ref<BaseActivity> GetActivityByGuid(Guid activityGuid) const override;
    List<Ref<BaseActivity>> GetActivitiesByType(ActivityEnum activityEnum, bool includeEnd) const override;

    // IActivityClientLogic
    void RegisterActivity(ActivityEnum type, Ref<ComplexChild> child) override;
    void OpenActivity() override;
    Ref<IActivityTemplate> GetActivityTemplate(ActivityEnum type) const override;
    Ref<IActivityTemplate> GetActivityTemplate(int id) const override;
    void RegisterActivityRedPoint(ActivityEnum type, ActivityRedPointHook hook) override;

    List<Ref<BaseActivity>> GetActivities() const override;
    List<Ref<BaseActivity>> GetRegisterActivityList() const override;
    List<Ref<BaseActivity>> GetRegisterActivityListByShowType(EActivityShoweType showType) const override;
    List<Ref<BaseActivity>> GetAllShowInMainSceneActivities() const override;
    List<Ref<BaseActivity>> GetShowInMainSceneActivitiesByTabName(const std::string& tabName) const override;

    /// The first of the kind, whatever its state; null when there is none.
    Ref<BaseActivity> GetActivity(ActivityEnum activityEnum) const;
    /// Unavailable when there is none.
    ActivityState GetActivityState(ActivityEnum activityEnum) const;
    bool ActivityShowMain(ActivityEnum ac) const override;
    Ref<ComplexChild> GetActivityData(ActivityEnum activityEnum) const override {
        return complexComponent.GetChild(activityEnum);
    }

    void OpenActivity(ActivityEnum type) override;
    void OpenGMActivityUI() override;
    void OpenChildActivity(const Ref<ResourceSet>& resources, const Ref<Node>& root, ActivityEnum type,
                           const Ref<ComplexChildData>& data, OnComplexChildOpenEnd onEnd) const override;
    Ref<ActivityMainGrid> CreateActivityGrid(const Ref<Node>& root) const override;
    void RefreshActivity(const Ref<ActivityGrid>& grid) const override;
    void RegActivityRed(const Ref<Node>& holder, const Ref<IActivity>& act) const override;

    // The pictures of the activities, filed by image key, and by the activity's GUID and the key.
    void AddActivityImgUrl(const Ref<BaseActivity>& activity);
    NullableString GetActivityImgUrl(const std::string& imgGuid) const override;
    NullableString GetActivityImgUrl(Guid actGuid, const std::string& imgGuid) const override;

    int BigWindowCount() const override { return windowDataList.Count(); }
    Ref<ActivityBigImageUIData> CurBigImageUIData() const override {
        return windowDataList.IsEmpty() ? nullptr : windowDataList[0];
    }
    void PopWindow() override {
        if (!windowDataList.IsEmpty())
            windowDataList.RemoveAt(0);
    }
    void PutBackWindow(const Ref<ActivityBigImageUIData>& data) override {
        if (data)
            windowDataList.Insert(0, data);
    }

    bool SevenDateRewardIsOpen() const override;
    bool SevenLoginIsOpen() const override;

private:
    void Load() override;
    void OnStart() override;
    void BindPushes(PushTable& pushes) override;

    // The pushes of IActivityClient.
    void SetActivityList(const Ref<AllActivityData>& data);
    void ActivityStateChange(const Ref<BaseActivity>& activity);
    void NotifyRemoveActivity(Guid guid);
    void NotifyUpdateActivity(const Ref<BaseActivity>& activity);

    void AddOrUpdateActivity(const Ref<BaseActivity>& activity);
    void NotifyActivityChange(const Ref<IActivity>& activity) { onActivityChangeEvent.Raise(activity); }
    void QueueBigImages();
    void FileImage(const Ref<WebResource>& picture, const char* key);
    void OnMainSceneTop();
    void OnWindowClose(const Ref<Window>& window);

    SavedData<ActivityPublicDatasV2> publicData{this};
    Dict<Guid, Ref<RunTimeActivity>> plyActivities;
    ComplexComponent<ActivityEnum> complexComponent;
    Ref<JumpMenuPageLogic> jumpMenuPageLogic;
    Weak<seven_day_mission::ISevenDateMissionPublicLogic> sevenDateMissionPublicLogic;
    List<Ref<ActivityBigImageUIData>> windowDataList;
    Dict<std::string, std::string> activityImgUrls;
    Ref<BaseActivity> imgAcivity; // whose pictures are being filed
    Dict<ActivityEnum, ActivityRedPointHook> dicReg;
    /// The pictures' window closed with pictures left: the hub that it uncovers is not yet the next time.
    bool skipNextTop = false;
};

} // namespace game::activity
