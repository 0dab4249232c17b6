// Runs a program once and prints what it cost: wall time and processor time in microseconds and the
// peak resident memory in kilobytes, from the kernel's account of that one child. Its output and
// its messages are dropped; a program that fails fails the measurement.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long Microseconds(const timeval& time) {
    return time.tv_sec * 1'000'000L + time.tv_usec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("cannot run the program");
        return EXIT_FAILURE;
    }
    const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::printf("%.0f %ld %ld\n", wall.count(),
                Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime), usage.ru_maxrss);
    return EXIT_SUCCESS;
}
