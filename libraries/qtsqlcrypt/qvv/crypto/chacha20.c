/* explicit_bzero */
#define _DEFAULT_SOURCE

#include "qvv_crypto.h"
#include "bytes_p.h"
#include "crypto_p.h"

#include <string.h>

/* bits must lie in 1 to 31, since 0 would shift by the full 32, which C leaves undefined; the
   rounds use 16, 12, 8 and 7. */
static uint32_t rotl32(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

/* Takes indices, not values, and works on whatever array named x is in scope where it is used. The
   additions wrap at 2^32 by design. */
#define QUARTERROUND(a, b, c, d)                                                                                       \
    do {                                                                                                               \
        x[a] += x[b]; x[d] = rotl32(x[d] ^ x[a], 16);                                                                  \
        x[c] += x[d]; x[b] = rotl32(x[b] ^ x[c], 12);                                                                  \
        x[a] += x[b]; x[d] = rotl32(x[d] ^ x[a], 8);                                                                   \
        x[c] += x[d]; x[b] = rotl32(x[b] ^ x[c], 7);                                                                   \
    } while (0)

void chacha20_block(uint8_t out[64], const uint32_t state[16])
{
    uint32_t x[16];
    memcpy(x, state, sizeof x);
    /* Each pass is one round down the columns of the 4x4 state and one along its diagonals, so ten
       passes make the twenty rounds. */
    for (int round = 0; round < 10; ++round) {
        QUARTERROUND(0, 4, 8, 12);
        QUARTERROUND(1, 5, 9, 13);
        QUARTERROUND(2, 6, 10, 14);
        QUARTERROUND(3, 7, 11, 15);
        QUARTERROUND(0, 5, 10, 15);
        QUARTERROUND(1, 6, 11, 12);
        QUARTERROUND(2, 7, 8, 13);
        QUARTERROUND(3, 4, 9, 14);
    }
    /* The rounds alone can be run backwards; adding the input state is what keeps a block from
       revealing the key. */
    for (int i = 0; i < 16; ++i)
        store32le(out + 4 * i, x[i] + state[i]);
}

static void xor_bytes(uint8_t *data, const uint8_t *stream, uint32_t length)
{
    uint32_t i = 0;
    /* Eight bytes at a time through memcpy, because data may have any alignment. Callers pass at
       most 256, so i + 8 cannot wrap; the loop below takes the remaining 0 to 7 bytes. */
    for (; i + 8 <= length; i += 8) {
        uint64_t a;
        uint64_t b;
        memcpy(&a, data + i, 8);
        memcpy(&b, stream + i, 8);
        a ^= b;
        memcpy(data + i, &a, 8);
    }
    for (; i < length; ++i)
        data[i] ^= stream[i];
}

#if defined(__GNUC__)
/* Four consecutive blocks at once, one per vector lane: the compiler turns the lanes into
 * SIMD operations where the target has them, and into plain ones where not. */
typedef uint32_t lanes __attribute__((vector_size(16)));

#define ROTL_LANES(v, bits) (((v) << (bits)) | ((v) >> (32 - (bits))))
#define QUARTERROUND_LANES(a, b, c, d)                                                                                 \
    do {                                                                                                               \
        x[a] += x[b]; x[d] = ROTL_LANES(x[d] ^ x[a], 16);                                                              \
        x[c] += x[d]; x[b] = ROTL_LANES(x[b] ^ x[c], 12);                                                              \
        x[a] += x[b]; x[d] = ROTL_LANES(x[d] ^ x[a], 8);                                                               \
        x[c] += x[d]; x[b] = ROTL_LANES(x[b] ^ x[c], 7);                                                               \
    } while (0)

/* Lane n of x[i] is word i of block counter + n, so the same round sequence as in chacha20_block
   serves all four blocks. It leaves state alone: the caller advances the counter by 4. */
static void chacha20_four_blocks(uint8_t out[256], const uint32_t state[16])
{
    lanes input[16];
    lanes x[16];
    for (int i = 0; i < 16; ++i)
        input[i] = (lanes){state[i], state[i], state[i], state[i]};
    /* Each lane wraps on its own at 2^32: a counter of 0xffffffff gives 0xffffffff, 0, 1, 2, just
       as the one-block loop would count. */
    input[12] += (lanes){0, 1, 2, 3};
    for (int i = 0; i < 16; ++i)
        x[i] = input[i];
    for (int round = 0; round < 10; ++round) {
        QUARTERROUND_LANES(0, 4, 8, 12);
        QUARTERROUND_LANES(1, 5, 9, 13);
        QUARTERROUND_LANES(2, 6, 10, 14);
        QUARTERROUND_LANES(3, 7, 11, 15);
        QUARTERROUND_LANES(0, 5, 10, 15);
        QUARTERROUND_LANES(1, 6, 11, 12);
        QUARTERROUND_LANES(2, 7, 8, 13);
        QUARTERROUND_LANES(3, 4, 9, 14);
    }
    for (int i = 0; i < 16; ++i) {
        const lanes sum = x[i] + input[i];
        /* Turns lanes back into consecutive blocks: word 5 of block 2 goes to byte 64 * 2 + 4 * 5
           = 148. */
        for (int block = 0; block < 4; ++block)
            store32le(out + 64 * block + 4 * i, sum[block]);
    }
}
#endif

/* Applying it twice with the same key, nonce and counter restores the data, so it both encrypts
   and decrypts. Two different messages must not share a stretch of keystream, or their XOR shows
   through. */
void chacha20_xor(uint8_t *data, uint32_t length, const uint8_t key[32], const uint8_t nonce[12], uint32_t counter)
{
    /* Shorter runs go straight to the portable code, among them the 64-byte refills of
       chacha20_rng. */
    if (length >= 256 && libcrypto_chacha20_xor(data, length, key, nonce, counter) == 0)
        return;
    /* "expand 32-byte k" */
    uint32_t state[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    /* State layout: words 0 to 3 the constant, 4 to 11 the key, 12 the block counter, 13 to 15 the
       nonce. */
    for (int i = 0; i < 8; ++i)
        state[4 + i] = load32le(key + 4 * i);
    state[12] = counter;
    for (int i = 0; i < 3; ++i)
        state[13 + i] = load32le(nonce + 4 * i);

    uint8_t stream[256];
#if defined(__GNUC__)
    /* 300 bytes take one pass here, which moves the counter on by 4, and leave 44 for the loop
       below. Without GCC vectors that loop does all the work, with the same result. */
    while (length >= 256) {
        chacha20_four_blocks(stream, state);
        xor_bytes(data, stream, 256);
        state[12] += 4;
        data += 256;
        length -= 256;
    }
#endif
    while (length > 0) {
        chacha20_block(stream, state);
        /* The unused end of a last partial block is dropped. To continue a stream in another call,
           split it at a multiple of 64 bytes and pass the counter advanced to match. */
        const uint32_t take = length < 64 ? length : 64;
        xor_bytes(data, stream, take);
        ++state[12];
        data += take;
        length -= take;
    }
    qvv_secure_zero(stream, sizeof stream);
    qvv_secure_zero(state, sizeof state);
}

void qvv_secure_zero(void *data, uint32_t length)
{
    /* the C library's form is kept by the compiler and clears a word at a time */
    explicit_bzero(data, length);
}
