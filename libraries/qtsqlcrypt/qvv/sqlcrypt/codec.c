/* The page codec: key setup from the URI and the key bytes, and the encrypted page format.
 *
 * A page of P bytes is stored as the content (encrypted from offset s on, s = skip on page
 * 1, else 0), a 16-byte random nonce at P-32 and a Poly1305 tag at P-16 over bytes 0 to
 * P-17. The nonce's last word XOR the page number is the block counter of a one-time
 * ChaCha20 block whose halves key Poly1305 and the body's keystream. Page 1 keeps the
 * codec's 16-byte header (by default the key-derivation salt) in place of the SQLite
 * magic. */
#include "sqlcrypt_p.h"

#include "../crypto/qvv_crypto.h"
#include "../crypto/bytes_p.h"

#include <string.h>

/* Turns a key and URI parameters into a codec, and plain pages into stored ones and back. A codec
   is made by codec_new, configured by codec_parse_uri_config and given its key by codec_kdf, in
   that order, because the key bytes are only borrowed until the last step. codec_set_pagesize must
   have provided the output buffer before codec_encode runs. codec_handle picks between reader and
   writer, two pointers that normally lead back to the codec itself; a null one passes pages
   through unchanged, which lets a rebuild read one format and write the other. */
const uint8_t sqlcrypt_magic[16] = "SQLite format 3";

/* Keeps the caller's key pointer without copying the bytes, so they must stay valid until
   codec_kdf. Settings come from source if given, but its page buffer does not. */
codec *codec_new(const void *zKey, int nKey, const codec *source)
{
    if (sqlite3_initialize() != SQLITE_OK)
        return NULL;
    codec *c = (codec *)sqlite3_malloc(sizeof(codec));
    if (!c)
        return NULL;
    memset(c, 0, sizeof *c);
    c->reader = c;
    c->writer = c;
    c->kdf = SQLCRYPT_KDF_PBKDF2_HMAC_SHA256;
    if (source) {
        memcpy(c->key, source->key, sizeof c->key);
        memcpy(c->salt, source->salt, sizeof c->salt);
        memcpy(c->header, source->header, sizeof c->header);
        c->flags = source->flags;
        c->pagesize = source->pagesize;
        c->skip = source->skip;
        c->kdf = source->kdf;
        /* A pointer to the source itself becomes a pointer to the copy; another target, or null,
           is kept as it is. */
        c->reader = source->reader == source ? c : source->reader;
        c->writer = source->writer == source ? c : source->writer;
    }
    c->zKey = (const uint8_t *)zKey;
    c->nKey = nKey;
    return c;
}

void codec_free(codec *c)
{
    if (!c)
        return;
    if (c->pagebuf) {
        /* The buffer is wiped over pagesize bytes, so pagesize has to match its allocation. */
        qvv_secure_zero(c->pagebuf, (uint32_t)c->pagesize);
        sqlite3_free(c->pagebuf);
    }
    qvv_secure_zero(c, sizeof *c);
    sqlite3_free(c);
}

int codec_set_pagesize(codec *c, int pagesize)
{
    if (c->pagebuf && c->pagesize == pagesize)
        return SQLITE_OK;
    /* Allocated before the old buffer goes, so on failure the codec keeps its buffer and size. */
    uint8_t *buffer = (uint8_t *)sqlite3_malloc(pagesize);
    if (!buffer)
        return SQLITE_NOMEM;
    if (c->pagebuf) {
        qvv_secure_zero(c->pagebuf, (uint32_t)c->pagesize);
        sqlite3_free(c->pagebuf);
    }
    c->pagebuf = buffer;
    c->pagesize = pagesize;
    return SQLITE_OK;
}

int codec_hex_digit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

/* Reads a 16-byte value given as text under zName or as hex digits under "hex" plus zName; giving
   both is an error. SQLITE_EMPTY means present without a value and SQLITE_NOTFOUND absent, which
   leaves value untouched; callers treat the two differently. */
int codec_uri_parameter(const char *zUri, const char *zName, uint8_t value[16])
{
    char hexNameBuffer[256];
    char *hexName = hexNameBuffer;
    const size_t nameLength = strlen(zName);
    /* Four more bytes hold "hex" and the terminator, so a name of 252 characters still fits the
       local buffer. */
    if (nameLength + 4 > sizeof hexNameBuffer) {
        hexName = (char *)sqlite3_malloc((int)nameLength + 4);
        if (!hexName)
            return SQLITE_NOMEM;
    }
    memcpy(hexName, "hex", 3);
    memcpy(hexName + 3, zName, nameLength + 1);

    const char *plain = sqlite3_uri_parameter(zUri, zName);
    const char *hex = sqlite3_uri_parameter(zUri, hexName);
    if (hexName != hexNameBuffer)
        sqlite3_free(hexName);

    if (plain && hex)
        return SQLITE_MISUSE;
    if (!plain && !hex)
        return SQLITE_NOTFOUND;

    /* Shorter values are padded with zeros: the text ab gives 61 62 and fourteen zero bytes. */
    memset(value, 0, 16);
    if (plain) {
        const size_t length = strlen(plain);
        if (length == 0)
            return SQLITE_EMPTY;
        if (length > 16)
            return SQLITE_MISUSE;
        memcpy(value, plain, length);
        return SQLITE_OK;
    }

    int digits = 0;
    /* Stops at the first character that is no hex digit, or after 32. The high half comes first,
       so a1b gives a1 b0. */
    for (; digits < 32 && codec_hex_digit(hex[digits]) >= 0; ++digits) {
        const int nibble = codec_hex_digit(hex[digits]);
        value[digits / 2] |= (uint8_t)((digits % 2) ? nibble : nibble << 4);
    }
    if (digits == 0)
        return SQLITE_EMPTY;
    if (digits == 1)
        return SQLITE_MISUSE;
    return SQLITE_OK;
}

static int is_power_of_two_page(sqlite3_int64 size)
{
    /* A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 1000 & 999 is
       992. */
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/* A URI integer parameter: 1 and its low 32 bits when it is present and a number. */
static int uri_int(const char *zUri, const char *zName, int32_t *value)
{
    if (!sqlite3_uri_parameter(zUri, zName))
        return 0;
    /* The engine returns the default for text that is no number, so two different defaults tell
       the cases apart: 4096 comes back twice, but abc as 1 and then 2. */
    const sqlite3_int64 a = sqlite3_uri_int64(zUri, zName, 1);
    const sqlite3_int64 b = sqlite3_uri_int64(zUri, zName, 2);
    if (a != b)
        return 0;
    *value = (int32_t)(uint32_t)(a & 0xffffffff);
    return 1;
}

/* With a derived key the header carries the salt, without which the key could not be derived
   again. A raw key needs no salt: a skip of 10 then gives 10 bytes of the magic and 6 random ones. */
static int default_header(codec *c)
{
    if (c->kdf == SQLCRYPT_KDF_PBKDF2_HMAC_SHA256) {
        memcpy(c->header, c->salt, sizeof c->header);
        return SQLITE_OK;
    }
    const int plain = c->skip < 16 ? c->skip : 16;
    memcpy(c->header, sqlcrypt_magic, (size_t)plain);
    return chacha20_rng(c->header + plain, (uint32_t)(16 - plain)) == 0 ? SQLITE_OK : SQLITE_IOERR;
}

/* Applies the URI on top of what the codec already holds: for most parameters an absent one keeps
   an earlier explicit setting and an empty one returns to the default. The order matters, since
   the salt check needs the kdf, and the header needs both. */
int codec_parse_uri_config(codec *c, const char *zUri)
{
    int32_t pageSize = -1;
    if (zUri && uri_int(zUri, "page_size", &pageSize)) {
        if (pageSize > 0) {
            if (pageSize != c->pagesize && !is_power_of_two_page(pageSize))
                return SQLITE_MISUSE;
            c->pagesize = pageSize;
            c->flags |= SQLCRYPT_HAS_PAGESIZE;
        } else if (pageSize == 0) {
            c->flags &= ~SQLCRYPT_HAS_PAGESIZE;
            c->pagesize = 0;
        }
    }

    const char *skip = zUri ? sqlite3_uri_parameter(zUri, "skip") : NULL;
    int32_t skipValue = 0;
    if (skip && !*skip) {
        c->flags &= ~SQLCRYPT_HAS_SKIP;
        c->skip = 0;
    } else if (skip && uri_int(zUri, "skip", &skipValue) && skipValue >= 0) {
        c->skip = skipValue;
        c->flags |= SQLCRYPT_HAS_SKIP;
    } else if (c->flags & SQLCRYPT_HAS_SKIP) {
        if (c->skip < 0)
            return SQLITE_MISUSE;
    } else {
        c->skip = 0;
    }
    if (pageSize > 0 && c->skip > pageSize)
        return SQLITE_MISUSE;

    const char *kdf = zUri ? sqlite3_uri_parameter(zUri, "kdf") : NULL;
    if (!kdf) {
        if (!(c->flags & SQLCRYPT_HAS_KDF))
            c->kdf = SQLCRYPT_KDF_PBKDF2_HMAC_SHA256;
    } else if (!*kdf) {
        c->flags &= ~SQLCRYPT_HAS_KDF;
        c->kdf = SQLCRYPT_KDF_PBKDF2_HMAC_SHA256;
    } else if (sqlite3_stricmp(kdf, "none") == 0) {
        /* codec_kdf copies a raw key as it is, so it must have exactly the 32 bytes of the cipher
           key. */
        if (c->nKey != 32)
            return SQLITE_MISUSE;
        c->flags |= SQLCRYPT_HAS_KDF;
        c->kdf = SQLCRYPT_KDF_NONE;
    } else {
        return SQLITE_MISUSE;
    }

    int rc = zUri ? codec_uri_parameter(zUri, "salt", c->salt) : SQLITE_NOTFOUND;
    if (rc == SQLITE_OK) {
        /* A salt matters only while key bytes are there to derive from. */
        if (!c->zKey)
            return SQLITE_MISUSE;
        c->flags |= SQLCRYPT_HAS_SALT;
    } else if (rc == SQLITE_EMPTY) {
        if (chacha20_rng(c->salt, sizeof c->salt))
            return SQLITE_IOERR;
        c->flags &= ~SQLCRYPT_HAS_SALT;
    } else if (rc == SQLITE_NOTFOUND) {
        /* A salt that was set explicitly or already went into a key is kept; otherwise a new one
           is drawn. A key change clears SQLCRYPT_HAS_KEY first and so gets a new salt. */
        if (!(c->flags & (SQLCRYPT_HAS_KEY | SQLCRYPT_HAS_SALT)) && chacha20_rng(c->salt, sizeof c->salt))
            return SQLITE_IOERR;
    } else {
        return rc;
    }

    if (c->kdf == SQLCRYPT_KDF_NONE && (c->flags & SQLCRYPT_HAS_SALT))
        return SQLITE_MISUSE;

    rc = zUri ? codec_uri_parameter(zUri, "header", c->header) : SQLITE_NOTFOUND;
    if (rc == SQLITE_OK) {
        /* A header of one's own takes the place where the salt would be stored, so the salt must
           then come from the URI. */
        if (c->kdf == SQLCRYPT_KDF_PBKDF2_HMAC_SHA256 && !(c->flags & SQLCRYPT_HAS_SALT))
            return SQLITE_MISUSE;
        c->flags |= SQLCRYPT_HAS_HEADER;
        return SQLITE_OK;
    }
    if (rc == SQLITE_EMPTY) {
        c->flags &= ~SQLCRYPT_HAS_HEADER;
    } else if (rc == SQLITE_NOTFOUND) {
        if (c->flags & SQLCRYPT_HAS_HEADER)
            return SQLITE_OK;
    } else {
        return rc;
    }
    return default_header(c);
}

/* Fills in the cipher key and drops the borrowed key bytes, which are the caller's to release. */
void codec_kdf(codec *c)
{
    if (c->kdf == SQLCRYPT_KDF_NONE)
        memcpy(c->key, c->zKey, sizeof c->key);
    else
        pbkdf2_hmac_sha256(c->zKey, (uint32_t)c->nKey, c->salt, sizeof c->salt, SQLCRYPT_KDF_ITERATIONS, c->key,
                           sizeof c->key);
    c->flags |= SQLCRYPT_HAS_KEY;
    c->zKey = NULL;
    c->nKey = 0;
}

/* The one-time block of a page: bytes 0-31 key Poly1305, bytes 32-63 the body. */
static uint32_t one_time_block(const codec *c, const uint8_t *nonce, uint32_t pgno, uint8_t block[64])
{
    /* Ties the page to its place: with a last nonce word of 0x10, page 3 uses counter 0x13 and
       page 4 uses 0x14, so a page moved elsewhere fails its tag. */
    const uint32_t counter = load32le(nonce + 12) ^ pgno;
    /* Encrypting zeros yields the bare keystream. */
    memset(block, 0, 64);
    chacha20_xor(block, 64, c->key, nonce, counter);
    return counter;
}

/* Works in place and checks the tag before it decrypts, so a page that fails is left as it was
   stored. In a page of 4096 bytes the tag covers bytes 0 to 4079 and the body ends before the
   nonce at 4064. */
int codec_decode(codec *c, uint8_t *page, uint32_t pgno)
{
    const int size = c->pagesize;
    const int skip = pgno == 1 ? c->skip : 0;
    const uint8_t *nonce = page + size - 32;
    uint8_t block[64];
    uint8_t tag[16];
    const uint32_t counter = one_time_block(c, nonce, pgno, block);
    poly1305(page, (uint32_t)size - 16, block, tag);
    if (poly1305_tagcmp(tag, page + size - 16) != 0) {
        qvv_secure_zero(block, sizeof block);
        c->error = SQLITE_AUTH;
        return SQLITE_AUTH;
    }
    chacha20_xor(page + skip, (uint32_t)(size - 32 - skip), block + 32, nonce, counter + 1);
    /* The engine expects its own magic at the start of page 1, where the stored page has the
       codec's header. */
    if (pgno == 1)
        memcpy(page, sqlcrypt_magic, sizeof sqlcrypt_magic);
    qvv_secure_zero(block, sizeof block);
    return SQLITE_OK;
}

/* Leaves the input alone and puts the result into pagebuf, where it lasts until the next page is
   encoded with this codec. */
int codec_encode(codec *c, const uint8_t *page, uint32_t pgno)
{
    const int size = c->pagesize;
    const int skip = pgno == 1 ? c->skip : 0;
    uint8_t *out = c->pagebuf;
    memcpy(out, page, (size_t)size);
    uint8_t *nonce = out + size - 32;
    /* A new nonce for each write keeps two versions of a page from sharing a keystream. */
    if (chacha20_rng(nonce, 16) != 0)
        return SQLITE_IOERR_WRITE;
    uint8_t block[64];
    const uint32_t counter = one_time_block(c, nonce, pgno, block);
    chacha20_xor(out + skip, (uint32_t)(size - 32 - skip), block + 32, nonce, counter + 1);
    /* Set after the encryption so that it stays readable, and before the tag so that the tag
       covers it. */
    if (pgno == 1)
        memcpy(out, c->header, sizeof c->header);
    poly1305(out, (uint32_t)size - 16, block, out + size - 16);
    qvv_secure_zero(block, sizeof block);
    return SQLITE_OK;
}

/* Returns the data to use, or null on failure. Modes 0, 2 and 3 decode in place; 6 encodes with
   the writer and 7 with the reader, into that codec's pagebuf. */
void *codec_handle(codec *c, void *data, uint32_t pgno, int mode)
{
    switch (mode) {
    case 0:
    case 2:
    case 3:
        if (!c->reader)
            return data;
        return codec_decode(c->reader, (uint8_t *)data, pgno) == SQLITE_OK ? data : NULL;
    case 6:
    case 7: {
        codec *target = mode == 6 ? c->writer : c->reader;
        if (!target)
            return data;
        return codec_encode(target, (const uint8_t *)data, pgno) == SQLITE_OK ? target->pagebuf : NULL;
    }
    default:
        return data;
    }
}
