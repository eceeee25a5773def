#pragma once

#include "base/Guid.h"

namespace game {

/// Mints GUIDs that tell where they came from. The 32 digits are, eight each: the application's id, the clock's second,
/// a running index and a fixed number. What is not given is drawn at random.
class GuidGenerator {
public:
    explicit GuidGenerator(int appId);
    GuidGenerator(int appId, uint32_t fixNumber);
    GuidGenerator(int appId, uint32_t startIndex, uint32_t fixNumber)
        : appId(appId), index(startIndex), fixNumber(fixNumber) {}

    Guid NewGuid();

private:
    int appId;
    uint32_t index;
    uint32_t fixNumber;
};

namespace GuidExt {

/// The id of the application that minted it.
int PirseAppID(const Guid& guid);

} // namespace GuidExt

} // namespace game
