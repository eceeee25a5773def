/*
 * Builds the description of one remote method and keeps its statistics. The constructor prepares a
 * serializer for the parameters, one for each callback's own parameters and one for the result.
 * Afterwards Count adds up traffic and SetMethodTime records handling times, until ResetCallTimes
 * starts a new period.
 */
#include "net/registry/MethodCallInfo.h"

#include "base/Format.h"
#include "net/arguments/CallbackAdapter.h"
#include "net/registry/RemotingTypeCatch.h"
#include "records/remote/RemoteCatalog.h"
#include "records/services/NetTargetID.h"

namespace game {

namespace {

ArrayTypesSerializer SerializerOf(const CallbackAdapter& callback, const PublicSerializer& model) {
    std::vector<BaseTypeSerializer> tails;
    for (const TypeInfo* type : callback.parameters)
        tails.emplace_back(model, *type, static_cast<int>(tails.size()) + 1);
    return ArrayTypesSerializer(std::move(tails));
}

} // namespace

MethodCallInfo::MethodCallInfo(Ref<RemotingTypeCatch> remotingType, const RemoteMethodInfo& declaration,
                               const PublicSerializer& model, const List<const CallbackAdapter*>& callbackTypes)
    : method(*declaration.method), remotingType(std::move(remotingType)), args(declaration.parameters),
      returnType(declaration.result), isAsync(declaration.isAsync),
      debugShow(method.Declared(&RemoteSettings::debugShow).value_or(false)),
      customIDSerializer(model, TypeOf<Ref<NetTargetID>>()) {
    std::vector<BaseTypeSerializer> tails;
    for (const TypeInfo* type : args) {
        const auto position = static_cast<uint8_t>(tails.size());
        // For parameters (int, callback, string, callback) the two actions get index 0 and 1 and
        // param_index 1 and 3, while their tags are 2 and 4.
        if (const auto* callback = callbackTypes.Find([&](const auto* known) { return known->type == type; })) {
            actions.push_back(
                {static_cast<uint8_t>(actions.size()), position, callback, SerializerOf(*callback, model)});
            tails.push_back(BaseTypeSerializer::ForCallback(position + 1));
        } else {
            tails.emplace_back(model, *type, position + 1);
        }
    }
    inParamsSerializer = ArrayTypesSerializer(std::move(tails));
    if (returnType)
        returnTypeSerializer.emplace(model, *returnType);
}

MethodCallInfo::~MethodCallInfo() = default;

MethodKey MethodCallInfo::id() const {
    return {remotingType->id(), method.id};
}

std::string MethodCallInfo::ToString() const {
    return Format("{0}.{1}", method.owner.fullName, method.name);
}

void MethodCallInfo::ShowMessage() {
    // A declared value wins, even a declared false; only an undeclared one becomes true.
    debugShow = method.Declared(&RemoteSettings::debugShow).value_or(true);
}

void MethodCallInfo::Count(Traffic& traffic, int64_t bytes) {
    if (!remotingType->starReport || !method.settings.statisticLog)
        return;
    traffic.bytes += bytes;
    ++traffic.frames;
}

void MethodCallInfo::SetMethodTime(const Ref<IMessage>& call, int milliseconds) {
    if (!method.settings.statisticLog)
        return;
    ++CallCount;
    CallTotalTimes += milliseconds;
    // Strictly greater, so the first of equally slow calls is kept. Times of 5, 12 and 12 give a
    // count of 3, a total of 29 and the second call as CallMaxMessage.
    if (milliseconds > CallMaxTime) {
        CallMaxTime = milliseconds;
        CallMaxMessage = call;
    }
}

void MethodCallInfo::ResetCallTimes() {
    CallCount = CallTotalTimes = CallMaxTime = 0;
    // Also lets go of the slowest call's message, which would otherwise be held into the next
    // period.
    CallMaxMessage = {};
}

} // namespace game
