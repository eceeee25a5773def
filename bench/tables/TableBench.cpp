/*
 * Measures reading a text table of thirty-column rows and building those rows. Load makes the text
 * once with MakeFile, times ReadAndEnumerate over it, and then runs it once more outside the
 * timing to take the heap peak and the number of rows built. WideRow's constructor counts into
 * rowsMade, which is why Load sets it to zero before that last run.
 */
#include "base/Format.h"
#include "bench/Allocations.h"
#include "tables/Table.h"
#include "tables/binding/Columns.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

int rowsMade = 0;

/// Thirty columns, mixed as in the hero table.
struct WideRow : TableItem {
    WideRow() { ++rowsMade; }

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(id, "id");
        c.ArrayTitles(numbers, "number{0}", 17);
        c.ArrayTitles(rates, "rate{0}", 8);
        c.ArrayTitles(texts, "text{0}", 4);
    }

    int id = 0;
    List<int> numbers;
    List<float> rates;
    List<std::string> texts;
};

std::string MakeFile(int rows) {
    std::string header = "id";
    for (const auto& [name, count] : {std::pair{"number", 17}, {"rate", 8}, {"text", 4}})
        for (int n = 1; n <= count; ++n)
            header += Format("\t{0}{1}", name, n);

    std::string file = header + "\r\n" + header + "\r\n";
    for (int id = 1; id <= rows; ++id) {
        file += std::to_string(id);
        // Two columns of three hold one digit and each third one up to four: row 1234 writes 1234
        // * 2 % 10 = 8 in column 2 and 1234 * 3 % 10000 = 3702 in column 3.
        for (int n = 1; n <= 17; ++n)
            file += "\t" + std::to_string(id * n % (n % 3 ? 10 : 10000));
        for (int n = 1; n <= 8; ++n)
            file += "\t0." + std::to_string(id * n % 100);
        file += "\ticon_" + std::to_string(id) + "\t\t1#2#3\tUI/Dynamic/Hero\r\n";
    }
    return file;
}

/// Reads the file and builds every row, as the first enumeration of a lazy table does.
void ReadAndEnumerate(const std::shared_ptr<const std::string>& file) {
    const Ref<Table<WideRow>> table = New<Table<WideRow>>();
    table->ReadFromString("wide", file, false, false);
    benchmark::DoNotOptimize(table->items().Count());
}

void Load(benchmark::State& state) {
    const auto file = std::make_shared<const std::string>(MakeFile(state.range(0)));
    for (auto _ : state)
        ReadAndEnumerate(file);
    state.SetBytesProcessed(state.iterations() * file->size());

    rowsMade = 0;
    const HeapWatch heap;
    ReadAndEnumerate(file);
    // The text was allocated before the watch began, so its size is added by hand.
    state.counters["peak_per_file"] = static_cast<double>(file->size() + heap.peakBytes()) / file->size();
    state.counters["rows_built"] = rowsMade - 1; // One blank row finds the columns.
}
BENCHMARK(Load)->Name("Table/Load")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
