/*
 * Creates a uniquely named folder with mkdtemp and removes its whole tree when the TempFolder is
 * destroyed. The free functions read or write a whole file in one call for tests.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zem::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zem-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer, so afterwards pattern holds the real folder
    // name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative,
                                        std::string_view contents) const {
    const std::filesystem::path file = path_ / relative;
    // This does nothing when the folders already exist, so several files can share one folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
    // The check comes after the write, so failing to open the file or to write it throws with the
    // file's path.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // istreambuf_iterator reads every byte, whitespace included. A missing file yields an empty
    // vector.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // getline drops each '\n', and the loop ends at end of file or on a file that cannot be
    // opened.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zem::testing
