#pragma once

// The part of the holy mark logic that the server shares: the saved block, and the holy marks' and cores' share of
// every hero's attributes, cached in each hero's record until the record changes.

#include "base/Event.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/api/HolyMarkShare.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "records/holy_mark/HolyMarkData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::money {
class IMoneyPublicLogic;
}
namespace game::statistics {
class IStatisticsPublicLogic;
}
namespace game::system_open {
class ISystemOpenPublicLogic;
}

namespace game::holy_mark {

class HolyMarkPublicLogic : public PlayerLogicPublic,
                            public virtual IHolyMarkPublicLogic,
                            public hero::ICalculateProsTemplates {
public:
    void Awake() override;
    void Load() override;

    /// The map of the saved block, made when missing.
    Dict<Guid, Ref<HolyMarkData>>& allHeroHolyMarkData();

    Ref<DBHolyMarkData> GetHolyMarkData(Guid holyMarkGuid) const override;
    Ref<HolyMarkData> GetHeroHolyMarkData(Guid heroGuid) const override;
    /// The bag's marks, for the shared rules.
    MarkOf MarkLookup() const;

    /// The hero's marks and core, cached; empty for a hero without a record.
    PropertySet GetPros(hero::IHeroPublic& hero) override;
    PropertySet GetHeroHolyMarkPros(hero::IHeroPublic& hero) override;
    /// The refine charge that the mark gives back when it is fed.
    int GetRefineMoneyReturnChangeCount(const Ref<DBHolyMarkData>& mark) const;
    int GetRefineMoneyReturnCount(const Ref<DBHolyMarkData>& mark, int level) const override;
    /// Always false here: the client answers from the unlocks.
    bool IsOpen(int systemId) const override { return false; }

    /// Keeps a hero's battle value current while its record changes.
    void WatchRecord(Guid heroGuid, const Ref<HolyMarkData>& data);

    SavedData<HolyMarkDatas> db{this};
    Ref<hero::IHeroPublicLogic> heroLogic;
    Ref<backpack::IBackPackPublicLogic> backPackLogic;
    Ref<money::IMoneyPublicLogic> moneyLogic;
    Ref<statistics::IStatisticsPublicLogic> statisticsLogic;
    Ref<system_open::ISystemOpenPublicLogic> systemOpen;

private:
    void OnSystemOpen(int systemId);
};

} // namespace game::holy_mark
