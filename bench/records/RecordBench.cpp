// Reading should take no longer than the peer, and writing at most 1.5 times as long. Both sides allocate what they
// produce on the heap and free it inside the measured loop.

#include "bench/Allocations.h"
#include "bench/records/SampleBattle.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"

#include <Battle.pb.h>
#include <benchmark/benchmark.h>

namespace game {
namespace {

Bytes SampleBytes() {
    RegisterRecords(Serializer::Defualt());
    return Serializer::ToBuff(battle::SampleBattle());
}

/// Counts the heap blocks taken by the loop that it is made just before, which vary far less than its time.
class Report {
public:
    Report(benchmark::State& state, const Bytes& bytes) : state(state), bytes(bytes) {}
    ~Report() {
        const int64_t allocations = AllocationCount() - before;
        state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
        state.counters["size"] = static_cast<double>(bytes.size());
        state.counters["allocations"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state;
    const Bytes& bytes;
    const int64_t before = AllocationCount();
};

/// Unknown fields would be copied rather than decoded, so the peer has to know them all.
peer::Fight PeerFight(benchmark::State& state, const Bytes& bytes) {
    peer::Fight fight;
    fight.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    fight.DiscardUnknownFields();
    if (fight.SerializeAsString() != AsText(bytes))
        state.SkipWithError("Battle.proto does not describe the record");
    return fight;
}

void Read(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const Report report(state, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::FromBuff<battle::PlaceFightData>(bytes));
}

void ReadPeer(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    PeerFight(state, bytes);
    const Report report(state, bytes);
    for (auto _ : state) {
        peer::Fight fight;
        benchmark::DoNotOptimize(fight.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
}

void Write(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const auto fight = Serializer::FromBuff<battle::PlaceFightData>(bytes);
    const Report report(state, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::ToBuff(fight));
}

void WritePeer(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const peer::Fight fight = PeerFight(state, bytes);
    const Report report(state, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(fight.SerializeAsString());
}

BENCHMARK(Read)->Name("Record/Read")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPeer)->Name("Record/Read/Protobuf")->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Name("Record/Write")->Unit(benchmark::kMicrosecond);
BENCHMARK(WritePeer)->Name("Record/Write/Protobuf")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
