#include "qvv_crypto.h"

#include <string.h>

static uint32_t rotl32(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

static uint32_t load32le(const uint8_t *p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static void store32le(uint8_t *p, uint32_t value)
{
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
    p[2] = (uint8_t)(value >> 16);
    p[3] = (uint8_t)(value >> 24);
}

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
    for (int i = 0; i < 16; ++i)
        store32le(out + 4 * i, x[i] + state[i]);
}

void chacha20_xor(uint8_t *data, uint32_t length, const uint8_t key[32], const uint8_t nonce[12], uint32_t counter)
{
    /* "expand 32-byte k" */
    uint32_t state[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    for (int i = 0; i < 8; ++i)
        state[4 + i] = load32le(key + 4 * i);
    state[12] = counter;
    for (int i = 0; i < 3; ++i)
        state[13 + i] = load32le(nonce + 4 * i);

    uint8_t block[64];
    while (length >= 64) {
        chacha20_block(block, state);
        for (int i = 0; i < 64; ++i)
            data[i] ^= block[i];
        ++state[12];
        data += 64;
        length -= 64;
    }
    if (length) {
        chacha20_block(block, state);
        for (uint32_t i = 0; i < length; ++i)
            data[i] ^= block[i];
    }
    qvv_secure_zero(block, sizeof block);
    qvv_secure_zero(state, sizeof state);
}

void qvv_secure_zero(void *data, uint32_t length)
{
    volatile uint8_t *p = (volatile uint8_t *)data;
    while (length--)
        *p++ = 0;
}
