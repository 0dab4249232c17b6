/*
 * Pure helpers behind the list's keys: MoveSelection maps a move and the cursor state to the new
 * selected index, and FindAccessRow finds a row by its first UTF-8 code point.
 */
#include "ui/widgets/list_ex_keys.h"

#include <algorithm>

#include "core/utf8.h"

namespace zem {

int MoveSelection(ListMove move, const ListCursor& cursor) {
    const int last = cursor.count - 1;
    const int selected = cursor.selected;
    // With no rows, every move clears the selection.
    if (cursor.count <= 0)
        return -1;
    switch (move) {
        case ListMove::kUp:
            if (selected > 0)
                return selected - 1;
            return cursor.loop ? last : selected;
        case ListMove::kDown:
            if (selected < last)
                return selected + 1;
            return cursor.loop ? 0 : selected;
        case ListMove::kHome:
            return 0;
        case ListMove::kEnd:
            return last;
        // From row 10 with pageStep 4, PageUp goes to 6, and from row 2 to 0; only from row 0
        // itself does it wrap, so from no selection (-1) it lands on 0.
        case ListMove::kPageUp:
            if (selected != 0)
                return std::max(selected - cursor.pageStep, 0);
            return cursor.loop ? last : selected;
        case ListMove::kPageDown:
            if (selected == last)
                return cursor.loop ? 0 : selected;
            return std::min(selected + cursor.pageStep, last);
    }
    return selected;
}

int FindAccessRow(const std::vector<std::string>& texts, char32_t character) {
    for (std::size_t row = 0; row < texts.size(); ++row) {
        std::size_t position = 0;
        // Empty rows are skipped before decoding.
        if (!texts[row].empty() && NextCodePoint(texts[row], position) == character)
            return static_cast<int>(row);
    }
    return -1;
}

}  // namespace zem
