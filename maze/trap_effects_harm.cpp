// The traps that wound, kill, afflict or heal the members.
#include <functional>

#include "core/character_rules.h"
#include "maze/trap_kit.h"

namespace zem::trap {
namespace {

// Damage returns the message text, which is shown as it is.
void SayDamage(Game& game, Character& member, std::int32_t amount) {
    Say(game, Damage(member, amount, false));
}

// The text AddCondition returns is shown after the member's name.
void SayCondition(Game& game, Character& member, std::int32_t condition) {
    Say(game, member.name + AddCondition(member.conditions, condition));
}

// Kill is called with true and its returned text is shown; case 18 instead calls it with false and
// writes its own message.
void SayKilled(Game& game, Character& member) {
    Say(game, Kill(member, true));
}

// The opener (or, for a broken party, nobody) meets the trap: avoided by luck above
// `luckAbove` or by the resistance roll, else afflicted.
void AfflictUnlessLucky(Game& game, Character* member, int luckAbove, std::int32_t resistance,
                        std::int32_t condition) {
    if (member == nullptr) {
        SayNothingHappens(game);
    } else if (LuckSaves(game, *member, luckAbove) || Resists(game, resistance, 0)) {
        SayAvoided(game, *member);
    } else {
        SayCondition(game, *member, condition);
    }
}

void ForEachMember(Game& game, const std::function<void(Character&)>& action) {
    // Members come in party order; slots outside 1 to kRosterSlots-1 are skipped, and dead members
    // are included.
    for (const int slot : game.party.Members()) {
        if (slot >= 1 && slot < kRosterSlots)
            action(game.roster()[slot]);
    }
}

void ForEachLivingMember(Game& game, const std::function<void(Character&)>& action) {
    // Wraps ForEachMember and passes on only the members for whom Living holds.
    ForEachMember(game, [&action](Character& member) {
        if (Living(member))
            action(member);
    });
}

// Every living member of `alignment` who is unlucky falls to 1 HP; the others are spared.
void Judge(Game& game, std::int16_t alignment, const std::string& judged,
           const std::string& spared) {
    ForEachLivingMember(game, [&](Character& member) {
        // The luck roll comes before the alignment test, so every living member rolls; HP is set
        // to 1 outright, whatever it was.
        if (game.random.Dice(1, member.stats[Stat::kLuck], 0) < 10 &&
            member.alignment == alignment) {
            member.hp = 1;
            Say(game, member.name + "は\n" + judged);
        } else {
            Say(game, member.name + "は\n" + spared);
        }
    });
}

// Every living member of `sex` not resisting poison is poisoned; the others are untouched.
void PoisonBySex(Game& game, std::int16_t sex) {
    ForEachMember(game, [&](Character& member) {
        // Each member gets one message: nothing happens for the dead or the other sex, avoided on
        // a resistance roll, otherwise poisoned.
        if (!Living(member) || member.sex != sex)
            SayNothingHappens(game);
        else if (Resists(game, member.resistances[Resist::kPoison], 0))
            SayAvoided(game, member);
        else
            SayCondition(game, member, Condition::kPoisoned);
    });
}

// Conditions the light of healing takes away.
constexpr std::int32_t kHealedConditions =
    Condition::kAsleep | Condition::kParalysed | Condition::kAfraid | Condition::kConfused |
    Condition::kFrozen | Condition::kShocked | Condition::kCharmed | Condition::kPoisoned |
    Condition::kSilenced | Condition::kBlind | Condition::kStoned;
// The same race value that Angel sets in trap_effects_character.cpp; the two must stay equal.
constexpr std::int16_t kAngelRace = 256;

void HealingLight(Game& game) {
    Character* member = RandomAbleMember(game);
    // Angels and diseased members, like a missing one, get only the nothing-happens message.
    if (member == nullptr || member->race == kAngelRace ||
        (member->conditions & Condition::kDiseased)) {
        SayNothingHappens(game);
        return;
    }
    // Heals to full and clears the listed conditions, then sets HP to max HP outright after the
    // messages.
    Say(game, Heal(*member, member->maxHp, false));
    Say(game, member->name + "は\n" + ClearConditions(member->conditions, kHealedConditions));
    member->hp = member->maxHp;
}

}  // namespace

bool FireHarmTrap(Game& game, int effect, int openerPosition) {
    // Looked up once; cases 1, 2, 3, 11 and 41 strike only this opener, which may be null.
    Character* opener = MemberAt(game, openerPosition);
    switch (effect) {
        case 1:
            Say(game, "ゲンコツが飛んできた！");
            if (opener != nullptr && Living(*opener)) {
                // Halves HP and adds one, truncating: 25 HP becomes 13, and 1 HP stays 1.
                opener->hp = opener->hp / 2 + 1;
                Say(game, opener->name + "は\nダメージを受けた");
            }
            return true;
        case 2:
            Say(game, "げっ！ 毒針が飛んできた");
            // Without an opener a resistance of 0 is passed; AfflictUnlessLucky then takes its
            // null branch anyway.
            AfflictUnlessLucky(game, opener, 10, opener ? opener->resistances[Resist::kPoison] : 0,
                               Condition::kPoisoned);
            return true;
        case 3:
            Say(game, "暗闇が襲ってきたっ");
            AfflictUnlessLucky(game, opener, 10,
                               opener ? opener->resistances[Resist::kParalysis] : 0,
                               Condition::kParalysed);
            return true;
        case 4:
            Say(game, "うぐぅ、体が重い・・・");
            // Every member, dead ones too, loses half of current HP unless luck saves against 9:
            // 31 HP takes 15.
            ForEachMember(game, [&game](Character& member) {
                if (LuckSaves(game, member, 9))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, member.hp / 2);
            });
            return true;
        case 9:
            Say(game, "バイオハザードだ！");
            ForEachMember(game, [&game](Character& member) {
                // Members are passed by address, so the null branch is never taken; luck must be
                // above 7 here.
                AfflictUnlessLucky(game, &member, 7, member.resistances[Resist::kPoison],
                                   Condition::kPoisoned);
            });
            return true;
        case 10:
            Say(game, "ダルニフォルトが炸裂した！");
            // Living members resisting wind or magic avoid the Dice(20, 20, 1) damage; the rest
            // take it.
            ForEachLivingMember(game, [&game](Character& member) {
                if (Resists(game, member.resistances[Resist::kWind],
                            member.resistances[Resist::kMagic]))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(20, 20, 1));
            });
            return true;
        case 11:
            Say(game, "鎮魂歌が聞こえてきた・・・");
            // Only the opener is at risk, and the dark resistance is passed for both rolls.
            if (opener == nullptr)
                SayNothingHappens(game);
            else if (Resists(game, opener->resistances[Resist::kDark],
                             opener->resistances[Resist::kDark]))
                SayAvoided(game, *opener);
            else
                SayKilled(game, *opener);
            return true;
        case 12:
            Say(game, "混沌たる者共に審判を！");
            // The three judgement cases differ only in the alignment value and the messages.
            Judge(game, 4, "審判を受けた", "審判を受けなかった");
            return true;
        case 13:
            Say(game, "秩序たる者共に天罰を！");
            Judge(game, 1, "天罰を受けた", "天罰を受けなかった");
            return true;
        case 15:
            Say(game, "心無き者共に怒りを！");
            Judge(game, 2, "ダメージを受けた", "ダメージを受けなかった");
            return true;
        case 17: {
            Say(game, "目の前が灰色で閉ざされた");
            Character* member = RandomAbleMember(game);
            if (member == nullptr)
                SayNothingHappens(game);
            else if (Resists(game, member->resistances[Resist::kStoning],
                             member->resistances[Resist::kEarth]))
                SayAvoided(game, *member);
            else
                SayCondition(game, *member, Condition::kStoned);
            return true;
        }
        case 18: {
            Say(game, "ウサギが飛び出した！！");
            Character* member = RandomAbleMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
            } else if (LuckSaves(game, *member, 10) ||
                       Resists(game, member->resistances[Resist::kCritical], 0)) {
                SayAvoided(game, *member);
            } else {
                // Kill is called with false, and the beheading message replaces its text.
                Kill(*member, false);
                Say(game, member->name + "は\n首をはねられた！");
            }
            return true;
        }
        case 19: {
            Say(game, "汝に －Ｅｎｄ　Ｏｆ　Ｄｅｓｔｉｎｙ－　を！！");
            Character* member = RandomMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
            } else if (LuckSaves(game, *member, 10) ||
                       Resists(game, member->resistances[Resist::kLoss], 0)) {
                SayAvoided(game, *member);
            } else {
                // The kGone bits are set and HP is zeroed directly, without calling Kill.
                member->conditions |= kGone;
                member->hp = 0;
                Say(game, member->name + "の運命は途切れた・・・");
            }
            return true;
        }
        case 20:
            Say(game, "楽園の光がさしこむ・・・");
            // The whole party, dead members included, is tried with luck against 8, then dark
            // resistance.
            ForEachMember(game, [&game](Character& member) {
                if (LuckSaves(game, member, 8) ||
                    Resists(game, member.resistances[Resist::kDark], 0))
                    SayAvoided(game, member);
                else
                    SayKilled(game, member);
            });
            return true;
        case 21:
            Say(game, "癒しの光に包まれた");
            HealingLight(game);
            return true;
        case 26:
            Say(game, "で・び・る・びぃぃぃいぃいぃぃぃむ！！");
            ForEachLivingMember(game, [&game](Character& member) {
                if (LuckSaves(game, member, 10) ||
                    Resists(game, member.resistances[Resist::kFire], 0))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(20, 20, 1));
            });
            return true;
        case 27: {
            Say(game, "不幸の足音が聞こえてきた・・・");
            Character* member = RandomAbleMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
            } else if (LuckSaves(game, *member, 10) ||
                       Resists(game, member->resistances[Resist::kEarth], 0)) {
                SayAvoided(game, *member);
            } else {
                // The damage sides come from the steps walked, which ApplyStepEffects counts: 200
                // steps give Dice(1, 6, 0).
                const auto sides = static_cast<std::int32_t>(member->walked) / 32;
                SayDamage(game, *member, game.random.Dice(1, sides, 0));
            }
            return true;
        }
        case 30:
            Say(game, "白衣の天使が飛び出した！");
            Say(game, "パーティーは治療された");
            // Only disease is removed, silently, for every member.
            ForEachMember(game,
                          [](Character& member) { member.conditions &= ~Condition::kDiseased; });
            return true;
        case 33:
            Say(game, "ぬぅぅぅぅっぅぅうううううぅぅううど！！");
            Say(game, "ふぁ・い・な・る");
            ForEachMember(game, [&game](Character& member) {
                // Only living members with sex value 1 are at risk; the damage roll is bounded by
                // current HP, and charm follows it.
                if (!Living(member) || member.sex != 1) {
                    SayNothingHappens(game);
                } else if (Resists(game, member.resistances[Resist::kCharm], 0)) {
                    SayAvoided(game, member);
                } else {
                    SayDamage(game, member, game.random.Dice(1, member.hp, 0));
                    SayCondition(game, member, Condition::kCharmed);
                }
            });
            return true;
        case 40: {
            Say(game, "死神がこちらをにらんだ・・・");
            Character* member = RandomAbleMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
            } else if (LuckSaves(game, *member, 10) ||
                       Resists(game, member->resistances[Resist::kDark], 0)) {
                SayAvoided(game, *member);
            } else {
                SayKilled(game, *member);
            }
            return true;
        }
        case 41:
            Say(game, "緑色の液体が襲ってきた");
            // Like cases 2 and 3, but with disease and sickness resistance.
            AfflictUnlessLucky(game, opener, 10,
                               opener ? opener->resistances[Resist::kSickness] : 0,
                               Condition::kDiseased);
            return true;
        case 43:
            Say(game, "中に潜んでいた黄色いねずみが、電撃を放った！");
            Say(game, "ぴかーっ");
            // Damage scales with each member's level.
            ForEachLivingMember(game, [&game](Character& member) {
                if (Resists(game, member.resistances[Resist::kMagic],
                            member.resistances[Resist::kLightning]))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(member.level, 7, 0));
            });
            return true;
        case 45:
            Say(game, "輝く光がキミたちを包みこんだ");
            ForEachMember(game, [&game](Character& member) {
                // Heals every member without a kGone bit or disease, dead or not, with no luck or
                // resistance roll.
                if ((member.conditions & (kGone | Condition::kDiseased)) == 0)
                    Say(game, Heal(member, member.maxHp, false));
            });
            return true;
        case 46:
            Say(game, "おっけぇーっい、かもんっ！れっつ、だいす！");
            Say(game, "中から飛び出したさいころが、勢いよく転がった");
            ForEachLivingMember(game, [&game](Character& member) {
                if (Resists(game, member.resistances[Resist::kPhysical],
                            member.resistances[Resist::kEarth]))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(member.level, 6, 0));
            });
            return true;
        case 48:
            Say(game, "甘い匂いの液体が襲いかかってきた");
            PoisonBySex(game, 1);
            return true;
        case 49:
            Say(game, "無数の石のかけらが飛び跳ねてきた");
            // The dice count is half the level, truncated: level 7 gives Dice(3, 3, 0).
            ForEachLivingMember(game, [&game](Character& member) {
                if (Resists(game, member.resistances[Resist::kEarth],
                            member.resistances[Resist::kEarth]))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(member.level / 2, 3, 0));
            });
            return true;
        case 50:
            // The same as case 48 for sex value 2, with no opening message.
            PoisonBySex(game, 2);
            return true;
        case 52:
            Say(game, "中に潜んでいたドラゴンが、炎のブレスを吐いた！");
            ForEachLivingMember(game, [&game](Character& member) {
                if (Resists(game, member.resistances[Resist::kBreath],
                            member.resistances[Resist::kFire]))
                    SayAvoided(game, member);
                else
                    SayDamage(game, member, game.random.Dice(member.level, 6, 0));
            });
            return true;
        case 56:
            Say(game, "黒色のウィルスがキミたちを蝕んでいった");
            ForEachMember(game, [&game](Character& member) {
                // The disease counterpart of case 9: luck against 7, then sickness resistance.
                AfflictUnlessLucky(game, &member, 7, member.resistances[Resist::kSickness],
                                   Condition::kDiseased);
            });
            return true;
        default:
            // False lets FireTrap try the character and party families.
            return false;
    }
}

}  // namespace zem::trap
