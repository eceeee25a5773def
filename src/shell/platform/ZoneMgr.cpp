/*
 * Builds the zones from one table, then uses the platform table to map each channel to its zone;
 * channels of the same zone share one Zone object. The client's variant also picks the zone of the
 * configured channel once both are filled.
 */
#include "shell/platform/ZoneMgr.h"

#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "tables/TableMgr.h"
#include "tables/rows/platform/Platform_Table.h"
#include "tables/rows/platform/Platform_Zone_Table.h"

namespace game {

void ZoneMgr::Init() {
    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const Ref<Platform_Zone_Item>& row : tables->platform_zone->items()) {
        const Ref<Zone> zone = allZones.Add(New<Zone>());
        zone->zoneId = row->id;
        zone->language = row->language;
        zone->systemOpenTime = row->SystemOpenTime;
    }
    // Runs after the zones are made, because GetZoneById searches the list filled above. A channel
    // whose zone is not found is logged and left out of the map, and the other channels still
    // load.
    for (const Ref<Platform_TableItem>& row : tables->platform->items()) {
        if (const Ref<Zone> zone = GetZoneById(row->zone))
            AddZone(row->id, zone);
        else
            MyLog::LogError("ZoneMgr AddZone error, Platform {0}'s zone = {1} is null", row->id, row->zone);
    }
}

void ZoneMgr::AddZone(int platid, const Ref<Zone>& target) {
    if (target)
        dic_zone.TryAdd(platid, target);
}

Ref<Zone> ZoneMgr::GetZoneById(int zoneId) const {
    return allZones.Find([=](const Ref<Zone>& zone) { return zone->zoneId == zoneId; });
}

void ZoneMgrClient::Init() {
    ZoneMgr::Init();
    // Has to follow the base Init: CurrentZone reads the channel map, which is empty until then
    // and would give null.
    CurZone = CurrentZone();
}

Ref<Zone> ZoneMgrClient::CurrentZone() const {
    return GetZoneByPlatform(GameConfig::Current().channelID);
}

} // namespace game
