#pragma once

namespace zem {

struct Battle;

// The party's commands besides fighting, spells and items (dispel, hide, breath, steal, search a
// pocket, see through, throw coins), carried out on the member's turn. They come with the special
// actions; until then the turn passes and nothing happens.
void CarryOutSpecialAction(Battle& battle, int position);

}  // namespace zem
