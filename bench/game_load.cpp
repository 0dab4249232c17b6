// A database load as the game starts with it: the file read and decoded, the names rebuilt.
#include <cstdio>

#include "bench/bench_timing.h"
#include "data/game_database.h"

int main(int argc, char** argv) {
    zem::bench::Repetitions repetitions;
    if (!zem::bench::ReadRepetitions(argc, argv, repetitions))
        return EXIT_FAILURE;
    zem::GameDatabase database;
    return zem::bench::PrintMeanNanoseconds(repetitions.count, [&] {
        const std::string problem = zem::LoadGameDatabase(repetitions.file, database);
        if (!problem.empty())
            std::fputs(problem.c_str(), stderr);
        return problem.empty();
    });
}
