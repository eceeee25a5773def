#pragma once

#include "base/Event.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/factor/FactorData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::factor {

/// The factor marker of the rules: the boards of every hero, and what they add to their heroes.
class IFactorPublicLogic {
public:
    virtual ~IFactorPublicLogic() = default;
};

/// The boards of the player's heroes, keyed by hero GUID, and their attribute share.
class FactorPublicLogic : public PlayerLogicPublic, public IFactorPublicLogic, public hero::ICalculateProsTemplates {
public:
    /// The saved boards; an empty block when the server sent none.
    Dict<Guid, Ref<FactorData>>& allHeroFactorData();
    /// The hero's board, built at step 0 on first use; null for a hero not owned or a card without a plan.
    virtual Ref<FactorData> GetHeroFactorData(Guid heroGuid);
    /// A fresh map on each call; the sums are cached per board until it changes.
    hero::PropertySet GetPros(hero::IHeroPublic& hero) override;

    SavedData<FactorDatas> db{this};
    /// Weak: the hero logic holds this one as an item check.
    Weak<hero::IHeroPublicLogic> heroLogic;
    Ref<backpack::IBackPackPublicLogic> backPackLogic;
    Ref<statistics::IStatisticsPublicLogic> statisticsLogic;

protected:
    Ref<hero::IHeroPublicLogic> Heroes() const { return heroLogic.Lock(); }
    void Awake() override;
    void OnLogin() override;
    /// Refreshes the hero whenever the board announces a change.
    void WatchBoard(const Ref<FactorData>& board, Guid heroGuid);
};

/// The client's factor requests. Each checks the rules first and shows a tip instead of sending; the server's board
/// replaces the local one, and the events tell the screens.
class FactorLogic final : public Singleton<FactorLogic, FactorPublicLogic>,
                          public IFactorLogic,
                          public hero::IHeroItem {
public:
    Ref<FactorData> GetHeroFactorData(Guid heroGuid) override { return FactorPublicLogic::GetHeroFactorData(heroGuid); }
    hero::PropertySet GetPros(hero::IHeroPublic& hero) override { return FactorPublicLogic::GetPros(hero); }
    void CombinFactor(Guid heroGuid) override;
    void FillFactor(Guid heroGuid, int fillFactorIndex) override;
    void FastFillFactor(Guid heroGuid) override;
    bool SynthetiseFactor(int factor_id) override;

    /// 1 when the hero's factor tab deserves a badge.
    int GetRedData(hero::IHero& hero);
    bool CanEquip(const Ref<backpack::IITemTemplate>& temp, hero::IHero& hero) override;
    void GetItemLevel(const Ref<backpack::IItem>& iitem, const Action<int>& v);

    Ref<goods_source::IGoodsSourceLogic> goodsSourceLogic;
    Ref<backpack::IBackPackLogic> backPackClientLogic;
    Weak<hero::IHeroLogic> heroClientLogic;
    Ref<system_open::ISystemOpenPublicLogic> systemOpenClinetLogic;

private:
    Ref<hero::IHeroLogic> ClientHeroes() const { return heroClientLogic.Lock(); }
    void Awake() override;
    void Load() override;
    /// Stores the server's board and refreshes its hero; false for a refusal.
    bool TakeBoard(Guid heroGuid, bool isScu, const Ref<FactorDataResult>& ret);
    void OnFillReply(Guid heroGuid, bool isScu, const Ref<FactorDataResult>& ret);
};

} // namespace game::factor
