/*
 * Reads the [[event]], [[answer]] and [[luckyBox]] tables of content files into EventSources, and
 * later checks the numbers those tables name. ReadEventSection makes one ScriptEntryReader per
 * table. The reader reports each problem with its file, line and dotted field path, and records
 * each named message, item, encounter row, recipe and lucky box kind as a reference. EventReader
 * builds actions and conditions on top of the reader. Each entry notes the error count first and
 * is stored only if no error was added. CheckEventReferences runs after all files are read,
 * against the loaded database and messages.
 */
#include "data/event_script_source.h"

#include <algorithm>
#include <set>

#include "data/toml_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

using Kind = EventReference::Kind;


// Reads one entry of a script section; every problem names the file, the line and the field.
class ScriptEntryReader {
  public:
    // Holds references only, so the table, file, sources and error list must outlive the reader;
    // table_ is copied into a string.
    ScriptEntryReader(const toml::table& source, std::string_view table, const fs::path& file,
                      EventSources& sources, std::vector<ContentError>& errors)
        : source_(source), table_(table), file_(file), sources_(sources), errors_(errors) {}

    // The table name and field go into the problem, and the line comes from LoadOf's source
    // position of node.
    void Error(const toml::node& node, std::string_view field, std::string text) {
        errors_.push_back({file_, LineOf(node), {table_, {}, std::string(field), std::move(text)}});
    }

    // References are only recorded here; CheckEventReferences resolves them once every file has
    // been read, so a number may be defined in a later file.
    void Refer(Kind kind, int value, const toml::node& node, std::string_view field) {
        sources_.references.push_back(
            {kind, value, file_, LineOf(node), table_, std::string(field)});
    }

    // Each key of `table` is one of `known`; the others are reported.
    void OnlyKeys(const toml::table& table, std::string_view field,
                  std::initializer_list<std::string_view> known) {
        // Each unknown key is reported by its joined path, such as "boxes[1].size", and reading
        // goes on.
        for (auto&& [key, node] : table) {
            if (std::find(known.begin(), known.end(), key.str()) == known.end())
                Error(node, Join(field, key.str()), "is not understood here");
        }
    }

    // Join("", "floor") gives "floor", and Join("boxes[0]", "item") gives "boxes[0].item".
    static std::string Join(std::string_view field, std::string_view key) {
        return field.empty() ? std::string(key) : std::string(field) + "." + std::string(key);
    }

    // Returns nullopt after reporting either a non-integer or a value outside first..last. For
    // example, 9 checked against 0..7 reports "9 is outside 0..7". The cast cannot lose digits
    // because the value already lies between two ints.
    std::optional<int> Integer(const toml::node& node, std::string_view field, int first,
                               int last) {
        const auto value = node.value<std::int64_t>();
        if (!node.is_integer() || !value) {
            Error(node, field, "expects a whole number");
            return std::nullopt;
        }
        if (*value < first || *value > last) {
            Error(node, field,
                  std::to_string(*value) + " is outside " + std::to_string(first) + ".." +
                      std::to_string(last));
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    // Only a TOML string is accepted; a number or a list is reported.
    std::optional<std::string> Text(const toml::node& node, std::string_view field) {
        if (const auto* text = node.as_string())
            return text->get();
        Error(node, field, "expects a text in quotes");
        return std::nullopt;
    }

    // Numbers given as one number or an array of them.
    std::vector<int> Integers(const toml::node& node, std::string_view field, int first, int last) {
        // Gives one value per element. A failing element is reported and stands as first, so the
        // list keeps its length, and the callers' error count shows that the result is not to be
        // stored.
        std::vector<int> values;
        if (const toml::array* list = node.as_array()) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                values.push_back(Integer(*list->get(i),
                                         std::string(field) + "[" + std::to_string(i) + "]", first,
                                         last)
                                     .value_or(first));
            }
        } else {
            values.push_back(Integer(node, field, first, last).value_or(first));
        }
        return values;
    }

    // Only a literal true passes; false, like a value of any other type, is reported.
    bool True(const toml::node& node, std::string_view field) {
        if (node.value<bool>() == true)
            return true;
        Error(node, field, "is written = true");
        return false;
    }

    const toml::table& Source() const { return source_; }
    // Callers compare this count before and after a step to learn whether that step reported
    // anything.
    std::size_t ErrorCount() const { return errors_.size(); }

  private:
    const toml::table& source_;
    std::string table_;
    const fs::path& file_;
    EventSources& sources_;
    std::vector<ContentError>& errors_;
};

// The key that names an action, and the keys that may stand beside it.
struct ActionKeys {
    std::string_view key;
    ActionKind kind;
    std::initializer_list<std::string_view> companions;
};

// Order matters: Action takes the first key in this table that the action table holds. For {
// message = 1, text = "x" }, "message" wins and "text" is reported as not going with it. "message"
// and "messages" both give kMessages.
const ActionKeys kActionKeys[] = {
    {"message", ActionKind::kMessages, {}},
    {"messages", ActionKind::kMessages, {}},
    {"text", ActionKind::kText, {}},
    {"confirm", ActionKind::kConfirm, {"yes", "no"}},
    {"returnToTown", ActionKind::kReturnToTown, {}},
    {"block", ActionKind::kBlock, {}},
    {"locked", ActionKind::kLocked, {}},
    {"password", ActionKind::kPassword, {"answer", "right", "wrong"}},
    {"floorTrap", ActionKind::kFloorTrap, {}},
    {"teleport", ActionKind::kTeleport, {}},
    {"cardGate", ActionKind::kCardGate, {}},
    {"recipeHint", ActionKind::kRecipeHint, {}},
    {"luckyBox", ActionKind::kLuckyBox, {}},
    {"meet", ActionKind::kMeet, {}},
    {"battle", ActionKind::kBattle, {"music"}},
    {"setFlag", ActionKind::kSetFlag, {}},
    {"clearFlag", ActionKind::kClearFlag, {}},
    {"giveItem", ActionKind::kGiveItem, {}},
    {"takeItem", ActionKind::kTakeItem, {}},
};

// Turns the "do" and "if" lists of an entry into actions and conditions. It reports through the
// shared ScriptEntryReader and calls Actions recursively for confirm branches.
class EventReader {
  public:
    explicit EventReader(ScriptEntryReader& reader) : r_(reader) {}

    // Each element is read with its place, such as "do[2]". A failing action is reported and left
    // out, and the entry is later dropped by its caller's error count.
    std::vector<EventAction> Actions(const toml::node& node, std::string_view field) {
        std::vector<EventAction> actions;
        const toml::array* list = node.as_array();
        if (list == nullptr) {
            r_.Error(node, field, "expects a list of actions, [ { message = 20101 }, ... ]");
            return actions;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = std::string(field) + "[" + std::to_string(i) + "]";
            if (auto action = Action(*list->get(i), place))
                actions.push_back(std::move(*action));
        }
        return actions;
    }

    // Each condition is a table with exactly one key. flagSet and flagClear take a flag number in
    // 0..kLastFlag; any other condition takes an item number in 1..INT16_MAX and is recorded as an
    // item reference.
    std::vector<EventCondition> Conditions(const toml::node& node) {
        std::vector<EventCondition> conditions;
        const toml::array* list = node.as_array();
        if (list == nullptr) {
            r_.Error(node, "if", "expects a list of conditions, [ { flagSet = 7 } ]");
            return conditions;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = "if[" + std::to_string(i) + "]";
            const toml::table* table = list->get(i)->as_table();
            if (table == nullptr || table->size() != 1) {
                r_.Error(*list->get(i), place, "holds one condition, such as { flagSet = 7 }");
                continue;
            }
            // The pair lives inside the iterator, which must outlive the names bound to it.
            const auto first = table->begin();
            auto&& [key, value] = *first;
            const std::string field = place + "." + std::string(key.str());
            const auto kind = ConditionNamed(key.str());
            if (!kind) {
                r_.Error(value, field, "is no condition");
                continue;
            }
            const bool flag =
                *kind == ConditionKind::kFlagSet || *kind == ConditionKind::kFlagClear;
            const auto number = flag ? r_.Integer(value, field, 0, EventRange::kLastFlag)
                                     : r_.Integer(value, field, 1, INT16_MAX);
            if (!number)
                continue;
            if (!flag)
                r_.Refer(Kind::kItem, *number, value, field);
            conditions.push_back({*kind, *number});
        }
        return conditions;
    }

  private:
    // Finds the action's main key, reports each key that is neither that key nor one of its
    // companions, then fills and range-checks the action.
    std::optional<EventAction> Action(const toml::node& node, const std::string& place) {
        const toml::table* table = node.as_table();
        const ActionKeys* keys = nullptr;
        if (table != nullptr) {
            for (const ActionKeys& candidate : kActionKeys) {
                if (table->contains(candidate.key)) {
                    keys = &candidate;
                    break;
                }
            }
        }
        if (keys == nullptr) {
            r_.Error(node, place, "is no action (content/README.md lists them)");
            return std::nullopt;
        }
        // For example, "do[0].battle".
        const std::string field = place + "." + std::string(keys->key);
        std::initializer_list<std::string_view> companions = keys->companions;
        std::vector<std::string_view> allowed(companions.begin(), companions.end());
        allowed.push_back(keys->key);
        // Companion errors do not stop Fill, because Fill counts only its own errors. The entry is
        // still dropped later, because ReadEvent sees the added error.
        for (auto&& [key, value] : *table) {
            if (std::find(allowed.begin(), allowed.end(), key.str()) == allowed.end())
                r_.Error(value, place + "." + std::string(key.str()),
                         "does not go with " + std::string(keys->key));
        }
        // Never null: keys was chosen because the table holds this key.
        const toml::node& main = *table->get(keys->key);
        EventAction action;
        action.kind = keys->kind;
        const bool ok = Fill(action, *table, main, field, place);
        if (!ok)
            return std::nullopt;
        // A non-empty text from ActionRangeProblem is reported at the main key, and the action is
        // dropped.
        if (const std::string problem = ActionRangeProblem(action); !problem.empty()) {
            r_.Error(main, field, problem);
            return std::nullopt;
        }
        return action;
    }

    // Pushes 0 when the number fails, so the positions of later numbers stay fixed; a password
    // still keeps right at numbers[1] and wrong at numbers[2].
    void Message(EventAction& action, const toml::node& node, std::string_view field) {
        const auto number = r_.Integer(node, field, 1, INT32_MAX);
        action.numbers.push_back(number.value_or(0));
        if (number)
            r_.Refer(Kind::kMessage, *number, node, field);
    }

    // Returns true only if no error was reported while filling. The numbers are placed in the
    // order ActionText writes them back.
    bool Fill(EventAction& action, const toml::table& table, const toml::node& main,
              const std::string& field, const std::string& place) {
        const std::size_t errors = ErrorCount();
        switch (action.kind) {
            case ActionKind::kMessages:
                if (const toml::array* list = main.as_array()) {
                    if (list->empty())
                        r_.Error(main, field, "names one message or more");
                    for (std::size_t i = 0; i < list->size(); ++i)
                        Message(action, *list->get(i), field + "[" + std::to_string(i) + "]");
                } else {
                    Message(action, main, field);
                }
                break;
            case ActionKind::kText:
                action.text = r_.Text(main, field).value_or("");
                break;
            case ActionKind::kConfirm:
                action.text = r_.Text(main, field).value_or("");
                if (const toml::node* yes = table.get("yes"))
                    action.yes = Actions(*yes, place + ".yes");
                if (const toml::node* no = table.get("no"))
                    action.no = Actions(*no, place + ".no");
                break;
            case ActionKind::kReturnToTown:
            case ActionKind::kBlock:
            case ActionKind::kCardGate:
                r_.True(main, field);
                break;
            case ActionKind::kPassword:
                Message(action, main, field);
                // A missing right or wrong key adds no number, but the reported error makes Fill
                // fail, so a short numbers list is never kept.
                for (const std::string_view key : {"right", "wrong"}) {
                    if (const toml::node* message = table.get(key)) {
                        Message(action, *message, place + "." + std::string(key));
                    } else {
                        r_.Error(main, place + "." + std::string(key), "is missing");
                    }
                }
                if (const toml::node* answer = table.get("answer")) {
                    action.text = r_.Text(*answer, place + ".answer").value_or("");
                } else {
                    r_.Error(main, place + ".answer", "is missing");
                }
                break;
            case ActionKind::kTeleport:
                action.numbers = r_.Integers(main, field, 0, INT16_MAX);
                break;
            case ActionKind::kBattle: {
                const auto row = r_.Integer(main, field, 1, EventRange::kLastEncounterRow);
                if (row)
                    r_.Refer(Kind::kEncounterRow, *row, main, field);
                // numbers is always {row, music}; music stays kBattleMusic unless given within
                // kBattleMusic..kFinalBattleMusic.
                action.numbers = {row.value_or(1), EventRange::kBattleMusic};
                if (const toml::node* music = table.get("music")) {
                    action.numbers[1] =
                        r_.Integer(*music, place + ".music", EventRange::kBattleMusic,
                                   EventRange::kFinalBattleMusic)
                            .value_or(EventRange::kBattleMusic);
                }
                break;
            }
            // The single-number kinds. Of these, only item, recipe, lucky box and meet numbers
            // become references; the others are checked only against 0..INT32_MAX.
            default: {
                const auto number = r_.Integer(main, field, 0, INT32_MAX);
                action.numbers.push_back(number.value_or(0));
                if (!number)
                    break;
                if (action.kind == ActionKind::kGiveItem || action.kind == ActionKind::kTakeItem)
                    r_.Refer(Kind::kItem, *number, main, field);
                if (action.kind == ActionKind::kRecipeHint)
                    r_.Refer(Kind::kRecipe, *number, main, field);
                if (action.kind == ActionKind::kLuckyBox)
                    r_.Refer(Kind::kLuckyBoxKind, *number, main, field);
                // For example, meet = 12 refers to message 9012.
                if (action.kind == ActionKind::kMeet) {
                    // An inhabitant is known by its title.
                    r_.Refer(Kind::kMessage, 9000 + *number, main, field);
                }
                break;
            }
        }
        return ErrorCount() == errors;
    }

    std::size_t ErrorCount() const { return r_.ErrorCount(); }

    ScriptEntryReader& r_;
};

// squares = [[x, y], ...] or square = [x, y]; neither: every square of the floor.
std::vector<EventSquare> Squares(ScriptEntryReader& r, const toml::table& source) {
    std::vector<EventSquare> squares;
    const toml::node* one = source.get("square");
    const toml::node* many = source.get("squares");
    if (one == nullptr && many == nullptr)
        return squares;
    if (one != nullptr && many != nullptr) {
        r.Error(*one, "square", "give either square = [x, y] or squares = [[x, y], ...]");
        return squares;
    }
    // Both coordinates are checked before testing either result, so two bad coordinates give two
    // reports.
    const auto pair = [&](const toml::node& node, const std::string& field) {
        const toml::array* xy = node.as_array();
        if (xy == nullptr || xy->size() != 2) {
            r.Error(node, field, "expects [x, y]");
            return;
        }
        const auto x = r.Integer(*xy->get(0), field + ".x", 0, EventRange::kLastCoordinate);
        const auto y = r.Integer(*xy->get(1), field + ".y", 0, EventRange::kLastCoordinate);
        if (x && y)
            squares.push_back({*x, *y});
    };
    if (one != nullptr) {
        pair(*one, "square");
        return squares;
    }
    const toml::array* list = many->as_array();
    // An empty squares list is reported rather than taken as the whole floor.
    if (list == nullptr || list->empty()) {
        r.Error(*many, "squares", "expects [[x, y], ...]");
        return squares;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        pair(*list->get(i), "squares[" + std::to_string(i) + "]");
    return squares;
}

// "N", or a list ["N", "W"]; left out, any facing.
unsigned Facings(ScriptEntryReader& r, const toml::node* node) {
    if (node == nullptr)
        return kAnyFacing;
    std::vector<const toml::node*> letters;
    if (const toml::array* list = node->as_array()) {
        for (const toml::node& letter : *list)
            letters.push_back(&letter);
    } else {
        letters.push_back(node);
    }
    unsigned facings = 0;
    for (const toml::node* letter : letters) {
        const auto text = letter->value<std::string>();
        const std::size_t facing =
            text && text->size() == 1 ? kFacingLetters.find((*text)[0]) : std::string_view::npos;
        if (facing == std::string_view::npos) {
            r.Error(*letter, "facing", "is \"N\", \"E\", \"S\" or \"W\", or a list of them");
            return kAnyFacing;
        }
        facings |= FacingBit(static_cast<int>(facing));
    }
    // Only an empty list can leave facings at 0 here.
    if (facings == 0)
        r.Error(*node, "facing", "names no facing; leave it out for any");
    return facings == 0 ? kAnyFacing : facings;
}

// Keys are checked first, so a misspelt key is reported beside the other problems of the same
// entry. The entry is stored only if no error was added while it was read.
void ReadEvent(ScriptEntryReader& r, EventSources& sources) {
    const toml::table& source = r.Source();
    const std::size_t errors = r.ErrorCount();
    r.OnlyKeys(source, "", {"handler", "floor", "square", "squares", "facing", "item", "if", "do"});
    EventEntry entry;
    const toml::node* handler = source.get("handler");
    // A missing handler, or one HandlerNamed does not know, is reported at the handler node, or at
    // the table when the key is absent.
    const auto named =
        handler != nullptr ? HandlerNamed(handler->value_or(std::string())) : std::nullopt;
    if (!named) {
        r.Error(handler != nullptr ? *handler : source, "handler",
                "is one of beforeStep, onSquare, afterBattle, search, useItem");
    } else {
        entry.handler = *named;
    }
    if (const toml::node* floor = source.get("floor")) {
        entry.floor = r.Integer(*floor, "floor", EventRange::kFirstFloor, EventRange::kLastFloor)
                          .value_or(EventRange::kFirstFloor);
    } else {
        r.Error(source, "floor", "is missing");
    }
    entry.squares = Squares(r, source);
    entry.facings = Facings(r, source.get("facing"));
    const toml::node* item = source.get("item");
    // The comparison is false when named is empty, so an entry without a handler falls into the
    // item-forbidden branch.
    if (named == EventHandler::kUseItem) {
        if (item == nullptr) {
            r.Error(source, "item", "names the item a useItem entry answers to");
        } else if (const auto number = r.Integer(*item, "item", 1, INT16_MAX)) {
            entry.item = *number;
            r.Refer(Kind::kItem, *number, *item, "item");
        }
    } else if (item != nullptr) {
        r.Error(*item, "item", "belongs to useItem entries only");
    }
    EventReader reader(r);
    if (const toml::node* conditions = source.get("if"))
        entry.conditions = reader.Conditions(*conditions);
    if (const toml::node* actions = source.get("do")) {
        entry.actions = reader.Actions(*actions, "do");
    } else {
        r.Error(source, "do", "is missing: what the entry does");
    }
    if (r.ErrorCount() == errors)
        sources.scripts.entries.push_back(std::move(entry));
}

// battle = 0 means no battle and makes no reference; any other row must be a defined encounter
// row.
void ReadAnswer(ScriptEntryReader& r, EventSources& sources) {
    const toml::table& source = r.Source();
    const std::size_t errors = r.ErrorCount();
    r.OnlyKeys(source, "", {"inhabitant", "keywords", "messages", "battle"});
    InhabitantAnswer answer;
    if (const toml::node* inhabitant = source.get("inhabitant")) {
        answer.inhabitant = r.Integer(*inhabitant, "inhabitant", EventRange::kFirstInhabitant,
                                      EventRange::kLastInhabitant)
                                .value_or(EventRange::kFirstInhabitant);
    } else {
        r.Error(source, "inhabitant", "is missing");
    }
    const toml::array* keywords =
        source.get("keywords") != nullptr ? source.get("keywords")->as_array() : nullptr;
    if (keywords == nullptr || keywords->empty()) {
        r.Error(source, "keywords", "expects a list of one word or more");
    } else {
        for (std::size_t i = 0; i < keywords->size(); ++i) {
            const auto word = r.Text(*keywords->get(i), "keywords[" + std::to_string(i) + "]");
            answer.keywords.push_back(word.value_or(""));
        }
    }
    if (const toml::node* messages = source.get("messages")) {
        answer.messages = r.Integers(*messages, "messages", 1, INT32_MAX);
        for (const int message : answer.messages)
            r.Refer(Kind::kMessage, message, *messages, "messages");
    }
    if (const toml::node* battle = source.get("battle")) {
        answer.battle = r.Integer(*battle, "battle", 0, EventRange::kLastEncounterRow).value_or(0);
        if (answer.battle > 0)
            r.Refer(Kind::kEncounterRow, answer.battle, *battle, "battle");
    }
    if (r.ErrorCount() == errors)
        sources.scripts.answers.push_back(std::move(answer));
}

// A kind is a duplicate only of the sets already stored. Sets dropped for errors are not in the
// list, so a second copy of a failed kind is not reported as given twice.
void ReadLuckyBox(ScriptEntryReader& r, EventSources& sources) {
    const toml::table& source = r.Source();
    const std::size_t errors = r.ErrorCount();
    r.OnlyKeys(source, "", {"kind", "boxes"});
    LuckyBoxSet set;
    if (const toml::node* kind = source.get("kind")) {
        set.kind = r.Integer(*kind, "kind", 0, INT16_MAX).value_or(0);
        const auto given =
            std::find_if(sources.scripts.luckyBoxes.begin(), sources.scripts.luckyBoxes.end(),
                         [&set](const LuckyBoxSet& other) { return other.kind == set.kind; });
        if (given != sources.scripts.luckyBoxes.end())
            r.Error(*kind, "kind",
                    "lucky box kind " + std::to_string(set.kind) + " is given twice");
    } else {
        r.Error(source, "kind", "is missing");
    }
    const toml::array* boxes =
        source.get("boxes") != nullptr ? source.get("boxes")->as_array() : nullptr;
    if (boxes == nullptr || boxes->empty()) {
        r.Error(source, "boxes", "expects [ { colour = \"レッド\", item = 6 }, ... ]");
    } else {
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            const std::string field = "boxes[" + std::to_string(i) + "]";
            const toml::table* box = boxes->get(i)->as_table();
            // Both keys are required before OnlyKeys, so the get calls below always find a node.
            if (box == nullptr || !box->contains("colour") || !box->contains("item")) {
                r.Error(*boxes->get(i), field, "expects { colour = \"レッド\", item = 6 }");
                continue;
            }
            r.OnlyKeys(*box, field, {"colour", "item"});
            const auto colour = r.Text(*box->get("colour"), field + ".colour");
            const auto item = r.Integer(*box->get("item"), field + ".item", 1, INT16_MAX);
            if (item)
                r.Refer(Kind::kItem, *item, *box->get("item"), field + ".item");
            set.boxes.push_back({colour.value_or(""), item.value_or(1)});
        }
    }
    if (r.ErrorCount() == errors)
        sources.scripts.luckyBoxes.push_back(std::move(set));
}

// Sets what to the reference's description for the error text, and says whether the number exists.
bool Defined(const EventReference& reference, const GameDatabase& db, const MessageTable& messages,
             std::string& what) {
    const int n = reference.value;
    switch (reference.kind) {
        case Kind::kMessage:
            what = "message " + std::to_string(n);
            return messages.All().contains(n);
        case Kind::kItem:
            what = "item " + std::to_string(n);
            // The slot must exist and hold a record whose number matches, so an empty slot does
            // not count as item n.
            return db.items.Contains(n) &&
                   db.items.Records()[static_cast<std::size_t>(n)].number == n;
        case Kind::kEncounterRow: {
            what = "encounter row " + std::to_string(n);
            // A row is defined if any of the four group cells from kFirstGroup is positive; a row
            // past kRows is never defined.
            constexpr int kGroups = 4;
            for (int g = 0; n < db.encounters.kRows && g < kGroups; ++g) {
                if (db.encounters.At(n, EncounterColumn::kFirstGroup + g) > 0)
                    return true;
            }
            return false;
        }
        case Kind::kRecipe:
            what = "recipe " + std::to_string(n);
            // A recipe exists when column 0 of its alchemy row is positive.
            return n < db.alchemy.kRows && db.alchemy.At(n, 0) > 0;
        case Kind::kLuckyBoxKind:
            what = "lucky box kind " + std::to_string(n);
            // Lucky box kinds come from the scripts, not the database; CheckEventReferences tests
            // them against the sets it read.
            return false;
    }
    return false;
}

}  // namespace

// The three keys ReadEventSection handles; the caller routes only these to it.
bool IsEventSection(std::string_view key) {
    return key == "event" || key == "answer" || key == "luckyBox";
}

void ReadEventSection(std::string_view key, const toml::node& node, const fs::path& file,
                      EventSources& sources, std::vector<ContentError>& errors) {
    const toml::array* entries = node.as_array();
    // A section written as a single [x] table, or as a plain value, gives one error for the whole
    // section.
    if (entries == nullptr || !entries->is_array_of_tables()) {
        errors.push_back({file,
                          LineOf(node),
                          {"",
                           {},
                           std::string(key),
                           "write each entry as a [[" + std::string(key) + "]] table"}});
        return;
    }
    for (const toml::node& entry : *entries) {
        ScriptEntryReader reader(*entry.as_table(), key, file, sources, errors);
        if (key == "event") {
            ReadEvent(reader, sources);
        } else if (key == "answer") {
            ReadAnswer(reader, sources);
        } else {
            // Any other key is taken as luckyBox, so callers must filter keys with IsEventSection
            // first.
            ReadLuckyBox(reader, sources);
        }
    }
}

// Call this after every content file has been read and the database and messages are loaded. The
// lucky box kinds are gathered from all stored sets, so a reference may come before the set it
// names.
void CheckEventReferences(const EventSources& sources, const GameDatabase& db,
                          const MessageTable& messages, std::vector<ContentError>& errors) {
    std::set<int> kinds;
    for (const LuckyBoxSet& set : sources.scripts.luckyBoxes)
        kinds.insert(set.kind);
    for (const EventReference& reference : sources.references) {
        std::string what;
        if (Defined(reference, db, messages, what) ||
            (reference.kind == Kind::kLuckyBoxKind && kinds.contains(reference.value)))
            continue;
        errors.push_back({reference.file,
                          reference.line,
                          {reference.table, {}, reference.field, what + " is not defined"}});
    }
}

}  // namespace zem
