#pragma once

// The city walk on the player: the saved block the server keeps under CityWalkLogicId, the heroes in the city as hero
// objects, the server's pushes, and the reminders that action points are back. The server decides who stands where,
// which events each hero drew and every outcome; this logic judges from the clock which of those events are offered
// now, and the windows send the player's choices with it as the sender.

#include "base/Callback.h"
#include "base/Set.h"
#include "base/Task.h"
#include "records/city_walk/Remote.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/push/IPushInterface.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/api/ICityWalkLogic.h"

namespace game::money {
class IMoneyLogic;
}
namespace game::hero {
class IHeroLogic;
}
namespace game::backpack {
class IBackPackLogic;
class IBackPackPublicLogic;
} // namespace game::backpack
namespace game::talk {
class ITalkLogic;
}
namespace game::reward {
class IRewardLogic;
class IRewardPublicLogic;
} // namespace game::reward

namespace game::city_walk {

class CityWalkLogic final : public PlayerLogicPublicSingleton<CityWalkLogic>,
                            public ICityWalkLogic,
                            public push::IPushInterface {
public:
    // Encounters.
    bool IsSleep() const override;
    bool IsHeroInWalk(int heroID) const override;
    bool IsHaveRelatedHeroInAll(int itemID) const override;
    bool IsHaveRelatedHero(int itemID) const override;

    // The heroes in the city.
    Ref<CityWalkPublicDatas> GetPublicData() const override { return publicData; }
    const List<Ref<CityWalkHero>>& heros() const override { return _heros; }
    Ref<CityWalkHero> GetHero(int hero_id) const override;
    Ref<CityEventHeroData> FindHeroData(int heroID) const override;
    /// Replaces the whole set and raises onHerosRefresh.
    void SetHeros(const List<Ref<CityEventHeroData>>& heroEventDatas);
    void SetHero(const Ref<CityEventHeroData>& eventData) override;
    void RemoveHero(int heroID) override;
    void OverQingTing(int actionID) override { OnHeroQingTing.Raise(actionID); }
    void AddRelationValue(int heroID, int likeValue) override;

    /// The time, or the same time a day later when it has passed.
    static DateTime GetCalculateTime(DateTime time);
    /// Schedules the noon and afternoon reminders, each repeating.
    void RegisterPushMessage() override;

    // The pushes.
    void SetAllHeros(const std::optional<List<Ref<CityEventHeroData>>>& heroDatas);
    void RemoveEvent(int hero_id, int event_id) {}
    void ResetTongXunCount() { publicData->TongXunCount = 0; }
    void ResetFingerPlayEnergyCount(int count);

    Task<Ref<CityWalkActionRewardUI>> OpenRewardUI(Ref<CityWalkActionMainUI> actionMainui, int heroID) override;

    // Looked up when the player starts, for the windows.
    Ref<money::IMoneyLogic> moneyLogic;
    Ref<hero::IHeroLogic> heroLogic;
    Ref<backpack::IBackPackLogic> backPackLogic;
    Ref<backpack::IBackPackPublicLogic> backPackPublicLogic;
    Ref<talk::ITalkLogic> talkLogic;
    Ref<reward::IRewardLogic> rewardLogic;
    Ref<reward::IRewardPublicLogic> rewardPublicLogic;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;

    void SchedulePush(int pushID, int refreshID, std::string_view logLine);
    Ref<CityWalkHero> MakeHero(const Ref<CityEventHeroData>& record) const;
    /// The heroes whose keepsake rows list the item.
    Set<int> RelatedHeroes(int itemID) const;

    SavedData<CityWalkPublicDatas> publicData{this, New<CityWalkPublicDatas>()};
    List<Ref<CityWalkHero>> _heros;
};

} // namespace game::city_walk
