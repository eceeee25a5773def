#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "framework/Singleton.h"

namespace game {

/// A regional release of the game.
struct Zone : Object {
    int zoneId = 0;
    std::string language;
    DateTime systemOpenTime; // what the timed openings of game systems count from
};

/// The zones, and which one each channel belongs to. Every lookup gives null when there is none.
class ZoneMgr : public Singleton<ZoneMgr> {
public:
    /// Once the zone and platform tables are loaded.
    virtual void Init();
    virtual Ref<Zone> CurrentZone() const { return nullptr; }

    /// The first zone of a channel stays.
    void AddZone(int platid, const Ref<Zone>& target);
    Ref<Zone> GetZoneByPlatform(int platid) const { return dic_zone.Get(platid); }
    Ref<Zone> GetZoneById(int zoneId) const;

    Ref<Zone> CurZone;

private:
    Dict<int, Ref<Zone>> dic_zone;
    List<Ref<Zone>> allZones;
};

/// Its current zone is that of the configured channel.
class ZoneMgrClient final : public ZoneMgr {
public:
    void Init() override;
    Ref<Zone> CurrentZone() const override;
};

} // namespace game
