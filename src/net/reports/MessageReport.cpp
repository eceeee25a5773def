/*
 * Writes periodic reports on network traffic and slow calls. Init takes the list of interfaces
 * from the registry and switches their counting on, so it has to run before a report can show
 * anything. EndReport then writes received traffic, sent traffic and call times, and each step
 * resets the counters it used, so that a report covers only the time since the last one. Traffic
 * is ranked by bytes, calls by their longest time.
 */
#include "net/reports/MessageReport.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "net/registry/RemotingTypeCatchMgr.h"

namespace game {

namespace {

// In milliseconds; applies to methods that set no threshold of their own.
constexpr int methodMinCallTime = 10;
constexpr size_t RuleLength = 88;

struct MethodCallInfoExpand {
    std::string_view name;
    int64_t value;
    int64_t packageCount;
};

struct RemotingTypeCatchExpand {
    std::string_view name;
    int64_t value = 0;
    List<MethodCallInfoExpand> methodArr;
};

// Must stay a strict comparison: sorting needs equal values to compare false.
constexpr auto LargestFirst = [](const auto& a, const auto& b) { return a.value > b.value; };

/// Resets the counters that it reads.
RemotingTypeCatchExpand TakeTraffic(const RemotingTypeCatch& type, Traffic MethodCallInfo::* direction) {
    RemotingTypeCatchExpand taken{type.fullName()};
    for (const Ref<MethodCallInfo>& method : type.methods()) {
        Traffic& traffic = (*method).*direction;
        // The exchange reads and zeroes a counter in one step, so bytes added by another thread
        // meanwhile fall into the next period and are not lost. Add returns the new entry, whose
        // value goes into the sum.
        taken.value +=
            taken.methodArr.Add({method->method.name, traffic.bytes.exchange(0), traffic.frames.exchange(0)}).value;
    }
    taken.methodArr.Sort(LargestFirst);
    return taken;
}

std::string MethodText(const MethodCallInfoExpand& method) {
    // A frame that is being counted at this moment may have its bytes in this period and its count in the next.
    const double average = static_cast<double>(method.value) / std::max<int64_t>(method.packageCount, 1);
    return Format("MethodName={0}\r\nAllSize={1}\r\nPackageCount={2}\r\nAvgSize={3}\r\n***********\r\n", method.name,
                  MessageReport::SizeText(method.value), method.packageCount,
                  MessageReport::SizeText(RoundToLong(average)));
}

// Needs a CallCount of at least 1, which IsSlow makes sure of. Three calls with 4500 milliseconds
// in total give a total of 4.5 seconds and an average of 1.5.
std::string CallText(const MethodCallInfo& method) {
    const float total = method.CallTotalTimes / 1000.0f;
    return Format("{0} max time:{1} ,avg:{2}, method:{3} , call count:{4},total time:{5}\n{0} message:{6}\n",
                  method.isAsync ? "async call " : "call ", method.CallMaxTime / 1000.0f, total / method.CallCount,
                  method, method.CallCount, total, method.CallMaxMessage.ref());
}

bool IsSlow(const MethodCallInfo& method) {
    const int ownThreshold = method.method.settings.max_call_time;
    // A max_call_time of 0 or less means the default of 10, and a time equal to the threshold
    // already counts as slow.
    return method.CallCount >= 1 && method.CallMaxTime >= (ownThreshold >= 1 ? ownThreshold : methodMinCallTime);
}

} // namespace

void MessageReport::Init(int saveRecordCount, int minSize, int typeMinSize) {
    // Zero or a negative argument leaves the present setting as it is.
    mSaveRecordCount = saveRecordCount > 0 ? saveRecordCount : mSaveRecordCount;
    mMethodMinSize = minSize > 0 ? minSize : mMethodMinSize;
    mTypeMinSize = typeMinSize > 0 ? typeMinSize : mTypeMinSize;
    // The list is taken once; the reports cover these interfaces and no others.
    types = RemotingTypeCatchMgr::singleton()->remotingTypes();
    for (const Ref<RemotingTypeCatch>& type : types)
        type->starReport = true;
}

std::string MessageReport::SizeText(int64_t bytes) {
    constexpr int64_t Kilo = 1 << 10, Mega = 1 << 20;
    if (bytes < Kilo)
        return Format("{0}B", bytes);
    const auto amount = static_cast<float>(bytes);
    // 1536 bytes give 1.5 in KB. Exactly 1 << 20 bytes are still shown in KB, and MB begins one
    // byte later.
    return bytes <= Mega ? Format("{0}KB", amount / Kilo) : Format("{0}MB", amount / Mega);
}

void MessageReport::EndReport(double) {
    WriteTraffic(&MethodCallInfo::received, "Revice\r\n", "total recive ");
    WriteTraffic(&MethodCallInfo::sent, "Send\r\n", "total send ");
    WriteCalls();
}

void MessageReport::WriteTraffic(Traffic MethodCallInfo::* direction, std::string_view heading,
                                 std::string_view totalLabel) const {
    List<RemotingTypeCatchExpand> entries;
    int64_t total = 0;
    // Runs over all interfaces before the small ones are removed, so the total includes them and
    // their counters are reset too.
    for (const Ref<RemotingTypeCatch>& type : types)
        total += entries.Add(TakeTraffic(*type, direction)).value;
    entries.RemoveAll([&](const RemotingTypeCatchExpand& entry) { return entry.value < mTypeMinSize; });
    // Without an interface of sufficient size not even the heading or the total is written.
    if (entries.IsEmpty())
        return;
    entries.Sort(LargestFirst);

    std::string text = Format("{0} \r\n{1}{2}\r\n", std::string(RuleLength, '/'), totalLabel, SizeText(total));
    for (const RemotingTypeCatchExpand& entry : entries) {
        text += Format("type!!!!!!!!!!!!!!!!\r\nTypeName={0}\r\n", entry.name);
        text += Format("AllSize={0,16}\r\n", SizeText(entry.value));
        // The methods are sorted by size, so the limit keeps the largest. Those under the minimum
        // size are left out but still count in the interface's AllSize.
        for (int i = 0; i < std::min(entry.methodArr.Count(), mSaveRecordCount); ++i)
            if (entry.methodArr[i].value >= mMethodMinSize)
                text += MethodText(entry.methodArr[i]);
        text += Format("\r\nEnd TypeName={0}\r\n \r\n", entry.name);
    }
    Log(heading);
    Log(text + "\r\n\r\n");
}

void MessageReport::WriteCalls() const {
    List<Ref<MethodCallInfo>> methods;
    for (const Ref<RemotingTypeCatch>& type : types)
        methods.AddRange(type->methods());
    // Puts the slowest method first, so the check below needs to look only at that one.
    methods.Sort([](const auto& a, const auto& b) { return a->CallMaxTime > b->CallMaxTime; });

    if (!methods.IsEmpty() && methods[0]->CallMaxTime > methodMinCallTime) {
        std::string text = std::string(RuleLength, '/') + "\nstart Write Call info (time second)\n";
        for (int i = 0; i < std::min(methods.Count(), mSaveRecordCount) && IsSlow(*methods[i]); ++i)
            text += CallText(*methods[i]);
        Log(text + "end Write Call info\n");
    }
    // Runs even if nothing was written, so that short times do not add up over several periods,
    // and releases the messages kept for the slowest calls. It must follow the text, which reads
    // these values.
    for (const Ref<MethodCallInfo>& method : methods)
        method->ResetCallTimes();
}

} // namespace game
