/*
 * Builds GUIDs from four 32-bit parts and reads the application's id back out of the first.
 */
#include "shell/helpers/ids/GuidGenerator.h"

#include "base/Format.h"
#include "framework/BaseRandom.h"
#include "framework/time/TimeMgr.h"

namespace game {

GuidGenerator::GuidGenerator(int appId) : GuidGenerator(appId, BaseRandom::Next()) {}

GuidGenerator::GuidGenerator(int appId, uint32_t fixNumber) : GuidGenerator(appId, BaseRandom::Next(), fixNumber) {}

Guid GuidGenerator::NewGuid() {
    // The index is raised before use, so a start of 0 gives 00000001 first. It keeps GUIDs of the
    // same second apart, and wraps to 0 after ffffffff.
    return Guid::Parse(
        Format("{0:x8}{1:x8}{2:x8}{3:x8}", appId, TimeMgr::singleton()->totalSecond(), ++index, fixNumber));
}

int GuidExt::PirseAppID(const Guid& guid) {
    const auto bytes = guid.ToBytes();
    // The lowest byte comes first: 2, 1, 0, 0 give 2 + 256 = 258.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

} // namespace game
