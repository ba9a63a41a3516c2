/* Poly1305 in five 26-bit limbs: products stay below 2^64, so plain 64-bit arithmetic
 * suffices on every target. */
#include "qvv_crypto.h"
#include "bytes_p.h"
#include "crypto_p.h"

/* For each 16-byte block, h becomes (h + block) * r mod 2^130 - 5; the tag is the final h plus s.
   r is the first half of the key and s the second. A key may authenticate one message only, since
   two tags under the same key can give r away. An empty message skips the loop, and its tag is s
   itself. */
void poly1305(const uint8_t *message, uint32_t length, const uint8_t key[32], uint8_t tag[16])
{
    if (length >= 256 && libcrypto_poly1305(message, length, key, tag) == 0)
        return;
    /* r with the clamping of RFC 8439, split into 26-bit limbs */
    const uint32_t r0 = load32le(key + 0) & 0x3ffffff;
    /* Limb i starts at bit 26 * i, which is byte 3 * i plus 2 * i bits: limb 2 starts at bit 52,
       so load from byte 6 and shift by 4. The message blocks are split the same way. */
    const uint32_t r1 = (load32le(key + 3) >> 2) & 0x3ffff03;
    const uint32_t r2 = (load32le(key + 6) >> 4) & 0x3ffc0ff;
    const uint32_t r3 = (load32le(key + 9) >> 6) & 0x3f03fff;
    const uint32_t r4 = (load32le(key + 12) >> 8) & 0x00fffff;
    /* 2^130 = 5 mod p: limbs that wrap past 2^130 come back multiplied by 5 */
    const uint32_t s1 = r1 * 5, s2 = r2 * 5, s3 = r3 * 5, s4 = r4 * 5;

    uint32_t h0 = 0, h1 = 0, h2 = 0, h3 = 0, h4 = 0;
    uint8_t last[16];

    while (length > 0) {
        const uint8_t *block = message;
        uint32_t hibit = 1u << 24; /* the 2^128 bit of a full block */
        /* A short last block gets a 1 byte right after its data, then zeros. That byte replaces
           hibit and keeps messages that differ only in trailing zeros apart. */
        if (length < 16) {
            uint32_t i = 0;
            for (; i < length; ++i)
                last[i] = message[i];
            last[i++] = 1;
            for (; i < 16; ++i)
                last[i] = 0;
            block = last;
            hibit = 0;
        }

        h0 += load32le(block + 0) & 0x3ffffff;
        h1 += (load32le(block + 3) >> 2) & 0x3ffffff;
        h2 += (load32le(block + 6) >> 4) & 0x3ffffff;
        h3 += (load32le(block + 9) >> 6) & 0x3ffffff;
        h4 += (load32le(block + 12) >> 8) | hibit;

        /* Column k collects the products whose limb numbers add up to k, or to k + 5 through the s
           values: h4 * r1 weighs 2^130, so it lands in d0 as h4 * s1. */
        const uint64_t d0 = (uint64_t)h0 * r0 + (uint64_t)h1 * s4 + (uint64_t)h2 * s3 + (uint64_t)h3 * s2 + (uint64_t)h4 * s1;
        uint64_t d1 = (uint64_t)h0 * r1 + (uint64_t)h1 * r0 + (uint64_t)h2 * s4 + (uint64_t)h3 * s3 + (uint64_t)h4 * s2;
        uint64_t d2 = (uint64_t)h0 * r2 + (uint64_t)h1 * r1 + (uint64_t)h2 * r0 + (uint64_t)h3 * s4 + (uint64_t)h4 * s3;
        uint64_t d3 = (uint64_t)h0 * r3 + (uint64_t)h1 * r2 + (uint64_t)h2 * r1 + (uint64_t)h3 * r0 + (uint64_t)h4 * s4;
        uint64_t d4 = (uint64_t)h0 * r4 + (uint64_t)h1 * r3 + (uint64_t)h2 * r2 + (uint64_t)h3 * r1 + (uint64_t)h4 * r0;

        /* The clamped r keeps each column below 2^58, so the part above 26 bits fits the 32-bit
           carry. */
        uint32_t carry = (uint32_t)(d0 >> 26);
        h0 = (uint32_t)d0 & 0x3ffffff;
        d1 += carry;
        carry = (uint32_t)(d1 >> 26);
        h1 = (uint32_t)d1 & 0x3ffffff;
        d2 += carry;
        carry = (uint32_t)(d2 >> 26);
        h2 = (uint32_t)d2 & 0x3ffffff;
        d3 += carry;
        carry = (uint32_t)(d3 >> 26);
        h3 = (uint32_t)d3 & 0x3ffffff;
        d4 += carry;
        carry = (uint32_t)(d4 >> 26);
        h4 = (uint32_t)d4 & 0x3ffffff;
        /* What leaves the top limb weighs 2^130 and re-enters at the bottom times 5. h1 may end
           slightly above 26 bits, which the next multiplication has room for. */
        h0 += carry * 5;
        carry = h0 >> 26;
        h0 &= 0x3ffffff;
        h1 += carry;

        if (length < 16)
            break;
        message += 16;
        length -= 16;
    }

    /* full carry, then h mod p by comparing with h + 5 - 2^130 */
    uint32_t carry = h1 >> 26;
    h1 &= 0x3ffffff;
    h2 += carry;
    carry = h2 >> 26;
    h2 &= 0x3ffffff;
    h3 += carry;
    carry = h3 >> 26;
    h3 &= 0x3ffffff;
    h4 += carry;
    carry = h4 >> 26;
    h4 &= 0x3ffffff;
    h0 += carry * 5;
    carry = h0 >> 26;
    h0 &= 0x3ffffff;
    h1 += carry;

    /* g = h + 5 - 2^130 is h - p, and it is negative exactly when h < p. For h = p, the + 5
       carries through all limbs, g4 becomes 0 and the mask is all ones, so the result is g = 0.
       For h = 0, g4 wraps below zero, its top bit is set and the mask is 0, so h stays. */
    uint32_t g0 = h0 + 5;
    carry = g0 >> 26;
    g0 &= 0x3ffffff;
    uint32_t g1 = h1 + carry;
    carry = g1 >> 26;
    g1 &= 0x3ffffff;
    uint32_t g2 = h2 + carry;
    carry = g2 >> 26;
    g2 &= 0x3ffffff;
    uint32_t g3 = h3 + carry;
    carry = g3 >> 26;
    g3 &= 0x3ffffff;
    const uint32_t g4 = h4 + carry - (1u << 26);

    /* g4's top bit is set when h < p: keep h then, else take g, without branching */
    uint32_t mask = (g4 >> 31) - 1;
    h0 = (h0 & ~mask) | (g0 & mask);
    h1 = (h1 & ~mask) | (g1 & mask);
    h2 = (h2 & ~mask) | (g2 & mask);
    h3 = (h3 & ~mask) | (g3 & mask);
    h4 = (h4 & ~mask) | (g4 & mask);

    /* back to four 32-bit words, then + s mod 2^128 */
    const uint32_t w0 = h0 | (h1 << 26);
    const uint32_t w1 = (h1 >> 6) | (h2 << 20);
    const uint32_t w2 = (h2 >> 12) | (h3 << 14);
    /* The shift pushes out the two bits of h4 from 2^128 up, which is the reduction mod 2^128. */
    const uint32_t w3 = (h3 >> 18) | (h4 << 8);

    /* The upper half of f carries into the next word; the carry out of the last word is dropped. */
    uint64_t f = (uint64_t)w0 + load32le(key + 16);
    store32le(tag + 0, (uint32_t)f);
    f = (uint64_t)w1 + load32le(key + 20) + (f >> 32);
    store32le(tag + 4, (uint32_t)f);
    f = (uint64_t)w2 + load32le(key + 24) + (f >> 32);
    store32le(tag + 8, (uint32_t)f);
    f = (uint64_t)w3 + load32le(key + 28) + (f >> 32);
    store32le(tag + 12, (uint32_t)f);

    qvv_secure_zero(last, sizeof last);
}

/* Looks at all 16 bytes whatever it finds. The result is only zero or non-zero and gives no
   ordering as memcmp does. */
int poly1305_tagcmp(const uint8_t tag1[16], const uint8_t tag2[16])
{
    uint8_t difference = 0;
    for (int i = 0; i < 16; ++i)
        difference |= tag1[i] ^ tag2[i];
    return difference;
}
