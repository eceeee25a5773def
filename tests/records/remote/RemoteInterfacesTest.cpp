/*
 * Checks the declared remote interfaces: method ids within an interface, the counts of interfaces
 * and methods, whether the serializer can carry their types, and the type ids in the sample
 * content. The fixture fills one `RemoteCatalog` that two tests walk; the last test declares a
 * small interface of its own instead.
 */
#include "records/RemoteInterfaces.h"

#include "base/File.h"
#include "records/Records.h"
#include "records/codec/PublicSerializer.h"
#include "records/remote/RemoteCatalog.h"
#include "tests/paths/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace game {
namespace {

class RemoteInterfaces : public testing::Test {
protected:
    RemoteInterfaces() {
        RegisterRemoteInterfaces(catalog);
        // The second call must change nothing; entries added twice would repeat method ids or
        // raise the counts below.
        RegisterRemoteInterfaces(catalog);
    }

    RemoteCatalog catalog;
};

TEST_F(RemoteInterfaces, EveryMethodHasItsOwnIdAndTypesThatCanTravel) {
    PublicSerializer model;
    RegisterRecords(model);
    const auto expectForm = [&](const TypeInfo& type) {
        EXPECT_NO_THROW(model.CodecOf(type));
        if (type.classInfo)
            EXPECT_NE(model.GetTypeKey(type), PublicSerializer::NoKey) << type.name();
    };

    size_t methodCount = 0;
    for (const auto& [info, methods] : catalog.interfaces()) {
        // A new set for each interface, since method ids have to differ only within their own
        // interface.
        std::set<int> ids;
        for (const RemoteMethodInfo& entry : methods) {
            SCOPED_TRACE(std::string(info->name()) + "." + std::string(entry.method->name));
            EXPECT_TRUE(ids.insert(entry.method->id).second);
            for (const TypeInfo* parameter : entry.parameters)
                expectForm(*parameter);
            if (entry.result)
                expectForm(*entry.result);
        }
        methodCount += methods.size();
    }
    EXPECT_EQ(catalog.interfaces().size(), 149u);
    EXPECT_EQ(methodCount, 624u) << "all but IGateServer::SendToServer";
}

TEST_F(RemoteInterfaces, TheSampleContentGivesEachGuidATypeId) {
    const auto file = nlohmann::json::parse(File::ReadText(ContentDir() + "/Public/NetType.bytes"));
    std::set<int> ids;
    for (const auto& [info, methods] : catalog.interfaces()) {
        // A fixed id wins over the file. Without one, a guid that the file lacks makes `at` throw,
        // which fails the test.
        const int id = info->fixedId ? *info->fixedId : file.at(info->guid).at("id").get<int>();
        EXPECT_TRUE(ids.insert(id).second) << info->fullName;
    }
    // The set is ordered, so its last element is the greatest id: 255 passes, 256 fails.
    EXPECT_LT(*ids.rbegin(), 256);
}

struct IExample {
    static constexpr RemoteInterface info{"Game.IExample", eRemotingObjectType::MaxTest, remote::Untraced};

    static constexpr Method<Task<>()> Plain{info, 0, "Plain"};
    static constexpr Method<Task<int>()> Traced{info, 1, "Traced", {.debugShow = true}};
};

TEST(RemoteMethod, ItsOwnSettingWinsOverThatOfItsInterface) {
    // `Plain` sets nothing itself, so this false comes from the interface.
    EXPECT_EQ(IExample::Plain.Declared(&RemoteSettings::debugShow), false);
    EXPECT_EQ(IExample::Traced.Declared(&RemoteSettings::debugShow), true);
    EXPECT_EQ(IExample::Traced.Declared(&RemoteSettings::requestGmPermission), std::nullopt);
}

} // namespace
} // namespace game
