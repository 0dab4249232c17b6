#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// The square scripts of the tower as the build compiles them from content/events/*.toml: what
// happens on which square of which floor, facing which way, for each of the five moments the maze
// asks (content/README.md describes the vocabulary). The game loads them from the file the build
// writes beside the program; this header holds the scripts and that file's form.

inline constexpr std::string_view kEventFileName = "zem_events.txt";

enum class EventHandler : std::uint8_t { kBeforeStep, kOnSquare, kAfterBattle, kSearch, kUseItem };

// The facings as scripts write them, in facing order: north, east, south, west.
inline constexpr std::string_view kFacingLetters = "NESW";

// "beforeStep", "onSquare", "afterBattle", "search", "useItem".
std::string_view HandlerName(EventHandler handler);
std::optional<EventHandler> HandlerNamed(std::string_view name);

enum class ConditionKind : std::uint8_t {
    kFlagSet,
    kFlagClear,
    kPartyCarries,
    kPartyLacks,
    kRosterLacks
};

// "flagSet", "flagClear", "partyCarries", "partyLacks", "rosterLacks".
std::string_view ConditionName(ConditionKind kind);
std::optional<ConditionKind> ConditionNamed(std::string_view name);

struct EventCondition {
    ConditionKind kind = ConditionKind::kFlagSet;
    int value = 0;
    friend bool operator==(const EventCondition&, const EventCondition&) = default;
};

enum class ActionKind : std::uint8_t {
    kMessages,      // numbers: the messages, one notice each
    kText,          // text: one notice
    kConfirm,       // text: the question; yes and no: what follows each answer
    kReturnToTown,  // -
    kBlock,         // -
    kLocked,        // numbers: difficulty
    kPassword,      // numbers: question, right, wrong; text: the answer
    kFloorTrap,     // numbers: dice
    kTeleport,      // numbers: floor, x, y
    kCardGate,      // -
    kRecipeHint,    // numbers: recipe
    kLuckyBox,      // numbers: kind
    kMeet,          // numbers: inhabitant
    kBattle,        // numbers: encounter row, music scene
    kSetFlag,       // numbers: flag
    kClearFlag,     // numbers: flag
    kGiveItem,      // numbers: item
    kTakeItem,      // numbers: item
};

// What an action holds: its name in the sources, how many numbers (kNumberList: one or more), and
// whether it carries a text and the yes/no branches.
struct ActionShape {
    ActionKind kind;
    std::string_view name;
    int numbers;
    bool text;
    bool branches;
};
inline constexpr int kNumberList = -1;
std::span<const ActionShape> ActionShapes();
const ActionShape& ShapeOf(ActionKind kind);
const ActionShape* ShapeNamed(std::string_view name);

struct EventAction {
    ActionKind kind = ActionKind::kBlock;
    std::vector<int> numbers;
    std::string text;
    std::vector<EventAction> yes;
    std::vector<EventAction> no;
    friend bool operator==(const EventAction&, const EventAction&) = default;
};

struct EventSquare {
    int x = 0;
    int y = 0;
    friend bool operator==(const EventSquare&, const EventSquare&) = default;
};

// Facings as bits: north 1, east 2, south 4, west 8.
inline constexpr unsigned kAnyFacing = 15;
constexpr unsigned FacingBit(int facing) {
    return 1u << facing;
}

struct EventEntry {
    EventHandler handler = EventHandler::kOnSquare;
    int floor = 1;
    // None: every square of the floor (the lucky box where nothing else happens).
    std::vector<EventSquare> squares;
    unsigned facings = kAnyFacing;
    int item = 0;  // useItem: the item used
    std::vector<EventCondition> conditions;
    std::vector<EventAction> actions;
    friend bool operator==(const EventEntry&, const EventEntry&) = default;
};

// What an inhabitant says to any of its keywords.
struct InhabitantAnswer {
    int inhabitant = 1;
    std::vector<std::string> keywords;
    std::vector<int> messages;
    int battle = 0;
    friend bool operator==(const InhabitantAnswer&, const InhabitantAnswer&) = default;
};

struct LuckyBoxOffer {
    std::string colour;
    int item = 0;
    friend bool operator==(const LuckyBoxOffer&, const LuckyBoxOffer&) = default;
};

// The boxes the girl offers on the floors of one kind.
struct LuckyBoxSet {
    int kind = 1;
    std::vector<LuckyBoxOffer> boxes;
    friend bool operator==(const LuckyBoxSet&, const LuckyBoxSet&) = default;
};

struct EventScripts {
    // In the order they are tried: the first entry that matches is performed.
    std::vector<EventEntry> entries;
    std::vector<InhabitantAnswer> answers;
    std::vector<LuckyBoxSet> luckyBoxes;
    friend bool operator==(const EventScripts&, const EventScripts&) = default;
};

// The ranges every script keeps to, checked by the compiler and again by the loader.
namespace EventRange {
inline constexpr int kFirstFloor = 1;
inline constexpr int kLastFloor = 21;
inline constexpr int kLastCoordinate = 19;
inline constexpr int kLastFlag = 100;
inline constexpr int kFirstInhabitant = 1;
inline constexpr int kLastInhabitant = 12;
inline constexpr int kLastEncounterRow = 1062;
inline constexpr int kFirstRecipe = 1;
inline constexpr int kLastRecipe = 120;
inline constexpr int kBattleMusic = 13;
inline constexpr int kFinalBattleMusic = 14;
}  // namespace EventRange

// What is wrong with the numbers of `action` (its own, not its branches'): "" when they are in
// range. Whether messages, items and rows exist is the compiler's second pass.
std::string ActionRangeProblem(const EventAction& action);
std::string ConditionRangeProblem(const EventCondition& condition);

// The file form: one line per entry, condition and action, tab-separated, texts escaped, closed by
// a line that counts the lines before it so that a file cut short is noticed.
std::string SerializeEventScripts(const EventScripts& scripts);
// The scripts of a file's text; nothing, with the first fault in `problem`, when it is not whole
// and well-formed. Nothing of a faulty file is used.
std::optional<EventScripts> ParseEventScripts(std::string_view text, std::string& problem);
// The same from a file; a missing file is a problem too.
std::optional<EventScripts> LoadEventScripts(const std::filesystem::path& file,
                                             std::string& problem);

}  // namespace zem
