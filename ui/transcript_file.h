#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace zem {

// A file written one line at a time, each line flushed at once, so that however the run ends the
// file holds every line up to that moment. The transcript and the key log are such files.
class TranscriptFile {
  public:
    // Creates the file, or empties it. Nothing, with `error` saying why, when it cannot be
    // written. A later failure to write is said once on `problems`.
    static std::unique_ptr<TranscriptFile> Create(const std::filesystem::path& path,
                                                  std::ostream& problems, std::string& error);

    void WriteLine(std::string_view line);

  private:
    TranscriptFile(std::filesystem::path path, std::ostream& problems);

    std::filesystem::path path_;
    std::ofstream out_;
    std::ostream& problems_;
    bool broken_ = false;
};

}  // namespace zem
