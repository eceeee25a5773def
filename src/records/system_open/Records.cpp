/*
 * Describes the records of the timed systems and menus to the serializer, then registers them. The
 * shared schedule and the player's own openings are separate records, each holding a dictionary
 * keyed by an int. RegisterSystemOpenRecords gives type numbers to the records and also to those
 * dictionaries and their entry pairs.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/system_open/SystemOpenData.h"

namespace game::system_open {

void SystemTimeInfo::Describe(Class<SystemTimeInfo>& c) {
    c.Field<&SystemTimeInfo::sys_id>(1);
    c.Field<&SystemTimeInfo::openCount>(2);
    c.Field<&SystemTimeInfo::dispark_start>(3);
    c.Field<&SystemTimeInfo::startTimer>(4);
}

void SystemOpenTimeConfig::Describe(Class<SystemOpenTimeConfig>& c) {
    c.Field<&SystemOpenTimeConfig::dispark_id>(1);
    c.Field<&SystemOpenTimeConfig::opendSystems>(2);
    c.Field<&SystemOpenTimeConfig::openCount>(3);
    c.Field<&SystemOpenTimeConfig::hasStart>(4);
}

void SystemTimerFlag::Describe(Class<SystemTimerFlag>& c) {
    c.Field<&SystemTimerFlag::period_id>(1);
    c.Field<&SystemTimerFlag::timer_flag>(2);
}

// The field numbers are 1, 2, 4 and 6. They need not be consecutive, but they must stay unique
// within the class and fixed for data already written to remain readable.
void PlayerSystemTimeInfo::Describe(Class<PlayerSystemTimeInfo>& c) {
    c.Field<&PlayerSystemTimeInfo::sys_id>(1);
    c.Field<&PlayerSystemTimeInfo::openCount>(2);
    c.Field<&PlayerSystemTimeInfo::start>(4);
    c.Field<&PlayerSystemTimeInfo::timerFlags>(6);
}

void SystemOpenPublicDatas::Describe(Class<SystemOpenPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // Places the record under the same base as GetCardDatas, which has 202 there, so the two
    // numbers must differ.
    c.Subtype<PlayerLogicDataBase>(303);
    c.Field<&SystemOpenPublicDatas::opendSystems>(1);
}

// The numbers 1, 3 and 21 are tied to the members, not to their order, so moving a line here
// changes nothing while renumbering one does.
void MenusData::Describe(Class<MenusData>& c) {
    c.Field<&MenusData::id>(1);
    c.Field<&MenusData::openState>(3);
    c.Field<&MenusData::system_id>(21);
}

} // namespace game::system_open

void game::RegisterSystemOpenRecords(PublicSerializer& model) {
    using namespace system_open;

    model.Add<SystemOpenPublicDatas>(157);
    model.Add<SystemTimeInfo>(584);
    model.Add<SystemTimerFlag>(585);
    model.Add<PlayerSystemTimeInfo>(586);
    model.Add<SystemOpenTimeConfig>(587);
    model.Add<MenusData>(588);

    // The values are the records added above. Each dictionary has a matching pair type further
    // down: 932 goes with 1022, and 934 with 1023.
    model.Add<Dict<int, Ref<PlayerSystemTimeInfo>>>(932);
    model.Add<List<Ref<SystemTimerFlag>>>(933);
    model.Add<Dict<int, Ref<SystemTimeInfo>>>(934);
    model.Add<std::pair<int, Ref<PlayerSystemTimeInfo>>>(1022);
    model.Add<std::pair<int, Ref<SystemTimeInfo>>>(1023);
}
