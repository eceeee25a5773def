#pragma once

#include "records/holy_mark/HolyMarkData.h"
#include "records/holy_mark/Results.h"
#include "records/reward/Reward.h"
#include "standin/server/Answers.h"

#include <optional>
#include <random>

namespace game::standin {

/// The player's holy marks and cores. Hero 1001 wears a Gold mark in each of its first two slots; its core is at level
/// 2 with 30 experience, and the luck of make level 1 is 150. The bag holds ten marks: those two, Blue ones to feed,
/// one that needs a higher hero level, and a few more. Every mark change is pushed as a backpack change before the
/// answer; refusals answer failure. A mark that the player gets from a reward or a drop is a new mark record whose
/// lines are rolled (Roll).
class HolyMarkAnswers final : public Answers {
public:
    explicit HolyMarkAnswers(GameServer& server);

    /// Adds a mark to the starting bag, without a push. `colours` gives one line each.
    Ref<holy_mark::DBHolyMarkData> Stock(int templateId, List<int> colours);
    /// Puts a mark of the starting bag into a slot of the starting records.
    void Wear(int heroId, int pos, const Ref<holy_mark::DBHolyMarkData>& mark);
    /// A new mark of a template with its lines rolled, as a reward or a drop gives it: as many lines as its rarity
    /// gives, each of a kind that the kinds' weights draw among those that the template's places name, are not rare
    /// and are not on the mark yet, in a colour that the making weights draw among those up to the mark's rarity.
    /// Put in the bag without a push; null for an unknown template.
    Ref<holy_mark::DBHolyMarkData> Roll(int templateId);
    /// The record of a hero, made when missing.
    Ref<holy_mark::HolyMarkData> RecordOf(Guid heroGuid);

    const Ref<holy_mark::HolyMarkDatas> db;

private:
    Ref<holy_mark::MakeHolyMarkResult> Make(int lv, int mod, bool isSenior);
    Ref<holy_mark::HolyCoreResult> Feed(Guid heroGuid, const List<Guid>& list);
    Ref<holy_mark::RefineHolyMarkResult> Refine(Guid guid, const List<int>& locks);
    holy_mark::HolyMarkEnum::eHolyMarkResult SaveRefine();
    Ref<holy_mark::HolyMarkDataResult> Equip(Guid heroGuid, int pos, Guid guid);
    Ref<holy_mark::HolyMarkDataResult> UnEquip(Guid heroGuid, int pos);
    Ref<holy_mark::HolyMarkDataResult> OneKeyEquip(Guid heroGuid, const Dict<int, Guid>& slots);
    Ref<holy_mark::HolyMarkDataResult> OneKeyUnEquip(Guid heroGuid);

    Ref<holy_mark::DBHolyMarkData> Mark(Guid guid) const;
    /// The slot types of a hero, empty for an unknown one.
    List<int> SlotTypes(Guid heroGuid) const;
    /// What a fed mark gives back of the stones that its refines charged.
    int ChargeGivenBack(Guid mark) const;
    /// What the fed marks give back by the resolve table, money and items, each count with the stones that its mark's
    /// refines charged; none when a count passes an int, which no reward carries.
    std::optional<List<Reward>> Returned(const List<Guid>& list);
    int HeroLevel(Guid heroGuid) const;
    void SetWearer(const Ref<holy_mark::DBHolyMarkData>& mark, Guid heroGuid);
    /// Main type and sub type of a reward code of the tables.
    std::pair<int, int> Kind(int rewardType);
    Ref<holy_mark::HolyMarkDataResult> Answer(Guid heroGuid);
    Ref<holy_mark::DBHolyMarkData> pending; // the refine result that waits to be saved
    std::mt19937 random{20241};             // the rolls of new marks, the same from one start to the next
};

} // namespace game::standin
