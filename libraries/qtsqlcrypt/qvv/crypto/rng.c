/* The generator of nonces and salts: a ChaCha20 keystream under a key drawn once from the
 * operating system, handed out in order under the engine's PRNG mutex. */
#include "qvv_crypto.h"

#include <sqlite3.h>

#include <errno.h>
#include <string.h>
#include <sys/random.h>

/* Starts out zeroed, which means no key and nothing buffered. The unread bytes are the last
   available ones of buffer. */
static struct {
    uint8_t key[32];
    uint8_t nonce[12];
    /* The next keystream block; 0 makes the next refill draw a new key and nonce, both at first
       use and after a wrap. */
    uint32_t counter;
    uint8_t buffer[64];
    uint32_t available;
} generator;

static int system_random(uint8_t *out, size_t length)
{
    while (length > 0) {
        /* getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
           goes on until the request is filled. */
        const ssize_t got = getrandom(out, length, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        out += got;
        length -= (size_t)got;
    }
    return 0;
}

static int (*random_source)(uint8_t *out, size_t length) = system_random;

void chacha20_rng_set_source(int (*source)(uint8_t *out, size_t length))
{
    sqlite3_mutex *mutex = sqlite3_initialize() == SQLITE_OK ? sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_PRNG) : NULL;
    sqlite3_mutex_enter(mutex);
    random_source = source ? source : system_random;
    /* Zeroing counter and available together discards the old key and its leftover bytes, so the
       new source is asked at once. */
    qvv_secure_zero(&generator, sizeof generator);
    sqlite3_mutex_leave(mutex);
}

int chacha20_rng(void *out, uint32_t length)
{
    /* A static SQLite mutex is shared, not created here, so it is never freed. */
    sqlite3_mutex *mutex = sqlite3_initialize() == SQLITE_OK ? sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_PRNG) : NULL;
    sqlite3_mutex_enter(mutex);

    int result = 0;
    uint8_t *bytes = (uint8_t *)out;
    while (length > 0) {
        if (generator.available == 0) {
            /* On failure the counter stays 0, so the next call draws both key and nonce afresh. */
            if (generator.counter == 0
                && (random_source(generator.key, sizeof generator.key) != 0
                    || random_source(generator.nonce, sizeof generator.nonce) != 0)) {
                result = -1;
                break;
            }
            chacha20_xor(generator.buffer, sizeof generator.buffer, generator.key, generator.nonce, generator.counter);
            ++generator.counter;
            generator.available = sizeof generator.buffer;
        }
        const uint32_t take = length < generator.available ? length : generator.available;
        /* With 20 bytes left, reading starts at offset 64 - 20 = 44. */
        memcpy(bytes, generator.buffer + sizeof generator.buffer - generator.available, take);
        generator.available -= take;
        bytes += take;
        length -= take;
    }

    sqlite3_mutex_leave(mutex);
    /* Bytes already written plus those still due make up the whole request, so no partial output
       survives a failure. */
    if (result != 0)
        qvv_secure_zero(out, (uint32_t)(bytes - (uint8_t *)out) + length);
    return result;
}
