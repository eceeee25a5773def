/*
 * Checks how an Event keeps, calls and removes its subscriptions, and how Bind guards a callback
 * to an object. Handlers are added either as a method of an owner or as a closure with an owner,
 * and Raise calls them in the order they were added. Party is raiser and listener at once and logs
 * each call in a string, so one comparison shows which handlers ran and in what order. Several
 * tests change or destroy the parties from inside a handler, which a raise has to withstand.
 */
#include "base/Callback.h"
#include "tests/support/Expect.h"

#include <vector>

namespace game {
namespace {

struct Party : Object {
    void Destroy() { MarkDestroyed(); }
    void Hear(int value) { heard += std::to_string(value); }
    // Takes no argument, though the event passes an int: a handler may leave out what it does not
    // need.
    void Nod() { heard += "."; }

    Event<int> onNews{this};
    std::string heard;
};

TEST(Event, KeepsOrderAndDuplicatesAndRemovesTheLatest) {
    const auto party = New<Party>();
    party->onNews.Add<&Party::Hear>(party);
    party->onNews.Add<&Party::Nod>(party);
    party->onNews.Add<&Party::Hear>(party);
    const EventToken token = party->onNews.Add(party, [&] { party->heard += "!"; });
    party->onNews.Raise(1);
    // Of the two equal subscriptions the later one goes. Raise(2) therefore logs "2." from the
    // first Hear and the Nod; had the first gone, it would log ".2".
    EXPECT_TRUE(party->onNews.Remove<&Party::Hear>(party));
    EXPECT_TRUE(party->onNews.Remove(token));
    party->onNews.Raise(2);
    EXPECT_EQ(party->heard, "1.1!2.");
}

TEST(Event, ARaiseCallsTheHandlersItBeganWith) {
    const auto party = New<Party>();
    // Runs first and changes the list under the raise. Hear is still called, though it was just
    // removed, and Nod is not, though it was just added, so the log is "1" with no dot.
    party->onNews.Add(party, [&] {
        party->onNews.Remove<&Party::Hear>(party);
        party->onNews.Add<&Party::Nod>(party);
    });
    party->onNews.Add<&Party::Hear>(party);
    party->onNews.Raise(1);
    EXPECT_EQ(party->heard, "1");
}

TEST(Event, AHandlerMayDestroyTheRaiserItselfAndLaterSubscribers) {
    auto raiser = New<Party>();
    auto first = New<Party>();
    const auto destroyed = New<Party>();
    auto freed = New<Party>();
    const auto last = New<Party>();
    // The closure owns a string of 100 characters and reads it after destroying its own owner and
    // dropping the raiser. This works only if the raise keeps the running closure alive until it
    // returns.
    raiser->onNews.Add(first, [&, text = std::string(100, 'x')] {
        first->Destroy();
        destroyed->Destroy();
        raiser = first = freed = nullptr;
        last->heard = text.substr(99);
    });
    raiser->onNews.Add<&Party::Hear>(destroyed);
    raiser->onNews.Add<&Party::Hear>(freed);
    // Reads the raiser through a raw pointer after the test has let go of its reference, so the
    // raise must hold the raiser until the last handler is done. The raiser heard nothing itself,
    // which makes the result "x" + "y".
    raiser->onNews.Add(last, [&, speaker = raiser.get()] { last->heard += speaker->heard + "y"; });
    raiser->onNews.Raise(1);
    EXPECT_EQ(destroyed->heard, "");
    EXPECT_EQ(last->heard, "xy");
}

TEST(Event, DestroyingAnOwnerBreaksTheCycleThroughItsClosure) {
    const LeakCheck check;
    {
        const auto party = New<Party>();
        // The party holds the event, the event the closure, and the closure the party. Without
        // Destroy, which drops the closure, leaving the block would not free any of them.
        party->onNews.Add(party, [party] { party->Nod(); });
        party->Destroy();
    }
    EXPECT_EQ(check.Report(), "");
}

TEST(Event, TheResultIsTheLastLiveHandlers) {
    Event<int(int)> ask;
    // With no handler to ask, the result is a zero value.
    EXPECT_EQ(ask.Raise(5), 0);
    const auto a = New<Party>();
    const auto b = New<Party>();
    ask.Add(a, [](int value) { return value + 1; });
    ask.Add(b, [](int value) { return value + 2; });
    // Both handlers run, giving 6 and 7, and the last result is returned. Once b is destroyed its
    // handler no longer counts, so the answer of a, 6, is the result.
    EXPECT_EQ(ask.Raise(5), 7);
    b->Destroy();
    EXPECT_EQ(ask.Raise(5), 6);
    EXPECT_EQ(ask.Handlers().at(0)(1), 2);
}

// A long list finds an owner's method through an index; it must answer as the short list's scan does, with equal
// subscriptions in their order and the latest of them removed first.
TEST(Event, ALongListFindsAndRemovesTheLatestOfEqualSubscriptions) {
    // Runs the same steps on a list of three and on one of 43.
    for (const int others : {0, 40}) {
        SCOPED_TRACE(others);
        const auto party = New<Party>();
        std::vector<Ref<Party>> crowd;
        for (int i = 0; i < others; ++i) {
            crowd.push_back(New<Party>());
            party->onNews.Add<&Party::Nod>(crowd.back());
        }
        party->onNews.Add<&Party::Hear>(party);
        party->onNews.Add<&Party::Nod>(party);
        party->onNews.Add<&Party::Hear>(party);
        // The others subscribed Nod and not Hear, so a lookup has to match the method as well as
        // the owner.
        for (const Ref<Party>& other : crowd)
            EXPECT_FALSE(party->onNews.Contains<&Party::Hear>(other.get()));

        EXPECT_TRUE(party->onNews.Remove<&Party::Hear>(party));
        EXPECT_TRUE(party->onNews.Contains<&Party::Hear>(party.get())) << "one of the two is left";
        party->onNews.Raise(1);
        // The Hear before the Nod is the one left; had it been removed instead, the log would read
        // ".1".
        EXPECT_EQ(party->heard, "1.");
        EXPECT_TRUE(party->onNews.Remove<&Party::Hear>(party));
        EXPECT_FALSE(party->onNews.Contains<&Party::Hear>(party.get()));
        EXPECT_FALSE(party->onNews.Remove<&Party::Hear>(party));
        EXPECT_TRUE(party->onNews.Contains<&Party::Nod>(party.get()));
        for (const Ref<Party>& other : crowd)
            EXPECT_EQ(other->heard, ".");
    }
}

// Owners come and go by the hundred, as a fight's effects watch its fighters: the list is swept, grows and is copied by
// a raise, and an owner's subscriptions are still found, each of them.
TEST(Event, AnOwnersSubscriptionsAreFoundThroughSweepsAndCopies) {
    Event<int> news;
    const auto keeper = New<Party>();
    // Each round leaves 30 dead subscriptions and one live Nod of the keeper, so six Nods remain
    // spread among 180 dead entries.
    for (int round = 0; round < 6; ++round) {
        std::vector<Ref<Party>> passing;
        for (int i = 0; i < 30; ++i) {
            passing.push_back(New<Party>());
            news.Add<&Party::Hear>(passing.back());
        }
        for (const Ref<Party>& party : passing)
            party->Destroy();
        news.Add<&Party::Nod>(keeper);
    }
    // Runs within the raise and changes the list while the raise goes through the handlers it
    // began with.
    news.Add(keeper, [&] {
        news.Add<&Party::Hear>(keeper);
        EXPECT_TRUE(news.Contains<&Party::Hear>(keeper.get())) << "in the copy that the raise made";
        EXPECT_TRUE(news.Remove<&Party::Nod>(keeper));
    });
    // New parties where the gone ones lived have subscribed nothing.
    for (int i = 0; i < 60; ++i)
        EXPECT_FALSE(news.Contains<&Party::Hear>(New<Party>().get()));
    news.Raise(7);
    // All six Nods ran, including the one removed meanwhile, and the Hear added meanwhile did not.
    EXPECT_EQ(keeper->heard, "......");
    EXPECT_TRUE(news.ContainsClosureOf(keeper.get()));
    EXPECT_TRUE(news.Remove<&Party::Hear>(keeper));
    // The handler removed one of the six Nods, so five are left to find; after them just the
    // closure remains.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(news.Remove<&Party::Nod>(keeper)) << i;
    EXPECT_FALSE(news.Contains<&Party::Nod>(keeper.get()));
    EXPECT_EQ(news.Count(), 1);
}

TEST(Bind, DoesNothingOnceItsObjectIsDestroyed) {
    const auto party = New<Party>();
    const Action<int> callback = Bind<&Party::Hear>(party.get());
    Invoke(callback, 1);
    // The test still holds a reference, so the object exists but is marked destroyed, and that
    // mark alone must silence the callback.
    party->Destroy();
    Invoke(callback, 2);
    EXPECT_EQ(party->heard, "1");
}

} // namespace
} // namespace game
