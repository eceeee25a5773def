/*
 * Loads registries from id files held in strings and checks which interfaces and ids come out,
 * what is saved and what is logged. Load puts IFirst and chosen extra methods into a catalogue,
 * and IdFile fixes the id the interface gets, so a test can vary one thing at a time. The last
 * test does the like for subtype tags, handing the text saved by one Init to the next.
 */
#include "base/File.h"
#include "net/registry/SerializerTypeConfigMgr.h"
#include "records/remote/RemoteCatalog.h"
#include "records/services/SerializerTypeConfig.h"
#include "tests/net/support/NetTest.h"
#include "tests/paths/Paths.h"

namespace game {
namespace {

using RegistryTest = NetTest;
using testing::HasSubstr;

// Methods lists Last alone; a test hands one of the others to Load to bring in its fault. Last
// sits on the highest method id that is accepted, and TooLarge is one above it.
struct IFirst {
    static constexpr RemoteInterface info{"A.IFirst", "00000000-0000-0000-0000-00000000000A"};
    static constexpr Method<void()> Last{info, 16383, "Last"};
    static constexpr Method<void()> Twin{info, 16383, "Twin"};
    static constexpr Method<void()> TooLarge{info, 16384, "TooLarge"};
    static constexpr Method<void(Action<bool>)> Unwritable{info, 1, "Unwritable"};
    using Methods = MethodList<Last>;
};

// Shares the guid of IFirst, so both match the same entry of an id file and claim the same id.
struct ISameGuid {
    static constexpr RemoteInterface info{"A.ISameGuid", IFirst::info.guid};
};

// Without a save callback, an interface that has no id yet makes the load throw. The catalogue is
// already gone when the caller uses the registry.
template <class... More>
Ref<RemoteRegistry> Load(std::string_view idFile, const SaveFile& save = {}, const More&... more) {
    RemoteCatalog catalog("Sample");
    catalog.Add<IFirst>(more...);
    const auto registry = New<RemoteRegistry>();
    registry->LoadAndInit(catalog, idFile, save);
    return registry;
}

// The entry is matched by guid: its typeName is not A.IFirst, yet the interface gets this id.
std::string IdFile(int id) {
    return R"({"00000000-0000-0000-0000-00000000000A": {"id": )" + std::to_string(id) + R"(, "typeName": "old"}})";
}

TEST_F(RegistryTest, EveryMethodOfTheGameLoadsWithTheShippedIds) {
    const auto registry = New<RemoteRegistry>();
    registry->LoadAndInit(File::ReadText(ContentDir() + "/Public/NetType.bytes"));
    int methods = 0;
    // A method counts only if the lookup by its type's id and its own id gives back the same
    // object. The expected sum changes with the number of methods in the game.
    for (const Ref<RemotingTypeCatch>& type : registry->remotingTypes())
        for (const Ref<MethodCallInfo>& method : type->methods())
            methods += registry->FindTypeByID(type->id())->FindByID(method->id()) == method;
    EXPECT_EQ(methods, 625);
}

TEST_F(RegistryTest, NewInterfacesNeedAWritableIdFile) {
    EXPECT_THAT([] { Load(""); }, testing::ThrowsMessage<Error>(HasSubstr("please first run server or in editor")));
    log.ExpectError("pirs Assembly(Sample) type: error:InvalidOperation: reg net type error! please first run server");

    std::string saved;
    // An entry that matches nothing in the catalogue stays in the file, and the new id is one
    // above the highest there: 40 + 1 = 41.
    Load(R"({"unknown": {"id": 40, "typeName": "kept"}})", [&](const std::string& text) { saved = text; });
    EXPECT_EQ(saved, R"({
  "unknown": {
    "id": 40,
    "typeName": "kept"
  },
  "00000000-0000-0000-0000-00000000000A": {
    "id": 41,
    "typeName": "A.IFirst"
  }
})");
    // Loads without a save callback, since the saved text now has an id for the interface.
    EXPECT_EQ(Load(saved)->FindByType(IFirst::info)->id(), 41);
}

// An id file that cannot be read stops the start, and the log names the catalogue it was read for: no one interface
// was being handled.
TEST_F(RegistryTest, AnUnreadableIdFileIsLoggedAndGoesOnToTheCaller) {
    EXPECT_THROW(Load("{not JSON"), Error);
    log.ExpectError("pirs Assembly(Sample) type: error:");
}

TEST_F(RegistryTest, AFaultCostsOnlyItsInterface) {
    // The first two loads stand on either side of the limit for type ids. The refused one still
    // returns a registry, which just lacks the interface.
    EXPECT_NE(Load(IdFile(32767))->FindTypeByID(32767), nullptr);
    EXPECT_FALSE(Load(IdFile(32768))->Contains(IFirst::info));
    log.ExpectError("id is too bigger over 32767");
    EXPECT_FALSE(Load(IdFile(21), {}, IFirst::Twin)->Contains(IFirst::info));
    log.ExpectError("MsgMethod same key error!id 16383 , method:Last , method:Twin");
    EXPECT_FALSE(Load(IdFile(21), {}, IFirst::TooLarge)->Contains(IFirst::info));
    log.ExpectError("key too big error!");
    EXPECT_FALSE(Load(IdFile(21), {}, IFirst::Unwritable)->Contains(IFirst::info));
    log.ExpectError("No serializer defined for type");
    log.ExpectError("TryGetCoreSerializer");

    RemoteCatalog catalog;
    catalog.Add<IFirst>();
    catalog.Add<ISameGuid>();
    const auto registry = New<RemoteRegistry>();
    registry->LoadAndInit(catalog, IdFile(21));
    // The interface added first keeps the id; the later one is dropped.
    log.ExpectError("reg type A.ISameGuid has same key A.IFirst key:21");
    EXPECT_EQ(registry->FindTypeByID(21)->fullName(), "A.IFirst");
}

TEST_F(RegistryTest, SubtypeTagsAreNeverReused) {
    const auto manager = SerializerTypeConfigMgr::singleton();
    const Guid base = Guid::NewGuid(), a = Guid::NewGuid(), b = Guid::NewGuid(), c = Guid::NewGuid();
    std::string file = "not JSON";
    const SaveFile save = [&](const std::string& text) { file = text; };

    manager->Init(file, save, {{{base, "Base"}, {{a, "A"}, {b, "B"}}}});
    log.ExpectError("pirse SerializerTypeConfig error");
    // C comes first in this list but gets 103: A keeps 101 under its new name, and the 102 that B
    // had is not given out again.
    manager->Init(file, save, {{{base, "Base"}, {{c, "C"}, {a, "Renamed"}}}});

    const auto types = manager->Init(file)->deriveClass->IncludeTypes[base]->types;
    EXPECT_EQ(types[a]->id, 101);
    EXPECT_EQ(types[a]->typeName.str(), "Renamed");
    EXPECT_EQ(types[c]->id, 103);
    EXPECT_THAT(file, testing::Not(HasSubstr("cur_max_id")));
    EXPECT_ERROR(manager->Init(file, save, {{{base, "Base"}, {{base, "Twin"}}}}), DuplicateKey);
}

} // namespace
} // namespace game
