/*
 * Connects the settings window to the game. CurrentSettingsChoices copies the music files and
 * options in effect, and the stored picture of every defeated, named monster. ApplySettingsChoices
 * puts the edited copy into effect and writes every setting in one WriteAll. monsterNames and
 * pictureFiles are parallel lists, and Apply reads pictureFiles at the positions of monsterNames.
 */
#include "game/settings_choices.h"

#include "config/monster_picture.h"

namespace zem {

SettingsChoices CurrentSettingsChoices(const Game& game, const SettingsStore& settings) {
    SettingsChoices choices{game.music.Files(), game.options, {}, {}};
    for (int number = 0; number < kMonsterCount; ++number) {
        const std::string& name = game.database.monsters.Find(number)->name;
        // Monsters not yet defeated, and monsters without a name, get no line.
        if (game.save.monsterKills[static_cast<std::size_t>(number)] < 1 || name.empty())
            continue;
        choices.monsterNames.push_back(name);
        // A monster with no stored picture shows "".
        choices.pictureFiles.push_back(settings.Read(kPictureSection, name).value_or(""));
    }
    return choices;
}

std::string ApplySettingsChoices(Game& game, SettingsStore& settings,
                                 const SettingsChoices& choices) {
    game.music.SetFiles(choices.musicFiles);
    game.options = choices.options;

    // The options come first, then the music files, then one picture change per monster line; the
    // result of WriteAll is returned as it is.
    std::vector<SettingsChange> changes = GameOptionChanges(choices.options);
    for (SettingsChange& change : MusicFileChanges(choices.musicFiles))
        changes.push_back(std::move(change));
    for (std::size_t line = 0; line < choices.monsterNames.size(); ++line) {
        changes.push_back(
            {std::string(kPictureSection), choices.monsterNames[line], choices.pictureFiles[line]});
    }
    return settings.WriteAll(changes);
}

}  // namespace zem
