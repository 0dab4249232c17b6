/*
 * Drives the command entry before a round as a small state machine over InputStep. BuildMenu fills
 * the command lines for the member at position_, and Choose dispatches a letter. Each aiming step
 * (monster, member, spell name, item) ends in NextMember, which moves forward to the next member
 * able to act. Commands are written into the Character as they are chosen, and labels_ holds the
 * text shown for each party position. Once position_ passes the party size, the past-last menu
 * offers starting the round; StartRound sets kFinished and tells the scene to resolve it.
 */
#include "battle/command_input.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle/fighters.h"
#include "battle/monster_list.h"
#include "battle/party_commands.h"
#include "battle/spell_casting.h"
#include "battle/spell_targets.h"
#include "battle/weapon_reach.h"
#include "core/abilities.h"
#include "core/code_tables.h"
#include "game/names.h"
#include "game/spell_lookup.h"

namespace zem {
namespace {

// What a command line records on the member, the state label it shows, and whether a monster
// group is chosen next (the others are done at once).
struct CommandEffect {
    char letter;
    std::int16_t action;
    const char* label;
    bool aimsAtMonsters;
};

// Choose looks entries up by letter and AutoLabel looks them up by action. 'F' and 'A' share
// kFight, so AutoLabel handles fighting separately and picks between them by the hiding condition.
constexpr CommandEffect kCommandEffects[] = {
    {'F', ActionCode::kFight, "戦う", true},
    {'A', ActionCode::kFight, "奇襲", true},
    {'I', ActionCode::kBreath, "ブレス", true},
    {'K', ActionCode::kSteal, "盗む", true},
    {'J', ActionCode::kSearch, "探る", true},
    {'W', ActionCode::kSeeThrough, "みぬく", true},
    {'Z', ActionCode::kThrowCoins, "ぜになげ", true},
    {'D', ActionCode::kDispel, "呪いを解く", true},
    {'P', ActionCode::kDefend, "身を守る", false},
    {'H', ActionCode::kHide, "隠　れ　る", false},
};

constexpr const char* kItemLabel = "アイテム";
constexpr const char* kCaptionEnding = "はどうしますか？";

// A misspelled spell aims as the last entry does.
constexpr int kMisspelledSpellEntry = 100;
// A member with ability 87 casts these cures on the whole party, so it picks nobody.
constexpr std::int16_t kPartyCureEffects[] = {10, 43, 60};
// Lines 3 and 4 of the monster list are out of reach without a long enough weapon.
constexpr int kFirstFarLine = 2;

// This is a linear search. nullptr means the letter is a menu command that the switch in Choose
// handles, not an action.
const CommandEffect* EffectOf(char letter) {
    for (const CommandEffect& effect : kCommandEffects) {
        if (effect.letter == letter)
            return &effect;
    }
    return nullptr;
}

// The label an automatic command shows: what the line giving it by hand would show.
std::string AutoLabel(const Game& game, const Character& member) {
    // Spell commands have no table entry, so their label is the spell's name.
    if (member.action == ActionCode::kSpell || member.action == ActionCode::kChainSpell)
        return std::string(SpellName(game, member.spellNumber));
    if (member.action == ActionCode::kFight)
        return EffectOf(Has(member, Condition::kHiding) ? 'A' : 'F')->label;
    // The first entry with a matching action wins. An action with no entry, such as kItem, gives
    // an empty label.
    for (const CommandEffect& effect : kCommandEffects) {
        if (effect.action == member.action)
            return effect.label;
    }
    return "";
}

bool CastsOnWholeParty(const Character& member, const SpellDef& spell) {
    // The member needs the party-cure ability, and the spell's effect must also be one of
    // kPartyCureEffects.
    if (!HasAbility(member, Ability::kPartyCure))
        return false;
    for (const std::int16_t effect : kPartyCureEffects) {
        if (spell.effect == effect)
            return true;
    }
    return false;
}

int PartySize(const Game& game) {
    return static_cast<int>(game.party.Members().size());
}

}  // namespace

CommandInput::CommandInput(Game& game) : game_(game) {
    // Restart begins at position 1 and moves forward to the first member able to act, so a new
    // input never asks a member who cannot act.
    Restart();
}

std::string CommandInput::Caption() const {
    if (PastLastMember())
        return "";
    return Member().name + kCaptionEnding;
}

HelpPanel CommandInput::Help() const {
    if (!game_.options.battleHelpWindow || PastLastMember())
        return {};
    return CommandHelp(game_, Member());
}

std::string_view CommandInput::StateLabel(int position) const {
    if (position < 1 || position > kMaxPartySize)
        return "";
    // labels_ has kMaxPartySize + 1 entries so a position indexes it directly; entry 0 is never
    // used.
    return labels_[static_cast<std::size_t>(position)];
}

InputAnswer CommandInput::ChooseLine(int line) {
    // The cursor moves only for a valid line, so a rejected choice leaves the highlight where it
    // was.
    if (step_ != InputStep::kCommandList || line < 0 || line >= static_cast<int>(lines_.size()))
        return {};
    commandCursor_ = line;
    return Choose(lines_[static_cast<std::size_t>(line)].letter);
}

InputAnswer CommandInput::PressLetter(char letter) {
    // The letter is uppercased so either case works. A letter missing from the current menu does
    // nothing, even if Choose would know it.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (lines_[line].letter == upper)
            return ChooseLine(static_cast<int>(line));
    }
    return {};
}

InputAnswer CommandInput::Back() {
    switch (step_) {
        case InputStep::kCommandList:
            // From the command list, Back goes to the previous able member. On the first able
            // member, BuildBackward finds none and rebuilds the same menu.
            BuildBackward();
            break;
        case InputStep::kMonsterTarget:
        case InputStep::kMemberTarget:
        case InputStep::kSpellName:
        case InputStep::kItemList:
            // Only the step changes here; what GiveCommand already wrote into the member stays
            // until another command is chosen.
            step_ = InputStep::kCommandList;
            break;
        // Neither step can be left this way: reorder waits for ReorderDone, and finished waits for
        // the scene to resolve the round.
        case InputStep::kReorder:
        case InputStep::kFinished:
            break;
    }
    return {};
}

void CommandInput::MoveMonsterCursor(CursorMove move) {
    // The list is fetched on every call. An empty list leaves the cursor untouched.
    const int lines = static_cast<int>(MonsterListLines(game_).size());
    if (step_ != InputStep::kMonsterTarget || lines == 0)
        return;
    // A fighter cannot skip ahead past the groups its weapon may not reach.
    const bool fighting = targetCommand_ == 'F';
    const int last = lines - 1;
    switch (move) {
        case CursorMove::kUp:
        case CursorMove::kLeft:
            monsterCursor_ = std::max(0, monsterCursor_ - 1);
            break;
        case CursorMove::kHome:
        case CursorMove::kPageUp:
            monsterCursor_ = 0;
            break;
        case CursorMove::kDown:
            if (fighting && monsterCursor_ + 1 == kFirstFarLine &&
                !ReachesFarGroups(game_, Member(), position_))
                monsterCursor_ = 0;
            else
                monsterCursor_ = std::min(last, monsterCursor_ + 1);
            break;
        case CursorMove::kRight:
            // Right, PageDown and End do nothing while fighting. The keyboard then reaches far
            // lines only one step at a time, through the Down check.
            if (!fighting)
                monsterCursor_ = std::min(last, monsterCursor_ + 1);
            break;
        case CursorMove::kPageDown:
        case CursorMove::kEnd:
            if (!fighting)
                monsterCursor_ = last;
            break;
    }
    // The cursor is clamped again in case the list has shrunk below the stored cursor since it
    // last moved.
    monsterCursor_ = std::min(monsterCursor_, last);
}

InputAnswer CommandInput::ChooseMonster() {
    const std::vector<MonsterListLine> lines = MonsterListLines(game_);
    if (step_ != InputStep::kMonsterTarget || monsterCursor_ < 0 ||
        monsterCursor_ >= static_cast<int>(lines.size()))
        return {};
    // This stores the group number the line shows, not the line index.
    Member().targetGroup =
        static_cast<std::int16_t>(lines[static_cast<std::size_t>(monsterCursor_)].group);
    return NextMember();
}

InputAnswer CommandInput::ClickMonster(int line) {
    const int lines = static_cast<int>(MonsterListLines(game_).size());
    if (step_ != InputStep::kMonsterTarget || line < 0 || line >= lines)
        return {};
    // A spell or an item is not a blow: its far groups are as near as the keyboard finds them.
    const bool isBlow = targetCommand_ != 'S' && targetCommand_ != 'U';
    if (line >= kFirstFarLine && isBlow && !ReachesFarGroups(game_, Member(), position_)) {
        // The cursor resets to the first line and a notice is returned instead of a target; the
        // step stays at kMonsterTarget.
        monsterCursor_ = 0;
        return {InputNext::kNotice, kOutOfReachNotice};
    }
    monsterCursor_ = line;
    return ChooseMonster();
}

InputAnswer CommandInput::ChooseMember(int position) {
    if (step_ != InputStep::kMemberTarget || position < 1 || position > PartySize(game_))
        return {};
    // When the target is a member, targetGroup holds its party position.
    Member().targetGroup = static_cast<std::int16_t>(position);
    return NextMember();
}

InputAnswer CommandInput::EnterSpellName(std::string_view typed) {
    if (step_ != InputStep::kSpellName)
        return {};
    Character& member = Member();
    // The label is the typed text in capitals, whether or not it names a known spell.
    SetLabel(UpperCaseLetters(typed));
    // A spell number of 0 is still stored. Aiming then follows entry kMisspelledSpellEntry, so a
    // misspelled spell asks for the same kind of target as that entry.
    const int spell = FindBattleSpell(game_, typed);
    member.spellNumber = static_cast<std::int16_t>(spell);
    const SpellDef* definition =
        game_.database.spells.Find(spell != 0 ? spell : kMisspelledSpellEntry);
    // With no definition there is nothing to aim, so the member's command is complete.
    if (definition == nullptr)
        return NextMember();
    // The spell != 0 test keeps a misspelled spell from skipping the target choice through the
    // party-cure rule.
    if (definition->targetType == SpellTarget::kOneMember && spell != 0 &&
        CastsOnWholeParty(member, *definition))
        return NextMember();
    return AimBySpellTarget(definition->targetType);
}

InputAnswer CommandInput::ChooseItem(int line) {
    if (step_ != InputStep::kItemList || line < 0 || line >= static_cast<int>(items_.size()))
        return {};
    const int item = items_[static_cast<std::size_t>(line)].item;
    // The item's spell entry decides the aiming. With no entry or no definition, target type 0 is
    // passed on.
    const int spell = ItemSpellEntry(game_.database, item);
    GiveCommand(Member(), {ActionCode::kItem, 0, static_cast<std::int16_t>(spell),
                           static_cast<std::int16_t>(item)});
    SetLabel(kItemLabel);
    const SpellDef* definition = spell != 0 ? game_.database.spells.Find(spell) : nullptr;
    return AimBySpellTarget(definition != nullptr ? definition->targetType : 0);
}

void CommandInput::ReorderDone() {
    // This does nothing outside the reorder step. Afterwards every label is cleared, and input
    // starts again from the first able member.
    if (step_ == InputStep::kReorder)
        Restart();
}

void CommandInput::Restart() {
    // Only the shown labels are cleared; commands already written into members are not touched
    // here.
    labels_.fill("");
    position_ = 1;
    BuildForward();
}

bool CommandInput::PastLastMember() const {
    return position_ > PartySize(game_);
}

void CommandInput::BuildForward() {
    // Missing or unable fighters are skipped. If none remains, position_ ends at party size + 1
    // and the past-last menu is built.
    while (!PastLastMember()) {
        const Fighter member = PartyFighter(game_, position_);
        if (member && CanAct(*member))
            break;
        ++position_;
    }
    BuildMenu();
}

// Back to the nearest able member before this one; the first able member stays where it is.
void CommandInput::BuildBackward() {
    // If no able member comes before this one, position_ stays and the same menu is rebuilt. From
    // past the last member, this steps back to the last able one.
    for (int position = position_ - 1; position >= 1; --position) {
        const Fighter member = PartyFighter(game_, position);
        if (member && CanAct(*member)) {
            position_ = position;
            break;
        }
    }
    BuildMenu();
}

void CommandInput::BuildMenu() {
    // The battle state gets the position being asked, which may be party size + 1.
    game_.battle.currentInputMember = static_cast<std::int16_t>(position_);
    step_ = InputStep::kCommandList;
    commandCursor_ = 0;
    if (PastLastMember()) {
        lines_ = PastLastMemberMenu();
        return;
    }
    const Character& member = Member();
    lines_ = CommandMenu(game_, member, position_);
    // A condition name, when there is one, becomes the member's label as soon as the menu is
    // built.
    if (const std::string_view condition = ConditionName(member.conditions); !condition.empty())
        SetLabel(std::string(condition));
}

InputAnswer CommandInput::Choose(char letter) {
    // Table letters write the command first. Monster-aimed ones then wait for a target, and the
    // others move straight to the next member.
    if (const CommandEffect* effect = EffectOf(letter)) {
        GiveCommand(Member(), {effect->action});
        SetLabel(effect->label);
        if (!effect->aimsAtMonsters)
            return NextMember();
        AimAtMonsters(letter);
        return {};
    }
    switch (letter) {
        case 'G':
            return StartRound();
        case 'B':
            BuildBackward();
            return {};
        case 'C':
            Restart();
            return {};
        case 'S':
            return StartSpell();
        case 'U':
            return OpenItems();
        case 'R':
            return {InputNext::kRun};
        case 'T':
            // The answer carries the current position so the scene opens that member's status; the
            // step stays on the command list.
            return {InputNext::kOpenStatus, "", position_};
        case 'E':
            step_ = InputStep::kReorder;
            return {InputNext::kOpenReorder};
        case 'O':
            // Each auto command fills every member's command at once and skips the remaining
            // questions.
            GiveNormalAutoCommands(game_);
            return StartAutoRound();
        case 'L':
            GiveRepeatAutoCommands(game_);
            return StartAutoRound();
        default:
            return {};
    }
}

InputAnswer CommandInput::StartSpell() {
    // A member with chain casting gets the chain-spell action; the spell itself is named in the
    // next step.
    const bool chains = HasAbility(Member(), Ability::kChainCasting);
    GiveCommand(Member(), {chains ? ActionCode::kChainSpell : ActionCode::kSpell});
    targetCommand_ = 'S';
    step_ = InputStep::kSpellName;
    return {};
}

InputAnswer CommandInput::OpenItems() {
    items_ = UsableItems(game_, Member());
    // With nothing usable, a notice is returned, no command is written, and the step stays on the
    // command list.
    if (items_.empty())
        return {InputNext::kNotice, kNoUsableItemNotice};
    GiveCommand(Member(), {ActionCode::kItem});
    targetCommand_ = 'U';
    step_ = InputStep::kItemList;
    return {};
}

void CommandInput::AimAtMonsters(char command) {
    targetCommand_ = command;
    monsterCursor_ = 0;
    step_ = InputStep::kMonsterTarget;
}

InputAnswer CommandInput::AimBySpellTarget(int targetType) {
    switch (targetType) {
        case SpellTarget::kOneMonster:
        case SpellTarget::kMonsterGroup:
            // targetCommand_ stays 'S' or 'U', so ClickMonster does not treat the choice as a
            // blow.
            AimAtMonsters(targetCommand_);
            return {};
        case SpellTarget::kOneMember:
            game_.mainMode = MainMode::kCommandInput;
            step_ = InputStep::kMemberTarget;
            return {};
        default:
            // Any other target type needs no choice, so the member's command is complete.
            return NextMember();
    }
}

InputAnswer CommandInput::NextMember() {
    ++position_;
    BuildForward();
    return {};
}

InputAnswer CommandInput::StartAutoRound() {
    // Only able members get a label, taken from the commands the auto-command call just gave them.
    for (int position = 1; position <= PartySize(game_); ++position) {
        const Fighter member = PartyFighter(game_, position);
        if (member && CanAct(*member))
            labels_[static_cast<std::size_t>(position)] = AutoLabel(game_, *member);
    }
    // Moving past the last member makes Position, Caption and Help report the finished state.
    position_ = PartySize(game_) + 1;
    game_.battle.currentInputMember = static_cast<std::int16_t>(position_);
    return StartRound();
}

InputAnswer CommandInput::StartRound() {
    step_ = InputStep::kFinished;
    return {InputNext::kStartRound};
}

Character& CommandInput::Member() const {
    // This dereferences the fighter at position_, so it may be called only while a member is being
    // asked.
    return *PartyFighter(game_, position_);
}

void CommandInput::SetLabel(std::string label) {
    // position_ must lie within 1..kMaxPartySize here.
    labels_[static_cast<std::size_t>(position_)] = std::move(label);
}

}  // namespace zem
