#include "base/ThreadName.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <thread>

namespace game {
namespace {

std::string NameOfThisThread() {
    char name[16] = "";
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

// The system refuses a name longer than it keeps, so such a name gives its beginning.
TEST(ThreadNameTest, AThreadTakesItsNameOrTheBeginningOfALongOne) {
    std::string shortName, longName;
    std::thread([&] {
        NameThisThread("render");
        shortName = NameOfThisThread();
        NameThisThread("a-name-longer-than-the-system-keeps");
        longName = NameOfThisThread();
    }).join();
    EXPECT_EQ(shortName, "render");
    EXPECT_EQ(longName, "a-name-longer-t");
}

} // namespace
} // namespace game
