/*
 * Hashes a byte stream with SHA-256 in pieces of any size. A context is initialised, updated any
 * number of times and finished once; whole 64-byte blocks are compressed as they arrive and the
 * rest waits in the buffer. Finishing adds the padding and the message length, writes the digest
 * and wipes the context, so it must be initialised again before reuse. A context holds no
 * pointers, so a plain struct copy forks a hash midway, which the HMAC code relies on.
 */
#include "qvv_crypto.h"
#include "bytes_p.h"

#include <string.h>

static const uint32_t roundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

static uint32_t rotr32(uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

/* Updates state in place and knows nothing of buffering or length; the caller keeps n64 in step. */
void sha256_block(uint32_t state[8], const uint8_t block[64])
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = load32be(block + 4 * i);
    /* Extends the 16 message words to one per round; each new word depends on those 2, 7, 15 and
       16 places back. */
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr32(w[i - 15], 7) ^ rotr32(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr32(w[i - 2], 17) ^ rotr32(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t sum1 = rotr32(e, 6) ^ rotr32(e, 11) ^ rotr32(e, 25);
        const uint32_t choose = (e & f) ^ (~e & g);
        const uint32_t t1 = h + sum1 + choose + roundConstants[i] + w[i];
        const uint32_t sum0 = rotr32(a, 2) ^ rotr32(a, 13) ^ rotr32(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = sum0 + majority;
        /* Moved from h down to a, so each variable is read before it is overwritten; e takes the
           old d and a comes last. */
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    /* Adding the old state to the result makes the compression one-way; the rounds alone could be
       undone. */
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

void sha256_serialize(const uint32_t state[8], uint8_t digest[32])
{
    for (int i = 0; i < 8; ++i)
        store32be(digest + 4 * i, state[i]);
}

void sha256_init(sha256 *context)
{
    static const uint32_t initial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    memcpy(context->state, initial, sizeof initial);
    context->n64 = 0;
    context->n = 0;
}

void sha256_update(sha256 *context, const void *data, uint32_t length)
{
    const uint8_t *bytes = (const uint8_t *)data;
    /* Between calls n is 0 to 63. Waiting bytes come first: with 50 in the buffer and 30 new ones,
       14 fill the block and 16 remain for the code below. */
    if (context->n > 0) {
        uint32_t take = 64 - (uint32_t)context->n;
        if (take > length)
            take = length;
        memcpy(context->buffer + context->n, bytes, take);
        context->n += (int32_t)take;
        bytes += take;
        length -= take;
        if (context->n < 64)
            return;
        sha256_block(context->state, context->buffer);
        context->n64 += 64;
        context->n = 0;
    }
    /* The buffer is empty here, so whole blocks are compressed straight from the caller's data
       without a copy. */
    while (length >= 64) {
        sha256_block(context->state, bytes);
        context->n64 += 64;
        bytes += 64;
        length -= 64;
    }
    memcpy(context->buffer, bytes, length);
    context->n = (int32_t)length;
}

void sha256_final(sha256 *context, uint8_t digest[32])
{
    /* Taken before the padding changes n, since the length field counts message bits only. */
    const uint64_t bits = (context->n64 + (uint64_t)context->n) * 8;
    context->buffer[context->n++] = 0x80;
    /* The length needs the last 8 bytes of a block. With 55 bytes waiting, the 0x80 makes 56 and
       it still fits; with 56 it makes 57, so this block is filled with zeros and compressed, and
       the length goes into another. */
    if (context->n > 56) {
        memset(context->buffer + context->n, 0, 64 - (size_t)context->n);
        sha256_block(context->state, context->buffer);
        context->n = 0;
    }
    memset(context->buffer + context->n, 0, 56 - (size_t)context->n);
    /* Big-endian: a 3-byte message has 24 bits, so the last byte is 0x18 and the seven before it
       are 0. */
    for (int i = 0; i < 8; ++i)
        context->buffer[56 + i] = (uint8_t)(bits >> (56 - 8 * i));
    sha256_block(context->state, context->buffer);
    sha256_serialize(context->state, digest);
    qvv_secure_zero(context, sizeof *context);
}
