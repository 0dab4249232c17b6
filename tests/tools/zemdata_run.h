#pragma once

// Runs the real zemdata, built beside the tests, and collects what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace zem::testing {

struct ToolRun {
    int status = -1;  // the exit status, -1 when the tool did not exit normally
    std::string output;
};

enum class Streams { kBoth, kOutputOnly };

inline ToolRun Zemdata(const std::string& arguments, Streams streams = Streams::kBoth) {
    const std::string command = std::string("'") + ZEMDATA_PATH + "' " + arguments +
                                (streams == Streams::kBoth ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    ToolRun run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace zem::testing
