#pragma once

// How doziv-bench runs: every benchmark as Google Benchmark would, and then a verdict. The program fails when a
// benchmark reported an error or an error line was logged while one ran, so that a benchmark that has stopped measuring
// what it names cannot pass unnoticed. It checks no time.

namespace game::bench {

int Run(int argc, char** argv);

} // namespace game::bench
