// The baseline of a database load: the file's bytes read whole into memory, nothing decoded.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "bench/bench_timing.h"

int main(int argc, char** argv) {
    zem::bench::Repetitions repetitions;
    if (!zem::bench::ReadRepetitions(argc, argv, repetitions))
        return EXIT_FAILURE;
    return zem::bench::PrintMeanNanoseconds(repetitions.count, [&repetitions] {
        const int fd = open(repetitions.file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || fstat(fd, &status) != 0)
            return false;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
        const ssize_t got = read(fd, bytes.data(), bytes.size());
        close(fd);
        return got == status.st_size;
    });
}
