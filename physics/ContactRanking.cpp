#include "physics/ContactRanking.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define KESTRUNE_WIDE_SCAN 1
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t Group = 16; // keys are scanned in groups of this many

// The first position of the greatest of `count` keys (a positive multiple of the group size up to
// 64, no NaN), without jumps that depend on the keys.
inline std::size_t FirstOfGreatest(const float* keys, std::size_t count)
{
#if defined(__SSE2__)
    // Four chains of maxima, one per quarter of a group.
    __m128 greatest0 = _mm_loadu_ps(keys);
    __m128 greatest1 = _mm_loadu_ps(keys + 4);
    __m128 greatest2 = _mm_loadu_ps(keys + 8);
    __m128 greatest3 = _mm_loadu_ps(keys + 12);
    for (std::size_t i = Group; i < count; i += Group) {
        greatest0 = _mm_max_ps(greatest0, _mm_loadu_ps(keys + i));
        greatest1 = _mm_max_ps(greatest1, _mm_loadu_ps(keys + i + 4));
        greatest2 = _mm_max_ps(greatest2, _mm_loadu_ps(keys + i + 8));
        greatest3 = _mm_max_ps(greatest3, _mm_loadu_ps(keys + i + 12));
    }
    __m128 greatest = _mm_max_ps(_mm_max_ps(greatest0, greatest1), _mm_max_ps(greatest2, greatest3));
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(2, 3, 0, 1)));
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(1, 0, 3, 2)));
    // A bit per key equal to the greatest, gathered over every group: no jump on where it lies.
    std::uint64_t equal = 0;
    for (std::size_t i = 0; i < count; i += Group) {
        // The four comparisons packed to one byte per key, in key order.
        const __m128i equal01 = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(keys + i), greatest)),
                                                _mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(keys + i + 4), greatest)));
        const __m128i equal23 = _mm_packs_epi32(_mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(keys + i + 8), greatest)),
                                                _mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(keys + i + 12), greatest)));
        const auto groupEqual = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(equal01, equal23)));
        equal |= static_cast<std::uint64_t>(groupEqual) << i;
    }
    return static_cast<std::size_t>(__builtin_ctzll(equal));
#else
    std::size_t winner = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (keys[i] > keys[winner])
            winner = i;
    return winner;
#endif
}

std::size_t PaddedToGroups(std::size_t count) { return (count + Group - 1) / Group * Group; }

constexpr std::size_t WideGroup = 32; // ordered keys are scanned in four vectors of eight

#if defined(KESTRUNE_WIDE_SCAN)
// GCC 12's 512-bit maximum starts from an undefined vector that it then warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The greatest of `count` ordered keys (a positive multiple of the wide group), in four chains
// kept in registers.
__attribute__((target("avx512f"))) std::uint64_t GreatestOrdered(const std::uint64_t* keys, std::size_t count)
{
    constexpr std::size_t Lanes = 8;
    static_assert(WideGroup == 4 * Lanes, "one vector per chain and group");
    __m512i chain0 = _mm512_loadu_si512(keys);
    __m512i chain1 = _mm512_loadu_si512(keys + Lanes);
    __m512i chain2 = _mm512_loadu_si512(keys + 2 * Lanes);
    __m512i chain3 = _mm512_loadu_si512(keys + 3 * Lanes);
    for (std::size_t i = WideGroup; i < count; i += WideGroup) {
        chain0 = _mm512_max_epu64(chain0, _mm512_loadu_si512(keys + i));
        chain1 = _mm512_max_epu64(chain1, _mm512_loadu_si512(keys + i + Lanes));
        chain2 = _mm512_max_epu64(chain2, _mm512_loadu_si512(keys + i + 2 * Lanes));
        chain3 = _mm512_max_epu64(chain3, _mm512_loadu_si512(keys + i + 3 * Lanes));
    }
    __m512i greatest = _mm512_max_epu64(_mm512_max_epu64(chain0, chain1), _mm512_max_epu64(chain2, chain3));
    // Halves, quarters and pairs folded onto the first lane.
    greatest = _mm512_max_epu64(greatest, _mm512_shuffle_i64x2(greatest, greatest, _MM_SHUFFLE(1, 0, 3, 2)));
    greatest = _mm512_max_epu64(greatest, _mm512_shuffle_i64x2(greatest, greatest, _MM_SHUFFLE(2, 3, 0, 1)));
    greatest = _mm512_max_epu64(greatest, _mm512_shuffle_epi32(greatest, _MM_PERM_BADC));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm512_castsi512_si128(greatest)));
}
#pragma GCC diagnostic pop
#endif

} // namespace

static_assert(ContactRanking::BlockSize % Group == 0, "blocks are scanned in whole groups");
static_assert(ContactRanking::MaxCount / ContactRanking::BlockSize <= 64, "the block winners are scanned in one word");

bool ContactRanking::WideScanAvailable()
{
#if defined(KESTRUNE_WIDE_SCAN)
    return __builtin_cpu_supports("avx512f");
#else
    return false;
#endif
}

ContactRanking::ContactRanking(Scan scan) : scan(WideScanAvailable() ? scan : Scan::Blocks) {}

void ContactRanking::Reset(int count)
{
    if (count > MaxCount)
        throw std::length_error("a contact ranking holds at most " + std::to_string(MaxCount) + " entries");
    const auto used = static_cast<std::size_t>(count);
    blockCount = (used + BlockSize - 1) / BlockSize;
    keys.assign(blockCount * BlockSize, Lowest());
    if (scan == Scan::Wide) {
        ordered.assign((used + WideGroup - 1) / WideGroup * WideGroup, 0);
        for (int i = 0; i < count; ++i)
            ordered[static_cast<std::size_t>(i)] = Ordered(Lowest(), i);
        return;
    }
    blockWinner.resize(blockCount);
    blockKey.assign(PaddedToGroups(blockCount), Lowest());
    for (std::size_t block = 0; block < blockCount; ++block)
        blockWinner[block] = static_cast<int>(block * BlockSize);
    changedBlocks = 0;
    bestKey = Lowest();
}

inline void ContactRanking::RescanBlock(std::size_t block)
{
    const std::size_t begin = block * BlockSize;
    const std::size_t winner = begin + FirstOfGreatest(keys.data() + begin, BlockSize);
    blockWinner[block] = static_cast<int>(winner);
    blockKey[block] = keys[winner];
}

int ContactRanking::Best()
{
    if (blockCount == 0)
        return -1;
#if defined(KESTRUNE_WIDE_SCAN)
    if (scan == Scan::Wide) {
        const std::uint64_t greatest = GreatestOrdered(ordered.data(), ordered.size());
        return MaxCount - 1 - static_cast<int>(greatest & 0xffffffffu);
    }
#endif
    return BestOfBlocks();
}

int ContactRanking::BestOfBlocks()
{
    // The first of the changed blocks with the greatest key.
    std::size_t risen = 0;
    float risenKey = Lowest();
    for (std::uint64_t changed = changedBlocks; changed != 0; changed &= changed - 1) {
        const auto block = static_cast<std::size_t>(__builtin_ctzll(changed));
        RescanBlock(block);
        const bool greater = blockKey[block] > risenKey;
        risen = greater ? block : risen;
        risenKey = greater ? blockKey[block] : risenKey;
    }
    changedBlocks = 0;
    // The other blocks are not above the last winner's key: a changed block above it wins outright.
    if (risenKey > bestKey) {
        bestKey = risenKey;
        return blockWinner[risen];
    }
    const std::size_t block = FirstOfGreatest(blockKey.data(), blockKey.size());
    bestKey = blockKey[block];
    return blockWinner[block];
}
