// Reading should take no longer than the peer, and writing at most 1.5 times as long. Both sides allocate what they
// produce on the heap and free it inside the measured loop.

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

void Report(benchmark::State& state, const Bytes& bytes) {
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.counters["size"] = static_cast<double>(bytes.size());
}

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
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::FromBuff<battle::PlaceFightData>(bytes));
    Report(state, bytes);
}

void ReadPeer(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    PeerFight(state, bytes);
    for (auto _ : state) {
        peer::Fight fight;
        benchmark::DoNotOptimize(fight.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
    Report(state, bytes);
}

void Write(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const auto fight = Serializer::FromBuff<battle::PlaceFightData>(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::ToBuff(fight));
    Report(state, bytes);
}

void WritePeer(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const peer::Fight fight = PeerFight(state, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(fight.SerializeAsString());
    Report(state, bytes);
}

BENCHMARK(Read)->Name("Record/Read")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPeer)->Name("Record/Read/Protobuf")->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Name("Record/Write")->Unit(benchmark::kMicrosecond);
BENCHMARK(WritePeer)->Name("Record/Write/Protobuf")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
