/*
 * Tests the skill rules: SkillChoices lists the skills the character's class reaches at its level
 * and then those granted by worn equipment, SkillCapacity grows with game-state flags,
 * ApplySkillChoices rewrites the abilities and the resistances they bring, and
 * ComputeEncounterParameters sets the maze's encounter step factor and base from the floor and the
 * party's skills. SetUp defines four skills with a minimum level for one class index each and a
 * ring, item 3, that grants skill 14, and makes the fixture character a level 7 fighter of class
 * index 1.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "game/encounter_rate.h"
#include "game/skill_rules.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

class SkillRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fills one skill record and sets its minimum level for a single class index; every other
        // class index keeps the database default.
        const auto define = [this](int skill, const char* name, int classIndex, int level) {
            SkillDef& definition = *game.database.skills.Find(skill);
            definition.number = static_cast<std::int16_t>(skill);
            definition.name = name;
            definition.minimumLevel[static_cast<std::size_t>(classIndex)] = level;
        };
        define(36, "不屈", 1, 5);    // fighters from level 5
        define(54, "耐寒", 1, 10);   // fighters from level 10
        define(14, "忍び足", 4, 1);  // thieves only
        define(20, "心眼", 1, 3);
        ItemDef& ring = *game.database.items.Find(3);
        ring.grantedSkill = 14;
        // Roster entry 1 is where the encounter test places this character.
        fighter.slot = 1;
        fighter.classBit = 1;
        fighter.level = 7;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    Character fighter;
};

TEST_F(SkillRulesTest, OffersWhatTheClassReachesThenWhatEquipmentGrants) {
    // An ability of -1 marks the skill as already chosen. Level 7 reaches skills 20 (level 3) and
    // 36 (level 5) but not 54 (level 10), and 14 is for another class, so two choices come, in
    // skill number order.
    fighter.abilities[20] = -1;
    std::vector<SkillChoice> choices = SkillChoices(game, fighter);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].skill, 20);
    EXPECT_TRUE(choices[0].chosen);
    EXPECT_EQ(choices[1].skill, 36);
    EXPECT_EQ(choices[1].name, "不屈");
    EXPECT_FALSE(choices[1].chosen);

    fighter.items[2] = 3;
    EXPECT_EQ(SkillChoices(game, fighter).size(), 2u);  // carried, not worn
    // Flag 7 puts the ring in its worn position; only then is its granted skill 14 added, after
    // the class skills.
    fighter.itemFlags[2] = 7;
    choices = SkillChoices(game, fighter);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].skill, 14);
}

TEST_F(SkillRulesTest, CapacityGrowsWithTheMazesGifts) {
    // Two with no gifts; with gameState 40, 45 and 46 set the capacity reaches 5.
    EXPECT_EQ(SkillCapacity(game), 2);
    game.save.gameState[40] = 1;
    game.save.gameState[45] = 2;
    game.save.gameState[46] = 9;
    EXPECT_EQ(SkillCapacity(game), 5);
    // The refusal text embeds the capacity it is given.
    EXPECT_EQ(SkillCapacityRefusal(2), "現在、一度に装備できるスキルは『2』個までです");
}

TEST_F(SkillRulesTest, ChosenSkillsReplaceEveryAbilityAndBringTheirResistances) {
    // Set before applying and expected to be cleared, so the choices replace the whole ability
    // array rather than add to it.
    fighter.abilities[99] = 1;
    // Level 10 meets skill 54's minimum.
    fighter.level = 10;
    // Chosen entries are expected to become -1 and the unchosen one 0.
    ApplySkillChoices(game, fighter, {{36, "不屈", true}, {54, "耐寒", true}, {20, "心眼", false}});
    EXPECT_EQ(fighter.abilities[Ability::kFearless], -1);
    EXPECT_EQ(fighter.abilities[Ability::kFrostWard], -1);
    EXPECT_EQ(fighter.abilities[20], 0);
    EXPECT_EQ(fighter.abilities[99], 0);
    // Skills 36 and 54 are the kFearless and kFrostWard abilities, and each brings a full
    // resistance of 100.
    EXPECT_EQ(fighter.resistances[Resist::kFear], 100);
    EXPECT_EQ(fighter.resistances[Resist::kFreeze], 100);
}

TEST_F(SkillRulesTest, EncounterParametersFollowTheFloorAndTheSkills) {
    // Each case gives a floor, an ability to switch on (0 for none) and the expected factor and
    // base. Floor 5 normally gives 2 and 50, but ability 14 turns it into 1 and 0; on floor 2
    // abilities 59 and 43 raise the base from 80 to 160 and 240.
    const struct {
        int floor;
        int ability;
        std::int16_t factor;
        std::int16_t base;
    } cases[] = {
        {1, 0, 3, 50},   {2, 0, 2, 80}, {9, 0, 1, 30}, {15, 0, 4, 50},  {18, 0, 5, 0},
        {21, 0, 2, 100}, {5, 0, 2, 50}, {5, 14, 1, 0}, {2, 59, 2, 160}, {2, 43, 2, 240},
    };
    for (const auto& c : cases) {
        // The fighter is copied in again each round, so an ability switched on in one case does
        // not carry into the next.
        game.roster()[1] = fighter;
        if (c.ability != 0)
            game.roster()[1].abilities[c.ability] = -1;
        game.party.count = 1;
        // A party of one whose member at index 1 is roster entry 1.
        game.party.members[1] = 1;
        game.maze.currentFloor = static_cast<std::int16_t>(c.floor);
        ComputeEncounterParameters(game);
        EXPECT_EQ(game.maze.encounterStepFactor, c.factor) << c.floor << " " << c.ability;
        EXPECT_EQ(game.maze.encounterBase, c.base) << c.floor << " " << c.ability;
    }
}

}  // namespace
}  // namespace zem
