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
#include "social/dispatch/api/MissionRewardRules.h"

#include <optional>

// clang-format off
namespace game::hero { class IHero; class IHeroLogic; }
namespace game::money { class IMoneyLogic; }
namespace game::privilege { class IPrivilegeClientLogic; }
namespace game::push { class IPushClientLogic; }
namespace game::system_open { class ISystemOpenClinetLogic; }
// clang-format on

namespace game::dispatch {

using appointment::AppointMissionData;
using appointment::FinishMissionData;
using appointment::AppointMissionEnum::MissionVerifyError;

struct request_ITEM;

constexpr Guid AppointMissionLogicId{"B5F97D06-C5AE-4105-B4E7-90FFBCDF1CC3"};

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
    Ref<questlv_ITEM> GetNowQuestLvItem() const override;
    int64_t GetResetTimes() const override;
    void CloseMissionNewSige(Guid guid) override;
    void CloseAllMissionNewSige() override;
    /// The mission list window, when it is open, draws itself again.
    static void RefreshMissionList();

    // Heroes (AppointMissionLogicHeroes.cpp)

    void AddHeroList(const List<Guid>& heroGuiIdLst);
    void RemoveFromHeroList(const List<Guid>& heroGuiIdLst);
    HeroList GetSpeciaHeros(int request_id) const override;
    HeroList GetAllSortedHeroList(const HeroList& heroes, int request_id) const override;
    HeroList GetSpecialHeroLst(const HeroList& heroes, const request_ITEM& rqITEM) const;
    HeroList GetHeroGuidLstByCardId(const HeroList& heroes, int heroCardId) const;
    bool CheckSpecial(const List<Guid>& heroGuiIdLst, const Ref<quest_ITEM>& qITEM) const override;
    bool CheckHeroCardId(const List<Guid>& heroGuiIdLst, int heroCardId, int num) const;
    bool CheckSpecialHero(const List<Guid>& heroGuiIdLst, const request_ITEM& rqITEM) const;
    /// The battle values of the nine strongest owned heroes, added up.
    int64_t GetSumHeroBattle() const;

    // Requests (AppointMissionLogicRequests.cpp)

    Task<> RequestAppointMission(Ref<AppointData> appointData) override;
    Task<> RequestAppointMissionMsg(Ref<AppointData> appointData);
    Task<Ref<DBAppointMission>> SendChangeHighQuest(Guid guid) override;
    Task<> SendChangeLv(bool up) override;
    Task<> SendChangeLvMsg(bool up);
    Task<> CompleteImmediatelyAppointMission(Guid guid) override;
    void SendFinishMission(Guid id) override;
    void SendGiveUpAppointMission(Guid id) override;
    Task<> ResetMissions() override;
    void FetchAll() override;

    // Pushes, notices and the bubble (AppointMissionLogicPushes.cpp)

    void RegisterPushMessage() override;
    bool IsShowGuideBubble() const;
    void RefreshGuideBubble() override;

    Weak<hero::IHeroLogic> heroLogic;
    Weak<privilege::IPrivilegeClientLogic> privilegeClientLogic;
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenClinetLogic;
    Weak<push::IPushClientLogic> pushClientLogic;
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
    /// The traits of those of the heroes that the player owns, in order.
    List<HeroTraits> OwnedTraits(const List<Guid>& heroGuiIdLst) const;
    HeroList OwnedHeroes() const;
    static void SortStrongestFirst(HeroList& heroes);

    void VerifyCallBack(MissionVerifyError error);
    void NotifyMissionFinished(const Ref<FinishMissionData>& finished);
    void NotifyMissionLevel(int lv, int exp, int useLv);
};

} // namespace game::dispatch
