#pragma once

#include <qnamespace.h>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// One key of a key script: a key to press, or a text to type into the focused text box.
struct ScriptKey {
    int line = 0;
    // As the script writes it: "Enter", "e", "text:名前".
    QString written;
    // The key pressed; Qt::Key_unknown for a text to type.
    int key = Qt::Key_unknown;
    // What the key types ("e", " ", "\r"), or the text to type.
    QString text;

    bool TypesText() const;
    // "key 'Enter' (line 7)", for messages.
    std::string Described() const;
};

// A key script holds one key per line: Up, Down, Left, Right, Enter, Esc, Back, Space, Ctrl, PgUp,
// PgDn, Home, End, a single letter or digit, or "text:" followed by the text to type. "#" starts a
// comment, except after "text:", where it is typed like the rest of the line; blank lines are
// skipped. Returns nothing, with `error` naming the line, when a line is none of these.
std::optional<std::vector<ScriptKey>> ParseKeyScript(std::string_view script, std::string& error);

// ParseKeyScript on a file; `error` also names the file.
std::optional<std::vector<ScriptKey>> ReadKeyScript(const std::filesystem::path& file,
                                                    std::string& error);

// How a key script writes a key the player pressed: a key name, a letter or digit as typed, or
// "text:" with the printable text the key typed. Nothing for a key that a script cannot write.
std::optional<QString> ScriptSpelling(int key, const QString& text);

}  // namespace zem
