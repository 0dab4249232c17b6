/*
 * Prefers a record's own non-empty string; otherwise it uses message firstMessage + entry, so
 * spell 3's name is message 40003.
 */
#include "data/record_texts.h"

namespace zem {

std::string_view RecordText(const std::string& stored, const MessageTable& messages,
                            int firstMessage, int entry) {
    return stored.empty() ? messages.Text(firstMessage + entry) : std::string_view(stored);
}

}  // namespace zem
