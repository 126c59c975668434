#include "model/Utf8Blocks.h"

#include <cstdint>
#include <cstring>

// Left out of a build with QUENVAR_SCALAR too (model/Simd.h), so that the
// byte-by-byte check is tested on a machine that has SSSE3.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(QUENVAR_SCALAR)
#include <tmmintrin.h>
#define QUENVAR_UTF8_BLOCKS 1
#endif

namespace Utf8Blocks {

#if defined(QUENVAR_UTF8_BLOCKS)

namespace {

// What can be wrong where a byte follows another. Each table gives, for one
// nibble (the high or low one of the byte before, the high one of this
// byte), the faults that this nibble allows; a fault that all three allow is
// there.
enum : std::uint8_t {
    TooShort = 1 << 0,      // a lead byte followed by ASCII or another lead
    TooLong = 1 << 1,       // ASCII followed by a continuation byte
    Overlong3 = 1 << 2,     // E0 followed by 80..9F
    TooLarge = 1 << 3,      // F4 followed by 90..BF, or F5..FF
    Surrogate = 1 << 4,     // ED followed by A0..BF
    Overlong2 = 1 << 5,     // C0 or C1
    TooLarge1000 = 1 << 6,  // F5..FF followed by 80..8F
    Overlong4 = 1 << 6,     // F0 followed by 80..8F
    TwoConts = 1 << 7,      // a continuation byte after a continuation byte
    Carry = TooShort | TooLong | TwoConts,
};

__attribute__((target("ssse3"))) inline __m128i Table(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                                      std::uint8_t d, std::uint8_t e, std::uint8_t f,
                                                      std::uint8_t g, std::uint8_t h, std::uint8_t i,
                                                      std::uint8_t j, std::uint8_t k, std::uint8_t l,
                                                      std::uint8_t m, std::uint8_t n, std::uint8_t o,
                                                      std::uint8_t p)
{
    return _mm_setr_epi8(static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d),
                         static_cast<char>(e), static_cast<char>(f), static_cast<char>(g), static_cast<char>(h),
                         static_cast<char>(i), static_cast<char>(j), static_cast<char>(k), static_cast<char>(l),
                         static_cast<char>(m), static_cast<char>(n), static_cast<char>(o), static_cast<char>(p));
}

// The faults of a block, given the block before it (whose last three bytes
// may begin a character that goes on in this one). A byte that is not zero
// in the result marks a fault.
__attribute__((target("ssse3"))) inline __m128i Faults(__m128i block, __m128i before)
{
    const __m128i byBeforeHigh =
        Table(TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TwoConts, TwoConts, TwoConts,
              TwoConts, TooShort | Overlong2, TooShort, TooShort | Overlong3 | Surrogate,
              TooShort | TooLarge | TooLarge1000 | Overlong4);
    const std::uint8_t large = Carry | TooLarge | TooLarge1000;
    const __m128i byBeforeLow = Table(Carry | Overlong3 | Overlong2 | Overlong4, Carry | Overlong2, Carry, Carry,
                                      Carry | TooLarge, large, large, large, large, large, large, large, large,
                                      large | Surrogate, large, large);
    const std::uint8_t continuation = TooLong | Overlong2 | TwoConts;
    const __m128i byHigh =
        Table(TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,
              continuation | Overlong3 | TooLarge1000 | Overlong4, continuation | Overlong3 | TooLarge,
              continuation | Surrogate | TooLarge, continuation | Surrogate | TooLarge, TooShort, TooShort, TooShort,
              TooShort);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i previous1 = _mm_alignr_epi8(block, before, 15);
    const __m128i found =
        _mm_and_si128(_mm_and_si128(_mm_shuffle_epi8(byBeforeHigh, _mm_and_si128(_mm_srli_epi16(previous1, 4), nibble)),
                                    _mm_shuffle_epi8(byBeforeLow, _mm_and_si128(previous1, nibble))),
                      _mm_shuffle_epi8(byHigh, _mm_and_si128(_mm_srli_epi16(block, 4), nibble)));
    // The third and fourth bytes of a character are continuation bytes after
    // continuation bytes: there TwoConts is wanted, and anywhere else a
    // fault.
    const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(block, before, 14), _mm_set1_epi8(0xE0 - 0x80));
    const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(block, before, 13), _mm_set1_epi8(0xF0 - 0x80));
    const __m128i wanted = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    return _mm_xor_si128(wanted, found);
}

__attribute__((target("ssse3"))) bool IsPlainOnBlocks(const char* data, std::size_t length)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i before = zero;
    __m128i faults = zero;
    std::size_t at = 0;
    for (; at + 16 <= length; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        faults = _mm_or_si128(faults, _mm_or_si128(Faults(block, before), _mm_cmpeq_epi8(block, zero)));
        before = block;
    }
    // The rest, followed by zeros, which end any character still open.
    const std::size_t rest = length - at;
    if (std::memchr(data + at, 0, rest))
        return false;
    char last[16] = {};
    std::memcpy(last, data + at, rest);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(last));
    faults = _mm_or_si128(faults, Faults(block, before));
    if (rest > 13)
        faults = _mm_or_si128(faults, Faults(zero, block));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(faults, zero)) == 0xFFFF;
}

}  // namespace

bool Available()
{
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    return ssse3;
}

bool IsPlain(std::string_view bytes)
{
    return IsPlainOnBlocks(bytes.data(), bytes.size());
}

#else

bool Available()
{
    return false;
}

bool IsPlain(std::string_view)
{
    return false;
}

#endif

}  // namespace Utf8Blocks
