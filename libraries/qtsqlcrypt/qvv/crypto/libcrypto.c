/* ChaCha20 and Poly1305 through OpenSSL's libcrypto, whose implementations use the
 * processor's vector units; they take about a third of the time of the portable code on
 * a database page. The portable code serves where libcrypto cannot (no context for the
 * thread, or the algorithms missing from its providers), and where a test asks for it. */
#include "qvv_crypto.h"
#include "crypto_p.h"

#include <openssl/evp.h>

#include <pthread.h>
#include <stdlib.h>
#include <string.h>

/* Fetched once for the process and kept for its lifetime. */
static EVP_CIPHER *cipher;
static EVP_MAC *mac;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static pthread_key_t contextKey;
static int keyCreated;
static volatile int useLibcrypto = 1;

/* The contexts of one thread, freed when the thread ends. */
typedef struct Contexts {
    EVP_CIPHER_CTX *cipher;
    EVP_MAC_CTX *mac;
} Contexts;

static void free_contexts(void *data)
{
    Contexts *contexts = (Contexts *)data;
    EVP_CIPHER_CTX_free(contexts->cipher);
    EVP_MAC_CTX_free(contexts->mac);
    free(contexts);
}

static void fetch_algorithms(void)
{
    cipher = EVP_CIPHER_fetch(NULL, "ChaCha20", NULL);
    mac = EVP_MAC_fetch(NULL, "POLY1305", NULL);
    keyCreated = pthread_key_create(&contextKey, free_contexts) == 0;
}

static Contexts *thread_contexts(void)
{
    if (!useLibcrypto)
        return NULL;
    pthread_once(&once, fetch_algorithms);
    if (!cipher || !mac || !keyCreated)
        return NULL;
    Contexts *contexts = (Contexts *)pthread_getspecific(contextKey);
    if (contexts)
        return contexts;
    contexts = (Contexts *)calloc(1, sizeof *contexts);
    if (!contexts)
        return NULL;
    static const uint8_t zero[32];
    contexts->cipher = EVP_CIPHER_CTX_new();
    contexts->mac = EVP_MAC_CTX_new(mac);
    if (!contexts->cipher || !contexts->mac || EVP_EncryptInit_ex(contexts->cipher, cipher, NULL, zero, zero) != 1
        || pthread_setspecific(contextKey, contexts) != 0) {
        free_contexts(contexts);
        return NULL;
    }
    return contexts;
}

void qvv_crypto_use_libcrypto(int on)
{
    useLibcrypto = on;
}

/* libcrypto carries a counter overflow into the nonce; the stream here wraps at 32 bits
 * instead, so a run that crosses the wrap is split there. */
int libcrypto_chacha20_xor(uint8_t *data, uint32_t length, const uint8_t key[32], const uint8_t nonce[12],
                           uint32_t counter)
{
    Contexts *contexts = thread_contexts();
    if (!contexts)
        return -1;
    while (length > 0) {
        const uint64_t untilWrap = ((uint64_t)1 << 32) - counter;
        const uint32_t take = (uint64_t)length > untilWrap * 64 ? (uint32_t)(untilWrap * 64) : length;
        uint8_t iv[16];
        iv[0] = (uint8_t)counter;
        iv[1] = (uint8_t)(counter >> 8);
        iv[2] = (uint8_t)(counter >> 16);
        iv[3] = (uint8_t)(counter >> 24);
        memcpy(iv + 4, nonce, 12);
        int written = 0;
        if (EVP_EncryptInit_ex(contexts->cipher, NULL, NULL, key, iv) != 1
            || EVP_EncryptUpdate(contexts->cipher, data, &written, data, (int)take) != 1 || written != (int)take)
            return -1;
        data += take;
        length -= take;
        counter = 0;
    }
    return 0;
}

int libcrypto_poly1305(const uint8_t *message, uint32_t length, const uint8_t key[32], uint8_t tag[16])
{
    Contexts *contexts = thread_contexts();
    size_t written = 0;
    if (!contexts || EVP_MAC_init(contexts->mac, key, 32, NULL) != 1
        || EVP_MAC_update(contexts->mac, message, length) != 1
        || EVP_MAC_final(contexts->mac, tag, &written, 16) != 1 || written != 16)
        return -1;
    return 0;
}
