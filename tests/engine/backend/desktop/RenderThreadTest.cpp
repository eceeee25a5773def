/*
 * Records calls on the test's own thread and checks when, in what order and on which thread a
 * RenderThread plays them. Each played call appends to one shared string, which the tests compare
 * after Wait, Immediately or the thread's end has brought both sides together. The later tests
 * cover commands changed while held, data moved into the recording, and errors carried back to the
 * caller.
 */
#include "engine/backend/desktop/gl/RenderThread.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <thread>

namespace game::gl {
namespace {

// What the render thread has played, and on which thread; only read once it is done.
std::string played;
std::thread::id player;

// No lock guards the two variables, so a test may not read them while sent calls could still be
// playing.
void Note(char what) {
    played += what;
    player = std::this_thread::get_id();
}

TEST(RenderThreadTest, RecordedCallsArePlayedInOrderOnTheRenderThreadOnceSent) {
    played.clear();
    std::thread::id mine;
    {
        // The first callable runs on the render thread as it starts, which gives the id to compare
        // with; the second runs at its end, so its '.' comes last.
        RenderThread thread([&] { mine = std::this_thread::get_id(); }, [] { Note('.'); });
        {
            const RenderThread::Recording recording(thread);
            Later<Note>('a');
            Later<Note>('b');
            EXPECT_EQ(played, "") << "nothing is played before it is sent";
            std::string seen;
            // The lambda writes to a local that the next line reads, so Immediately may return
            // only after the work has run.
            Immediately([&] { seen = played; });
            EXPECT_EQ(seen, "ab") << "the work comes after what was recorded before it";
            Later<Note>('c');
            thread.EndFrame();
            // Recorded after EndFrame with no send of its own, yet it has to be played by the time
            // Wait returns.
            Later<Note>('d');
        }
        thread.Wait();
        EXPECT_EQ(played, "abcd");
        EXPECT_EQ(player, mine);
        EXPECT_NE(player, std::this_thread::get_id());
        Later<Note>('x'); // not recording: played here and now
        EXPECT_EQ(player, std::this_thread::get_id());
        // Declared after the thread and so destroyed before it: recording ends first, then the
        // thread plays 'e' and its closing callable.
        const RenderThread::Recording recording(thread);
        Later<Note>('e'); // left to the end
    }
    EXPECT_EQ(played, "abcdxe.");
}

TEST(RenderThreadTest, WhatIsRecordedWhileHeldMayBeChangedUntilItIsSent) {
    played.clear();
    RenderThread thread([] {}, [] {});
    const RenderThread::Recording recording(thread);
    const auto record = [&](char what) {
        // The command reads its byte when it is played, not when it is added, so a change made
        // before sending shows in the result.
        std::byte* at = thread.commands().Add([](const std::byte* kept) { Note(*reinterpret_cast<const char*>(kept)); },
                                              sizeof(char));
        *reinterpret_cast<char*>(at) = what;
        return thread.Locate(at);
    };
    const auto change = [&](Recorded where, char what) {
        // Unsent gives null once the command has gone to the render thread, and then nothing may
        // be written.
        std::byte* at = thread.Unsent(where);
        if (at)
            *reinterpret_cast<char*>(at) = what;
        return at != nullptr;
    };

    // 'a' is still held after the Send, so it is played as 'A'; Release lets both go, so 'b' can
    // no longer change.
    thread.Hold();
    const Recorded a = record('a');
    thread.Send();
    const Recorded b = record('b');
    EXPECT_TRUE(change(a, 'A')) << "a send keeps what is held";
    thread.Release();
    EXPECT_FALSE(change(b, 'B'));

    // What waits for the device sends what is held, and ends the hold.
    thread.Hold();
    const Recorded c = record('c');
    std::string seen;
    Immediately([&] { seen = played; });
    EXPECT_EQ(seen, "Abc");
    EXPECT_FALSE(change(c, 'C'));
    // The hold ended with Immediately, so a plain Send is enough to put this one out of reach.
    const Recorded d = record('d');
    thread.Send();
    EXPECT_FALSE(change(d, 'D'));
    thread.Wait();
    EXPECT_EQ(played, "Abcd");
}

void NoteSum(const int* values, size_t count) {
    int sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += values[i];
    played += std::to_string(sum) + ' ';
}

// The recorder fills its vector again at once, for calls sent later, in other buffers of the thread, and while held.
TEST(RenderThreadTest, DataTakenIntoTheRecordingIsReadAsItWasWhileTheVectorIsFilledAgain) {
    played.clear();
    RenderThread thread([] {}, [] {});
    const RenderThread::Recording recording(thread);
    std::vector<int> data;
    std::string expected;
    // Round 1 keeps 10 and 11 and expects "21 "; the count goes from one to five values, so the
    // kept pieces differ in size. From round 9 on, the sends leave everything held until Wait.
    for (int round = 1; round <= 12; ++round) {
        if (round == 9)
            thread.Hold();
        for (int i = 0; i < round % 5 + 1; ++i)
            data.push_back(round * 10 + i);
        expected += std::to_string(std::accumulate(data.begin(), data.end(), 0)) + ' ';
        // Keep empties the vector, and the span has to stay readable until the call that uses it
        // is played, however often the vector is filled meanwhile.
        const std::span<const int> kept = thread.commands().Keep(data, 7);
        EXPECT_TRUE(data.empty());
        EXPECT_GE(data.capacity(), 7u) << "room as asked";
        Later<NoteSum>(kept.data(), kept.size());
        thread.Send();
    }
    thread.Wait();
    EXPECT_EQ(played, expected);
}

TEST(RenderThreadTest, WhatFailsOnTheRenderThreadIsThrownToTheCaller) {
    // A failure in the starting callable comes out of the constructor itself.
    EXPECT_THROW(RenderThread([] { Throw(ErrorKind::NotSupported, "no context"); }, [] {}), Error);
    RenderThread thread([] {}, [] {});
    EXPECT_THROW(thread.Run([] { Throw(ErrorKind::NotSupported, "refused"); }), Error);
    bool ran = false;
    thread.Run([&] { ran = true; });
    EXPECT_TRUE(ran) << "the thread goes on after a failure";
}

} // namespace
} // namespace game::gl
