/*
 * Lists the skills a character may take and writes the player's choices back. Class skills come
 * first, then skills granted by equipped items. Offer drops skill numbers out of range or absent
 * from the database, and drops duplicates, so a skill reached both ways appears once, at its class
 * position. A skill is shown as chosen when the character's ability entry is nonzero.
 * ApplySkillChoices stores a chosen skill as -1 and then refreshes the dependent resistances and
 * encounter parameters.
 */
#include "game/skill_rules.h"

#include <algorithm>

#include "core/abilities.h"
#include "core/code_tables.h"
#include "game/encounter_rate.h"
#include "game/game_state_slots.h"
#include "game/names.h"

namespace zem {
namespace {

constexpr int kBaseSkillCapacity = 2;
constexpr std::int16_t kFullResistance = 100;

void Offer(std::vector<SkillChoice>& choices, const Game& game, const Character& character,
           int skill) {
    // The skill must index the abilities array and exist in the skill table.
    if (skill < 1 || skill >= kAbilityCount || !game.database.skills.Contains(skill))
        return;
    const bool listed =
        std::any_of(choices.begin(), choices.end(),
                    [skill](const SkillChoice& choice) { return choice.skill == skill; });
    if (!listed)
        choices.push_back(
            {skill, std::string(SkillName(game, skill)), character.abilities[skill] != 0});
}

}  // namespace

std::vector<SkillChoice> SkillChoices(const Game& game, const Character& character) {
    std::vector<SkillChoice> choices;
    const int classIndex = ClassIndex(character.classBit);
    for (int skill = 1; skill < game.database.skills.Size(); ++skill) {
        const SkillDef& definition = *game.database.skills.Find(skill);
        // A class index of -1, or one beyond the skill's minimumLevel list, offers none of the
        // class skills.
        if (classIndex < 0 || classIndex >= static_cast<int>(definition.minimumLevel.size()))
            continue;
        const std::int32_t needed = definition.minimumLevel[static_cast<std::size_t>(classIndex)];
        // A needed level of 0 means the class never gets the skill. With a needed level of 5, a
        // character at level 5 or higher is offered it.
        if (needed != 0 && character.level >= needed)
            Offer(choices, game, character, skill);
    }
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        // Only items with position bits set, that is equipped items, grant skills.
        if ((character.itemFlags[slot] & ItemFlag::kPositionMask) == 0)
            continue;
        if (const ItemDef* item = game.database.items.Find(character.items[slot])) {
            if (item->grantedSkill != 0)
                Offer(choices, game, character, item->grantedSkill);
        }
    }
    return choices;
}

int SkillCapacity(const Game& game) {
    int capacity = kBaseSkillCapacity;
    // Every capacity slot from first to last adds its value. For example, two slots holding 1 each
    // give a capacity of 4.
    for (int slot = GameStateSlot::kFirstSkillCapacity; slot <= GameStateSlot::kLastSkillCapacity;
         ++slot)
        capacity += game.save.gameState[slot];
    return capacity;
}

std::string SkillCapacityRefusal(int capacity) {
    return "現在、一度に装備できるスキルは『" + std::to_string(capacity) + "』個までです";
}

void ApplySkillResistances(Character& character) {
    if (HasAbility(character, Ability::kFearless))
        character.resistances[Resist::kFear] = kFullResistance;
    if (HasAbility(character, Ability::kFrostWard))
        character.resistances[Resist::kFreeze] = kFullResistance;
}

void ApplySkillChoices(Game& game, Character& character, const std::vector<SkillChoice>& choices) {
    // Every ability entry is cleared first, so any ability not in `choices` is dropped.
    character.abilities.fill(0);
    for (const SkillChoice& choice : choices) {
        if (choice.skill >= 0 && choice.skill < kAbilityCount) {
            character.abilities[choice.skill] = choice.chosen ? -1 : 0;
        }
    }
    // The resistances are applied after the abilities are written, because HasAbility reads the
    // new values; the encounter parameters are recomputed last.
    ApplySkillResistances(character);
    ComputeEncounterParameters(game);
}

}  // namespace zem
