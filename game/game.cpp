/*
 * Routes new and delete of Game through AllocateWrittenBlock and FreeWrittenBlock, passing the
 * size along.
 */
#include "game/game.h"

#include "core/prefault.h"

namespace zem {

void* Game::operator new(std::size_t size) {
    return AllocateWrittenBlock(size);
}

void Game::operator delete(void* game, std::size_t size) {
    FreeWrittenBlock(game, size);
}

}  // namespace zem
