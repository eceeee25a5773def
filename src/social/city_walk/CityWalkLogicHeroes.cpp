/*
 * Keeps two lists in step: the saved records in publicData->cityHeros and the CityWalkHero objects
 * in _heros, each built around one of those records. SetHeros replaces both lists, SetHero
 * replaces or adds one hero, and RemoveHero takes one out. Because object and record are shared, a
 * change made through a hero shows in the saved block. The signals are raised after both lists are
 * up to date.
 */
#include "heroes/hero/api/IHeroLogic.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/guide/api/IGuideLogic.h"

namespace game::city_walk {

Ref<CityWalkHero> CityWalkLogic::GetHero(int hero_id) const {
    for (const Ref<CityWalkHero>& hero : _heros)
        if (hero->res_id() == hero_id)
            return hero;
    return nullptr;
}

// Returns the shared record itself, so a change to it also reaches the hero object built on it.
Ref<CityEventHeroData> CityWalkLogic::FindHeroData(int heroID) const {
    for (const Ref<CityEventHeroData>& record : publicData->cityHeros)
        if (record->heroId == heroID)
            return record;
    return nullptr;
}

// Hero objects are not part of the saved block, so they are rebuilt from its records after
// loading.
void CityWalkLogic::Load() {
    SetHeros(publicData->cityHeros);
}

// Either logic may come back null, and the hero then does without it.
Ref<CityWalkHero> CityWalkLogic::MakeHero(const Ref<CityEventHeroData>& record) const {
    const Ref<CityWalkHero> hero = New<CityWalkHero>();
    hero->Create(record, GetPlayerLogic<hero::IHeroPublicLogic>(), GetPlayerLogic<guide::IGuidePublicLogic>());
    return hero;
}

// Hero objects fetched earlier are no longer those in the list, so holders must fetch them again
// after onHerosRefresh. An empty list is accepted and still raises it.
void CityWalkLogic::SetHeros(const List<Ref<CityEventHeroData>>& heroEventDatas) {
    _heros.Clear();
    // A new list: the caller's may be the saved one. An empty entry would break every later lookup, so it is left out.
    List<Ref<CityEventHeroData>> records;
    for (int at = 0; at < heroEventDatas.Count(); ++at)
        if (const Ref<CityEventHeroData>& record = heroEventDatas[at])
            records.Add(record);
        else
            LogError("cityHero is null,index:{0}", at);
    publicData->cityHeros = records;
    for (const Ref<CityEventHeroData>& record : records)
        _heros.Add(MakeHero(record));
    onHerosRefresh.Raise();
}

// Replaces by removing and appending, so the hero moves to the end: with heroes 1, 2, 3, setting 2
// leaves 1, 3, 2. A null record is ignored.
void CityWalkLogic::SetHero(const Ref<CityEventHeroData>& eventData) {
    if (!eventData)
        return;
    List<Ref<CityEventHeroData>>& records = publicData->cityHeros;
    for (int at = 0; at < records.Count(); ++at)
        if (records[at]->heroId == eventData->heroId) {
            records.RemoveAt(at);
            break;
        }
    records.Add(eventData);
    const Ref<CityWalkHero> hero = MakeHero(eventData);
    for (int at = 0; at < _heros.Count(); ++at)
        if (_heros[at]->res_id() == hero->res_id()) {
            _heros.RemoveAt(at);
            break;
        }
    _heros.Add(hero);
    // Raised for a replaced hero as well as for a new one.
    onAddHero.Raise(hero);
}

// An id that is not in the city changes nothing. No signal is raised, so callers must update what
// they show themselves.
void CityWalkLogic::RemoveHero(int heroID) {
    List<Ref<CityEventHeroData>>& records = publicData->cityHeros;
    for (int at = 0; at < records.Count(); ++at)
        if (records[at]->heroId == heroID) {
            records.RemoveAt(at);
            break;
        }
    for (int at = 0; at < _heros.Count(); ++at)
        if (_heros[at]->res_id() == heroID) {
            _heros.RemoveAt(at);
            break;
        }
}

// Stores nothing: it only signals that the hero's relation changed, without the amount. Zero,
// negative gains and heroes the hero logic cannot find stay silent.
void CityWalkLogic::AddRelationValue(int heroID, int likeValue) {
    if (likeValue > 0 && heroLogic && heroLogic->FindHeroByResID(heroID))
        OnHeroRelationChanged.Raise(heroID);
}

} // namespace game::city_walk
