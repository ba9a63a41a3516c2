/*
 * Computes HMAC-SHA256 and, on top of it, stretches a password and salt into a key of the
 * requested length. The password is absorbed once into a pair of hash states, and each HMAC then
 * starts from copies of them, which saves two block compressions per iteration. The copies are
 * also necessary, because sha256_final wipes the context it finishes. Intermediate digests, pads
 * and states are zeroed before the functions return.
 */
#include "qvv_crypto.h"

#include <string.h>

/* The two hash states after the HMAC key's inner and outer pad blocks; every HMAC of
 * one derivation starts from copies of them. */
typedef struct HmacKey {
    sha256 inner;
    sha256 outer;
} HmacKey;

static void hmac_key(HmacKey *hmac, const uint8_t *password, uint32_t length)
{
    /* Shorter keys are padded with zeros to the 64-byte block; a longer one leaves its 32-byte
       digest here, followed by zeros. */
    uint8_t key[64] = {0};
    if (length > 64) {
        sha256 digest;
        sha256_init(&digest);
        sha256_update(&digest, password, length);
        sha256_final(&digest, key);
    } else {
        memcpy(key, password, length);
    }

    uint8_t pad[64];
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x36;
    sha256_init(&hmac->inner);
    /* Exactly one block, so it is compressed at once and the saved state has an empty buffer. */
    sha256_update(&hmac->inner, pad, 64);
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x5c;
    sha256_init(&hmac->outer);
    sha256_update(&hmac->outer, pad, 64);

    qvv_secure_zero(key, sizeof key);
    qvv_secure_zero(pad, sizeof pad);
}

/* inner must be a copy of hmac->inner that has already taken in the message; it is consumed here,
   while hmac stays usable for the next HMAC. */
static void hmac_finish(const HmacKey *hmac, sha256 *inner, uint8_t mac[32])
{
    uint8_t innerDigest[32];
    sha256_final(inner, innerDigest);
    sha256 outer = hmac->outer;
    sha256_update(&outer, innerDigest, sizeof innerDigest);
    sha256_final(&outer, mac);
    qvv_secure_zero(innerDigest, sizeof innerDigest);
}

void hmac_sha256(const void *key, uint32_t keyLength, const void *message, uint32_t messageLength, uint8_t mac[32])
{
    HmacKey hmac;
    hmac_key(&hmac, (const uint8_t *)key, keyLength);
    sha256 inner = hmac.inner;
    sha256_update(&inner, message, messageLength);
    hmac_finish(&hmac, &inner, mac);
    qvv_secure_zero(&hmac, sizeof hmac);
}

void pbkdf2_hmac_sha256(const void *password, uint32_t passwordLength, const void *salt, uint32_t saltLength,
                        uint32_t iterations, uint8_t *derivedKey, uint32_t derivedKeyLength)
{
    HmacKey hmac;
    hmac_key(&hmac, (const uint8_t *)password, passwordLength);

    /* u is the last PRF output, t the running XOR: the 128 bytes wiped at the end with the
     * HMAC states */
    uint8_t blocks[128];
    uint8_t *u = blocks;
    uint8_t *t = blocks + 32;
    uint8_t *scratch = blocks + 64;

    /* One pass yields up to 32 bytes: a 40-byte key takes all of block 1 and the first 8 bytes of
       block 2. Each block costs the full iteration count. */
    for (uint32_t index = 1; derivedKeyLength > 0; ++index) {
        /* The block number enters the hash big-endian and starts at 1, so it must not follow the
           host's byte order. */
        const uint8_t counter[4] = {(uint8_t)(index >> 24), (uint8_t)(index >> 16), (uint8_t)(index >> 8), (uint8_t)index};
        sha256 inner = hmac.inner;
        sha256_update(&inner, salt, saltLength);
        sha256_update(&inner, counter, sizeof counter);
        hmac_finish(&hmac, &inner, u);
        memcpy(t, u, 32);

        /* The HMAC over salt and counter above was the first iteration, hence the start at 1; an
           iteration count of 0 gives the same key as 1. */
        for (uint32_t round = 1; round < iterations; ++round) {
            inner = hmac.inner;
            sha256_update(&inner, u, 32);
            hmac_finish(&hmac, &inner, scratch);
            memcpy(u, scratch, 32);
            for (int i = 0; i < 32; ++i)
                t[i] ^= u[i];
        }

        const uint32_t take = derivedKeyLength < 32 ? derivedKeyLength : 32;
        memcpy(derivedKey, t, take);
        derivedKey += take;
        derivedKeyLength -= take;
    }

    qvv_secure_zero(blocks, sizeof blocks);
    qvv_secure_zero(&hmac, sizeof hmac);
}
