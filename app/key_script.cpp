/*
 * Turns key scripts, one key per line, into ScriptKeys and spells recorded presses in the same
 * format. ParseKeyScript decodes each line as UTF-8, takes `text:` lines as text to type, drops
 * comments and blank lines, and maps the rest through the named-key table or a lone ASCII letter
 * or digit; the first bad line stops parsing with an error naming it. ReadKeyScript feeds it a
 * whole file, and ScriptSpelling goes the other way for the recorder, using the same table.
 */
#include "app/key_script.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace zem {
namespace {

struct NamedKey {
    const char* name;
    int key;
    const char* text;  // what a keyboard's key event carries
};

// Searched by name when parsing and by key when spelling; no key appears twice, so a spelled name
// parses back to the key it came from.
constexpr std::array<NamedKey, 13> kNamedKeys{{
    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},
    {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},
    {"Enter", Qt::Key_Return, "\r"},
    {"Esc", Qt::Key_Escape, "\x1b"},
    {"Back", Qt::Key_Backspace, "\b"},
    {"Space", Qt::Key_Space, " "},
    {"Ctrl", Qt::Key_Control, ""},
    {"PgUp", Qt::Key_PageUp, ""},
    {"PgDn", Qt::Key_PageDown, ""},
    {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},
}};

const char* const kTextPrefix = "text:";

// Limited to ASCII so that LetterOrDigitKey's arithmetic stays inside Qt's consecutive A to Z and
// 0 to 9 key codes; a letter such as é counts as a letter but has no such key.
bool IsAsciiLetterOrDigit(QChar c) {
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The key a letter or digit is typed with.
int LetterOrDigitKey(QChar c) {
    // For example '7' gives Key_0 + 7, which is Key_7, and 'b' is uppercased to 'B', giving Key_A
    // + 1, which is Key_B.
    return c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                       : Qt::Key_A + (c.toUpper().unicode() - 'A');
}

std::optional<QString> Utf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The key of one line that is not typed text; nothing when it names no key.
std::optional<ScriptKey> NamedOrTyped(const QString& written) {
    ScriptKey key;
    key.written = written;
    for (const NamedKey& named : kNamedKeys) {
        if (written == named.name) {
            key.key = named.key;
            key.text = named.text;
            return key;
        }
    }
    // A lone letter keeps its own case as text, so 'a' and 'A' both press Key_A but type different
    // characters.
    if (written.size() == 1 && IsAsciiLetterOrDigit(written[0])) {
        key.key = LetterOrDigitKey(written[0]);
        key.text = written;
        return key;
    }
    return std::nullopt;
}

std::string KnownKeys() {
    std::string names;
    for (const NamedKey& named : kNamedKeys)
        names += std::string(named.name) + ", ";
    return names + "a letter, a digit, or text: and the text to type";
}

// Drops the \r of a CRLF line end; the caller has already cut at \n.
std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace

// ParseKeyScript assigns key only for table keys, letters and digits, none of which is
// Qt::Key_unknown; a text: line is the only kind it leaves unassigned.
bool ScriptKey::TypesText() const {
    return key == Qt::Key_unknown;
}

std::string ScriptKey::Described() const {
    return "key '" + written.toStdString() + "' (line " + std::to_string(line) + ")";
}

std::optional<std::vector<ScriptKey>> ParseKeyScript(std::string_view script, std::string& error) {
    std::vector<ScriptKey> keys;
    int lineNumber = 0;
    // Blank and comment lines are still counted, so errors name the file's own line; a final \n
    // adds no empty line, because the loop stops once nothing is left.
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const std::string_view bytes = WithoutLineEnd(script.substr(0, end));
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";

        const std::optional<QString> line = Utf8(bytes);
        if (!line) {
            error = where + "not UTF-8 text";
            return std::nullopt;
        }
        const QString trimmed = line->trimmed();
        // The prefix is matched on the trimmed line, but the text is cut from the untrimmed one,
        // so inner and trailing spaces and any # are typed: "  text: hi " types " hi ".
        if (trimmed.startsWith(kTextPrefix)) {
            ScriptKey typed;
            typed.line = lineNumber;
            typed.written = trimmed;
            typed.text = line->mid(line->indexOf(kTextPrefix) + QString(kTextPrefix).size());
            // A bare "text:" is rejected, while "text: " types one space.
            if (typed.text.isEmpty()) {
                error = where + "text: has nothing to type";
                return std::nullopt;
            }
            keys.push_back(typed);
            continue;
        }
        // Everything from the first # on is a comment; with no #, indexOf gives -1 and left keeps
        // the whole string, so "Up  # move" gives "Up".
        const QString written = trimmed.left(trimmed.indexOf('#')).trimmed();
        if (written.isEmpty())
            continue;
        std::optional<ScriptKey> key = NamedOrTyped(written);
        if (!key) {
            error = where + "unknown key '" + written.toStdString() + "'; a line holds one of " +
                    KnownKeys();
            return std::nullopt;
        }
        key->line = lineNumber;
        keys.push_back(*key);
    }
    return keys;
}

std::optional<std::vector<ScriptKey>> ReadKeyScript(const std::filesystem::path& file,
                                                    std::string& error) {
    QFile input(QFile::decodeName(file.c_str()));
    if (!input.open(QIODevice::ReadOnly)) {
        error = "cannot read the key script " + file.string() + ": " +
                input.errorString().toStdString();
        return std::nullopt;
    }
    const QByteArray contents = input.readAll();
    auto keys = ParseKeyScript(std::string_view(contents.constData(), contents.size()), error);
    if (!keys)
        error = file.string() + ": " + error;
    return keys;
}

std::optional<QString> ScriptSpelling(int key, const QString& text) {
    // The keypad's Enter is written as "Enter" too, so both replay as Key_Return.
    const int named = key == Qt::Key_Enter ? Qt::Key_Return : key;
    for (const NamedKey& entry : kNamedKeys) {
        if (entry.key == named)
            return QString(entry.name);
    }
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (letter || digit) {
        // As typed, so that a text box gets the same case back; else the key's own character.
        if (text.size() == 1 && IsAsciiLetterOrDigit(text[0]) && LetterOrDigitKey(text[0]) == key)
            return text;
        return QString(QChar(key));
    }
    // Any other key with printable text, such as punctuation or a non-ASCII letter, is recorded as
    // text to type; keys without such text, like function keys, get no spelling.
    if (!text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
        return kTextPrefix + text;
    return std::nullopt;
}

}  // namespace zem
