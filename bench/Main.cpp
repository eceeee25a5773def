/*
 * Hands the command line to Run and exits with its verdict.
 */
#include "bench/Run.h"

int main(int argc, char** argv) {
    return game::bench::Run(argc, argv);
}
