/*
 * Converts text between CP932 and UTF-8 through iconv, each conversion opening its own handle in a
 * Converter that closes it on destruction. The free functions convert whole texts, replacing each
 * unconvertible unit and resuming after it. CharacterCodes pack each CP932 character into one
 * 16-bit code, and CharacterCodesToUtf8 unpacks them back to bytes before a whole-text conversion.
 * Cp932CodeDecoder caches the UTF-8 of each code in 256-entry blocks keyed by the high byte,
 * filled on demand through a single-code converter. When a code is no character by itself, it
 * falls back to CharacterCodesToUtf8 for the whole text.
 */
#include "core/cp932.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "core/utf8.h"

namespace zem {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

class Converter {
  public:
    // iconv_open reports failure with (iconv_t)-1, not null. Throwing here means every Converter
    // that exists holds an open handle.
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `input`; each byte that cannot be converted is handed to `onInvalid`, which
    // appends its stand-in, and conversion resumes after it.
    template <typename OnInvalid>
    std::string Convert(std::string_view input, std::size_t invalidLength, OnInvalid onInvalid) {
        std::string output;
        // iconv's interface takes a non-const char**, but it only reads the input.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[256];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            // iconv advances `in` and `out` past what it converted even when it stops early, so
            // the bytes written so far are appended before its result is examined.
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            // A result other than -1 means all input was consumed, so the loop ends. E2BIG means
            // only that the 256-byte buffer filled, so the loop goes round again with an empty
            // buffer.
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a truncated sequence at the end): skip the offending unit.
            const std::size_t skip = std::min(inLeft, SequenceLength(in, inLeft, invalidLength));
            onInvalid(output, std::string_view(in, skip));
            in += skip;
            inLeft -= skip;
            // Resetting the conversion state after a skip keeps a partly read sequence from
            // affecting the bytes that follow.
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

  private:
    // For UTF-8 input an invalid unit is one whole character; for CP932 input a single byte.
    static std::size_t SequenceLength(const char* at, std::size_t left, std::size_t fixedLength) {
        // Worked: a UTF-8 lead byte 0xE3 gives 3, and a stray continuation byte 0x9A gives 1. The
        // length is cut to the bytes left, so the skip never runs past the input.
        if (fixedLength != 0)
            return fixedLength;
        const auto lead = static_cast<unsigned char>(*at);
        std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
        return std::min(length, left);
    }

    iconv_t handle_;
};

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    // Empty input returns at once without opening iconv.
    if (bytes.empty())
        return {};
    Converter converter("UTF-8", "CP932");
    // A fixed length of 1 replaces each bad CP932 byte separately, so two bad bytes give two
    // replacements.
    return converter.Convert(
        bytes, 1, [](std::string& out, std::string_view) { out.append(kReplacementCharacter); });
}

std::string Utf8ToCp932(std::string_view text) {
    if (text.empty())
        return {};
    Converter converter("CP932", "UTF-8");
    // Length 0 makes an invalid UTF-8 character skip as a whole, giving one '?' for it.
    return converter.Convert(text, 0,
                             [](std::string& out, std::string_view) { out.push_back('?'); });
}

CharacterCodes Utf8ToCharacterCodes(std::string_view text) {
    CharacterCodes result;
    Converter converter("CP932", "UTF-8");
    const std::string bytes =
        converter.Convert(text, 0, [&result](std::string& out, std::string_view) {
            out.push_back('?');
            result.exact = false;
        });
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Lead bytes 0x81..0x9F and 0xE0..0xFC start a two-byte character; worked: bytes 0x82 0xA0
        // become code 0x82A0. A lead byte at the very end, and every other byte, stays a code of
        // its own.
        const bool doubleByte =
            ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
            i + 1 < bytes.size();
        if (doubleByte) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            result.codes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
        } else {
            result.codes.push_back(lead);
        }
    }
    return result;
}

std::string CharacterCodesToUtf8(const std::vector<std::uint16_t>& codes) {
    std::string bytes;
    for (const std::uint16_t code : codes) {
        if (code == 0)
            continue;
        // High byte first, the reverse of the packing in Utf8ToCharacterCodes; codes up to 0xFF
        // add a single byte.
        if (code > 0xFF)
            bytes.push_back(static_cast<char>(code >> 8));
        bytes.push_back(static_cast<char>(code & 0xFF));
    }
    // The bytes are converted as one text, so a code holding a lone lead byte can join with the
    // byte of the next code.
    return Cp932ToUtf8(bytes);
}

}  // namespace zem

namespace zem {
namespace {

// Zero is tested on the stored value before the exclusive-or, matching the skipping rule of Decode
// and Append.
std::vector<std::uint16_t> Unmasked(std::span<const std::uint16_t> codes, std::uint16_t mask) {
    std::vector<std::uint16_t> characters;
    for (const std::uint16_t stored : codes) {
        if (stored != 0)
            characters.push_back(static_cast<std::uint16_t>(stored ^ mask));
    }
    return characters;
}

}  // namespace

// Turns one code at a time into its code point.
class Cp932CodeDecoder::Converter {
  public:
    Converter() : handle_(iconv_open("UTF-32LE", "CP932")) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert CP932 to UTF-32LE");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The code point of all of the code's bytes when they are exactly one character.
    std::optional<char32_t> CodePointOf(std::uint16_t code) {
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        // A code above 0xFF uses both bytes, high first; a smaller one uses only its low byte, so
        // 0x41 converts the single byte 0x41.
        char* in = code > 0xFF ? bytes : bytes + 1;
        std::size_t inLeft = code > 0xFF ? 2 : 1;
        std::array<unsigned char, 4> codePoint{};
        char* out = reinterpret_cast<char*>(codePoint.data());
        std::size_t outLeft = codePoint.size();
        const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
        // The state is reset after every code, so a failed or partial conversion cannot carry into
        // the next lookup.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // UTF-32LE takes exactly four bytes per code point, so both counts at zero mean the bytes
        // formed one whole character. A lone lead byte either fails or leaves input unconsumed.
        if (result == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != 0)
            return std::nullopt;
        // The four output bytes are assembled little-endian.
        return static_cast<char32_t>(codePoint[0] | codePoint[1] << 8 | codePoint[2] << 16 |
                                     codePoint[3] << 24);
    }

  private:
    iconv_t handle_;
};

Cp932CodeDecoder::Cp932CodeDecoder() = default;
Cp932CodeDecoder::~Cp932CodeDecoder() = default;

Cp932CodeDecoder::Utf8Character Cp932CodeDecoder::Convert(std::uint16_t code) {
    Utf8Character character;
    // The converter is created on the first conversion and reused for every later one.
    if (!converter_)
        converter_ = std::make_unique<Converter>();
    const std::optional<char32_t> codePoint = converter_->CodePointOf(code);
    if (!codePoint) {
        character.length = kNotACharacter;
        return character;
    }
    std::string text;
    AppendCodePoint(text, *codePoint);
    std::copy(text.begin(), text.end(), character.bytes.begin());
    character.length = static_cast<std::uint8_t>(text.size());
    return character;
}

const Cp932CodeDecoder::Utf8Character& Cp932CodeDecoder::Lookup(std::uint16_t code) {
    // The block is chosen by the high byte and the entry by the low byte; worked: code 0x82A0 uses
    // block 0x82, entry 0xA0.
    std::unique_ptr<Block>& block = known_[code >> 8];
    if (!block)
        block = std::make_unique<Block>();
    Utf8Character& character = (*block)[code & 0xFF];
    // Only length 0 means unknown. A failed conversion is stored as kNotACharacter and is never
    // retried.
    if (character.length == 0)
        character = Convert(code);
    return character;
}

std::string Cp932CodeDecoder::Decode(std::span<const std::uint16_t> codes, std::uint16_t mask) {
    std::string text;
    Append(text, codes, mask);
    return text;
}

void Cp932CodeDecoder::Append(std::string& text, std::span<const std::uint16_t> codes,
                              std::uint16_t mask) {
    const auto characters =
        std::count_if(codes.begin(), codes.end(), [](std::uint16_t stored) { return stored != 0; });
    // With no non-zero code, the text is left untouched.
    if (characters == 0)
        return;
    const std::size_t start = text.size();
    // A character of CP932 takes at most three bytes of UTF-8; each is copied as four, the last
    // one a spare byte, so that every copy is one fixed-size move.
    text.resize(start + 3 * static_cast<std::size_t>(characters) + 1);
    // Worked: with 2 characters the text grows by 7. The second copy starts at most 3 bytes in and
    // ends at most 7 bytes in, so the four-byte copies never pass the end.
    char* out = text.data() + start;
    for (const std::uint16_t stored : codes) {
        if (stored == 0)
            continue;
        const Utf8Character& character = Lookup(static_cast<std::uint16_t>(stored ^ mask));
        // Bytes that only make sense together with their neighbours are left to the whole-text
        // conversion.
        if (character.length == kNotACharacter) {
            // Everything already written by this call is dropped, so the fallback replaces it
            // while the text before `start` stays as it was.
            text.resize(start);
            text += CharacterCodesToUtf8(Unmasked(codes, mask));
            return;
        }
        std::memcpy(out, character.bytes.data(), character.bytes.size());
        out += character.length;
    }
    // Trims the slack down to the bytes actually produced.
    text.resize(static_cast<std::size_t>(out - text.data()));
}

}  // namespace zem
