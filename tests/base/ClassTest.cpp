/*
 * Checks the reflection layer on a small family of classes: enum names, members found and used by
 * name, types that refer to themselves, and the Value that carries arguments and results. The
 * static Describe functions list the members, and registration makes a class findable by name.
 * From its ClassInfo the central test then sets fields, hooks a handler to an event and picks a
 * method by its arguments, checking the outcome on the real object.
 */
#include "base/Class.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Format.h"
#include "base/Task.h"
#include "tests/support/Expect.h"

namespace game::sample {
namespace {

// The values run None -1, Low 0, High 16, Top 17 and Either 18, so the names must survive gaps,
// shifts and a reference to an earlier entry.
GAME_ENUM(eRank, None = -1, Low, High = 1 << 4, Top, Either = High | 0x2);

struct IMarked {
    virtual ~IMarked() = default;
    // As Hero's first base, IMarked takes up room before Unit, so a cast to Unit that forgot to
    // adjust the pointer would miss it.
    int padding = 0;
};

struct Branch {
    static void Describe(Class<Branch>& c) { c.Field<&Branch::twigs>(); }
    List<Branch> twigs;
};

struct Unit : Object {
    static void Describe(Class<Unit>& c) {
        c.Field<&Unit::level>(3);
        c.Field<&Unit::onHit>();
        c.Method<&Unit::Train>();
    }
    Task<> Train(int levels) {
        level += levels;
        co_return;
    }

    int level = 1;
    Event<int> onHit;
};

struct Hero : IMarked, Unit {
    static void Describe(Class<Hero>& c) {
        c.Base<Unit>();
        c.Implements<IMarked>();
        c.Field<&Hero::friends>();
        c.Field<&Hero::mentor>();
        c.Property<&Hero::rank, &Hero::SetRank>();
        // Shares its reflected name with Unit::Train, so a lookup of "Train" gives two candidates
        // that differ by parameter.
        c.Method<&Hero::TrainWith>().Named("Train");
    }
    eRank rank() const { return storedRank; }
    void SetRank(eRank value) { storedRank = value; }
    void TrainWith(const Ref<Unit>& other) { level = other->level; }

    Dict<int, List<Ref<Hero>>> friends;
    Weak<IMarked> mentor;
    eRank storedRank = eRank::Low;
};

// Describes nothing itself, so the members found on it are inherited.
struct Novice : Hero {};

TEST(Enum, NamesAndValuesComeFromTheDeclaration) {
    // 9 has no name and prints as its number, while the D format turns Top into 17.
    EXPECT_EQ(Format("{0} {1} {2} {1:D}", eRank::None, eRank::Top, static_cast<eRank>(9)), "None Top 9 17");
    EXPECT_EQ(ParseEnum<eRank>("Either"), eRank::Either);
    EXPECT_EQ(ParseEnum<eRank>("low", true), eRank::Low);
    EXPECT_ERROR(ParseEnum<eRank>("low"), Format);
}

TEST(Class, ReachesInheritedMembersByName) {
    // The class is given twice, yet the full and the short name must both lead to the same
    // ClassInfo.
    RegisterClasses<Novice, Novice>();
    const Ref<Object> object = FindClass("sample::(anonymous namespace)::Novice")->Create();
    const ClassInfo& info = *object->GetClass();
    const auto hero = As<Hero>(object);
    EXPECT_EQ(FindClass("Novice"), &info);
    EXPECT_TRUE(info.IsA(ClassOf<IMarked>()));

    info.FindField("level")->Set(*object, 5);
    info.FindField("rank")->Set(*object, eRank::High);
    info.FindField("mentor")->Set(*object, object);
    EXPECT_EQ(hero->level, 5);
    EXPECT_EQ(info.FindField("rank")->Get(*object).ToString(), "High");
    EXPECT_TRUE(hero->mentor == hero);
    EXPECT_EQ(info.Upcast(hero.get(), ClassOf<Unit>()), static_cast<Unit*>(hero.get()));
    EXPECT_ERROR(info.FindField("level")->Set(*object, "five"), BadCast);
    EXPECT_ERROR(info.FindField("mentor")->Set(*object, New<Unit>()), BadCast);

    const FieldInfo& onHit = *info.FindField("onHit");
    // The event belongs to Unit, so its address is worked out from the object's Unit part, not
    // from its start.
    onHit.type->event->add(onHit.Address(onHit.owner->Instance(*object)), object.get(), [&](auto arguments) {
        for (const MethodInfo* method : info.FindMethods("Train"))
            if (method->Accepts(arguments))
                method->Invoke(*object, arguments);
    });
    // The argument 2 fits Train(int) but not TrainWith, so the level goes from 5 to 7. It is read
    // straight afterwards, so the task's body must have run by then.
    hero->onHit.Raise(2);
    EXPECT_EQ(hero->level, 7);
}

TEST(Class, TypesMayContainThemselves) {
    EXPECT_EQ(ClassOf<Branch>().fields[0].type->element, &TypeOf<Branch>());
    EXPECT_EQ(&ClassOf<Hero>().FindField("friends")->type->element->element->classInfo(), &ClassOf<Hero>());
}

TEST(Value, GivesBackOnlyWhatWasPutIn) {
    EXPECT_EQ(Value(5).Get<int>(), 5);
    EXPECT_TRUE(Value("text") == Value(std::string("text")));
    // The number is equal but the type isn't: int and long stay apart, and Get doesn't widen
    // either.
    EXPECT_FALSE(Value(5) == Value(5L));
    EXPECT_EQ(Value(List<int>{1, 2}).Get<List<int>>().Count(), 2);
    EXPECT_TRUE(Value(New<Hero>()).Is<Ref<IMarked>>());
    // An empty Value reads as a null Ref, whereas int has no null and throws below.
    EXPECT_FALSE(Value().Get<Ref<Hero>>());
    EXPECT_ERROR(Value(5).Get<long>(), BadCast);
    EXPECT_ERROR(Value(5).Get<Ref<Object>>(), BadCast);
    EXPECT_ERROR(Value().Get<int>(), NullReference);
}

} // namespace
} // namespace game::sample
