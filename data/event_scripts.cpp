/*
 * Writes and reads the square scripts as a tab-separated text file. The file opens with a
 * magic-and-version line, then each event line is followed by its `if` condition lines and its
 * `do` action lines, then come the answer lines, the box lines, and an `end` line carrying the
 * count of lines before it. SerializeEventScripts writes that layout, and ScriptReader walks it
 * back line by line, recording only the first fault as "line N: …". Both sides share the name
 * tables and the range checks in ConditionRangeProblem and ActionRangeProblem. LoadEventScripts
 * adds file reading and prefixes any problem with the path.
 */
#include "data/event_scripts.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "data/escaped_line.h"
#include "data/file_bytes.h"

namespace zem {
namespace {

// Indexed by the EventHandler value in HandlerName and searched by position in HandlerNamed, so
// the order here must match the enum's order.
constexpr std::array<std::string_view, 5> kHandlerNames = {"beforeStep", "onSquare", "afterBattle",
                                                           "search", "useItem"};
// Indexed by ConditionKind the same way, so the order must match that enum's order.
constexpr std::array<std::string_view, 5> kConditionNames = {"flagSet", "flagClear", "partyCarries",
                                                             "partyLacks", "rosterLacks"};

// ShapeOf indexes this table by ActionKind, so each row must sit at its kind's position. The third
// column is the count of numbers an action takes, or kNumberList for one or more. Of the two
// flags, only confirm has both set.
constexpr ActionShape kShapes[] = {
    {ActionKind::kMessages, "messages", kNumberList, false, false},
    {ActionKind::kText, "text", 0, true, false},
    {ActionKind::kConfirm, "confirm", 0, true, true},
    {ActionKind::kReturnToTown, "returnToTown", 0, false, false},
    {ActionKind::kBlock, "block", 0, false, false},
    {ActionKind::kLocked, "locked", 1, false, false},
    {ActionKind::kPassword, "password", 3, true, false},
    {ActionKind::kFloorTrap, "floorTrap", 1, false, false},
    {ActionKind::kTeleport, "teleport", 3, false, false},
    {ActionKind::kCardGate, "cardGate", 0, false, false},
    {ActionKind::kRecipeHint, "recipeHint", 1, false, false},
    {ActionKind::kLuckyBox, "luckyBox", 1, false, false},
    {ActionKind::kMeet, "meet", 1, false, false},
    {ActionKind::kBattle, "battle", 2, false, false},
    {ActionKind::kSetFlag, "setFlag", 1, false, false},
    {ActionKind::kClearFlag, "clearFlag", 1, false, false},
    {ActionKind::kGiveItem, "giveItem", 1, false, false},
    {ActionKind::kTakeItem, "takeItem", 1, false, false},
};

constexpr std::string_view kMagic = "zem-events";
constexpr int kFormatVersion = 1;

// Gives "zem-events", a tab and the version; Read rejects any file whose first line differs.
std::string FirstLine() {
    return std::string(kMagic) + '\t' + std::to_string(kFormatVersion);
}

// Returns an empty string when the value is in range, so callers can concatenate several checks
// and test for emptiness. For example, Within("dice", 0, 1, 99) gives "dice 0 is outside 1..99".
std::string Within(std::string_view what, int value, int first, int last) {
    if (value >= first && value <= last)
        return "";
    return std::string(what) + " " + std::to_string(value) + " is outside " +
           std::to_string(first) + ".." + std::to_string(last);
}

// Joins with single spaces, so {3, 7} becomes "3 7" and an empty list becomes "". NumberList reads
// this form back.
std::string Numbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

// Emits one letter per set bit, in bit order. ReadEntry maps each letter back through its position
// in kFacingLetters.
std::string Facings(unsigned facings) {
    std::string text;
    for (int facing = 0; facing < 4; ++facing) {
        if ((facings & FacingBit(facing)) != 0)
            text.push_back(kFacingLetters[static_cast<std::size_t>(facing)]);
    }
    return text;
}

// Writes the actions depth first. Each `do` line carries its yes and no counts, followed by that
// many yes actions and then that many no actions. ReadAction relies on this order to rebuild the
// tree.
void WriteActions(const std::vector<EventAction>& actions, std::string& out) {
    for (const EventAction& action : actions) {
        out += "do\t" + std::string(ShapeOf(action.kind).name) + '\t' + Numbers(action.numbers) +
               '\t' + EscapeLine(action.text) + '\t' + std::to_string(action.yes.size()) + '\t' +
               std::to_string(action.no.size()) + '\n';
        WriteActions(action.yes, out);
        WriteActions(action.no, out);
    }
}

// Splits on every tab and keeps empty fields, so "a\t\tb" gives "a", "", "b". There is always at
// least one field, which makes fields[0] safe to read.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab is npos and substr clamps to the end of the line, so the last
        // field takes the rest.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// What a line is: the word before its first tab.
std::string_view LineKind(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

// Reads the file line by line; the first fault stops it.
class ScriptReader {
  public:
    // Lines are views into `text`, which must outlive the reader. A final newline adds no empty
    // line, because the loop stops once start reaches the end, so "a\nb\n" gives two lines.
    explicit ScriptReader(std::string_view text) {
        lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            lines_.push_back(text.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    // Any recorded problem discards everything read so far. This is why partly read answers or
    // boxes never reach the caller.
    std::optional<EventScripts> Read(std::string& problem) {
        EventScripts scripts;
        if (lines_.empty() || lines_[0] != FirstLine()) {
            problem = "it is no square script file of this game (first line)";
            return std::nullopt;
        }
        next_ = 1;
        bool ended = false;
        while (ok_ && next_ < lines_.size()) {
            const auto fields = Fields(lines_[next_]);
            if (fields[0] == "event") {
                ReadEntry(scripts);
            } else if (fields[0] == "answer") {
                ReadAnswer(fields, scripts);
            } else if (fields[0] == "box") {
                ReadBox(fields, scripts);
            } else if (fields[0] == "end" && fields.size() == 2 &&
                       Number(fields[1]) == static_cast<int>(next_)) {
                ended = ++next_ == lines_.size();
                if (!ended)
                    Fail("lines follow the end");
            } else {
                Fail("is not understood");
            }
        }
        // Reaching the last line without a matching end line means the file was truncated.
        if (ok_ && !ended)
            problem_ = "the file is cut short (its last line is missing)";
        if (!problem_.empty()) {
            problem = problem_;
            return std::nullopt;
        }
        return scripts;
    }

  private:
    // Only the first fault is kept. Callers may keep going with placeholder values after a failure
    // without overwriting the message. The line is reported 1-based.
    void Fail(std::string text) {
        if (!ok_)
            return;
        ok_ = false;
        problem_ = "line " + std::to_string(next_ + 1) + ": " + std::move(text);
    }

    // Accepts only a string that is entirely an int. Empty text, trailing characters, a leading
    // '+' or space, and values that overflow int are all rejected, while a leading '-' is
    // accepted.
    std::optional<int> Number(std::string_view text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    // On a non-number this returns `first` as a placeholder. Out of range, it still returns the
    // value, and the recorded fault stops the read.
    int NumberIn(std::string_view text, std::string_view what, int first, int last) {
        const auto value = Number(text);
        if (!value) {
            Fail(std::string(what) + " is no number");
            return first;
        }
        if (const std::string range = Within(what, *value, first, last); !range.empty())
            Fail(range);
        return *value;
    }

    // Numbers parted by spaces.
    std::vector<int> NumberList(std::string_view text, std::string_view what) {
        std::vector<int> numbers;
        std::size_t start = 0;
        // Runs of spaces separate words, and empty text gives an empty list.
        while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            const auto value = Number(text.substr(start, end - start));
            if (!value)
                Fail(std::string(what) + " has a word that is no number");
            // A bad word still pushes 0 so the count stays right, and the recorded fault then ends
            // the read.
            numbers.push_back(value.value_or(0));
            start = end;
        }
        return numbers;
    }

    void ReadEntry(EventScripts& scripts) {
        const auto fields = Fields(lines_[next_]);
        // The six fields are the word, handler, floor, facing letters, item and square
        // coordinates.
        if (fields.size() != 6)
            return Fail("an event line has 6 fields");
        EventEntry entry;
        const auto handler = HandlerNamed(fields[1]);
        if (!handler)
            return Fail("no handler is called " + std::string(fields[1]));
        entry.handler = *handler;
        entry.floor = NumberIn(fields[2], "floor", EventRange::kFirstFloor, EventRange::kLastFloor);
        entry.facings = 0;
        // Repeated letters just set the same bit again.
        for (const char letter : fields[3]) {
            const std::size_t facing = kFacingLetters.find(letter);
            if (facing == std::string_view::npos)
                return Fail("a facing is one of N, E, S, W");
            entry.facings |= FacingBit(static_cast<int>(facing));
        }
        if (entry.facings == 0)
            return Fail("an event faces some way");
        entry.item = NumberIn(fields[4], "item", 0, INT16_MAX);
        const std::vector<int> coordinates = NumberList(fields[5], "the squares");
        // Zero pairs is accepted, so an event may list no squares.
        if (coordinates.size() % 2 != 0)
            return Fail("the squares come as pairs x y");
        for (std::size_t i = 0; i < coordinates.size(); i += 2) {
            const std::string problem =
                Within("x", coordinates[i], 0, EventRange::kLastCoordinate) +
                Within("y", coordinates[i + 1], 0, EventRange::kLastCoordinate);
            if (!problem.empty())
                return Fail(problem);
            entry.squares.push_back({coordinates[i], coordinates[i + 1]});
        }
        ++next_;
        while (ok_ && next_ < lines_.size() && LineKind(lines_[next_]) == "if") {
            const auto condition = Fields(lines_[next_]);
            const auto kind = condition.size() == 3 ? ConditionNamed(condition[1]) : std::nullopt;
            if (!kind)
                return Fail("not a condition");
            // A non-number value becomes -1, which every condition range rejects because they all
            // start at 0 or 1.
            entry.conditions.push_back({*kind, Number(condition[2]).value_or(-1)});
            if (const std::string range = ConditionRangeProblem(entry.conditions.back());
                !range.empty())
                return Fail(range);
            ++next_;
        }
        // Top-level actions start at depth 0. Nested ones are read inside ReadAction.
        while (ok_ && next_ < lines_.size() && LineKind(lines_[next_]) == "do")
            entry.actions.push_back(ReadAction(0));
        // An entry is stored only if nothing inside it failed.
        if (ok_)
            scripts.entries.push_back(std::move(entry));
    }

    // Branches nest no deeper than any script needs; a deeper file is damaged or hostile.
    static constexpr int kDeepestBranch = 16;

    // A yes or no child may land on any line, so this checks for `do` itself rather than trusting
    // the caller.
    EventAction ReadAction(int depth) {
        EventAction action;
        if (next_ >= lines_.size()) {
            Fail("an action is missing");
            return action;
        }
        const auto fields = Fields(lines_[next_]);
        const ActionShape* shape = fields.size() == 6 ? ShapeNamed(fields[1]) : nullptr;
        // The depth limit bounds the recursion, allowing depths 0 through 16.
        if (fields[0] != "do" || shape == nullptr || depth > kDeepestBranch) {
            Fail("not an action");
            return action;
        }
        action.kind = shape->kind;
        action.numbers = NumberList(fields[2], "the numbers");
        action.text = UnescapeLine(fields[3]);
        // Yes and no counts above zero are allowed only for shapes whose branches flag is set.
        const int yes = NumberIn(fields[4], "the yes count", 0, shape->branches ? INT16_MAX : 0);
        const int no = NumberIn(fields[5], "the no count", 0, shape->branches ? INT16_MAX : 0);
        // ActionRangeProblem checks the count of numbers before indexing them, so a short list is
        // reported rather than read past.
        if (const std::string range = ActionRangeProblem(action); !range.empty())
            Fail(range);
        ++next_;
        // Children follow their parent line in order: all yes actions, then all no actions. If the
        // file ends early, a child read fails with "an action is missing" and the loops stop.
        for (int i = 0; ok_ && i < yes; ++i)
            action.yes.push_back(ReadAction(depth + 1));
        for (int i = 0; ok_ && i < no; ++i)
            action.no.push_back(ReadAction(depth + 1));
        return action;
    }

    void ReadAnswer(const std::vector<std::string_view>& fields, EventScripts& scripts) {
        // Five fields at least: the word, inhabitant, battle, messages and one keyword or more.
        // Each field from the fifth on is a keyword.
        if (fields.size() < 5)
            return Fail("an answer line has its keywords");
        InhabitantAnswer answer;
        answer.inhabitant = NumberIn(fields[1], "inhabitant", EventRange::kFirstInhabitant,
                                     EventRange::kLastInhabitant);
        // Unlike the battle action, which starts at 1, an answer accepts 0 here.
        answer.battle = NumberIn(fields[2], "battle", 0, EventRange::kLastEncounterRow);
        answer.messages = NumberList(fields[3], "the messages");
        for (std::size_t i = 4; i < fields.size(); ++i)
            answer.keywords.push_back(UnescapeLine(fields[i]));
        scripts.answers.push_back(std::move(answer));
        ++next_;
    }

    void ReadBox(const std::vector<std::string_view>& fields, EventScripts& scripts) {
        if (fields.size() != 4)
            return Fail("a box line has 4 fields");
        const int kind = NumberIn(fields[1], "kind", 0, INT16_MAX);
        // The fields are the word, kind, item and colour, while the offer stores colour before
        // item.
        const LuckyBoxOffer offer{UnescapeLine(fields[3]),
                                  NumberIn(fields[2], "item", 0, INT16_MAX)};
        // Consecutive box lines of one kind join a single set. The same kind after a different
        // kind starts a new set, matching the writer, which emits each set's boxes together.
        if (scripts.luckyBoxes.empty() || scripts.luckyBoxes.back().kind != kind)
            scripts.luckyBoxes.push_back({kind, {}});
        scripts.luckyBoxes.back().boxes.push_back(offer);
        ++next_;
    }

    // Views into the text handed to the constructor.
    std::vector<std::string_view> lines_;
    // Index of the line being read, which Fail reports as next_ + 1.
    std::size_t next_ = 0;
    // Cleared by the first Fail, after which every read loop stops.
    bool ok_ = true;
    std::string problem_;
};

}  // namespace

std::string_view HandlerName(EventHandler handler) {
    return kHandlerNames[static_cast<std::size_t>(handler)];
}

std::optional<EventHandler> HandlerNamed(std::string_view name) {
    const auto found = std::find(kHandlerNames.begin(), kHandlerNames.end(), name);
    if (found == kHandlerNames.end())
        return std::nullopt;
    return static_cast<EventHandler>(found - kHandlerNames.begin());
}

std::string_view ConditionName(ConditionKind kind) {
    return kConditionNames[static_cast<std::size_t>(kind)];
}

std::optional<ConditionKind> ConditionNamed(std::string_view name) {
    const auto found = std::find(kConditionNames.begin(), kConditionNames.end(), name);
    if (found == kConditionNames.end())
        return std::nullopt;
    return static_cast<ConditionKind>(found - kConditionNames.begin());
}

std::span<const ActionShape> ActionShapes() {
    return kShapes;
}

const ActionShape& ShapeOf(ActionKind kind) {
    return kShapes[static_cast<std::size_t>(kind)];
}

// Linear search by name, returning nullptr when no shape matches.
const ActionShape* ShapeNamed(std::string_view name) {
    const auto found =
        std::find_if(std::begin(kShapes), std::end(kShapes),
                     [name](const ActionShape& shape) { return shape.name == name; });
    return found == std::end(kShapes) ? nullptr : found;
}

std::string ConditionRangeProblem(const EventCondition& condition) {
    switch (condition.kind) {
        case ConditionKind::kFlagSet:
        case ConditionKind::kFlagClear:
            return Within("flag", condition.value, 0, EventRange::kLastFlag);
        case ConditionKind::kPartyCarries:
        case ConditionKind::kPartyLacks:
        case ConditionKind::kRosterLacks:
            // Item conditions need a positive item, whereas flags may be 0.
            return Within("item", condition.value, 1, INT16_MAX);
    }
    // Reached only for a kind value outside the enum, which is reported as no problem.
    return "";
}

std::string ActionRangeProblem(const EventAction& action) {
    const ActionShape& shape = ShapeOf(action.kind);
    const int count = static_cast<int>(action.numbers.size());
    // A kNumberList shape needs at least one number, and every other shape needs exactly its
    // count. For example, teleport given "2 5" yields "teleport takes 3 numbers".
    if (shape.numbers == kNumberList ? count == 0 : count != shape.numbers) {
        return std::string(shape.name) + " takes " +
               (shape.numbers == kNumberList ? std::string("one number or more")
                                             : std::to_string(shape.numbers) + " numbers");
    }
    const std::vector<int>& n = action.numbers;
    switch (action.kind) {
        case ActionKind::kMessages:
        case ActionKind::kPassword:
            // Every message number must be positive.
            for (const int message : n) {
                if (const std::string problem = Within("message", message, 1, INT32_MAX);
                    !problem.empty())
                    return problem;
            }
            return "";
        case ActionKind::kLocked:
            return Within("difficulty", n[0], 0, INT16_MAX);
        case ActionKind::kFloorTrap:
            return Within("dice", n[0], 1, 99);
        case ActionKind::kTeleport:
            return Within("floor", n[0], EventRange::kFirstFloor, EventRange::kLastFloor) +
                   Within("x", n[1], 0, EventRange::kLastCoordinate) +
                   Within("y", n[2], 0, EventRange::kLastCoordinate);
        case ActionKind::kRecipeHint:
            return Within("recipe", n[0], EventRange::kFirstRecipe, EventRange::kLastRecipe);
        case ActionKind::kLuckyBox:
            return Within("kind", n[0], 0, INT16_MAX);
        case ActionKind::kMeet:
            return Within("inhabitant", n[0], EventRange::kFirstInhabitant,
                          EventRange::kLastInhabitant);
        case ActionKind::kBattle:
            return Within("battle", n[0], 1, EventRange::kLastEncounterRow) +
                   Within("music", n[1], EventRange::kBattleMusic, EventRange::kFinalBattleMusic);
        case ActionKind::kSetFlag:
        case ActionKind::kClearFlag:
            return Within("flag", n[0], 0, EventRange::kLastFlag);
        case ActionKind::kGiveItem:
        case ActionKind::kTakeItem:
            return Within("item", n[0], 1, INT16_MAX);
        // The remaining kinds take no numbers, and the count check above already covered them.
        default:
            return "";
    }
}

// Events are written first, then answers, then lucky boxes. Text fields pass through EscapeLine,
// and the reader reverses them with UnescapeLine.
std::string SerializeEventScripts(const EventScripts& scripts) {
    std::string out = FirstLine() + '\n';
    for (const EventEntry& entry : scripts.entries) {
        std::vector<int> coordinates;
        for (const EventSquare& square : entry.squares) {
            coordinates.push_back(square.x);
            coordinates.push_back(square.y);
        }
        out += "event\t" + std::string(HandlerName(entry.handler)) + '\t' +
               std::to_string(entry.floor) + '\t' + Facings(entry.facings) + '\t' +
               std::to_string(entry.item) + '\t' + Numbers(coordinates) + '\n';
        for (const EventCondition& condition : entry.conditions) {
            out += "if\t" + std::string(ConditionName(condition.kind)) + '\t' +
                   std::to_string(condition.value) + '\n';
        }
        WriteActions(entry.actions, out);
    }
    for (const InhabitantAnswer& answer : scripts.answers) {
        out += "answer\t" + std::to_string(answer.inhabitant) + '\t' +
               std::to_string(answer.battle) + '\t' + Numbers(answer.messages);
        for (const std::string& keyword : answer.keywords)
            out += '\t' + EscapeLine(keyword);
        out += '\n';
    }
    for (const LuckyBoxSet& set : scripts.luckyBoxes) {
        for (const LuckyBoxOffer& box : set.boxes) {
            out += "box\t" + std::to_string(set.kind) + '\t' + std::to_string(box.item) + '\t' +
                   EscapeLine(box.colour) + '\n';
        }
    }
    // The count is taken before the end line is appended, so it equals the index the end line will
    // have, which is what Read requires.
    const auto lines = std::count(out.begin(), out.end(), '\n');
    return out + "end\t" + std::to_string(lines) + '\n';
}

std::optional<EventScripts> ParseEventScripts(std::string_view text, std::string& problem) {
    return ScriptReader(text).Read(problem);
}

std::optional<EventScripts> LoadEventScripts(const std::filesystem::path& file,
                                             std::string& problem) {
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, error);
    // Empty bytes count as a failure. If ReadFileBytes gave no message, the file is called missing
    // or empty.
    if (bytes.empty()) {
        problem =
            error.empty() ? "cannot read " + file.string() + ": it is missing or empty" : error;
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto scripts = ParseEventScripts(text, problem);
    // Parse problems carry a line number but no path, so the path is added here.
    if (!scripts)
        problem = file.string() + ": " + problem;
    return scripts;
}

}  // namespace zem
