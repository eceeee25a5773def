#pragma once

// The player's dispatch missions as the server last told them. The server owns every rule: it offers the missions,
// checks each dispatch, dates it and pays it out. The client keeps the missions on offer and under way, which heroes
// are free or away, and derives from the clock when a running mission is ready; it never finishes one itself.
//
// The windows send through this logic; every change that the mission list shows ends in RefreshMissionList.

#include "base/Callback.h"
#include "base/Dict.h"
#include "records/appointment/AppointMissionData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/push/IPushInterface.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"

#include <optional>

// clang-format off
namespace game::hero { class IHero; class IHeroLogic; }
namespace game::money { class IMoneyLogic; }
namespace game::privilege { class IPrivilegeClientLogic; }
namespace game::push { class IPushClientLogic; }
namespace game::system_open { class ISystemOpenClinetLogic; }
// clang-format on

namespace game::dispatch {

using appointment::AppointData;
using appointment::AppointMissionData;
using appointment::FinishMissionData;
using appointment::AppointMissionEnum::MissionVerifyError;

struct quest_ITEM;
struct questlv_ITEM;
struct request_ITEM;

constexpr Guid AppointMissionLogicId{"B5F97D06-C5AE-4105-B4E7-90FFBCDF1CC3"};

using HeroList = List<Ref<hero::IHero>>;

class AppointMissionLogic final : public PlayerLogicPublicSingleton<AppointMissionLogic>,
                                  public IAppointMissionClientLogic,
                                  public push::IPushInterface {
public:
    // State (AppointMissionLogic.cpp)

    /// Replaces everything with a whole state from the server.
    void HandleData(const Ref<AppointMissionData>& dbdata);
    /// Adds an offered or running mission whose rows exist; its heroes become busy.
    void AddNewMission(const Ref<DBAppointMission>& dbMission, bool isNew);
    /// Drops a fetched mission, frees its heroes and adds its replacement, if any.
    void FinishMission(Guid misGuid, const Ref<DBAppointMission>& addMission, int leftCount);
    /// Back to offered, with its heroes freed; false for a mission that is not held.
    bool ResetMission(Guid guid);
    /// The missions ready to fetch; the red point's count.
    int GetSucCount() const;
    List<Ref<AppointMissionItemData>> GetSucDatas() const;
    bool HasCanGetFetchReward() const override;
    void GetAllAppointMissionQuest(List<Ref<AppointMissionItemData>>& overQuest,
                                   List<Ref<AppointMissionItemData>>& doingQuest) const override;
    /// The seconds left of a mission, from its rows and the clock.
    static int LeftSeconds(const AppointMissionItemData& mission);
    Ref<questlv_ITEM> GetNowQuestLvItem() const;
    /// The count of reset currency, 0 without a stored state of it.
    int64_t GetResetTimes() const;
    void CloseMissionNewSige(Guid guid);
    void CloseAllMissionNewSige();
    /// The mission list window, when it is open, draws itself again.
    static void RefreshMissionList();

    // Heroes (AppointMissionLogicHeroes.cpp)

    void AddHeroList(const List<Guid>& heroGuiIdLst);
    void RemoveFromHeroList(const List<Guid>& heroGuiIdLst);
    /// The owned heroes, free or away, that fit the request row, in owned order.
    HeroList GetSpeciaHeros(int request_id) const;
    /// Those of `heroes` that fit the request row, strongest first.
    HeroList GetAllSortedHeroList(const HeroList& heroes, int request_id) const;
    HeroList GetSpecialHeroLst(const HeroList& heroes, const request_ITEM& rqITEM) const;
    HeroList GetHeroGuidLstByCardId(const HeroList& heroes, int heroCardId) const;
    /// The chosen heroes meet the special request of the quest row.
    bool CheckSpecial(const List<Guid>& heroGuiIdLst, const Ref<quest_ITEM>& qITEM) const;
    bool CheckHeroCardId(const List<Guid>& heroGuiIdLst, int heroCardId, int num) const;
    bool CheckSpecialHero(const List<Guid>& heroGuiIdLst, const request_ITEM& rqITEM) const;
    /// The battle values of the nine strongest owned heroes, added up.
    int64_t GetSumHeroBattle() const;

    // Requests (AppointMissionLogicRequests.cpp)

    Task<> RequestAppointMission(Ref<AppointData> appointData);
    Task<> RequestAppointMissionMsg(Ref<AppointData> appointData);
    /// The swapped mission, or null when the server refused or the mission is gone.
    Task<Ref<DBAppointMission>> SendChangeHighQuest(Guid guid);
    /// Asks for confirmation of the level, then changes to it.
    Task<> SendChangeLv(bool up);
    Task<> SendChangeLvMsg(bool up);
    Task<> CompleteImmediatelyAppointMission(Guid guid);
    void SendFinishMission(Guid id);
    void SendGiveUpAppointMission(Guid id);
    /// Resets every mission, after a confirmation.
    Task<> ResetMissions();
    /// Fetches every mission that is ready.
    void FetchAll();

    // Pushes, notices and the bubble (AppointMissionLogicPushes.cpp)

    void RegisterPushMessage() override;
    bool IsShowGuideBubble() const;
    void RefreshGuideBubble();

    Dict<Guid, Ref<AppointMissionItemData>> data;
    /// Owned heroes free for a dispatch, and those away on one.
    HeroList allHeros;
    HeroList useHeros;
    Weak<hero::IHeroLogic> heroLogic;
    Weak<privilege::IPrivilegeClientLogic> privilegeClientLogic;
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenClinetLogic;
    Weak<push::IPushClientLogic> pushClientLogic;
    int maxCount = 0;
    int leftCount = 0;
    int questLvID = 0;
    int questUseLvID = 0;
    int questLvExp = 0;
    /// After a dispatch and after a recall.
    Event<> RefreshPrivilegeNum;
    bool curShowGuideBubbleState = false;
    Action<bool> showGuideBubbleAct;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void StartGet();
    Task<> GetAll();
    Task<> GiveUp(Guid id);
    void OnHeroAdded(const Ref<hero::IHero>& hero);
    Ref<hero::IHero> OwnedHero(Guid id) const;
    HeroList OwnedHeroes() const;
    static void SortStrongestFirst(HeroList& heroes);

    void VerifyCallBack(MissionVerifyError error);
    void NotifyMissionFinished(const Ref<FinishMissionData>& finished);
    void NotifyMissionLevel(int lv, int exp, int useLv);
};

} // namespace game::dispatch
