/*
 * Keeps an IniDocument of the settings file for reads. On each write it applies the changes both
 * to that document and to a freshly loaded copy of the file, and only the copy is written out. A
 * failed load at construction leaves the empty default document and is reported. Problems go to
 * the stream and are also returned, joined by line breaks.
 */
#include "config/ini_file_store.h"

#include "data/file_bytes.h"

namespace zem {

std::filesystem::path UserSettingsFile(std::string_view xdgConfigHome, std::string_view home) {
    // Only an absolute XDG_CONFIG_HOME counts; an empty or relative one, such as cfg, falls back
    // to home/.config.
    const std::filesystem::path configHome = std::filesystem::path(xdgConfigHome).is_absolute()
                                                 ? std::filesystem::path(xdgConfigHome)
                                                 : std::filesystem::path(home) / ".config";
    return configHome / "ZEM" / "ZEM.ini";
}

IniFileStore::IniFileStore(std::filesystem::path file, std::ostream& problems, FileCalls& calls)
    : file_(std::move(file)), problems_(problems), calls_(calls) {
    std::string error;
    if (std::optional<IniDocument> document = Load(error))
        document_ = std::move(*document);
    else
        problems_ << "zem: " << error << "; it is left as it is, and the defaults are used\n";
}

std::optional<IniDocument> IniFileStore::Load(std::string& error) const {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file_, error, calls_);
    // Success is judged by whether error was filled in, not by the bytes returned.
    if (!error.empty())
        return std::nullopt;
    std::optional<IniDocument> document = IniDocument::FromBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!document)
        error =
            "cannot read " + file_.string() + ": it is UTF-16 text, which the game does not read";
    return document;
}

std::optional<std::string> IniFileStore::Read(std::string_view section,
                                              std::string_view key) const {
    return document_.Value(section, key);
}

void IniFileStore::Report(std::string& problems, const std::string& problem) {
    problems_ << "zem: " << problem << '\n';
    problems += (problems.empty() ? "" : "\n") + problem;
}

std::string IniFileStore::WriteAll(const std::vector<SettingsChange>& changes) {
    std::string problems;
    for (const SettingsChange& change : changes) {
        // The in-memory document takes each change first, so reads see the new values even when
        // the file is not written.
        if (std::string problem = document_.Set(change.section, change.key, change.value);
            !problem.empty()) {
            Report(problems, file_.string() + ": " + problem);
        }
    }

    std::string error;
    // The changes are applied to a fresh read of the file, so entries written by another process
    // since the last load are kept.
    std::optional<IniDocument> onDisk = Load(error);
    if (!onDisk) {
        Report(problems, "cannot write the settings file " + file_.string() + ": " + error +
                             "; it is left as it is");
        return problems;
    }
    const std::string before = onDisk->Bytes();
    for (const SettingsChange& change : changes)
        onDisk->Set(change.section, change.key, change.value);
    const std::string after = onDisk->Bytes();
    // Nothing is written when the changes leave the file's bytes as they were.
    if (after == before)
        return problems;

    std::error_code failure;
    std::filesystem::create_directories(file_.parent_path(), failure);
    if (failure) {
        error =
            "cannot create the folder " + file_.parent_path().string() + ": " + failure.message();
    } else {
        error = ReplaceFileAtomically(file_, std::vector<std::uint8_t>(after.begin(), after.end()),
                                      {}, calls_);
    }
    if (!error.empty())
        Report(problems, "cannot write the settings file " + file_.string() + ": " + error);
    else
        document_ = std::move(*onDisk);
    return problems;
}

}  // namespace zem
