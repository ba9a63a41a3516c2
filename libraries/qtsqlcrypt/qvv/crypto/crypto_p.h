/* Inside the primitives: the libcrypto paths that chacha20_xor and poly1305 try first.
 * Each returns 0, or -1 when libcrypto cannot serve (the caller then computes it itself). */
#pragma once

#include <stdint.h>

int libcrypto_chacha20_xor(uint8_t *data, uint32_t length, const uint8_t key[32], const uint8_t nonce[12],
                           uint32_t counter);
int libcrypto_poly1305(const uint8_t *message, uint32_t length, const uint8_t key[32], uint8_t tag[16]);
