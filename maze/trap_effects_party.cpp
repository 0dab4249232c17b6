// The traps that act on the party as a whole: where it stands, who stays in it, its magic.
#include <vector>

#include "core/maze_planes.h"
#include "game/session.h"
#include "maze/landing.h"
#include "maze/riddle.h"
#include "maze/trap_kit.h"

namespace zem::trap {
namespace {

constexpr int kTeleportReach = 19;
constexpr int kFacings = 4;

// A random square of the floor, unless it is closed to teleportation or the chest came from a
// floor event's battle (the event decides where the party stands).
bool Teleporter(Game& game, const std::string& notice) {
    bool moved = false;
    if (game.battle.pendingEventCode == 0) {
        const auto x = static_cast<std::int16_t>(game.random.Dice(1, kTeleportReach, 0));
        const auto y = static_cast<std::int16_t>(game.random.Dice(1, kTeleportReach, 0));
        const std::int16_t floor = game.maze.currentFloor;
        if ((game.database.maze.Attribute(floor, x, y) & MazePlanes::kNoTeleport) == 0) {
            Teleport(game, floor, x, y);
            game.maze.facing = static_cast<std::int16_t>(game.random.Dice(1, kFacings, 0) - 1);
            moved = true;
        }
    }
    Say(game, notice);
    return moved;
}

constexpr std::int32_t kClearedOnLeaving =
    Condition::kAsleep | Condition::kAfraid | Condition::kConfused | Condition::kFrozen |
    Condition::kShocked | Condition::kCharmed | Condition::kPoisoned | Condition::kSilenced |
    Condition::kHiding | Condition::kWardedFromBeheading | Condition::kWardedFromLevelDrain;

// A member is drawn out of the party to a random place of the upper floors.
void Vortex(Game& game) {
    if (game.party.count < 2) {
        SayNothingHappens(game);
        return;
    }
    const int position = game.random.Dice(1, game.party.count, 0);
    const int slot = game.party.members[static_cast<std::size_t>(position)];
    Character& member = game.roster()[slot];
    const std::string name = member.name;
    member.partyId = 0;
    member.partyPosition = 0;
    member.floor = static_cast<std::int16_t>(game.random.Dice(1, 4, 1));
    member.posX = static_cast<std::int16_t>(game.random.Dice(1, kTeleportReach, 0));
    member.posY = static_cast<std::int16_t>(game.random.Dice(1, 10, 0));
    member.ac = member.baseAC;
    member.conditions &= ~kClearedOnLeaving;
    if (member.conditions & Condition::kLost)
        member = Character{};
    std::vector<std::int16_t> staying;
    for (const std::int16_t other : game.party.Members()) {
        if (other != slot)
            staying.push_back(other);
    }
    game.party.Form(staying);
    for (std::size_t i = 0; i < staying.size(); ++i)
        game.roster()[staying[i]].partyPosition = static_cast<std::int16_t>(i + 1);
    Say(game, name + "は\n光りの中に消え去った");
}

// The trap pretends the program broke down. The party is lost to it for good: every member is
// erased and the game saved without them, so the save never holds half of what happened.
void BreakDown(Game& game) {
    Say(game, "ぷろぐらむの　えらー");
    Say(game,
        "このパーティが、不具合を起こしました\nごふびんをおかけして、申し訳ありませんが\n"
        "プログラムを強制終了します\n\n【まぁ、ゆるしてやろう】\n"
        "【あやまればいいってもんじゃないだろ】");
    for (const int slot : game.party.Members()) {
        if (slot >= 1 && slot < kRosterSlots)
            game.roster()[slot] = Character{};
    }
    game.party.Disband();
    SaveGame(game);
}

}  // namespace

bool FirePartyTrap(Game& game, int effect, TrapAftermath& aftermath) {
    switch (effect) {
        case 8:
        case 55:
            if (Teleporter(game, effect == 8 ? "おおっと　テレポーター"
                                             : "転がる石のように・・・・・・・"))
                aftermath = TrapAftermath::kPartyMoved;
            return true;
        case 29:
            Say(game, "光りの渦に引き込まれた！");
            Vortex(game);
            return true;
        case 35:
            BreakDown(game);
            aftermath = TrapAftermath::kPartyLost;
            return true;
        case 44:
            Say(game, "色黒の男が君をジッとみつめて問い掛けた");
            AskRiddle(game);
            return true;
        case 51:
            Say(game, "黄金の光の柱がパーティを包み込んだ");
            Say(game, "パーティーの呪文の効果はかき消された");
            game.maze.magicFlags = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace zem::trap
