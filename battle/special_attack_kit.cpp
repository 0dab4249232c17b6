/*
 * Shared helpers for the monster special attacks: DrawVictims turns a Reach into a list of party
 * fighters, the two dice helpers roll the monster's own damage dice, and StripGuard resets one
 * member's armour class. A draw that finds nobody is dropped, so a caller may get fewer victims
 * than it asked for, or none at all.
 */
#include "battle/special_attack_routines.h"

namespace zem::special_attacks {
namespace {

// Places up to 3 count as the front row for Reach::kFront.
constexpr int kFrontRow = 3;

// Skips the empty fighter a draw returns when it found nobody, so the list holds only real
// members.
void AddDrawn(std::vector<Fighter>& victims, const Fighter& drawn) {
    if (drawn)
        victims.push_back(drawn);
}

}  // namespace

std::vector<Fighter> DrawVictims(Attack& attack, const Victims& victims) {
    Game& game = attack.game();
    std::vector<Fighter> drawn;
    switch (victims.reach) {
        case Reach::kNobody:
            break;
        case Reach::kOneAble:
            AddDrawn(drawn, RandomAbleMember(game));
            break;
        case Reach::kOneAbleFront:
            AddDrawn(drawn, RandomAbleFrontMember(game));
            break;
        case Reach::kAnyOne:
            AddDrawn(drawn, RandomPartyMember(game));
            break;
        case Reach::kAll:
            drawn = PartyFighters(game);
            break;
        case Reach::kFront:
            for (const Fighter& member : PartyFighters(game)) {
                // Each front-row member not out of sight is taken once, in the order PartyFighters
                // gives.
                if (member.place <= kFrontRow && !IsOutOfSight(*member))
                    drawn.push_back(member);
            }
            break;
        case Reach::kAble:
            // The draws are independent, so with draws of 3 one member can come up three times;
            // draws of zero or less give no victims.
            for (int draw = 0; draw < victims.draws; ++draw)
                AddDrawn(drawn, RandomAbleMember(game));
            break;
        case Reach::kAbleFront:
            for (int draw = 0; draw < victims.draws; ++draw)
                AddDrawn(drawn, RandomAbleFrontMember(game));
            break;
    }
    return drawn;
}

std::int32_t Dice(Attack& attack) {
    return RollDataDice(attack.battle, attack.monster->damageDice, attack.monster->name);
}

// Rolls entries 0 and 1 of the damage dice with the bonus forced to 0.
std::int32_t DiceWithoutBonus(Attack& attack) {
    const Character& monster = *attack.monster;
    return RollDataDice(attack.battle, monster.damageDice[0], monster.damageDice[1], 0,
                        monster.name);
}

// Whatever changed ac since the base was set is discarded by copying the base back.
void StripGuard(Character& member) {
    member.ac = member.baseAC;
}

}  // namespace zem::special_attacks
