/* ChaCha20, Poly1305, SHA-256, HMAC-SHA256/PBKDF2 and the process-wide random generator
 * behind the page codec. Plain functions over caller-owned buffers; none allocates. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct sha256 {
    uint32_t state[8];
    uint8_t buffer[64];
    uint64_t n64; /* bytes already compressed */
    int32_t n;    /* bytes waiting in buffer */
} sha256;

/* RFC 8439 block function: 10 double rounds over state, then state added, little-endian out. */
void chacha20_block(uint8_t out[64], const uint32_t state[16]);
/* XORs length bytes in place with the keystream starting at block counter (wrapping at 2^32). */
void chacha20_xor(uint8_t *data, uint32_t length, const uint8_t key[32], const uint8_t nonce[12], uint32_t counter);

void poly1305(const uint8_t *message, uint32_t length, const uint8_t key[32], uint8_t tag[16]);
/* 0 when equal; time does not depend on where the tags differ. */
int poly1305_tagcmp(const uint8_t tag1[16], const uint8_t tag2[16]);

void sha256_init(sha256 *context);
void sha256_update(sha256 *context, const void *data, uint32_t length);
void sha256_final(sha256 *context, uint8_t digest[32]);
void sha256_block(uint32_t state[8], const uint8_t block[64]);
void sha256_serialize(const uint32_t state[8], uint8_t digest[32]);

/* RFC 2104 over SHA-256; a key longer than 64 bytes is hashed first. */
void hmac_sha256(const void *key, uint32_t keyLength, const void *message, uint32_t messageLength, uint8_t mac[32]);
void pbkdf2_hmac_sha256(const void *password, uint32_t passwordLength, const void *salt, uint32_t saltLength,
                        uint32_t iterations, uint8_t *derivedKey, uint32_t derivedKeyLength);

/* Fills out with unpredictable bytes; 0 on success, non-zero when the operating system's
 * random source failed (nothing is handed out then). */
int chacha20_rng(void *out, uint32_t length);
/* Replaces the operating system's random source (null: back to it) and makes the generator
 * draw a new key at its next use. A seam for tests of a failing source. */
void chacha20_rng_set_source(int (*source)(uint8_t *out, size_t length));

/* Whether chacha20_xor and poly1305 use OpenSSL's libcrypto where it can serve (the
 * default) or the portable code only; tests run the published vectors through both. */
void qvv_crypto_use_libcrypto(int on);

/* Overwrites memory in a way the compiler may not drop. */
void qvv_secure_zero(void *data, uint32_t length);

#ifdef __cplusplus
}
#endif
