#pragma once

#include <string>
#include <vector>

namespace zem {

// The keys that move a menu list's selection.
enum class ListMove { kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

struct ListCursor {
    int selected = -1;  // -1 for none
    int count = 0;
    int pageStep = 1;
    bool loop = false;  // moving past either end comes round to the other
};

// The selection after `move`. An empty list keeps no selection.
int MoveSelection(ListMove move, const ListCursor& cursor);

// The first row whose text starts with `character`, or -1.
int FindAccessRow(const std::vector<std::string>& texts, char32_t character);

}  // namespace zem
