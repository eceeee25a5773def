/*
 * Holds the slot rules and the two kinds of team. Team stores guids and rebuilds its battle data
 * from the player's heroes on request, while EditTeam works on battle data handed to it and keeps
 * a guid list in step. In both, the list index is the slot, so an empty place is kept as an empty
 * guid or a null and is not dropped. Both get fetter skills the same way: copy the heroes' data,
 * describe the composition by slot, then add the resulting skills to the copies.
 */
#include "battle/team/Team.h"

#include "base/Numeric.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/team/Tables.h"
#include "battle/team/TeamLogic.h"
#include "battle/team/Values.h"
#include "heroes/hero/api/IHeroLogic.h"

#include <utility>

namespace game::team {

namespace {

constexpr int Slots = Values::HerosCountInTeam;

bool IsSlot(int pos) {
    return pos >= 0 && pos < Slots;
}

/// The same heroes, as the battle sees them; an empty place stays empty.
List<Ref<hero::IHeroPublic>> PublicOf(const List<Ref<hero::IHero>>& heros) {
    List<Ref<hero::IHeroPublic>> all;
    for (const Ref<hero::IHero>& hero : heros)
        all.Add(hero);
    return all;
}

} // namespace

namespace TeamRegularManager {

// Returns the place within a line, counted from 0, so heroes standing behind one another share a
// value: with three to a line, positions 1, 4 and 7 all give 1.
int GetTeamRowByPos(int pos) {
    if (pos < 0) {
        MyLog::LogError("TeamRegularManager-GetTeamRowByPos: the pos int team is Error,the pos must less than {0}",
                        Slots);
        return -1;
    }
    return pos % Values::HerosCountInRow;
}

// The first HerosCountInRow positions are the front and the rest of the slots the back. A position
// outside the team logs an error and yields All.
TeamPosition GetPositionByPos(int pos) {
    if (pos >= 0 && pos < Values::HerosCountInRow)
        return TeamPosition::Front;
    if (pos >= Values::HerosCountInRow && pos < Slots)
        return TeamPosition::back;
    MyLog::LogError("TeamRegularManager-GetPositionByPos: the pos in team is Error,pos:{0}", pos);
    return TeamPosition::All;
}

// Lists the box itself first, then the boxes it can pair with. A front box pairs with both boxes
// behind it, a back box just with its front one: 1 gives 1, 4, 7, while 7 gives 7, 1. A box
// outside the team gives itself alone.
List<int> GetRelationSkillPos(int boxID) {
    if (boxID >= 0 && boxID < 3)
        return {boxID, boxID + 3, boxID + 6};
    if (boxID >= 3 && boxID < 6)
        return {boxID, boxID - 3};
    if (boxID >= 6 && boxID < Slots)
        return {boxID, boxID - 6};
    return {boxID};
}

// A hero marked All passes before the position is looked at; otherwise his line must match that of
// the slot.
bool CanStand(int battlePostion, int pos) {
    return battlePostion == static_cast<int>(TeamPosition::All) ||
           battlePostion == static_cast<int>(GetPositionByPos(pos));
}

Ref<hero::HeroBattleDataExt> CopyBattleData(hero::IHeroPublic& hero) {
    const Ref<hero::HeroBattleDataExt> own = hero.GetHeroBattleDataExt();
    const auto copy = New<hero::HeroBattleDataExt>();
    // A hero without battle data still gets an object with default values, so callers can tell him
    // from an empty slot, which is null.
    if (!own)
        return copy;
    copy->dbHero = own->dbHero;
    copy->battleValue = own->battleValue;
    copy->isRobot = own->isRobot;
    copy->pros = own->pros;
    copy->skills = own->skills;
    return copy;
}

HeroBattleDataExts& GetTeamHerosBattleDataExts(ITeam& team, HeroBattleDataExts& heroBattleDataExts) {
    const List<Ref<hero::IHeroPublic>> heros = team.GetPublicHeros();
    for (int i = 0; i < heros.Count(); ++i) {
        // The list is filled but never grown, so the caller must size it first. Entries past the
        // team's heroes keep their old value.
        if (i >= heroBattleDataExts.Count()) {
            MyLog::LogError("TeamRegularManager-GetTeamHerosAttr,i:{0},heroBattleDataExts.length:{1}", i,
                            heroBattleDataExts.Count());
            break;
        }
        heroBattleDataExts[i] = heros[i] ? CopyBattleData(*heros[i]) : nullptr;
    }
    return heroBattleDataExts;
}

void AddFetterSkills(HeroBattleDataExts& exts, const List<battle::TeamHeroData>& composition) {
    const Ref<Fetters_Table> fetters = Fetters_Table::singleton();
    if (!fetters)
        return;
    const List<Ref<battle::TeamSkillData>> result =
        battle::BattlePublic::GetTeamFetterSkillDatas(composition, fetters->skillIDs);
    // Results are matched to entries by slot, so the composition must list its heroes in the same
    // order as exts, empty places included.
    for (int j = 0; j < exts.Count() && j < result.Count(); ++j)
        if (exts[j] && result[j])
            for (const int skill : result[j]->skillIDs)
                exts[j]->skills.Set(skill, 1);
}

} // namespace TeamRegularManager

// A stored team.

Team::Team(int teamid, std::string name, const List<Guid>& heros)
    : HeroArray(heros), teamId(teamid), name(std::move(name)) {
    // Creates the places up front, because GetTeamHerosBattleDataExts writes just to entries that
    // exist.
    for (int i = 0; i < Slots; ++i)
        exts.Add(nullptr);
}

List<Ref<hero::IHero>> Team::Heros() {
    List<Ref<hero::IHero>> heros;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // Adds a null for each empty guid, so that index and slot still agree.
    for (const Guid& guid : HeroArray)
        heros.Add(!guid.IsEmpty() ? heroes->GetHero(guid) : nullptr);
    return heros;
}

List<Ref<hero::IHeroPublic>> Team::GetPublicHeros() {
    return PublicOf(Heros());
}

// Rebuilds the member list on each call and returns a reference to it, so the next call replaces
// the entries. Fresh copies come first, then the fetter skills, then the battle value, which
// depends on those skills.
HeroBattleDataExts& Team::GetHeroBattleDataExts() {
    TeamRegularManager::GetTeamHerosBattleDataExts(*this, exts);
    const Ref<TeamLogic> logic = TeamLogic::singleton();
    List<battle::TeamHeroData> composition;
    const List<Ref<hero::IHeroPublic>> heros = GetPublicHeros();
    for (int j = 0; j < Slots; ++j)
        composition.Add(j < heros.Count() && heros[j] && logic ? logic->GetTeamHeroData(heros[j]->resID())
                                                               : battle::TeamHeroData{});
    TeamRegularManager::AddFetterSkills(exts, composition);
    for (int j = 0; j < exts.Count(); ++j) {
        const Ref<hero::HeroBattleDataExt>& ext = exts[j];
        if (!ext || j >= heros.Count() || !heros[j])
            continue;
        // Starts from the hero's original value and not from the copied one, so the skills are
        // counted on a base that earlier calls haven't raised.
        const auto base = static_cast<double>(heros[j]->OriginalBattleValue());
        ext->battleValue = SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(base, ext->skills));
    }
    return exts;
}

// Not a cheap getter: each call rebuilds the battle data of the whole team.
int64_t Team::TeamBattleValue() {
    int64_t sum = 0;
    for (const Ref<hero::HeroBattleDataExt>& ext : GetHeroBattleDataExts())
        if (ext)
            sum += ext->battleValue;
    return sum;
}

// Compares the hero's resID and not his guid, so another copy of the same hero counts as well.
bool Team::ContainHero(int heroID) {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    for (const Guid& guid : HeroArray)
        if (!guid.IsEmpty())
            if (const Ref<hero::IHero> hero = heroes->GetHero(guid); hero && hero->resID() == heroID)
                return true;
    return false;
}

// Rows are numbered from 1 and run front to back. Exchanging rows 1 and 3 swaps slots 0 and 2, 3
// and 5, 6 and 8. Pairs beyond the end of a short list are skipped.
void Team::ExchangeRow(int row_1, int row_2) {
    if (row_1 < 1 || row_1 > 3 || row_2 < 1 || row_2 > 3)
        return;
    for (int i = 0; i < 3; ++i) {
        const int a = row_1 - 1 + 3 * i, b = row_2 - 1 + 3 * i;
        if (a < HeroArray.Count() && b < HeroArray.Count())
            std::swap(HeroArray[a], HeroArray[b]);
    }
}

void Team::ExchangeHero(int boxId, int boxId2) {
    if (boxId == boxId2 || !IsSlot(boxId) || !IsSlot(boxId2) || HeroArray.Count() < Slots)
        return;
    std::swap(HeroArray[boxId], HeroArray[boxId2]);
}

bool Team::AddHero(int boxId, Guid newCardGuid) {
    // An empty guid is also refused while the team has a free slot, since the list then contains
    // it; RemoveHero is the way to empty a slot.
    if (HeroArray.Contains(newCardGuid)) {
        MyLog::LogError("the team already have the hero:{0}", newCardGuid);
        return false;
    }
    if (!IsSlot(boxId) || boxId >= HeroArray.Count())
        return false;
    // Replaces whoever stood in the slot.
    HeroArray[boxId] = newCardGuid;
    return true;
}

void Team::RemoveHero(int boxId) {
    // Blanks the entry and doesn't erase it, which would shift the heroes after it into other
    // slots.
    if (IsSlot(boxId) && boxId < HeroArray.Count())
        HeroArray[boxId] = Guid{};
}

int Team::RealHerosCount() const {
    int count = 0;
    for (const Guid& guid : HeroArray)
        if (!guid.IsEmpty())
            ++count;
    return count;
}

bool Team::UpdateTeam(const List<Guid>& heroArr) {
    if (heroArr.Count() != Slots)
        return false;
    HeroArray = heroArr;
    return true;
}

// Temporary teams carry the id -1 and so never count as normal.
bool Team::IsNormalTeam() const {
    return teamId >= 0 && teamId < Values::Get().NormalTeamCount;
}

// An editing copy.

EditTeam::EditTeam(HeroBattleDataExts heros) : exts(std::move(heros)) {
    // Reads the member, as the parameter has been moved from. From here on HeroArray and exts must
    // keep the same length and order.
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        HeroArray.Add(ext && ext->dbHero ? ext->guid() : Guid{});
}

List<Ref<hero::IHero>> EditTeam::Heros() {
    List<Ref<hero::IHero>> heros;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // Heroes are made from the records in exts and not looked up by guid, so they need not be
    // among the player's own.
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        heros.Add(ext && ext->dbHero ? heroes->GetTempHero(ext->dbHero) : nullptr);
    return heros;
}

List<Ref<hero::IHeroPublic>> EditTeam::GetPublicHeros() {
    return PublicOf(Heros());
}

// Adds up the values as they stand in exts; unlike Team, nothing is recalculated.
int64_t EditTeam::TeamBattleValue() {
    int64_t sum = 0;
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        if (ext)
            sum += ext->battleValue;
    return sum;
}

bool EditTeam::ContainHero(int heroID) {
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        if (ext && ext->dbHero && ext->dbHero->cardId == heroID)
            return true;
    return false;
}

void EditTeam::ExchangeRow(int row_1, int row_2) {
    if (row_1 < 1 || row_1 > 3 || row_2 < 1 || row_2 > 3)
        return;
    for (int i = 0; i < 3; ++i)
        ExchangeHero(row_1 - 1 + 3 * i, row_2 - 1 + 3 * i);
}

void EditTeam::ExchangeHero(int boxId, int boxId2) {
    if (boxId == boxId2 || boxId < 0 || boxId2 < 0 || boxId >= exts.Count() || boxId2 >= exts.Count())
        return;
    // Both lists move together, or a guid would point to another hero's battle data.
    std::swap(HeroArray[boxId], HeroArray[boxId2]);
    std::swap(exts[boxId], exts[boxId2]);
}

// Prepares the new entry completely before touching the team, so a failed call leaves it
// unchanged. The hero has to be one that GetHero finds.
bool EditTeam::AddHero(int boxId, Guid newCardGuid) {
    if (boxId < 0 || boxId >= Slots || boxId >= exts.Count())
        return false;
    if (HeroArray.Contains(newCardGuid)) {
        MyLog::LogError("the team already have the hero:{0}", newCardGuid);
        return false;
    }
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->GetHero(newCardGuid);
    if (!hero)
        return false;
    // The hero alone decides its fetters here: a temporary team that holds only it.
    List<Guid> alone;
    for (int i = 0; i < Slots; ++i)
        alone.Add(i == boxId ? newCardGuid : Guid{});
    const auto temp = New<Team>(-1, "", alone);
    HeroBattleDataExts copies;
    // As many places as exts has, since the fill below stops at the end of the list it is given.
    for (int i = 0; i < exts.Count(); ++i)
        copies.Add(nullptr);
    TeamRegularManager::GetTeamHerosBattleDataExts(*temp, copies);
    List<battle::TeamHeroData> composition;
    const Ref<TeamLogic> logic = TeamLogic::singleton();
    for (int i = 0; i < Slots; ++i)
        composition.Add(i == boxId && logic ? logic->GetTeamHeroData(hero->resID()) : battle::TeamHeroData{});
    TeamRegularManager::AddFetterSkills(copies, composition);
    // Written as a pair to keep the guid and the battle data of the slot in step.
    HeroArray[boxId] = newCardGuid;
    exts[boxId] = copies[boxId];
    return true;
}

int EditTeam::RealHerosCount() const {
    int count = 0;
    for (const Guid& guid : HeroArray)
        if (!guid.IsEmpty())
            ++count;
    return count;
}

} // namespace game::team
