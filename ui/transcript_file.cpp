/*
 * Holds one output file written line by line. Create returns null, with a message, when the file
 * cannot be opened. WriteLine flushes each line and, at the first failed write, stops for good
 * after saying so once on `problems`.
 */
#include "ui/transcript_file.h"

#include <cerrno>
#include <cstring>

namespace zem {

TranscriptFile::TranscriptFile(std::filesystem::path path, std::ostream& problems)
    : path_(std::move(path)), problems_(problems) {}

std::unique_ptr<TranscriptFile> TranscriptFile::Create(const std::filesystem::path& path,
                                                       std::ostream& problems, std::string& error) {
    std::unique_ptr<TranscriptFile> file(new TranscriptFile(path, problems));
    // Clearing errno first keeps a value left over from an earlier call out of the message. An
    // open that fails without setting errno gets the fixed wording instead.
    errno = 0;
    // trunc empties an existing file, and binary keeps '\n' from being converted.
    file->out_.open(path, std::ios::binary | std::ios::trunc);
    if (!file->out_) {
        error = "cannot write " + path.string() + ": " +
                (errno != 0 ? std::strerror(errno) : "the file cannot be created");
        return nullptr;
    }
    return file;
}

void TranscriptFile::WriteLine(std::string_view line) {
    if (broken_)
        return;
    // Flushing after every line is what lets the file survive however the run ends.
    out_ << line << '\n' << std::flush;
    if (!out_) {
        // Once broken_ is set, later calls return at once, so the failure is reported only once.
        broken_ = true;
        problems_ << "zem: writing " << path_.string()
                  << " failed; nothing more is written to it\n";
    }
}

}  // namespace zem
