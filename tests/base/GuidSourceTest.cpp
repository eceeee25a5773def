/*
 * Checks that new Guids are distinct, carry the marks of a random Guid and vary in every other
 * bit, and that the random device is asked just as often as intended. Guid::NewGuid draws from the
 * device once per thread and then runs on a generator, while GuidSource::FromDevice draws for each
 * Guid. The draw counts are kept per thread, so tests that check them run on a new thread, where
 * they start at zero.
 */
#include "base/GuidSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace game {
namespace {

// The six bits that mark a random Guid: version 4 in the third group, variant 1 at the top of the fourth.
bool IsMarkedRandom(const Guid& guid) {
    // In the form 8-4-4-4-12 the third group starts at index 14 and the fourth at 19. A variant of
    // binary 10 at the top of a hex digit leaves 8, 9, a or b.
    const std::string text = guid.ToString();
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

/// Every one of the 122 bits that are not marks takes both values among the Guids.
void ExpectEveryFreeBitVaries(const std::vector<Guid>& guids) {
    // Gathers for each bit whether it was ever 1 and whether it was ever 0. A bit stuck at 0 is
    // missing from ones, and one stuck at 1 is missing from zeros.
    std::array<uint8_t, 16> ones{}, zeros{};
    for (const Guid& guid : guids) {
        const auto bytes = guid.ToBytes();
        for (size_t i = 0; i < bytes.size(); ++i) {
            ones[i] |= bytes[i];
            zeros[i] |= static_cast<uint8_t>(~bytes[i]);
        }
    }
    // In the byte form the version is the high half of byte 7 and the variant the top two bits of byte 8.
    for (size_t i = 0; i < 16; ++i) {
        // Leaves out the marks: four bits in byte 7 and two in byte 8, so 128 - 6 = 122 bits are
        // checked.
        const uint8_t free = i == 7 ? 0x0F : i == 8 ? 0x3F : 0xFF;
        EXPECT_EQ(ones[i] & free, free) << "byte " << i;
        EXPECT_EQ(zeros[i] & free, free) << "byte " << i;
    }
}

void OnANewThread(const std::function<void()>& body) {
    // Joins before returning, so the body may capture locals of the caller by reference.
    std::thread(body).join();
}

TEST(GuidSource, AThreadAsksTheDeviceForItsFirstIdentityAndNeverAgain) {
    OnANewThread([] {
        EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread(), 0);
        std::vector<Guid> made{Guid::NewGuid()};
        EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread(), 4) << "128 bits, 32 a draw";
        for (int i = 0; i < 20000; ++i)
            made.push_back(Guid::NewGuid());
        EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread(), 4);
        // The first Guid and the 20000 of the loop; the draws stay at 4 throughout.
        EXPECT_EQ(GuidSource::MadeOnThisThread(), 20001);

        // A set drops equal values, so equal sizes mean that no Guid came twice.
        EXPECT_EQ(std::set<Guid>(made.begin(), made.end()).size(), made.size());
        for (const Guid& guid : made)
            ASSERT_TRUE(IsMarkedRandom(guid)) << guid.ToString();
        ExpectEveryFreeBitVaries(made);
    });
}

TEST(GuidSource, ThreadsStartingTogetherMakeDifferentIdentities) {
    constexpr int Threads = 8, Each = 2000;
    std::vector<std::vector<Guid>> made(Threads);
    std::vector<std::thread> threads;
    // Each thread writes to its own vector, and the outer one has its full size before they start,
    // so no lock is needed and the references stay valid. The vectors are read after the joins.
    for (auto& own : made)
        threads.emplace_back([&own] {
            for (int i = 0; i < Each; ++i)
                own.push_back(Guid::NewGuid());
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<Guid> all;
    for (const auto& own : made)
        all.insert(own.begin(), own.end());
    EXPECT_EQ(all.size(), size_t{Threads * Each});
}

TEST(GuidSource, AnIdentityFromTheDeviceAsksItEveryTime) {
    OnANewThread([] {
        // This count covers all threads and others may draw meanwhile, so the test asks for at
        // least 800 more. The count of this thread must be exact.
        const int64_t allBefore = GuidSource::DeviceDraws();
        std::vector<Guid> made;
        for (int i = 0; i < 200; ++i)
            made.push_back(GuidSource::FromDevice());
        EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread(), 200 * 4);
        EXPECT_GE(GuidSource::DeviceDraws() - allBefore, 200 * 4);
        EXPECT_EQ(GuidSource::MadeOnThisThread(), 0) << "nothing of the generator";

        EXPECT_EQ(std::set<Guid>(made.begin(), made.end()).size(), made.size());
        for (const Guid& guid : made)
            ASSERT_TRUE(IsMarkedRandom(guid)) << guid.ToString();
        ExpectEveryFreeBitVaries(made);
    });
}

} // namespace
} // namespace game
