// The codec against two forms of the peer: the plain one, which allocates every message on the heap and returns a new
// string, and the fast one, which parses into an arena on a kept block and serializes into a kept buffer. Both sides
// free what they produce inside the measured loop. The fast peers run the codec too and report the codec's time over
// their own as `codecRatio`: the reading one each step after the other, so that the drift of a shared machine meets
// both alike, and the writing one in a loop of its own after the peer's, so that on a small cache neither side's
// step evicts the other's data between two of its own.

#include "bench/Allocations.h"
#include "bench/records/SampleBattle.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"

#include <Battle.pb.h>
#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include <chrono>
#include <vector>

namespace game {
namespace {

Bytes SampleBytes() {
    RegisterRecords(Serializer::Defualt());
    return Serializer::ToBuff(battle::SampleBattle());
}

/// Counts the heap blocks taken by the loop that it is made just before, which vary far less than its time, less those
/// that `Exclude` names.
class Report {
public:
    Report(benchmark::State& state, const Bytes& bytes) : state(state), bytes(bytes) {}
    ~Report() {
        const int64_t allocations = AllocationCount() - before - excluded;
        state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
        state.counters["size"] = static_cast<double>(bytes.size());
        state.counters["allocations"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }

    void Exclude(int64_t allocations) { excluded += allocations; }

private:
    benchmark::State& state;
    const Bytes& bytes;
    const int64_t before = AllocationCount();
    int64_t excluded = 0;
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

/// The peer's step under the benchmark's clock, then the codec's with that clock stopped; the counters are the peer's.
template <class Peer, class Ours>
void Alternate(benchmark::State& state, const Bytes& bytes, Peer peer, Ours ours) {
    using Clock = std::chrono::steady_clock;
    Clock::duration peerTime{};
    Clock::duration ourTime{};
    Report report(state, bytes);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        peer();
        peerTime += Clock::now() - start;

        state.PauseTiming();
        const int64_t before = AllocationCount();
        const Clock::time_point ourStart = Clock::now();
        ours();
        ourTime += Clock::now() - ourStart;
        report.Exclude(AllocationCount() - before);
        state.ResumeTiming();
    }
    state.counters["codecRatio"] =
        peerTime.count() == 0 ? 0 : static_cast<double>(ourTime.count()) / static_cast<double>(peerTime.count());
}

/// The peer's loop under the benchmark's clock, then as many steps of the codec in a loop of their own, after one that
/// brings its data back into the cache; the counters are the peer's.
template <class Peer, class Ours>
void Apart(benchmark::State& state, const Bytes& bytes, Peer peer, Ours ours) {
    using Clock = std::chrono::steady_clock;
    Clock::duration peerTime{};
    {
        const Report report(state, bytes);
        const Clock::time_point start = Clock::now();
        for (auto _ : state)
            peer();
        peerTime = Clock::now() - start;
    }
    ours();
    const Clock::time_point ourStart = Clock::now();
    for (benchmark::IterationCount step = 0; step < state.iterations(); ++step)
        ours();
    const Clock::duration ourTime = Clock::now() - ourStart;
    state.counters["codecRatio"] =
        peerTime.count() == 0 ? 0 : static_cast<double>(ourTime.count()) / static_cast<double>(peerTime.count());
}

/// Also tells how much of a read its record's teardown takes, as `teardownShare`.
void Read(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Bytes bytes = SampleBytes();
    Clock::duration teardown{};
    Clock::duration whole{};
    const Report report(state, bytes);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto fight = Serializer::FromBuff<battle::PlaceFightData>(bytes);
        benchmark::DoNotOptimize(fight);
        const Clock::time_point read = Clock::now();
        fight = nullptr;
        const Clock::time_point end = Clock::now();
        teardown += end - read;
        whole += end - start;
    }
    state.counters["teardownShare"] =
        whole.count() == 0 ? 0 : static_cast<double>(teardown.count()) / static_cast<double>(whole.count());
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

/// As the peer's guide advises for speed: a new arena for each message, on a first block that holds all of it and is
/// kept from one message to the next.
void ReadPeerArena(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    PeerFight(state, bytes);
    std::vector<char> block;
    {
        google::protobuf::Arena arena;
        google::protobuf::Arena::CreateMessage<peer::Fight>(&arena)->ParseFromArray(bytes.data(),
                                                                                    static_cast<int>(bytes.size()));
        block.resize(2 * arena.SpaceUsed());
    }
    google::protobuf::ArenaOptions options;
    options.initial_block = block.data();
    options.initial_block_size = block.size();
    Alternate(
        state, bytes,
        [&] {
            google::protobuf::Arena arena(options);
            auto* fight = google::protobuf::Arena::CreateMessage<peer::Fight>(&arena);
            benchmark::DoNotOptimize(fight->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
        },
        [&] { benchmark::DoNotOptimize(Serializer::FromBuff<battle::PlaceFightData>(bytes)); });
}

void Write(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const auto fight = Serializer::FromBuff<battle::PlaceFightData>(bytes);
    if (Serializer::ToBuff(fight) != bytes)
        state.SkipWithError("the record is not written as it was read");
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

/// As the peer's guide advises for speed: the sizes computed once and cached, then the bytes written into a buffer that
/// is kept from one message to the next.
void WritePeerBuffer(benchmark::State& state) {
    const Bytes bytes = SampleBytes();
    const peer::Fight fight = PeerFight(state, bytes);
    const auto ours = Serializer::FromBuff<battle::PlaceFightData>(bytes);
    std::vector<uint8_t> buffer(bytes.size());
    Apart(
        state, bytes,
        [&] {
            if (const size_t size = fight.ByteSizeLong(); size > buffer.size())
                buffer.resize(size);
            benchmark::DoNotOptimize(fight.SerializeWithCachedSizesToArray(buffer.data()));
        },
        [&] { benchmark::DoNotOptimize(Serializer::ToBuff(ours)); });
}

BENCHMARK(Read)->Name("Record/Read")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPeer)->Name("Record/Read/Protobuf")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPeerArena)->Name("Record/Read/ProtobufArena")->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Name("Record/Write")->Unit(benchmark::kMicrosecond);
BENCHMARK(WritePeer)->Name("Record/Write/Protobuf")->Unit(benchmark::kMicrosecond);
BENCHMARK(WritePeerBuffer)->Name("Record/Write/ProtobufBuffer")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
