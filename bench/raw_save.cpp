// The baseline of a save: the same bytes written to a temporary file, flushed and renamed over the
// file, with no backup, no folder flush and nothing encoded.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/bench_timing.h"

int main(int argc, char** argv) {
    zem::bench::Repetitions repetitions;
    if (!zem::bench::ReadRepetitions(argc, argv, repetitions))
        return EXIT_FAILURE;
    std::ifstream in(repetitions.file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string temporary = repetitions.file + ".tmp";
    return zem::bench::PrintMeanNanoseconds(repetitions.count, [&] {
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool written =
            write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const bool flushed = fsync(fd) == 0;
        return close(fd) == 0 && written && flushed &&
               std::rename(temporary.c_str(), repetitions.file.c_str()) == 0;
    });
}
