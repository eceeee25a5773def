#include "bench/Run.h"

#include "base/Log.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace game::bench {

namespace {

std::atomic<int> errorLines{0};

/// The console's report, and the names of the benchmarks that failed with what failed them.
class CheckingReporter final : public benchmark::ConsoleReporter {
public:
    CheckingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.error_occurred)
                failures.push_back(run.benchmark_name() + ": " + run.error_message);
        const int errors = errorLines.load();
        if (errors > errorsSeen && !runs.empty())
            failures.push_back(runs.front().benchmark_name() + ": " + std::to_string(errors - errorsSeen) +
                               " error lines logged");
        errorsSeen = errors;
    }

    /// Error lines logged after the last report, as a fixture's end.
    void Finish() {
        if (const int errors = errorLines.load(); errors > errorsSeen)
            failures.push_back("after the last benchmark: " + std::to_string(errors - errorsSeen) +
                               " error lines logged");
    }

    std::vector<std::string> failures;

private:
    int errorsSeen = 0;
};

} // namespace

int Run(int argc, char** argv) {
    // The software renderer draws with one raster thread, so that a drawing benchmark's figure does not follow the
    // machine's core count. A caller's own setting wins.
    setenv("LP_NUM_THREADS", "1", 0);

    // A listener takes the console's lines away from standard error, so it writes them there itself.
    const console::Listener counting([](Severity severity, std::string_view text) {
        if (severity == Severity::Error)
            ++errorLines;
        if (severity != Severity::Info)
            std::fprintf(stderr, "%s: %.*s\n", severity == Severity::Error ? "error" : "warning",
                         static_cast<int>(text.size()), text.data());
    });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    CheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.Finish();

    for (const std::string& failure : reporter.failures)
        std::fprintf(stderr, "failed: %s\n", failure.c_str());
    return reporter.failures.empty() ? 0 : 1;
}

} // namespace game::bench
