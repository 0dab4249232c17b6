// The settings file: any bytes read as ZEM.ini give a usable window placement, version, music and
// options; a value stored into it reads back as it was, and leaves every other value as it was.
#include <QRect>

#include "config/ini_document.h"
#include "config/music_files.h"
#include "fuzz/fuzz_input.h"
#include "game/game_options.h"
#include "ui/window_placement.h"

namespace {

// The document as the game's settings store reads it.
class DocumentStore final : public zem::SettingsStore {
  public:
    explicit DocumentStore(zem::IniDocument document) : document_(std::move(document)) {}
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        return document_.Value(section, key);
    }
    std::string WriteAll(const std::vector<zem::SettingsChange>&) override { return ""; }

  private:
    zem::IniDocument document_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    const std::optional<IniDocument> document = IniDocument::FromBytes(fuzz::AsText(data, size));
    if (!document)
        return 0;
    const DocumentStore store(*document);
    for (const char* key : {"Major", "Minor", "Revision"})
        ReadInt16(store, "Version", key, 0);
    ReadMusicFiles(store);
    ReadGameOptions(store);

    const QRect desktop(0, 0, 1920, 1080);
    const WindowPlacement stored = ReadWindowPlacement(store, "vuro");
    const QRect placed = PlacementInPixels(stored, desktop);
    if (!placed.intersects(desktop))
        fuzz::Broken("a stored window placement opens on the desktop");
    OpeningPlacement(store, "vuro", desktop);

    IniDocument changed = *document;
    const std::string value = " /曲/タイトル.mid ";
    if (!changed.Set(kMusicSection, MusicSceneKey(1), value).empty())
        return 0;
    const std::optional<IniDocument> reread = IniDocument::FromBytes(changed.Bytes());
    if (!reread || reread->Value(kMusicSection, MusicSceneKey(1)) != value)
        fuzz::Broken("a value stored reads back as it was");
    for (const char* key : {"Major", "Minor", "Revision"}) {
        if (reread->Value("Version", key) != document->Value("Version", key))
            fuzz::Broken("storing a value leaves the others as they were");
    }
    return 0;
}
