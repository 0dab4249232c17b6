#pragma once

// What the figure programs of scripts/bench share: the command line (a file and how many times to
// repeat) and the answer, the mean time of one repetition in nanoseconds on standard output.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zem::bench {

struct Repetitions {
    std::string file;
    int count = 0;
};

// `program FILE COUNT`; false, said on standard error, when the line is not that.
inline bool ReadRepetitions(int argc, char** argv, Repetitions& repetitions) {
    if (argc == 3) {
        repetitions.file = argv[1];
        repetitions.count = std::atoi(argv[2]);
    }
    if (repetitions.count > 0)
        return true;
    std::fprintf(stderr, "usage: %s FILE COUNT\n", argc > 0 ? argv[0] : "bench");
    return false;
}

// Runs `once` `count` times and prints the mean nanoseconds of a run; returns the exit code.
template <typename Once>
int PrintMeanNanoseconds(int count, Once once) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < count; ++run) {
        if (!once())
            return EXIT_FAILURE;
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    std::printf("%.0f\n", spent.count() / count);
    return EXIT_SUCCESS;
}

}  // namespace zem::bench
