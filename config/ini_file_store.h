#pragma once

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "config/ini_document.h"
#include "config/settings_store.h"
#include "data/file_calls.h"

namespace zem {

// The player's settings file: $XDG_CONFIG_HOME/ZEM/ZEM.ini, or ~/.config/ZEM/ZEM.ini when
// XDG_CONFIG_HOME is not an absolute path. Both values as the environment holds them.
std::filesystem::path UserSettingsFile(std::string_view xdgConfigHome, std::string_view home);

// The settings store over ZEM.ini (IniDocument). The file is read when the store is made; every
// write reads it afresh, so that another copy of the game playing another data folder keeps its
// own changes, sets the changes and replaces the file in one go (written beside it, flushed,
// renamed over it), so that it is never left half-written. The file keeps the encoding it was
// read in; a new one is UTF-8.
//
// A file that is there but cannot be read is never written over: it reads as empty and every write
// is refused. Problems are said on `problems`, one line each.
class IniFileStore final : public SettingsStore {
  public:
    explicit IniFileStore(std::filesystem::path file, std::ostream& problems = std::cerr,
                          FileCalls& calls = SystemFileCalls());

    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    // The values stay in effect for this run even when the file cannot be written.
    std::string WriteAll(const std::vector<SettingsChange>& changes) override;

    const std::filesystem::path& File() const { return file_; }

  private:
    // The file as it is now, or nothing with `error` filled in when it cannot be read.
    std::optional<IniDocument> Load(std::string& error) const;
    // Says `problem` on the store's stream and adds it to `problems`, one line each.
    void Report(std::string& problems, const std::string& problem);

    std::filesystem::path file_;
    std::ostream& problems_;
    FileCalls& calls_;
    IniDocument document_;
};

}  // namespace zem
