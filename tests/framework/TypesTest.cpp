/*
 * Checks what is built on the class tables: the search for objects of a type, the making of
 * objects and the conversion of numbers to enums. A class lists its members in Describe, and the
 * search follows those members from object to object, noting the path. For making objects, a
 * factory fills a list of creators that Builder hands on to GameTypes, and a class without a
 * creator is made by its class table. The factory's two flags make it fail at different stages, to
 * show what remains registered.
 */
#include "base/Class.h"
#include "base/Format.h"
#include "framework/types/Builder.h"
#include "framework/types/FindTypeInstance.h"
#include "framework/types/TypeConvert.h"
#include "tests/framework/support/FrameworkTest.h"

namespace game {
namespace {

struct Treasure : Object {
    // Tells who made the object: the factory's creator sets 7, the class table leaves 0.
    int worth = 0;
};

struct Chest : Object {
    // The weak member is listed too, so the search meets it and has to pass over it by itself.
    static void Describe(Class<Chest>& c) {
        c.Field<&Chest::seen>();
        c.Field<&Chest::slots>();
        c.Field<&Chest::inner>();
    }

    Weak<Treasure> seen;
    Dict<int, List<Ref<Treasure>>> slots;
    Ref<Chest> inner;
};

// Takes its members from Chest, so a vault can hold a chest and a chest can hold the vault.
struct Vault : Singleton<Vault, Chest> {};

TEST_F(FrameworkTest, FindInstanceGivesTheFirstStrongPath) {
    RegisterClasses<Chest, Vault>();
    const auto held = New<Treasure>(), onlySeen = New<Treasure>();
    const auto chest = New<Chest>();
    const auto vault = New<Vault>();
    vault->inner = chest;
    // Closes a ring of strong references, vault to chest to vault. The search must not run round
    // it for ever.
    chest->inner = vault;
    chest->seen = onlySeen;
    // The list holds a null, which the search must get past, and the same treasure twice, which
    // must still give one path.
    chest->slots.Add(1, {nullptr, held, held});

    const FindTypeInfo found = FindTypeInstance::FindInstance(typeid(Treasure), {chest});
    // The ring would keep both objects alive, and the fixture fails a test that leaves objects
    // behind.
    chest->inner = nullptr;
    ASSERT_EQ(found.finds.Count(), 1);
    ASSERT_EQ(found.finds[held].Count(), 1);
    // The path starts at the vault although only the chest was handed in. One entry in finds also
    // shows that the treasure held weakly was not reported.
    EXPECT_EQ(found.finds[held][0].paths, (List<Ref<Object>>{vault, chest, held}));
}

/// Its getter adds to the shelf that holds it, which spoils the walk over that shelf.
struct Meddler : Object {
    static void Describe(Class<Meddler>& c) { c.Property<&Meddler::held, &Meddler::SetHeld>(); }

    Ref<Object> held() const {
        // With two items on the shelf the new key is 3, so the Add itself meets no duplicate.
        shelf->Add(shelf->Count() + 1, nullptr);
        return nullptr;
    }
    void SetHeld(const Ref<Object>&) {}

    // A plain pointer, as the shelf already owns the meddler through its items. It must be set
    // before the getter is called.
    Dict<int, Ref<Object>>* shelf = nullptr;
};

struct Shelf : Object {
    static void Describe(Class<Shelf>& c) { c.Field<&Shelf::items>(); }

    Dict<int, Ref<Object>> items;
};

TEST_F(FrameworkTest, AWalkThatFailsPartWayGivesWhatItFoundUntilThen) {
    RegisterClasses<Meddler, Shelf>();
    const auto shelf = New<Shelf>();
    const auto treasure = New<Treasure>();
    const auto meddler = New<Meddler>();
    meddler->shelf = &shelf->items;
    // The order matters: the treasure is reached at the first key, before the meddler at the
    // second spoils the walk.
    shelf->items.Add(1, treasure);
    shelf->items.Add(2, meddler);

    // The failure does not reach the caller. The result holds what was found before it.
    const FindTypeInfo found = FindTypeInstance::FindInstance(typeid(Treasure), {shelf});
    ASSERT_EQ(found.finds.Count(), 1);
    EXPECT_EQ(found.finds[treasure][0].paths, (List<Ref<Object>>{shelf, treasure}));
}

// AutoInit asks for the creators first and calls InitNetInterface after that, so a failure in the
// first step leaves installed at 0.
struct Factory : Object, IBuilder {
    void InitInstance(Dict<const ClassInfo*, GameTypes::Creator>& creators) override {
        RegisterClasses<Chest>();
        creators.Add(&ClassOf<Treasure>(), [] {
            const auto treasure = New<Treasure>();
            treasure->worth = 7;
            return treasure;
        });
        // A second creator under the same key makes Add throw, which ends InitInstance before the
        // creator for Chest is added.
        if (listTwice)
            creators.Add(&ClassOf<Treasure>(), [] { return New<Treasure>(); });
        creators.Add(&ClassOf<Chest>(), [] { return New<Chest>(); });
    }
    void InitNetInterface() override {
        // Counted before the throw, so it tells how often the method was called, not how often it
        // succeeded.
        ++installed;
        if (failInstalling)
            throw Error("boom");
    }

    bool listTwice = false;
    bool failInstalling = false;
    int installed = 0;
};

// The creators are counted as the factory's, the catalogue's classes as the types loaded.
TEST_F(FrameworkTest, AutoInitRegistersTheFactorysCreatorsAndCountsThem) {
    RegisterClasses<Treasure, Chest, Vault>();
    const auto factory = New<Factory>();
    const size_t listed = RegisteredClasses().size();
    // Two creators are expected in the log below. Were the catalogue to hold two classes as well,
    // mixing up the two counts would go unnoticed.
    ASSERT_NE(listed, 2);
    Builder::singleton()->AutoInit(factory);
    EXPECT_TRUE(log.Saw("RegCreator:CreateInstance "));
    EXPECT_TRUE(log.Saw("  dynamicFuncs.Count:2"));
    EXPECT_EQ(GameTypes::singleton()->allTypes().Count(), listed);
    EXPECT_TRUE(log.Saw(Format("load types:{0}", listed)));
    EXPECT_EQ(factory->installed, 1);
    const auto types = GameTypes::singleton();
    const Ref<Object> first = types->DynamicInstance(ClassOf<Treasure>());
    EXPECT_EQ(Cast<Treasure>(first)->worth, 7);
    // Each call runs the creator again, so two calls give two objects.
    EXPECT_NE(first, types->DynamicInstance(ClassOf<Treasure>()));
}

// The factory fails only in InitNetInterface, after its creators were taken over. They go on
// working, shown by the worth of 7, but the line that sums them up is not logged.
TEST_F(FrameworkTest, WhatAFactoryRegisteredBeforeFailingStays) {
    const auto types = GameTypes::singleton();
    const auto factory = New<Factory>();
    factory->failInstalling = true;
    Builder::singleton()->AutoInit(factory);
    log.ExpectError("Builder.Load: error:");
    EXPECT_FALSE(log.Saw("RegCreator:CreateInstance"));
    types->Create();
    EXPECT_TRUE(types->allClassTypes().Contains(&ClassOf<Chest>()));
    EXPECT_EQ(Cast<Treasure>(types->DynamicInstance(ClassOf<Treasure>()))->worth, 7);
    EXPECT_TRUE(Is<Chest>(types->DynamicInstance(ClassOf<Chest>())));
}

// The creators are taken over together or not at all: even the first one for Treasure, added
// before the duplicate, has no effect. The count of loaded types is logged all the same.
TEST_F(FrameworkTest, AClassListedTwiceStopsTheFactoryAndRegistersNothing) {
    const auto factory = New<Factory>();
    factory->listTwice = true;
    Builder::singleton()->AutoInit(factory);
    log.ExpectError("Builder.Load: error:");
    EXPECT_TRUE(log.Saw(Format("load types:{0}", GameTypes::singleton()->allTypes().Count())));
    EXPECT_EQ(factory->installed, 0);
    // Without its creator the class is made by its class table.
    EXPECT_EQ(Cast<Treasure>(GameTypes::singleton()->DynamicInstance(ClassOf<Treasure>()))->worth, 0);
}

TEST_F(FrameworkTest, WithoutAFactoryTypesAreMadeByTheirClassTables) {
    Builder::singleton()->AutoInit(nullptr);
    EXPECT_EQ(log.TakeWarnings(), std::vector<std::string>{"not find build Game.Builder"});
    EXPECT_FALSE(log.Saw("load types:"));
    const auto types = GameTypes::singleton();
    EXPECT_TRUE(Is<Treasure>(types->DynamicInstance(ClassOf<Treasure>())));
    // The failure is the caller's: it is passed on with no error line of its own.
    EXPECT_THROW(types->DynamicInstance(ClassOf<IBuilder>()), Error);
}

TEST(TypeConvert, OnlyNumbersThatDoNotFitGiveTheDefault) {
    enum class Small : uint8_t { Default = 1 };
    // This test has no fixture, so it watches the log itself.
    LogWatch log;
    // 7 has no name in the enum but fits into uint8_t, so it is kept. 256 is one more than the
    // type can hold, so it gives the default and an error with the value.
    EXPECT_EQ(TypeConvert::ConvertToEnum(7, Small::Default), Small{7});
    EXPECT_EQ(TypeConvert::ConvertToEnum(256, Small::Default), Small::Default);
    log.ExpectError("value=256");
}

} // namespace
} // namespace game
