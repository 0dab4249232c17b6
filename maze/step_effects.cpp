/*
 * Applies one forward step to each marching member: counts the step, then takes poison damage or
 * applies regeneration, and records a full-width HP label for the party panel. A poison death is
 * announced and rebuilds the party, which drops the labels gathered so far; members later in the
 * marching order still get theirs.
 */
#include "maze/step_effects.h"

#include <algorithm>

#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/full_width.h"
#include "game/party_rules.h"

namespace zem {
namespace {

constexpr std::int32_t kBeyondWalking = Condition::kDead | Condition::kAshes | Condition::kLost;
constexpr std::int32_t kPoisonPerStep = 1;

HpLabel Label(int slot, const Character& member, std::string_view mark) {
    return {slot, ToFullWidth(std::to_string(member.hp) + std::string(mark))};
}

bool Regenerates(const Character& member) {
    // A member with the paid ability qualifies even with zero regeneration, but only while below
    // max HP.
    return (HasAbility(member, Ability::kPaidRegeneration) || member.regeneration > 0) &&
           member.hp < member.maxHp;
}

void Regenerate(Character& member) {
    // Example: regeneration 2 and gold 5 with both abilities spends one gold and heals (2+1)×2 =
    // 6; regeneration -3 with both gives -4, which is clamped to 0.
    std::int32_t amount = member.regeneration;
    if (HasAbility(member, Ability::kPaidRegeneration) && member.gold > 0) {
        member.gold -= 1;
        amount += 1;
    }
    if (HasAbility(member, Ability::kDoubleRegeneration))
        amount *= 2;
    // A cursed item can make the regeneration negative; healing never takes hit points away.
    Heal(member, std::max(amount, 0), true);
}

}  // namespace

StepEffects ApplyStepEffects(Game& game) {
    StepEffects effects;
    // A death reorders the party; the step goes on for the members as they marched.
    const std::vector<std::int16_t> marching(game.party.Members().begin(),
                                             game.party.Members().end());
    for (const int slot : marching) {
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        Character& member = game.roster()[slot];
        if (member.conditions & kBeyondWalking)
            continue;
        member.walked += 1.0f;
        // A poisoned member never regenerates on the same step.
        if (member.conditions & Condition::kPoisoned) {
            Damage(member, kPoisonPerStep, true);
            effects.hpLabels.push_back(Label(slot, member, "-"));
            if (member.hp < 1) {
                game.ui.Notice("", member.name + "は\n死んだ・・・");
                RebuildParty(game);
                effects.hpLabels.clear();
                effects.partyRebuilt = true;
            }
        } else if (Regenerates(member)) {
            Regenerate(member);
            effects.hpLabels.push_back(Label(slot, member, "+"));
        }
    }
    return effects;
}

}  // namespace zem
