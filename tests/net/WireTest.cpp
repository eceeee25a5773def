/*
 * Compares messages with hex written by hand, in both directions: FrameOf turns a message into the
 * hex of its frame, and Decode turns hex back into messages. The small functions at the top build
 * messages with fixed ids, so that the bytes are predictable. The expected type ids, 21 (15 00)
 * and 22 (16 00), come from the order in which LoadSampleRegistry adds its interfaces. Later tests
 * cover the record form, damaged frames, logging and the reuse of messages.
 */
#include "net/arguments/TransformContext.h"
#include "net/calls/CallHelp.h"
#include "net/messages/MessageAlloc.h"
#include "net/registry/RemoteRegistry.h"
#include "net/transport/ChannelSink.h"
#include "records/codec/Serializer.h"
#include "records/login/Remote.h"
#include "records/reward/RewardSet.h"
#include "records/services/AppInfo.h"
#include "records/services/NetTargetID.h"
#include "tests/net/support/NetTest.h"

namespace game {
namespace {

using CallHelp::make;
using testing::HasSubstr;
using WireTest = NetTest;

// Messages that do not pass through here carry the id 0 in the frames below.
template <class T>
MessageRef<T> WithId(uint32_t id, MessageRef<T> msg) {
    msg->SetID(id);
    return msg;
}

// 7 is the id of the call being answered and 8 the id of the result itself. An empty value stands
// for a void return.
MessageRef<> Result(const MethodBase& method, Value value) {
    const auto result = MessageAlloc::CreateMessageCallResult();
    result->Init(7, RemotingTypeCatchMgr::singleton()->FindMethod(method), std::move(value));
    return WithId(8, result);
}

MessageRef<> Acknowledgement(std::vector<uint32_t> ids) {
    const auto acknowledgement = MessageAlloc::CreateMessageSerialNumber();
    acknowledgement->ReslutIds = std::move(ids);
    return acknowledgement;
}

// Answers call 200 by running the action with index 1, the second parameter of Watch, with the
// argument 5.
MessageRef<> EventResult() {
    const auto result = MessageAlloc::CreateMessageEventResult();
    result->Init(200, {RemotingTypeCatchMgr::singleton()->FindMethod(ISample::Watch), 1}, Arguments({Value(5)}));
    return WithId(9, result);
}

// The target is set on the finished call; the frame carries it ahead of the arguments.
MessageRef<> Targeted() {
    const auto target = New<NetTargetIntID>();
    target->id = 2;
    const auto call = make(ISample::Echo, 0);
    call->targetID = target;
    return call;
}

// Client and stand-in share their codec, so only bytes written out by hand prove the wire.
TEST_F(WireTest, MessagesHaveTheAgreedBytesHoweverTheyArrive) {
    const auto gate = New<GateInfo>();
    gate->app_id = 3;
    // Travels inside SendToServer in the record form, where its id is the single byte 06 instead
    // of four bytes.
    const auto inner = WithId(6, make(ISample::Echo, 5));
    // A frame starts with a four-byte length, low byte first, which counts neither itself nor the
    // kind byte after it. Ping has the length 9: four bytes of message id, two of type id, one of
    // method id and 08 00 for no target. Method ids use the seven-bit code, so 300 is ac 02. Lists
    // are written as their count plus one, which keeps null apart from empty: in Mixed, 18 00 is
    // null, 18 01 is empty and 18 03 has two elements. A null action is -1 in four bytes.
    const std::pair<MessageRef<>, std::string> cases[] = {
        {WithId(7, make(ISample::Ping)), "09 00 00 00 01 07 00 00 00 15 00 03 08 00"},
        {Result(ISample::Ping, {}), "09 00 00 00 02 08 00 00 00 07 00 00 00 00"},
        {Result(ISample::Echo, 0), "0e 00 00 00 02 08 00 00 00 07 00 00 00 01 15 00 00 08 00"},
        {Acknowledgement({}), "01 00 00 00 03 00"},
        {Acknowledgement({7, 9}), "09 00 00 00 03 02 07 00 00 00 09 00 00 00"},
        {EventResult(), "0d 00 00 00 00 09 00 00 00 15 00 ac 02 c8 01 01 08 05"},
        {Targeted(), "12 00 00 00 01 00 00 00 00 15 00 00 08 01 0a 05 ba 06 02 08 02 08 00"},
        {make(ISample::Mixed, 5, "hi", List<int>{1, 2}),
         "17 00 00 00 01 00 00 00 00 15 00 01 08 00 08 05 10 01 0a 02 68 69 18 03 18 01 18 02"},
        {make(ISample::Mixed, 0, nullptr, List<int>{}), "0f 00 00 00 01 00 00 00 00 15 00 01 08 00 08 00 10 00 18 01"},
        {make(ISample::Mixed, 0, "", std::nullopt),
         "11 00 00 00 01 00 00 00 00 15 00 01 08 00 08 00 10 01 0a 00 18 00"},
        {make(ISample::Lists, {"x", nullptr}, {nullptr, gate}),
         "1c 00 00 00 01 00 00 00 00 15 00 02 08 00 08 03 0b 0a 01 78 0c 0b 0c 10 03 13 14 13 0a 02 08 03 14"},
        {make(ISample::Values, Guid(), eSuit::Spades, {{1, true}}),
         "15 00 00 00 01 00 00 00 00 15 00 04 08 00 0a 00 10 04 18 03 1a 04 08 01 10 01"},
        {make(ISample::Values, Guid("00112233-4455-6677-8899-aabbccddeeff"), eSuit::Hearts, {{0, false}}),
         "27 00 00 00 01 00 00 00 00 15 00 04 08 00 0a 12 09 33 22 11 00 55 44 77 66 11 88 99 aa bb cc dd ee ff "
         "10 01 18 03 1a 04 08 00 10 00"},
        {make(ISample::Echo, -1), "14 00 00 00 01 00 00 00 00 15 00 00 08 00 08 ff ff ff ff ff ff ff ff ff 01"},
        {make(IGateServer::Verify, true, nullptr, {{"a", ""}}),
         "16 00 00 00 01 00 00 00 00 16 00 01 08 00 08 01 10 00 18 03 1a 05 0a 01 61 12 00"},
        {make(ISample::Watch, nullptr, nullptr),
         "14 00 00 00 01 00 00 00 00 15 00 ac 02 08 00 0d ff ff ff ff 15 ff ff ff ff"},
        {make(IGateServer::SendToServer, 4, inner),
         "17 00 00 00 01 00 00 00 00 16 00 02 08 00 08 04 10 01 0a 08 01 06 15 00 08 00 08 05"},
        {make(IGateServer::SendToServer, 4, nullptr), "0d 00 00 00 01 00 00 00 00 16 00 02 08 00 08 04 10 00"},
    };

    std::string all;
    for (const auto& [message, hex] : cases) {
        EXPECT_EQ(FrameOf(message), hex) << message->ToString();
        all += hex;
    }
    const auto context = New<TransformContext>();
    // Pieces of one byte split every length and number, pieces of seven cut frames at shifting
    // places, and the last step hands over everything at once.
    for (const size_t step : {size_t{1}, size_t{7}, SIZE_MAX}) {
        const std::vector<MessageRef<>> decoded = Decode(all, step);
        // Has to stop the test on a mismatch, since the loop below uses the same index for cases.
        ASSERT_EQ(decoded.size(), std::size(cases));
        for (size_t i = 0; i < decoded.size(); ++i) {
            if (const Ref<MessageCall> call = As<MessageCall>(decoded[i].ref()))
                call->transe_to_run(context.get());
            // Frames the message after transe_to_run, so turning the arguments into their running
            // form must not change what would be sent.
            EXPECT_EQ(FrameOf(decoded[i]), cases[i].second) << "in steps of " << step;
        }
    }
}

TEST_F(WireTest, EveryKindTravelsAsARecord) {
    // The record form has no length in front and packs ids as seven-bit numbers: 7 is one byte and
    // 300 is ac 02. The kind byte stays first.
    const std::pair<MessageRef<>, const char*> cases[] = {{WithId(7, make(ISample::Ping)), "01 07 15 03 08 00"},
                                                          {Result(ISample::Echo, 5), "02 08 07 01 15 00 08 05"},
                                                          {EventResult(), "00 09 15 ac 02 c8 01 01 08 05"},
                                                          {Acknowledgement({7, 300}), "03 02 07 ac 02"}};
    for (const auto& [message, hex] : cases) {
        EXPECT_EQ(ToHex(Serializer::ToBuff(message.ref()), " "), hex);
        // Comparing frames shows that nothing was lost on the way through the record.
        EXPECT_EQ(FrameOf(Serializer::FromBuff<IMessage>(FromHex(hex))), FrameOf(message));
    }
    EXPECT_ERROR(Serializer::FromBuff<IMessage>(FromHex("04")), Format);
}

TEST_F(WireTest, ARewardSetTravelsAsAListInWhichEmptyIsNotNull) {
    const BaseTypeSerializer serializer(Serializer::Defualt(), TypeOf<Ref<RewardSet>>());
    // In order: null, an empty set, and a set of two entries of which the second has no bytes. The
    // first number is again the count plus one.
    for (const char* hex : {"08 00", "08 01", "08 03 0a 02 18 05 0a 00"}) {
        const Bytes bytes = FromHex(hex);
        RecordReader reader(bytes);
        RecordWriter writer;
        serializer.Write(serializer.Read(reader, *RemotingTypeCatchMgr::singleton()), writer);
        EXPECT_EQ(ToHex(writer.bytes(), " "), hex);
    }
}

TEST_F(WireTest, ReadingToleratesWhatANewerPeerMayAdd) {
    // A byte after the last id; then a call that lacks its second and third argument and has a ninth.
    const auto decoded = Decode("06 00 00 00 03 01 07 00 00 00 ee"
                                "0d 00 00 00 01 00 00 00 00 15 00 01 08 00 08 05 48 01");
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0]->ToString(), "MessageSerialNumber: number:{7}");
    // 48 01 is field 9 with the value 1, which is skipped. The two absent arguments print as
    // nothing.
    EXPECT_EQ(decoded[1]->ToString(), "Call.Game.Tests.ISample.Mixed(5,,)");
}

// A server application names itself, then each service it serves.
TEST_F(WireTest, AnApplicationNamesItsServicesInItsText) {
    const auto app = New<AppInfo>();
    app->app_id = 7;
    app->group_id = 2;
    app->name = "gate";
    app->run_flag = "first";
    EXPECT_EQ(app->ToString(), "server info app_id:7,group:2,name:gate,run_flag:first,");
    app->serviceConfigNames = {NullableString("login"), NullableString("chat")};
    EXPECT_EQ(app->ToString(), "server info app_id:7,group:2,name:gate,run_flag:first,service:login,service:chat,");
}

TEST_F(WireTest, BadFramesAreErrors) {
    // Some rows sit just past a limit. 83 80 04 is 3 + 4 * 16384 = 65539, which would become the
    // id of Ping if it were cut to 16 bits. ff ff ff ff 07 announces 2147483647 ids in a frame
    // that holds none. eSuit knows only 1 and 4, and Watch has only the actions 0 and 1. The
    // result for method 3 claims a value although Ping returns void.
    const std::pair<const char*, const char*> cases[] = {
        {"01 00 00 00 04 00", "msssage _type error !type =4"},
        {"01 00 00 04 01", "too long"},
        {"00 00 00 00 01", "ends too early"},
        {"05 00 00 00 03 ff ff ff ff 07", "ends too early"},
        {"09 00 00 00 01 07 00 00 00 63 00 03 08 00", "MessageCall.Load error!not find mRemotingType by id:99"},
        {"09 00 00 00 01 07 00 00 00 15 00 09 08 00", "not find Game.Tests.ISample mMethod by id:9"},
        {"0b 00 00 00 01 07 00 00 00 15 00 83 80 04 08 00", "mMethod by id:65539"},
        {"0a 00 00 00 01 07 00 00 00 15 00 03 08 00 08", "bytes are left"},
        {"0b 00 00 00 01 00 00 00 00 15 00 04 08 00 10 02", "eSuit has no constant 2"},
        {"0c 00 00 00 02 08 00 00 00 07 00 00 00 01 15 00 03", "returnTypeSerializer is null"},
        {"0a 00 00 00 00 09 00 00 00 15 00 ac 02 00 02", "index:2,action length:2"},
    };
    for (const auto& [hex, text] : cases)
        EXPECT_THAT([&] { Decode(hex); }, testing::ThrowsMessage<Error>(HasSubstr(text)));
    log.ExpectError("loadFromSock");
    log.ExpectError("MessageEventResult.Load msg error");
}

// A frame cut off by a new connection is forgotten, and a body that failed after it was collected leaves no trace.
TEST_F(WireTest, ACollectedFrameEndsWithAClearOrAFailure) {
    ChannelSink decoder(RemotingTypeCatchMgr::singleton());
    std::vector<MessageRef<>> decoded;
    const auto feed = [&](std::string_view hex) {
        const Bytes bytes = FromHex(hex);
        decoder.OnRecive(bytes, [&](const auto& msg) { decoded.emplace_back(msg); });
    };
    const std::string ping = "09 00 00 00 01 07 00 00 00 15 00 03 08 00";
    feed("09 00 00 00 01 07 00 00");
    // The cut frame still waits for six of its nine bytes; without this call the next ping would
    // be taken for them.
    decoder.Clear();
    feed(ping);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(FrameOf(decoded[0]), ping);

    // Five of the ten body bytes come now and five with the next feed. A body put together from
    // pieces logs loadFromAsycBuffer, while one that arrives whole logs loadFromSock.
    feed("0a 00 00 00 01 07 00 00 00 15");
    EXPECT_THAT([&] { feed("00 03 08 00 08"); }, testing::ThrowsMessage<Error>(HasSubstr("bytes are left")));
    log.ExpectError("loadFromAsycBuffer");
    feed(ping);
    EXPECT_EQ(decoded.size(), 2u);
}

TEST_F(WireTest, AnOverlongBodyIsStillWritten) {
    EXPECT_EQ(Decode(FrameOf(make(ISample::Find, std::string(1 << 20, 'x'))), 4096).size(), 1u);
    // 1048576 characters and 15 bytes around them: nine for id, type, method and target, two that
    // mark the string as present, one tag and three of length. Writing and reading together give a
    // single warning.
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(HasSubstr("too long.size = 1048591")));
}

TEST_F(WireTest, TheLoginTokenIsSentButNeverLogged) {
    const auto verify =
        WithId(3, make(IGateServer::Verify, true, nullptr, {{"account", "a"}, {"login_token", "s3cret"}}));
    EXPECT_THAT(FrameOf(verify), HasSubstr(ToHex(AsBytes("s3cret"), " ")));
    // Only the value under login_token is masked; the account stays readable.
    EXPECT_EQ(verify->ToString(),
              "Call id:3.Game.NetInterfaces.IGateServer.Verify(True,,{[account, a],[login_token, ***]})");
}

TEST_F(WireTest, AMessageIsResetWhenItsLastHolderGoes) {
    // A plain Ref keeps the object alive but does not count as a holder of the message, so the
    // text can still be read after the reset.
    Ref<MessageCall> inner;
    {
        const auto outer = make(IGateServer::SendToServer, 4, inner = make(ISample::Ping));
        EXPECT_TRUE(inner->iaValidata());
    }
    EXPECT_EQ(inner->ToString(), "Call Null,last method Game.Tests.ISample.Ping");

    // The message ends with this statement, and the bare pointer is kept only to compare
    // addresses.
    const IMessage* pooled = WithId(4, Acknowledgement({1})).ref().get();
    const auto reused = MessageAlloc::CreateMessageSerialNumber();
    EXPECT_EQ(reused.ref().get(), pooled);
    // A reused message must show neither the old ids in its list nor its old message id.
    EXPECT_TRUE(reused->isEmpty() && !reused->isValidateID());
}

} // namespace
} // namespace game
