#include "game/game.h"

#include "core/prefault.h"

namespace zem {

void* Game::operator new(std::size_t size) {
    void* game = ::operator new(size);
    PrefaultForWriting(game, size);
    return game;
}

void Game::operator delete(void* game, std::size_t size) {
    ::operator delete(game, size);
}

}  // namespace zem
