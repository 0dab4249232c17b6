/*
 * Dispatches a monster's special attack by its action code. MonsterSpecialAttack first lets a
 * party member's spell seal stop certain codes, then looks the code up in a fixed table of
 * routines, builds an Attack whose source text is the monster's name followed by the row's text,
 * and hands it to that routine. A code with no row goes to the damage table when IsTableAttack
 * accepts it, and otherwise does nothing.
 */
#include "battle/special_attacks.h"

#include <algorithm>
#include <array>

#include "battle/special_attack_routines.h"
#include "core/abilities.h"

namespace zem {
namespace {

using namespace special_attacks;

// One row of the dispatch table; text is appended to the monster's name to make
// Attack::sourceText.
struct Routine {
    int code;
    const char* text;  // after the monster's name; empty for routines that say their own
    void (*carryOut)(Attack&);
};

// The attacks the damage table does not hold. Codes 70, 89 and 139 are in neither: they do
// nothing.
constexpr std::array kRoutines{
    Routine{29, "", Flee},
    Routine{33, "は\n体当たりしてきた", Ram},
    Routine{34, "は\n自爆した", Ram},
    Routine{35, "", CallForHelp},
    Routine{36, "は\n炎のブレスを吐いた", Breathe},
    Routine{37, "は\n稲妻のブレスを吐いた", Breathe},
    Routine{38, "は\n吹雪のブレスを吐いた", Breathe},
    Routine{39, "は\n酸のブレスを吐いた", Breathe},
    Routine{42, "は\nニコリと笑った・・・", DrainLevelsBySmile},
    Routine{43, "は\nニコリと笑った・・・", DrainLevelsBySmile},
    Routine{45, "は\n影に隠れた", Hide},
    Routine{54, "は\n菩薩掌を繰り出した", HalveHitPoints},
    Routine{67, "は\n大車輪投げを繰り出した", ThrowOut},
    Routine{68, "は\nアナザーディメンションへの道を開いた", SendAway},
    Routine{71, "は\n大脱走の合図を出した", Scatter},
    Routine{72, "は\n復元した", RestoreSelf},
    Routine{85, "の攻撃！！", BreakGear},
    Routine{86, "の攻撃！！", BreakGear},
    Routine{87, "", StealAndFlee},
    Routine{88, "は\nハルマゲドンを起こした", Armageddon},
    Routine{90, "は召喚した", Summon},
    Routine{91, "は召喚した", Summon},
    Routine{92, "は召喚した", Summon},
    Routine{93, "は召喚した", Summon},
    Routine{94, "は召喚した", Summon},
    Routine{95, "は召喚した", Summon},
    Routine{117, "はメガンテを唱えた", SelfDestructParty},
    Routine{121, "はフォースフィールドをはった", RaiseMonstersAttack},
    Routine{122, "はエレメンタルヴォイスを使った", WardMonsters},
    Routine{130, "はあやしく光った", DrainMagic},
    Routine{131, "はあやしく光った", LowerMaxHp},
    Routine{132, "は不気味な光をはなった", StripPartyGuard},
    Routine{134, "は光の壁をはった", WallOfLight},
    Routine{135, "はファイアーストームをおこした", FireStorm},
    Routine{140, "の淫女豪集", CallTheWomen},
    Routine{141, "のリフレクトウォール", ReflectWall},
};

// A linear search in which the first row with a matching code wins; nullptr means the code has no
// routine of its own.
const Routine* FindRoutine(int code) {
    const auto found =
        std::find_if(kRoutines.begin(), kRoutines.end(),
                     [code](const Routine& routine) { return routine.code == code; });
    return found == kRoutines.end() ? nullptr : &*found;
}

// The spells a member's seal may stop before they are cast.
constexpr std::array kSealableCodes{117, 118, 120, 123, 128, 133};
// The die has as many faces as the sealer's luck, so a luck below 5 can never seal.
constexpr int kSealingFace = 5;

// A member with the seal stops the spell on a die of its luck that shows exactly 5.
bool SpellIsSealed(Battle& battle, const Character& monster, int code) {
    // Only the listed codes can be sealed; every other code passes straight on to the lookup.
    if (std::find(kSealableCodes.begin(), kSealableCodes.end(), code) == kSealableCodes.end())
        return false;
    Game& game = battle.game;
    // The result is used as a roster index, with 0 meaning that no member holds the seal.
    const int sealer = PartyHasAbility(game.roster(), game.party, Ability::kSpellSeal);
    if (sealer == 0 ||
        game.random.Dice(1, game.roster()[sealer].stats[Stat::kLuck], 0) != kSealingFace)
        return false;
    battle.Say(monster.name + "の呪文は\nワルプルギスの夜に封じられた");
    return true;
}

}  // namespace

// A missing monster does nothing. The seal is checked before the lookup, so a sealed spell gives
// only the seal's line and never reaches its routine.
void MonsterSpecialAttack(Battle& battle, const Fighter& monster, int code) {
    if (!monster || SpellIsSealed(battle, *monster, code))
        return;
    // sourceText stays empty for table attacks; only a routine gets the monster's name plus its
    // text.
    Attack attack{battle, monster, code, {}};
    // The routine table is tried first, so a code in both tables would go to its routine.
    if (const Routine* routine = FindRoutine(code)) {
        attack.sourceText = monster->name + routine->text;
        routine->carryOut(attack);
    } else if (IsTableAttack(code)) {
        TableAttack(attack);
    }
}

}  // namespace zem
