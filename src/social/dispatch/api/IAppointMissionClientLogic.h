#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "records/appointment/AppointMissionData.h"
#include "social/dispatch/api/AppointMissionItemData.h"

namespace game::dispatch {

using appointment::AppointData;

struct questlv_ITEM;

using HeroList = List<Ref<hero::IHero>>;

/// The player's dispatch missions. Other features read the started missions and whether one waits; the dispatch's
/// own windows reach it as GetPlayerLogic<IAppointMissionClientLogic>() and send through it.
class IAppointMissionClientLogic {
public:
    virtual ~IAppointMissionClientLogic() = default;

    /// The started missions, in the logic's order: those whose time is over, and those still running.
    virtual void GetAllAppointMissionQuest(List<Ref<AppointMissionItemData>>& overQuest,
                                           List<Ref<AppointMissionItemData>>& doingQuest) const = 0;
    /// At least one mission waits to be fetched.
    virtual bool HasCanGetFetchReward() const = 0;

    virtual Ref<questlv_ITEM> GetNowQuestLvItem() const = 0;
    /// The count of reset currency, 0 without a stored state of it.
    virtual int64_t GetResetTimes() const = 0;
    virtual void CloseMissionNewSige(Guid guid) = 0;
    virtual void CloseAllMissionNewSige() = 0;

    /// The owned heroes, free or away, that fit the request row, in owned order.
    virtual HeroList GetSpeciaHeros(int request_id) const = 0;
    /// Those of `heroes` that fit the request row, strongest first.
    virtual HeroList GetAllSortedHeroList(const HeroList& heroes, int request_id) const = 0;
    /// The chosen heroes meet the special request of the quest row.
    virtual bool CheckSpecial(const List<Guid>& heroGuiIdLst, const Ref<quest_ITEM>& qITEM) const = 0;

    virtual Task<> RequestAppointMission(Ref<AppointData> appointData) = 0;
    /// The swapped mission, or null when the server refused or the mission is gone.
    virtual Task<Ref<DBAppointMission>> SendChangeHighQuest(Guid guid) = 0;
    /// Asks for confirmation of the level, then changes to it.
    virtual Task<> SendChangeLv(bool up) = 0;
    virtual Task<> CompleteImmediatelyAppointMission(Guid guid) = 0;
    virtual void SendFinishMission(Guid id) = 0;
    virtual void SendGiveUpAppointMission(Guid id) = 0;
    /// Resets every mission, after a confirmation.
    virtual Task<> ResetMissions() = 0;
    /// Fetches every mission that is ready.
    virtual void FetchAll() = 0;
    virtual void RefreshGuideBubble() = 0;

    Dict<Guid, Ref<AppointMissionItemData>> data;
    /// Owned heroes free for a dispatch, and those away on one.
    HeroList allHeros;
    HeroList useHeros;
    int maxCount = 0;
    int leftCount = 0;
    int questLvID = 0;
    int questUseLvID = 0;
    int questLvExp = 0;
    /// After a dispatch and after a recall.
    Event<> RefreshPrivilegeNum;
};

} // namespace game::dispatch
