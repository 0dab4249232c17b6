// A save as the game makes it: the state encoded, written to a temporary file, flushed, the old
// file kept as the backup, the new one renamed into place and the folder flushed. The state
// changes before every save, as an unchanged one is not written again.
#include <cstdio>

#include "bench/bench_timing.h"
#include "data/save_file.h"

int main(int argc, char** argv) {
    zem::bench::Repetitions repetitions;
    if (!zem::bench::ReadRepetitions(argc, argv, repetitions))
        return EXIT_FAILURE;
    zem::SaveState state;
    zem::SaveFile save;
    if (const std::string problem = save.Open(repetitions.file, state); !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return EXIT_FAILURE;
    }
    return zem::bench::PrintMeanNanoseconds(repetitions.count, [&] {
        state.gameState[0] ^= 1;
        const std::string problem = save.Save(state);
        if (!problem.empty())
            std::fprintf(stderr, "%s\n", problem.c_str());
        return problem.empty();
    });
}
