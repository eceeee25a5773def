#include "base/Callback.h"
#include "tests/support/Expect.h"

namespace game {
namespace {

struct Party : Object {
    void Destroy() { MarkDestroyed(); }
    void Hear(int value) { heard += std::to_string(value); }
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
    EXPECT_TRUE(party->onNews.Remove<&Party::Hear>(party));
    EXPECT_TRUE(party->onNews.Remove(token));
    party->onNews.Raise(2);
    EXPECT_EQ(party->heard, "1.1!2.");
}

TEST(Event, ARaiseCallsTheHandlersItBeganWith) {
    const auto party = New<Party>();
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
    raiser->onNews.Add(first, [&, text = std::string(100, 'x')] {
        first->Destroy();
        destroyed->Destroy();
        raiser = first = freed = nullptr;
        last->heard = text.substr(99);
    });
    raiser->onNews.Add<&Party::Hear>(destroyed);
    raiser->onNews.Add<&Party::Hear>(freed);
    raiser->onNews.Add(last, [&, speaker = raiser.get()] { last->heard += speaker->heard + "y"; });
    raiser->onNews.Raise(1);
    EXPECT_EQ(destroyed->heard, "");
    EXPECT_EQ(last->heard, "xy");
}

TEST(Event, DestroyingAnOwnerBreaksTheCycleThroughItsClosure) {
    const LeakCheck check;
    {
        const auto party = New<Party>();
        party->onNews.Add(party, [party] { party->Nod(); });
        party->Destroy();
    }
    EXPECT_EQ(check.Report(), "");
}

TEST(Event, TheResultIsTheLastLiveHandlers) {
    Event<int(int)> ask;
    EXPECT_EQ(ask.Raise(5), 0);
    const auto a = New<Party>();
    const auto b = New<Party>();
    ask.Add(a, [](int value) { return value + 1; });
    ask.Add(b, [](int value) { return value + 2; });
    EXPECT_EQ(ask.Raise(5), 7);
    b->Destroy();
    EXPECT_EQ(ask.Raise(5), 6);
    EXPECT_EQ(ask.Handlers().at(0)(1), 2);
}

TEST(Bind, DoesNothingOnceItsObjectIsDestroyed) {
    const auto party = New<Party>();
    const Action<int> callback = Bind<&Party::Hear>(party.get());
    Invoke(callback, 1);
    party->Destroy();
    Invoke(callback, 2);
    EXPECT_EQ(party->heard, "1");
}

} // namespace
} // namespace game
