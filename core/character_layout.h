#pragma once

#include <type_traits>

#include "core/character.h"

namespace zem {

inline constexpr std::size_t kCharacterRecordSize = 1302;

// Visits every field of a Character in file order with its name: io(name, field). This list is the
// record's layout on disk; with empty strings the offsets are those noted on the right.
template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, Character>
void VisitFields(Io& io, Record& c) {
    io("slot", c.slot);                                   //    0 Long
    io("level", c.level);                                 //    4 Long
    io("nameCodes", c.nameCodes);                         //    8 Int16 x 51
    io("name", c.name);                                   //  110 string
    io("altNameCodes", c.altNameCodes);                   //  112 Int16 x 21
    io("altName", c.altName);                             //  154 string
    io("race", c.race);                                   //  156
    io("classBit", c.classBit);                           //  158 Long
    io("sex", c.sex);                                     //  162
    io("alignment", c.alignment);                         //  164
    io("age", c.age);                                     //  166
    io("daysSinceBirthday", c.daysSinceBirthday);         //  168
    io("conditions", c.conditions);                       //  170 Long
    io("partyId", c.partyId);                             //  174
    io("partyPosition", c.partyPosition);                 //  176
    io("floor", c.floor);                                 //  178
    io("posX", c.posX);                                   //  180
    io("posY", c.posY);                                   //  182
    io("gold", c.gold);                                   //  184 Single
    io("experience", c.experience);                       //  188 Single
    io("groupDice", c.groupDice);                         //  192 Int16 x 3
    io("hpDice", c.hpDice);                               //  198 Long x 3
    io("damageDice", c.damageDice);                       //  210 Long x 3
    io("marks", c.marks);                                 //  222 Single
    io("baseAC", c.baseAC);                               //  226 Long
    io("ac", c.ac);                                       //  230 Long
    io("deaths", c.deaths);                               //  234 Long
    io("hp", c.hp);                                       //  238 Long
    io("maxHp", c.maxHp);                                 //  242 Long
    io("stats", c.stats);                                 //  246 Int16 x 6
    io("identified", c.identified);                       //  258
    io("longRange", c.longRange);                         //  260
    io("attacks", c.attacks);                             //  262
    io("regeneration", c.regeneration);                   //  264
    io("actionTable", c.actionTable.values);              //  266 Int16 x 21, result r at 266 + 2r
    io("reserved308", c.reserved308);                     //  308
    io("effectChances", c.effectChances.values);          //  310 Int16 x 19, index k at 280 + 2k
    io("resistances", c.resistances.values);              //  348 Int16 x 34, index k at 348 + 2k
    io("damageMultipliers", c.damageMultipliers.values);  //  416 Single x 33, index k at 412 + 4k
    io("reserved548", c.reserved548);                     //  548 Single x 2
    io("reserved556", c.reserved556);                     //  556
    io("ninjaMark", c.ninjaMark);                         //  558
    io("items", c.items);                                 //  560 Int16 x 13
    io("itemFlags", c.itemFlags);                         //  586 Int16 x 13
    io("itemCounts", c.itemCounts);                       //  612 Int16 x 13
    io("spellsKnown", c.spellsKnown);                     //  638 Int16 x 150
    io("spellPoints", c.spellPoints);                     //  938 Int16 x 30
    io("maxSpellPoints", c.maxSpellPoints);               //  998 Int16 x 30
    io("targetExclusion", c.targetExclusion);             // 1058 Long
    io("reserved1062", c.reserved1062);                   // 1062 8 bytes
    io("criticalKills", c.criticalKills);                 // 1070 Long
    io("honours", c.honours);                             // 1074 Long
    io("walked", c.walked);                               // 1078 Single
    io("initiative", c.initiative);                       // 1082
    io("action", c.action);                               // 1084
    io("targetGroup", c.targetGroup);                     // 1086
    io("lastAction", c.lastAction);                       // 1088
    io("lastSpell", c.lastSpell);                         // 1090
    io("spellNumber", c.spellNumber);                     // 1092
    io("usedItem", c.usedItem);                           // 1094
    io("reserved1096", c.reserved1096);                   // 1096
    io("breathsUsed", c.breathsUsed);                     // 1098
    io("abilities", c.abilities);                         // 1100 Int16 x 101
}

}  // namespace zem
