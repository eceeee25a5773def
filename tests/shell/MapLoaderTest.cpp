/*
 * Writes a bundle holding one small map into the shipped folder, then loads the MapLoader scene
 * and checks by two taps that the map's node appears and goes again.
 */
#include "engine/device/Device.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/shell/support/GameTest.h"

namespace game {

namespace {

using MapLoaderTest = GameTest;

TEST_F(MapLoaderTest, ShowsABundledMapAndDestroysItAgain) {
    StartClient();
    Device::Current().contentFolder = Device::Current().dataFolder();
    WriteBundle(Device::Current().shippedFolder() + "/map.ab", {{"Map/Marsh.xml", "<Node/>"}});
    engine.LoadScene("MapLoader");
    Step(3);

    Tap("Panel/bundle");
    EXPECT_TRUE(IsShown("Marsh"));
    Screenshot();
    Tap("Panel/destroy");
    EXPECT_FALSE(IsShown("Marsh"));
}

} // namespace

} // namespace game
