/*
 * Writes event scripts back as source text. Each entry becomes one [[event]] table, in the order
 * the entries are tried; the [[answer]] and [[luckyBox]] tables follow, then a [messages] table.
 * ActionsText and ActionText call each other, so confirm branches can nest to any depth. While
 * entries and answers are written, the message numbers they name are gathered into a std::set.
 * Only numbers the MessageTable holds get a text, written in ascending number order.
 */
#include "data/event_script_decompiler.h"

#include <set>

namespace zem {
namespace {

// Wraps the text in quotes and escapes each quote, backslash, line break, carriage return and tab
// inside it.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Writes {3, 7} as "[3, 7]" and an empty list as "[]".
std::string List(const std::vector<int>& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    return text + "]";
}

// Declared ahead because a confirm action writes its yes and no branches through it.
std::string ActionsText(const std::vector<EventAction>& actions);

std::string ActionText(const EventAction& action) {
    const std::vector<int>& n = action.numbers;
    switch (action.kind) {
        case ActionKind::kMessages:
            // One number is written as message = 20101, several as messages = [20101, 20102]; the
            // reader takes both keys as kMessages.
            return n.size() == 1 ? "{ message = " + std::to_string(n[0]) + " }"
                                 : "{ messages = " + List(n) + " }";
        case ActionKind::kText:
            return "{ text = " + Quoted(action.text) + " }";
        case ActionKind::kConfirm: {
            std::string text = "{ confirm = " + Quoted(action.text);
            if (!action.yes.empty())
                text += ", yes = " + ActionsText(action.yes);
            if (!action.no.empty())
                text += ", no = " + ActionsText(action.no);
            return text + " }";
        }
        case ActionKind::kReturnToTown:
        case ActionKind::kBlock:
        case ActionKind::kCardGate:
            // These actions carry no number, so the shape name from ShapeOf is written with true,
            // as in { block = true }.
            return "{ " + std::string(ShapeOf(action.kind).name) + " = true }";
        case ActionKind::kPassword:
            // numbers holds the password message, then the right message, then the wrong message,
            // in the order the reader fills them.
            return "{ password = " + std::to_string(n[0]) + ", answer = " + Quoted(action.text) +
                   ", right = " + std::to_string(n[1]) + ", wrong = " + std::to_string(n[2]) + " }";
        case ActionKind::kTeleport:
            return "{ teleport = " + List(n) + " }";
        case ActionKind::kBattle:
            return "{ battle = " + std::to_string(n[0]) +
                   (n[1] == EventRange::kBattleMusic ? "" : ", music = " + std::to_string(n[1])) +
                   " }";
        default:
            // Every other kind holds one number, written under its shape name.
            return "{ " + std::string(ShapeOf(action.kind).name) + " = " + std::to_string(n[0]) +
                   " }";
    }
}

std::string ActionsText(const std::vector<EventAction>& actions) {
    std::string text = "[";
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += (i == 0 ? " " : ", ") + ActionText(actions[i]);
    // Two actions give "[ { a }, { b } ]", and no action gives "[]".
    return text + (actions.empty() ? "]" : " ]");
}

// Each set bit of facings picks its letter from kFacingLetters. A single facing is written as one
// quoted letter, several as a list.
std::string FacingText(unsigned facings) {
    std::vector<std::string> letters;
    for (int facing = 0; facing < 4; ++facing) {
        if ((facings & FacingBit(facing)) != 0)
            letters.push_back(Quoted(kFacingLetters.substr(static_cast<std::size_t>(facing), 1)));
    }
    if (letters.size() == 1)
        return letters[0];
    std::string text = "[";
    for (std::size_t i = 0; i < letters.size(); ++i)
        text += (i == 0 ? "" : ", ") + letters[i];
    return text + "]";
}

// Gathers the numbers of message and password actions, and 9000 plus the number of each meet
// action, which is the message number the reader refers to for a meet. It recurses into the yes
// and no branches of confirm actions.
void CollectMessages(const std::vector<EventAction>& actions, std::set<int>& numbers) {
    for (const EventAction& action : actions) {
        if (action.kind == ActionKind::kMessages || action.kind == ActionKind::kPassword)
            numbers.insert(action.numbers.begin(), action.numbers.end());
        if (action.kind == ActionKind::kMeet)
            numbers.insert(9000 + action.numbers[0]);
        CollectMessages(action.yes, numbers);
        CollectMessages(action.no, numbers);
    }
}

}  // namespace

std::string DecompileEventScripts(const EventScripts& scripts, const MessageTable& messages) {
    std::string out = "# The square scripts, in the order they are tried (content/README.md).\n";
    std::set<int> named;
    for (const EventEntry& entry : scripts.entries) {
        out += "\n[[event]]\nhandler = \"" + std::string(HandlerName(entry.handler)) +
               "\"\nfloor = " + std::to_string(entry.floor) + "\n";
        if (entry.squares.empty()) {
            // Every square of the floor.
        } else if (entry.squares.size() == 1) {
            out += "square = [" + std::to_string(entry.squares[0].x) + ", " +
                   std::to_string(entry.squares[0].y) + "]\n";
        } else {
            out += "squares = [";
            for (std::size_t i = 0; i < entry.squares.size(); ++i) {
                out += (i == 0 ? "[" : ", [") + std::to_string(entry.squares[i].x) + ", " +
                       std::to_string(entry.squares[i].y) + "]";
            }
            out += "]\n";
        }
        // Facing is left out when it is kAnyFacing, the value the reader gives when facing is
        // missing.
        if (entry.facings != kAnyFacing)
            out += "facing = " + FacingText(entry.facings) + "\n";
        if (entry.handler == EventHandler::kUseItem)
            out += "item = " + std::to_string(entry.item) + "\n";
        if (!entry.conditions.empty()) {
            out += "if = [";
            for (std::size_t i = 0; i < entry.conditions.size(); ++i) {
                out += std::string(i == 0 ? " " : ", ") + "{ " +
                       std::string(ConditionName(entry.conditions[i].kind)) + " = " +
                       std::to_string(entry.conditions[i].value) + " }";
            }
            out += " ]\n";
        }
        out += "do = " + ActionsText(entry.actions) + "\n";
        CollectMessages(entry.actions, named);
    }
    for (const InhabitantAnswer& answer : scripts.answers) {
        out += "\n[[answer]]\ninhabitant = " + std::to_string(answer.inhabitant) + "\nkeywords = [";
        for (std::size_t i = 0; i < answer.keywords.size(); ++i)
            out += (i == 0 ? "" : ", ") + Quoted(answer.keywords[i]);
        out += "]\n";
        if (!answer.messages.empty())
            out += "messages = " + List(answer.messages) + "\n";
        if (answer.battle != 0)
            out += "battle = " + std::to_string(answer.battle) + "\n";
        // Answer messages join the same set, so the texts they name are written too.
        named.insert(answer.messages.begin(), answer.messages.end());
    }
    for (const LuckyBoxSet& set : scripts.luckyBoxes) {
        out += "\n[[luckyBox]]\nkind = " + std::to_string(set.kind) + "\nboxes = [";
        for (std::size_t i = 0; i < set.boxes.size(); ++i) {
            out += std::string(i == 0 ? " " : ", ") + "{ colour = " + Quoted(set.boxes[i].colour) +
                   ", item = " + std::to_string(set.boxes[i].item) + " }";
        }
        out += " ]\n";
    }
    std::string texts;
    for (const int number : named) {
        // A named number that the table does not hold gets no line.
        if (messages.All().contains(number))
            texts += std::to_string(number) + " = " + Quoted(messages.Text(number)) + "\n";
    }
    if (!texts.empty())
        out += "\n[messages]\n" + texts;
    return out;
}

}  // namespace zem
