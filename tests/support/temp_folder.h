#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zem::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes `contents` to the file at `relative`, creating the folders on the way.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view contents) const;

  private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
// The lines of a text file, without their line ends; none when it is missing.
std::vector<std::string> ReadLines(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace zem::testing
