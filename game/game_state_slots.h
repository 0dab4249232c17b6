#pragma once

// Words of the save's game state (SaveState::gameState) that the rules read and write. The maze
// events and inhabitants own the remaining story flags.
namespace zem::GameStateSlot {

// Set to 2 at start-up when still 0; nothing reads it.
inline constexpr int kStartedBefore = 19;

// Set to 1 at start-up one time in ten; a story event reads it to choose the rare outcome.
inline constexpr int kRareEndingRoll = 27;

// The maze events' working words, cleared whenever the party leaves the maze or the game closes.
inline constexpr int kFirstMazeEvent = 34;
inline constexpr int kLastMazeEvent = 37;

// Set by maze events; each adds to the number of skills a character may have at once.
inline constexpr int kFirstSkillCapacity = 40;
inline constexpr int kLastSkillCapacity = 45;

// Set to 1 once the visitor has come to the inn.
inline constexpr int kVisitationHappened = 46;

}  // namespace zem::GameStateSlot
