/*
 * The tests drive counted strong and weak references and the Object base through creation,
 * destruction and leaks. Two small interfaces and one class that combines them let the same object
 * be held through differently placed base parts, and the checks ask that casts, comparisons and
 * hashes still see one object. Being marked destroyed is kept apart from being freed: the mark
 * turns references false, while the memory lasts as long as a strong reference does. The later
 * tests cover self-reference during construction and destruction, cycles, and a lock racing with a
 * release on another thread.
 */
#include "base/Ref.h"
#include "tests/support/Expect.h"

#include <thread>

namespace game {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

struct IRanked {
    virtual ~IRanked() = default;
    virtual int Rank() = 0;
};

// Object stands between the two interfaces, so a pointer to each base has a different address
// within one Thing. Casts and comparisons have to adjust for that offset, which a class with
// Object first would not exercise.
struct Thing : IGreeter, Object, IRanked {
    int Rank() override { return 3; }
    int Greet() override { return number; }
    void Destroy() { MarkDestroyed(); }

    int number = 7;
    Ref<Thing> next;
};

TEST(Ref, NullThrowsAndDestroyedStaysUsable) {
    EXPECT_ERROR(Ref<Thing>()->Greet(), NullReference);

    const Ref<Thing> thing = New<Thing>();
    const Weak<Thing> weak = thing;
    const size_t hash = std::hash<Ref<Thing>>()(thing);
    thing->Destroy();
    EXPECT_FALSE(thing);
    EXPECT_FALSE(weak);
    // The strong reference still holds the memory, so a call through either reference works after
    // the mark; just a null or freed target throws.
    EXPECT_EQ(weak->Greet(), 7);
    EXPECT_TRUE(weak == thing);
    EXPECT_EQ(std::hash<Ref<Thing>>()(thing), hash);
}

TEST(Ref, AnInterfaceKeepsAndIdentifiesItsObject) {
    Ref<IGreeter> greeter = New<Thing>();
    const Weak<IGreeter> weak = greeter;
    EXPECT_EQ(greeter->Greet(), 7);
    EXPECT_TRUE(As<Thing>(greeter) == greeter);
    EXPECT_TRUE(Ref<IGreeter>(greeter.get()) == greeter);
    EXPECT_FALSE(As<IGreeter>(New<Object>()));
    {
        const Ref<IRanked> ranked = As<IRanked>(greeter);
        EXPECT_EQ(ranked->Rank(), 3);
        EXPECT_TRUE(ranked == greeter);
        EXPECT_TRUE(As<IGreeter>(Weak(ranked)) == greeter);
    }
    EXPECT_ERROR(Cast<Thing>(New<Object>()), BadCast);

    greeter = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_ERROR(weak->Greet(), NullReference);
}

TEST(Ref, TakeMovesTheCountOnlyToAFittingClass) {
    Ref<Object> plain = New<Object>();
    // A refused Take leaves the source holding its count, so the caller still owns the object.
    EXPECT_TRUE(Ref<Thing>::Take(plain).IsNull());
    EXPECT_FALSE(plain.IsNull());

    Ref<Object> object = New<Thing>();
    const Weak<Object> weak = object;
    Ref<IRanked> ranked = Ref<IRanked>::Take(object);
    EXPECT_TRUE(object.IsNull());
    EXPECT_EQ(ranked->Rank(), 3);
    ranked = nullptr;
    EXPECT_FALSE(weak);

    // The class itself and one derived from it, whose Object part lies after another base.
    struct Special : Thing {};
    // The loop variable is a copy, so Take can empty it while the list keeps its own reference.
    for (Ref<Object> fitting : {Ref<Object>(New<Thing>()), Ref<Object>(New<Special>())}) {
        const Ref<Thing> thing = Ref<Thing>::Take(fitting);
        EXPECT_TRUE(fitting.IsNull());
        EXPECT_EQ(thing->Greet(), 7);
        EXPECT_TRUE(thing == Ref<IRanked>(thing));
    }
}

struct Unseen; // never defined here
struct HoldsUnseen {
    Ref<Unseen> strong;
    Weak<Unseen> weak;
};

TEST(Ref, NeedsNoDefinitionToBeHeldCopiedAndDropped) {
    const HoldsUnseen held;
    HoldsUnseen copy = held;
    copy = HoldsUnseen();
    EXPECT_TRUE(copy.strong.IsNull());
    EXPECT_FALSE(copy.weak);
}

TEST(Object, MayReferToItselfWhileItIsMadeAndFreed) {
    struct Vain : Object {
        // This temporary raises and drops the count before New has handed out a reference. That
        // drop must not free the half-made object.
        Vain() { Ref<Vain>{this}; }
        // A reference made during destruction must not start a second one, and locking must
        // already give null.
        ~Vain() override { EXPECT_TRUE(Weak(Ref(this)).Lock().IsNull()); }
        void OnConstructed() override { ready = true; }
        bool ready = false;
    };
    EXPECT_TRUE(New<Vain>()->ready);
}

TEST(Object, IsUnsharedOnlyWhileNoOtherReferenceStrongOrWeakNamesIt) {
    const Ref<Thing> thing = New<Thing>();
    EXPECT_TRUE(thing->IsUnshared());
    {
        const Ref<IRanked> other = thing;
        EXPECT_FALSE(thing->IsUnshared());
    }
    EXPECT_TRUE(thing->IsUnshared());
    {
        const Weak<Thing> weak = thing;
        EXPECT_FALSE(thing->IsUnshared());
    }
    // Its weak cell outlives the last weak reference, which no longer counts.
    EXPECT_TRUE(thing->IsUnshared());
}

TEST(Object, ALeakIsNamed) {
    const LeakCheck check;
    Thing* cycle = nullptr;
    {
        const auto thing = New<Thing>();
        // The object now holds itself, so leaving the scope does not free it and the report counts
        // one Thing.
        thing->next = thing;
        cycle = thing.get();
    }
    EXPECT_THAT(check.Report(), testing::HasSubstr("Thing: 1"));
    // Clearing the member drops the last reference and frees the object, so the raw pointer must
    // not be used afterwards.
    cycle->next = nullptr;
    EXPECT_EQ(check.Report(), "");
}

TEST(Weak, LockingRacesSafelyWithTheLastRelease) {
    for (int round = 0; round < 200; ++round) {
        auto thing = New<Thing>();
        // The weak reference is captured before the release below, so each lock either gets null
        // or keeps the object alive through Greet. The jthread joins at the end of the round.
        const std::jthread locker([weak = Weak(thing)] {
            for (int i = 0; i < 100; ++i)
                if (const auto locked = weak.Lock())
                    EXPECT_EQ(locked->Greet(), 7);
        });
        thing = nullptr;
    }
}

} // namespace
} // namespace game
