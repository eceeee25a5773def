#pragma once

// The client's holy mark logic. Besides the shared rules it keeps three caches of mark views that the windows and
// badges read: the bag marks by type, the marks that each hero wears by slot, and each hero's best bag mark per slot.
// It sends the requests of making, refining, feeding a core and equipping, applies the answers and raises the events
// below; it knows no window that listens.

#include "base/Set.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "heroes/holy_mark/HolyMarkPublicLogic.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "ui/windows/View.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game::money {
class IMoneyLogic;
}

namespace game::holy_mark {

/// Whether a mode can be made at a level.
GAME_ENUM(MolyMarkCanMakeResult, MoneyNotEnough = 0, ItemNotEnough = 1, PlayerLvNotEnough = 2, Success = 3, Error = 4);

using Views = Dict<Guid, Ref<LocalHolyMarkData>>;
using SlotViews = Dict<int, Ref<LocalHolyMarkData>>;

/// A hero's best candidate of each slot, by slot from 0, held in place: the store of every hero's candidates makes room
/// for all the heroes at once, and looking at one more hero takes none of its own.
class BestSlots {
public:
    static constexpr int MostSlots = hero_ITEM::NotchCount;

    int Count() const { return count; }
    /// The next slot's candidate; a row cannot name more slots than MostSlots.
    void Add(Ref<LocalHolyMarkData> view) {
        if (count < MostSlots)
            slots[count++] = std::move(view);
    }
    Ref<LocalHolyMarkData>* Find(int slot) { return slot >= 0 && slot < count ? &slots[slot] : nullptr; }
    const Ref<LocalHolyMarkData>* Find(int slot) const { return slot >= 0 && slot < count ? &slots[slot] : nullptr; }
    Ref<LocalHolyMarkData> Get(int slot) const {
        const Ref<LocalHolyMarkData>* found = Find(slot);
        return found ? *found : nullptr;
    }
    std::span<const Ref<LocalHolyMarkData>> Views() const { return {slots.data(), static_cast<size_t>(count)}; }

private:
    std::array<Ref<LocalHolyMarkData>, MostSlots> slots;
    int count = 0;
};

class HolyMarkLogic final : public Singleton<HolyMarkLogic, HolyMarkPublicLogic>,
                            public IHolyMarkLogic,
                            public goods_source::GoodsSourceActionTemplate,
                            public hero::IHeroItem {
public:
    void Awake() override;
    void Load() override;
    void OnLogin() override;
    bool IsOpen(int systemId) const override;

    Ref<DBHolyMarkData> GetHolyMarkData(Guid guid) const override { return HolyMarkPublicLogic::GetHolyMarkData(guid); }
    Ref<HolyMarkData> GetHeroHolyMarkData(Guid guid) const override {
        return HolyMarkPublicLogic::GetHeroHolyMarkData(guid);
    }
    int HeroHolyCoreLevel(Guid heroGuid) const override;
    void OpenMake(int mod, int lv) override { EnterMake(mod, lv, false); }
    Ref<HolyMarkDatas> Saved() const override { return db; }

    // The caches.

    void InitOrRefreshHolyMarkCacheData1();
    void AddHolyMark(const Ref<backpack::IItem>& item, bool refresh = true);
    Ref<LocalHolyMarkData> RemoveHolyMark(Guid holyMarkGuid);
    void AddOrUpdateEquipedHolyMark(Guid heroGuid, const Dict<int, Guid>& holyMarkGuidByPos);
    void AddOrUpdateEquipedHolyMark(Guid heroGuid, int pos, const Ref<LocalHolyMarkData>& view);
    void RemoveEquipedHolyMark(Guid heroGuid, int pos);
    /// Per slot of one hero: the scorer of its worn view and the power of its best candidate, while neither changes.
    struct SlotScore {
        SlotScorer scorer;
        std::optional<int64_t> candidatePower;
    };
    using SlotScores = std::vector<std::optional<SlotScore>>;

    /// Makes the view the hero's best candidate of every slot of its type where it adds more. With `scores`, the
    /// slots are scored from them, which holds while the hero and its worn marks stay as they are.
    void AddOrUpdateHolyMarkToHero(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& view,
                                   SlotScores* scores = nullptr);
    void RefreshRedData(hero::IHeroPublic& hero);
    void RemoveHighestHolyMarkData(Guid heroGuid) {
        heroHighestHolyMarkData.Remove(heroGuid);
        ForgetStrength(heroGuid);
    }
    void RemoveAllHighestHolyMarkData() {
        heroHighestHolyMarkData.Clear();
        ForgetAllStrength();
    }

    // Queries.

    Ref<LocalHolyMarkData> GetLocalHolyMarkDataByPos(Guid heroGuid, int pos) const;
    Ref<DBHolyMarkData> GetDBHolyMarkDataByPos(const hero::IHeroPublic* hero, int pos) const;
    bool HasEquipedHolymarkOfHero(Guid heroGuid) const override;
    int64_t ComputeAllEquipedHolyMarkBattle(hero::IHeroPublic* hero) override;
    int64_t GetHolyMarkBattleByPos(hero::IHeroPublic* hero, int pos) const override;
    /// For an owned hero the answer is kept until the mark, `old` or the hero changes.
    int64_t ComputeHolyMarkBattleInBackpack(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark,
                                            const Ref<DBHolyMarkData>& old) override;
    List<Ref<LocalHolyMarkData>> GetHolyMarkSortDic(int type) const override;
    /// Whether the best bag mark for a slot adds more battle power than the mark worn there. An owned hero's answers
    /// are kept until a candidate, a worn mark or the hero changes.
    bool HasHolyMarkStrengthOfSlot(hero::IHeroPublic& hero, int pos);
    int GetHeroCanStrengthCountRed(hero::IHeroPublic* hero, bool containsEmptyBag = false) override;
    bool OneKeyEquipedCanStrengthen(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& view, int pos) const;
    bool CanEquip(const Ref<backpack::IITemTemplate>& temp, hero::IHero& hero) override;
    void CreateHeroBattleChange() const override;
    int GetRedSlotsData() const { return 0; }
    int GetRedSlotData(int slot);

    // Making, refining and feeding.

    MolyMarkCanMakeResult HolyMarkCanMake(int holyMarkType, int lv) const;
    bool CanMakeHolyMark(int holyMarkType) const;
    Task<> MakeHolyMark(int lv, int mod, bool isSenior) override;
    Task<> HolyCoreStrength(Guid heroGuid, List<Guid> list) override;
    Task<> RefineHolyMark(Guid holyMarkGuid, std::optional<List<int>> lockList, Action<> callback = {}) override;
    Task<> SaveRefineHolyMark(Action<> callback = {}) override;
    Task<Ref<View>> EnterMake(int mod, int lv, bool isOpenMakeUI) override;
    void EnterStrength(const Ref<hero::IHero>& hero) override;
    void EnterRefine(const Ref<hero::IHero>& hero, Guid guid) override;
    void RecordRefineUIStateOut() override;

    // Equipping.

    Task<> EquipHolyMark(Guid heroGuid, int pos, Guid holyMarkGuid) override;
    Task<> UnEquipHolyMark(Guid heroGuid, int pos) override;
    Task<> OneKeyEquipHolyMark(Guid heroGuid) override;
    Task<> OneKeyUnEquipHolyMark(Guid heroGuid) override;

    // Goods sources.

    void GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;
    bool IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) override;

    Ref<hero::IHeroLogic> heroClientLogic;
    Ref<backpack::IBackPackLogic> backPackClientLogic;
    Ref<money::IMoneyLogic> moneyClientLogic;
    Ref<goods_source::IGoodsSourceLogic> goodsSourceLogic;

    bool isOneKeyEquiping = false;

    Dict<int, Views> allUnEquipLocalHolyMarkData;
    /// By hero: its best candidate of each slot, a view of the bag itself, or the place-holder of its type.
    Dict<Guid, BestSlots> heroHighestHolyMarkData;
    Dict<Guid, SlotViews> allHeroEquipedLocalHolyMarkData;

private:
    /// The answers of HasHolyMarkStrengthOfSlot kept for one hero, a bit per slot.
    struct StrengthOfSlots {
        uint32_t known = 0;
        uint32_t stronger = 0;
    };
    static constexpr int KeptSlots = 32;

    /// A mark's battle power for one hero in place of another mark, with what it was reckoned from.
    struct KeptPower {
        Guid hero;
        Guid old;
        uint32_t heroRevision = 0;
        uint64_t markPrint = 0;
        uint64_t oldPrint = 0;
        int64_t power = 0;
    };

    bool ComputeStrengthOfSlot(hero::IHeroPublic& hero, int pos);
    /// Drops the kept battle powers of a hero whose attributes or worn marks changed.
    void ForgetPowers(Guid heroGuid);
    void ForgetStrength(Guid heroGuid);
    void ForgetAllStrength();
    void RegisterGoodsSourceTemplate();
    void RegisterRedPoints();
    void HeroAttributeChanged(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& hero);
    void HeroLevelUpEnd(const Ref<hero::IHeroPublic>& hero);
    Ref<LocalHolyMarkData> MakeView(const Ref<DBHolyMarkData>& mark) const;
    /// Stores an answer's record as the hero's and makes it stale.
    void ApplyRecord(Guid heroGuid, const Ref<HolyMarkData>& data);
    void EquipHolyMarkHandle(Guid heroGuid, int pos, Guid newGuid, Guid oldGuid);
    void UnEquipHolyMarkHandle(Guid heroGuid, int pos, Guid holyMarkGuid);
    void OneKeyEquipHolyMarkHandle(Guid heroGuid, const Dict<int, Guid>& newDic, const Dict<int, Guid>& backupOldDic);
    /// Drops the best candidates of every hero that has this mark among them.
    void ForgetCandidate(Guid holyMarkGuid);
    /// Weighs a new or changed bag view against every hero's kept candidates.
    void OfferCandidate(const Ref<LocalHolyMarkData>& view);
    /// Takes a mark's view out of the bag cache, leaving the candidates as they are.
    Ref<LocalHolyMarkData> TakeFromBag(Guid holyMarkGuid);
    /// After `wearer` took the marks `taken` from the bag and gave back `returned`: its own candidates are found again,
    /// as are those of a hero that lost one, and every other hero only weighs what came back.
    void CandidatesAfterMove(Guid wearer, const Set<Guid>& taken, const List<Ref<LocalHolyMarkData>>& returned);
    void OneKeyUnEquipHolyMarkHandle(Guid heroGuid);
    /// One pass of the one-key planning over every slot; true when it placed a mark.
    bool PlanPass(hero::IHero& hero, const hero_ITEM& row, HolyMarkData& data, Dict<int, Guid>& plan,
                  const SlotViews& worn);
    /// The worn view of a slot during planning, with its scorer and its own power.
    struct WornScore {
        Ref<LocalHolyMarkData> worn;
        SlotScorer scorer;
        int64_t power = 0;
    };
    bool TryPlace(hero::IHero& hero, HolyMarkData& data, Dict<int, Guid>& plan, int pos,
                  const Ref<LocalHolyMarkData>& view, std::optional<WornScore>& scored);
    void ShowBattleChange(Guid heroGuid, int64_t before) const;
    std::string ReturnText(const List<Ref<backpack::ItemData>>& returns) const;

    /// The place-holder of an empty slot of that type among a hero's best candidates: one for every hero, never
    /// changed.
    Ref<LocalHolyMarkData> EmptySlot(int type);

    Dict<Guid, StrengthOfSlots> strengthOfSlots;
    Dict<int, Ref<LocalHolyMarkData>> emptySlots; // by type
    /// The room that RefreshRedData scores a hero's slots in.
    SlotScores scoreRoom;
    /// By mark: the last answer of ComputeHolyMarkBattleInBackpack for it.
    Dict<Guid, KeptPower> powers;
    /// Raised for a hero by every change of what its marks are worth to it.
    Dict<Guid, uint32_t> heroRevisions;
    /// Raised by every change that forgets answers, so that an answer reckoned across one is not kept.
    uint32_t strengthRevision = 0;
};

} // namespace game::holy_mark
