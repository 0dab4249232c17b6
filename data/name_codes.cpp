#include "data/name_codes.h"

#include <algorithm>
#include <vector>

#include "core/cp932.h"

namespace zem {

std::string DecodeNameCodes(std::span<const std::int16_t> codes, int first, int last) {
    std::vector<std::uint16_t> characters;
    const int end = std::min<int>(last, static_cast<int>(codes.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
        if (codes[i] != 0)
            characters.push_back(static_cast<std::uint16_t>(codes[i]) ^ kNameCodeMask);
    }
    return CharacterCodesToUtf8(characters);
}

bool EncodeNameCodes(std::string_view name, std::span<std::int16_t> codes, int first, int last) {
    last = std::min<int>(last, static_cast<int>(codes.size()) - 1);
    first = std::max(first, 0);
    for (int i = first; i <= last; ++i)
        codes[i] = 0;

    CharacterCodes characters = Utf8ToCharacterCodes(name);
    const int room = last - first + 1;
    bool exact = characters.exact && static_cast<int>(characters.codes.size()) <= room;
    for (int i = 0; i < room && i < static_cast<int>(characters.codes.size()); ++i) {
        codes[first + i] = static_cast<std::int16_t>(characters.codes[i] ^ kNameCodeMask);
    }
    return exact;
}

}  // namespace zem
