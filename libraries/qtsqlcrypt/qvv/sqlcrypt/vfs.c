/* The codec's virtual file system: one instance per connection, layered over the system's
 * file system. Database files of a keyed connection are encrypted page by page on write and
 * authenticated and decrypted on read; page images in the rollback journal carry the
 * number of the page they save and are encrypted the same way. Reads that do not cover a
 * whole page (the 100-byte header at open, the change counter at each transaction) read,
 * authenticate and decrypt the whole page they fall in. */
#include "sqlcrypt_p.h"

#include "../crypto/qvv_crypto.h"
#include "../crypto/bytes_p.h"

#include <string.h>

void (*sqlcrypt_page_written)(void) = NULL;

static const uint8_t journalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

static sqlite3_file *real_of(sqlite3_file *file)
{
    return ((CryptFile *)file)->real;
}

static int valid_page_size(sqlite3_int64 size)
{
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/* The page that holds the engine's lock bytes is never stored. */
static uint32_t lock_page(int pageSize)
{
    return (uint32_t)(SQLCRYPT_PENDING_BYTE / pageSize) + 1;
}

static uint8_t *scratch_page(CryptFile *f, int size)
{
    if (f->scratchSize < size) {
        uint8_t *buffer = (uint8_t *)sqlite3_realloc(f->scratch, size);
        if (!buffer)
            return NULL;
        f->scratch = buffer;
        f->scratchSize = size;
    }
    return f->scratch;
}

/* ---- pages in transition while a rebuild changes the encryption ---- */

static int transition_active(const CryptFile *f)
{
    return f->codec && f->codec->reader != f->codec->writer;
}

static int converted(const CryptFile *f, uint32_t pgno)
{
    const uint32_t bit = pgno - 1;
    return bit / 8 < f->convertedBytes && (f->converted[bit / 8] & (1u << (bit % 8)));
}

static int mark_converted(CryptFile *f, uint32_t pgno, int on)
{
    const uint32_t bit = pgno - 1;
    if (bit / 8 >= f->convertedBytes) {
        if (!on)
            return SQLITE_OK;
        const uint32_t bytes = bit / 8 + 1024;
        uint8_t *map = (uint8_t *)sqlite3_realloc64(f->converted, bytes);
        if (!map)
            return SQLITE_IOERR_NOMEM;
        memset(map + f->convertedBytes, 0, bytes - f->convertedBytes);
        f->converted = map;
        f->convertedBytes = bytes;
    }
    if (on)
        f->converted[bit / 8] |= (uint8_t)(1u << (bit % 8));
    else
        f->converted[bit / 8] &= (uint8_t) ~(1u << (bit % 8));
    return SQLITE_OK;
}

static void page1_forget(CryptFile *f);

static void written_forget(CryptFile *f);

static void transition_end(CryptFile *f)
{
    page1_forget(f);
    written_forget(f);
    sqlite3_free(f->converted);
    f->converted = NULL;
    f->convertedBytes = 0;
    f->rollingBack = 0;
}

static void page1_forget(CryptFile *f)
{
    if (f->page1Plain)
        qvv_secure_zero(f->page1Plain, (uint32_t)f->page1Size);
    sqlite3_free(f->page1Stored);
    sqlite3_free(f->page1Plain);
    f->page1Stored = NULL;
    f->page1Plain = NULL;
    f->page1Size = 0;
}

/* Page 1 as stored, kept aside before it is decrypted in place; 0 when there is no room. */
static int page1_stage(CryptFile *f, const uint8_t *stored, int size)
{
    if (transition_active(f))
        return 0;
    if (f->page1Size != size) {
        page1_forget(f);
        f->page1Stored = (uint8_t *)sqlite3_malloc(size);
        f->page1Plain = (uint8_t *)sqlite3_malloc(size);
        if (!f->page1Stored || !f->page1Plain) {
            page1_forget(f);
            return 0;
        }
        f->page1Size = size;
    }
    memcpy(f->page1Stored, stored, (size_t)size);
    memset(f->page1Plain, 0, (size_t)size);
    return 1;
}

/* Stored bytes that equal those last authenticated need no second authentication. A
 * decrypted page 1 begins with the SQLite magic, so a zero first byte marks a page staged
 * but not decrypted. */
static int page1_known(CryptFile *f, uint8_t *page, int size)
{
    if (f->page1Size != size || !f->page1Plain[0] || transition_active(f)
        || memcmp(page, f->page1Stored, (size_t)size) != 0)
        return 0;
    memcpy(page, f->page1Plain, (size_t)size);
    return 1;
}

/* The engine reads a few bytes of page 1 at the start of every transaction to learn
 * whether another connection changed the file. Every write of page 1 draws a new nonce, so
 * page 1 is as last authenticated while its nonce and tag are: then the bytes come from
 * the authenticated copy, without reading and authenticating the whole page again. */
static int page1_unchanged(CryptFile *f, int size)
{
    if (f->page1Size != size || !f->page1Plain[0] || transition_active(f))
        return 0;
    uint8_t tail[SQLCRYPT_RESERVE];
    return f->real->pMethods->xRead(f->real, tail, sizeof tail, size - (int)sizeof tail) == SQLITE_OK
           && memcmp(tail, f->page1Stored + size - sizeof tail, sizeof tail) == 0;
}

/* ---- pages of this connection's write transaction ----
 *
 * A write transaction larger than the engine's page cache writes pages out to make room,
 * reads them back later and writes them again, often many times over. Such a page is kept
 * here in plain and stored only when its slot is wanted for another page or when the engine
 * syncs the file, ends the transaction or asks for the file's size: the engine has synced
 * its journal before any page goes out, so a page stored later than it was written out
 * changes nothing a crash leaves behind. A page that was stored keeps its plain content and
 * the nonce and tag it was stored with: every write draws a new nonce, which the tag covers,
 * so a page that comes back with them is the one this connection stored, and its plain
 * content comes from here without decrypting and authenticating it again. Another
 * connection's write of that page draws its own nonce. The slots live for one write
 * transaction and are bounded: one per page number modulo their count. */

int sqlcrypt_written_bytes = 8 << 20;

static void written_forget(CryptFile *f)
{
    for (int i = 0; i < f->writtenSlots; ++i) {
        if (f->written[i]) {
            qvv_secure_zero(f->written[i], (uint32_t)(f->writtenSize + SQLCRYPT_RESERVE));
            sqlite3_free(f->written[i]);
        }
    }
    sqlite3_free(f->written);
    sqlite3_free(f->writtenPgno);
    sqlite3_free(f->writtenPending);
    f->written = NULL;
    f->writtenPgno = NULL;
    f->writtenPending = NULL;
    f->writtenSlots = 0;
    f->writtenSize = 0;
    f->pendingCount = 0;
}

/* Slots for pages of this size; 0 when there is no room, which only costs the saving. */
static int written_prepare(CryptFile *f, int size)
{
    if (f->writtenSize == size)
        return 1;
    if (f->pendingCount > 0)
        return 0;
    written_forget(f);
    const int slots = sqlcrypt_written_bytes / (size + SQLCRYPT_RESERVE);
    if (slots < 1)
        return 0;
    f->written = (uint8_t **)sqlite3_malloc64(sizeof(uint8_t *) * (sqlite3_uint64)slots);
    f->writtenPgno = (uint32_t *)sqlite3_malloc64(sizeof(uint32_t) * (sqlite3_uint64)slots);
    f->writtenPending = (uint8_t *)sqlite3_malloc64((sqlite3_uint64)slots);
    if (!f->written || !f->writtenPgno || !f->writtenPending) {
        written_forget(f);
        return 0;
    }
    memset(f->written, 0, sizeof(uint8_t *) * (size_t)slots);
    memset(f->writtenPgno, 0, sizeof(uint32_t) * (size_t)slots);
    memset(f->writtenPending, 0, (size_t)slots);
    f->writtenSlots = slots;
    f->writtenSize = size;
    return 1;
}

static int slot_of(const CryptFile *f, uint32_t pgno)
{
    return (int)(pgno % (uint32_t)f->writtenSlots);
}

/* The slot holding a page, -1 for none. */
static int written_find(const CryptFile *f, uint32_t pgno, int size)
{
    if (f->writtenSize != size || f->writtenSlots == 0)
        return -1;
    const int slot = slot_of(f, pgno);
    return f->writtenPgno[slot] == pgno ? slot : -1;
}

static void written_drop(CryptFile *f, uint32_t pgno)
{
    if (f->writtenSlots == 0)
        return;
    const int slot = slot_of(f, pgno);
    if (f->writtenPgno[slot] != pgno)
        return;
    f->writtenPgno[slot] = 0;
    if (f->writtenPending[slot]) {
        f->writtenPending[slot] = 0;
        --f->pendingCount;
    }
}

/* The buffer of a slot taken over for a page, made on first use; null when there is no room. */
static uint8_t *written_take(CryptFile *f, int slot, uint32_t pgno, int size)
{
    if (!f->written[slot]) {
        f->written[slot] = (uint8_t *)sqlite3_malloc(size + SQLCRYPT_RESERVE);
        if (!f->written[slot])
            return NULL;
    }
    f->writtenPgno[slot] = pgno;
    return f->written[slot];
}

/* After a page was stored: its nonce and tag and its plain content. */
static void written_keep(CryptFile *f, uint32_t pgno, const uint8_t *stored, const uint8_t *plain, int size)
{
    if (!written_prepare(f, size))
        return;
    const int slot = slot_of(f, pgno);
    if (f->writtenPending[slot])
        return; /* another page waits there to be stored */
    f->writtenPgno[slot] = 0;
    uint8_t *buffer = written_take(f, slot, pgno, size);
    if (!buffer)
        return;
    memcpy(buffer, stored + size - SQLCRYPT_RESERVE, SQLCRYPT_RESERVE);
    if (buffer + SQLCRYPT_RESERVE != plain)
        memcpy(buffer + SQLCRYPT_RESERVE, plain, (size_t)size);
}

/* 1 when the page is pending, or as read carries the nonce and tag this connection stored:
 * then it is plain now. */
static int written_known(CryptFile *f, uint8_t *page, uint32_t pgno, int size, int pending)
{
    const int slot = written_find(f, pgno, size);
    if (slot < 0 || f->writtenPending[slot] != pending
        || (!pending && memcmp(f->written[slot], page + size - SQLCRYPT_RESERVE, SQLCRYPT_RESERVE) != 0))
        return 0;
    memcpy(page, f->written[slot] + SQLCRYPT_RESERVE, (size_t)size);
    return 1;
}

static codec *read_codec(const CryptFile *f, uint32_t pgno)
{
    const codec *c = f->codec;
    if (c->reader != c->writer && converted(f, pgno))
        return c->writer;
    return c->reader;
}

/* ---- database files ---- */

static int read_page(CryptFile *f, uint8_t *page, uint32_t pgno)
{
    const int size = f->codec->pagesize;
    sqlite3_file *real = f->real;
    if (written_known(f, page, pgno, size, 1))
        return SQLITE_OK;
    const int rc = real->pMethods->xRead(real, page, size, (sqlite3_int64)(pgno - 1) * size);
    if (rc == SQLITE_IOERR_SHORT_READ) {
        /* a page only partly on disk cannot be authenticated: it reads as absent */
        memset(page, 0, (size_t)size);
        return rc;
    }
    if (rc != SQLITE_OK)
        return rc;
    codec *c = read_codec(f, pgno);
    if (!c)
        return SQLITE_OK;
    if (pgno == 1 && page1_known(f, page, size))
        return SQLITE_OK;
    if (pgno != 1 && !transition_active(f) && written_known(f, page, pgno, size, 0))
        return SQLITE_OK;
    const int staged = pgno == 1 && page1_stage(f, page, size);
    if (codec_decode(c, page, pgno) != SQLITE_OK) {
        if (staged)
            page1_forget(f);
        f->codec->error = SQLITE_AUTH;
        sqlite3_log(SQLITE_IOERR_DATA, "page %u of %s fails authentication", pgno, f->zName);
        return SQLITE_IOERR_DATA;
    }
    if (staged)
        memcpy(f->page1Plain, page, (size_t)size);
    return SQLITE_OK;
}

static int db_read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    const codec *c = f->codec;
    if (!c || c->pagesize == 0 || (!c->reader && !f->converted))
        return f->real->pMethods->xRead(f->real, buffer, amount, offset);

    const int size = c->pagesize;
    if (amount == size && offset % size == 0)
        return read_page(f, (uint8_t *)buffer, (uint32_t)(offset / size) + 1);
    if (offset + amount <= size && page1_unchanged(f, size)) {
        memcpy(buffer, f->page1Plain + offset, (size_t)amount);
        return SQLITE_OK;
    }

    uint8_t *page = scratch_page(f, size);
    if (!page)
        return SQLITE_IOERR_NOMEM;
    uint8_t *out = (uint8_t *)buffer;
    int shortRead = 0;
    while (amount > 0) {
        const uint32_t pgno = (uint32_t)(offset / size) + 1;
        const int within = (int)(offset % size);
        const int take = amount < size - within ? amount : size - within;
        const int rc = read_page(f, page, pgno);
        if (rc == SQLITE_IOERR_SHORT_READ)
            shortRead = 1;
        else if (rc != SQLITE_OK)
            return rc;
        memcpy(out, page + within, (size_t)take);
        out += take;
        offset += take;
        amount -= take;
    }
    return shortRead ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

/* The engine must leave the last 32 bytes of every page to the codec. */
static int page1_fits(const uint8_t *page, int size)
{
    const int fieldSize = (page[16] << 8) | page[17];
    return (fieldSize == 1 ? 65536 : fieldSize) == size && page[20] >= SQLCRYPT_RESERVE;
}

static int write_page(CryptFile *f, const uint8_t *page, uint32_t pgno)
{
    codec *installed = f->codec;
    const int size = installed->pagesize;
    codec *c = installed->writer;
    if (installed->reader != installed->writer) {
        if (f->rollingBack) {
            c = installed->reader;
            mark_converted(f, pgno, 0);
        } else if (mark_converted(f, pgno, 1) != SQLITE_OK) {
            return SQLITE_IOERR_NOMEM;
        }
    }

    const void *out = page;
    if (c) {
        if (pgno == 1 && !page1_fits(page, size)) {
            sqlite3_log(SQLITE_IOERR_WRITE, "%s: page 1 leaves no room for the codec", f->zName);
            return SQLITE_IOERR_WRITE;
        }
        if (codec_set_pagesize(c, size) != SQLITE_OK)
            return SQLITE_IOERR_NOMEM;
        const int rc = codec_encode(c, page, pgno);
        if (rc != SQLITE_OK)
            return rc;
        out = c->pagebuf;
    }
    const int staged = pgno == 1 && c && page1_stage(f, (const uint8_t *)out, size);
    const int rc = f->real->pMethods->xWrite(f->real, out, size, (sqlite3_int64)(pgno - 1) * size);
    if (pgno != 1 && c && rc == SQLITE_OK && !transition_active(f))
        written_keep(f, pgno, (const uint8_t *)out, page, size);
    else if (pgno != 1)
        written_drop(f, pgno);
    if (pgno == 1 && (rc != SQLITE_OK || !staged))
        page1_forget(f);
    else if (staged)
        memcpy(f->page1Plain, page, (size_t)size);
    if (c && rc == SQLITE_OK && sqlcrypt_page_written)
        sqlcrypt_page_written();
    return rc;
}

/* Stores the page waiting in a slot. */
static int pending_store(CryptFile *f, int slot)
{
    f->writtenPending[slot] = 0;
    --f->pendingCount;
    return write_page(f, f->written[slot] + SQLCRYPT_RESERVE, f->writtenPgno[slot]);
}

/* Stores every page waiting, in the order of their slots; the first failure ends it and
 * is the result, and the pages not stored are dropped with the transaction they belong to. */
static int pending_store_all(CryptFile *f)
{
    int rc = SQLITE_OK;
    for (int slot = 0; f->pendingCount > 0 && slot < f->writtenSlots; ++slot) {
        if (!f->writtenPending[slot])
            continue;
        if (rc == SQLITE_OK)
            rc = pending_store(f, slot);
        else
            written_drop(f, f->writtenPgno[slot]);
    }
    return rc;
}

/* A page of the write transaction kept in plain instead of stored now; 0 when it cannot
 * wait, which stores it at once. */
static int pending_keep(CryptFile *f, const uint8_t *page, uint32_t pgno, int size, int *rc)
{
    if (pgno == 1 || f->lockLevel < SQLITE_LOCK_RESERVED || !f->codec->writer || transition_active(f)
        || !written_prepare(f, size))
        return 0;
    const int slot = slot_of(f, pgno);
    if (f->writtenPending[slot] && f->writtenPgno[slot] != pgno) {
        *rc = pending_store(f, slot);
        if (*rc != SQLITE_OK)
            return 1;
    }
    const int wasPending = f->writtenPending[slot] && f->writtenPgno[slot] == pgno;
    f->writtenPgno[slot] = 0;
    f->writtenPending[slot] = 0;
    uint8_t *buffer = written_take(f, slot, pgno, size);
    if (!buffer) {
        if (wasPending)
            --f->pendingCount;
        return 0;
    }
    memcpy(buffer + SQLCRYPT_RESERVE, page, (size_t)size);
    f->writtenPending[slot] = 1;
    if (!wasPending)
        ++f->pendingCount;
    *rc = SQLITE_OK;
    return 1;
}

static int db_write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    codec *c = f->codec;
    if (!c)
        return f->real->pMethods->xWrite(f->real, buffer, amount, offset);

    if (c->pagesize == 0) {
        /* a new database: the engine's page size shows in its first page write */
        if (!valid_page_size(amount) || offset % amount != 0 || c->skip > amount - SQLCRYPT_RESERVE
            || codec_set_pagesize(c, amount) != SQLITE_OK)
            return SQLITE_IOERR_WRITE;
    }
    const int size = c->pagesize;
    /* the engine writes whole pages; anything else would change the page size, which the
     * stored pages cannot follow */
    if (amount != size || offset % size != 0) {
        sqlite3_log(SQLITE_IOERR_WRITE, "%s: the page size of an encrypted database cannot change", f->zName);
        return SQLITE_IOERR_WRITE;
    }
    const uint32_t pgno = (uint32_t)(offset / size) + 1;
    int rc = SQLITE_OK;
    if (pending_keep(f, (const uint8_t *)buffer, pgno, size, &rc))
        return rc;
    written_drop(f, pgno);
    return write_page(f, (const uint8_t *)buffer, pgno);
}

/* ---- rollback journals ---- */

/* Journal images carry the reading key, also while a rebuild writes with another. */
static codec *journal_codec(const CryptFile *f)
{
    const CryptFile *database = f->database;
    return database && database->codec ? database->codec->reader : NULL;
}

/* A page image follows its 4-byte page number; the journal header and the records start
 * at sector boundaries and records are page size + 8 bytes long, so an image always starts
 * 4 bytes past a multiple of 8, and nothing else of page size does but the name of a
 * multi-database journal, which carries the lock page's number. 1 for an image, 0 for
 * anything else, -1 when the page number cannot be read. */
static int journal_image_page(CryptFile *f, const codec *c, int amount, sqlite3_int64 offset, uint32_t *pgno)
{
    if (!c || c->pagesize == 0 || amount != c->pagesize || offset < 4 || offset % 8 != 4)
        return 0;
    if (f->pgnoOffset == offset - 4) {
        *pgno = f->pgno;
    } else {
        uint8_t bytes[4];
        if (f->real->pMethods->xRead(f->real, bytes, 4, offset - 4) != SQLITE_OK)
            return -1;
        *pgno = load32be(bytes);
    }
    if (*pgno == lock_page(c->pagesize))
        return 0;
    return *pgno == 0 ? -1 : 1;
}

static int journal_read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    const int rc = f->real->pMethods->xRead(f->real, buffer, amount, offset);
    codec *c = journal_codec(f);
    uint32_t pgno = 0;
    if (rc != SQLITE_OK)
        return rc;
    const int image = journal_image_page(f, c, amount, offset, &pgno);
    if (image == 0)
        return rc;
    if (image < 0)
        return SQLITE_IOERR_READ;
    /* images are read back only to roll a transaction back */
    if (transition_active(f->database))
        f->database->rollingBack = 1;
    if (codec_decode(c, (uint8_t *)buffer, pgno) != SQLITE_OK) {
        sqlite3_log(SQLITE_IOERR_DATA, "journal image of page %u of %s fails authentication", pgno, f->zName);
        return SQLITE_IOERR_DATA;
    }
    return SQLITE_OK;
}

static int journal_write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    if (amount == 4) {
        f->pgnoOffset = offset;
        f->pgno = load32be((const uint8_t *)buffer);
    }
    codec *c = journal_codec(f);
    uint32_t pgno = 0;
    const int image = journal_image_page(f, c, amount, offset, &pgno);
    if (image == 0)
        return f->real->pMethods->xWrite(f->real, buffer, amount, offset);
    /* never a page image in plain because its number is unknown */
    if (image < 0)
        return SQLITE_IOERR_WRITE;
    if (codec_set_pagesize(c, amount) != SQLITE_OK)
        return SQLITE_IOERR_NOMEM;
    const int rc = codec_encode(c, (const uint8_t *)buffer, pgno);
    if (rc != SQLITE_OK)
        return rc;
    return f->real->pMethods->xWrite(f->real, c->pagebuf, amount, offset);
}

/* ---- the file methods ---- */

static void unlink_file(CryptFile *f)
{
    CryptVfs *v = f->vfs;
    for (CryptFile **link = &v->files; *link; link = &(*link)->next) {
        if (*link == f) {
            *link = f->next;
            break;
        }
    }
    if (f->kind != FILE_DB)
        return;
    for (CryptFile *other = v->files; other; other = other->next) {
        if (other->database == f)
            other->database = NULL;
    }
    if (v->mainFile == f)
        v->mainFile = NULL;
    if (v->pendingFile == f) {
        codec_free(v->pendingCodec);
        v->pendingCodec = NULL;
        v->pendingFile = NULL;
        v->pendingRebuild = 0;
    }
}

static int crypt_close(sqlite3_file *file)
{
    CryptFile *f = (CryptFile *)file;
    pending_store_all(f);
    unlink_file(f);
    codec_free(f->codec);
    f->codec = NULL;
    transition_end(f);
    sqlite3_free(f->scratch);
    f->scratch = NULL;
    return f->real->pMethods->xClose(f->real);
}

static int crypt_read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    switch (((CryptFile *)file)->kind) {
    case FILE_DB:
        return db_read(file, buffer, amount, offset);
    case FILE_JOURNAL:
        return journal_read(file, buffer, amount, offset);
    default:
        return real_of(file)->pMethods->xRead(real_of(file), buffer, amount, offset);
    }
}

static int crypt_write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    switch (((CryptFile *)file)->kind) {
    case FILE_DB:
        return db_write(file, buffer, amount, offset);
    case FILE_JOURNAL:
        return journal_write(file, buffer, amount, offset);
    default:
        return real_of(file)->pMethods->xWrite(real_of(file), buffer, amount, offset);
    }
}

static int crypt_truncate(sqlite3_file *file, sqlite3_int64 size)
{
    CryptFile *f = (CryptFile *)file;
    for (int slot = 0; slot < f->writtenSlots; ++slot) {
        if (f->writtenPgno[slot] && (sqlite3_int64)f->writtenPgno[slot] * f->writtenSize > size)
            written_drop(f, f->writtenPgno[slot]);
    }
    return real_of(file)->pMethods->xTruncate(real_of(file), size);
}

static int crypt_sync(sqlite3_file *file, int flags)
{
    const int rc = pending_store_all((CryptFile *)file);
    return rc != SQLITE_OK ? rc : real_of(file)->pMethods->xSync(real_of(file), flags);
}

static int crypt_file_size(sqlite3_file *file, sqlite3_int64 *size)
{
    const int rc = pending_store_all((CryptFile *)file);
    return rc != SQLITE_OK ? rc : real_of(file)->pMethods->xFileSize(real_of(file), size);
}

static int crypt_lock(sqlite3_file *file, int level)
{
    const int rc = real_of(file)->pMethods->xLock(real_of(file), level);
    if (rc == SQLITE_OK)
        ((CryptFile *)file)->lockLevel = level;
    return rc;
}

static int crypt_unlock(sqlite3_file *file, int level)
{
    CryptFile *f = (CryptFile *)file;
    if (level < SQLITE_LOCK_EXCLUSIVE)
        pending_store_all(f);
    const int rc = real_of(file)->pMethods->xUnlock(real_of(file), level);
    if (rc == SQLITE_OK)
        f->lockLevel = level;
    /* the copies serve the write transaction that made them; once it is over, another
     * connection may write */
    if (level < SQLITE_LOCK_RESERVED)
        written_forget(f);
    return rc;
}

static int crypt_check_reserved(sqlite3_file *file, int *result)
{
    return real_of(file)->pMethods->xCheckReservedLock(real_of(file), result);
}

/* Key text of the pragmas and URI parameters: the hex forms decode up to 80 digits, stop
 * at the first other character and drop an odd last digit; the others are the text's
 * bytes. Returns the count, or -1 when a text does not fit. */
static int decode_key(const char *text, int hex, uint8_t *out, int capacity)
{
    if (!hex) {
        const size_t length = strlen(text);
        if (length > (size_t)capacity)
            return -1;
        memcpy(out, text, length);
        return (int)length;
    }
    int digits = 0;
    while (digits < 80 && codec_hex_digit(text[digits]) >= 0)
        ++digits;
    for (int i = 0; i + 1 < digits; i += 2)
        out[i / 2] = (uint8_t)((codec_hex_digit(text[i]) << 4) | codec_hex_digit(text[i + 1]));
    return digits / 2;
}

static const struct {
    const char *name;
    int rekey;
    int hex;
} keyPragmas[] = {
    {"key", 0, 0}, {"hexkey", 0, 1}, {"textkey", 0, 0}, {"rekey", 1, 0}, {"hexrekey", 1, 1}, {"textrekey", 1, 0},
};

static int crypt_pragma(CryptFile *f, char **arguments)
{
    const char *name = arguments[1];
    const char *value = arguments[2];

    if (sqlite3_stricmp(name, "journal_mode") == 0 && value && sqlite3_stricmp(value, "wal") == 0 && f->codec) {
        arguments[0] = sqlite3_mprintf("an encrypted database cannot use WAL");
        return SQLITE_ERROR;
    }

    for (size_t i = 0; i < sizeof keyPragmas / sizeof keyPragmas[0]; ++i) {
        if (sqlite3_stricmp(name, keyPragmas[i].name) != 0)
            continue;
        if (!value)
            return SQLITE_OK;

        const int capacity = keyPragmas[i].hex ? 40 : (int)strlen(value);
        uint8_t *key = (uint8_t *)sqlite3_malloc(capacity > 0 ? capacity : 1);
        if (!key)
            return SQLITE_NOMEM;
        const int count = decode_key(value, keyPragmas[i].hex, key, capacity);
        int rc = SQLITE_OK;
        if (!keyPragmas[i].rekey) {
            /* a wrong key shows at the first read, not here */
            sqlcrypt_file_attach(f, key, count);
        } else {
            char *message = NULL;
            rc = sqlcrypt_file_rekey(f, key, count, 1, &message);
            if (rc != SQLITE_OK)
                arguments[0] = message ? message : sqlite3_mprintf("%s", sqlite3_errstr(rc));
            else
                sqlite3_free(message);
        }
        qvv_secure_zero(key, (uint32_t)(capacity > 0 ? capacity : 1));
        sqlite3_free(key);
        return rc;
    }
    return SQLITE_NOTFOUND;
}

static int crypt_file_control(sqlite3_file *file, int op, void *argument)
{
    CryptFile *f = (CryptFile *)file;
    /* the engine is about to sync the file, or would if it synced at all: the commit or
     * rollback needs every page stored now */
    if (op == SQLITE_FCNTL_SYNC) {
        const int rc = pending_store_all(f);
        if (rc != SQLITE_OK)
            return rc;
    }
    if (op == SQLITE_FCNTL_PRAGMA && f->kind == FILE_DB) {
        const int rc = crypt_pragma(f, (char **)argument);
        if (rc != SQLITE_NOTFOUND)
            return rc;
    }
    return f->real->pMethods->xFileControl(f->real, op, argument);
}

static int crypt_sector_size(sqlite3_file *file)
{
    return real_of(file)->pMethods->xSectorSize(real_of(file));
}

static int crypt_device_characteristics(sqlite3_file *file)
{
    /* no atomic-write shortcuts: every page goes through the codec */
    const int atomic = SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_ATOMIC512 | SQLITE_IOCAP_ATOMIC1K | SQLITE_IOCAP_ATOMIC2K
                       | SQLITE_IOCAP_ATOMIC4K | SQLITE_IOCAP_ATOMIC8K | SQLITE_IOCAP_ATOMIC16K
                       | SQLITE_IOCAP_ATOMIC32K | SQLITE_IOCAP_ATOMIC64K | SQLITE_IOCAP_BATCH_ATOMIC;
    return real_of(file)->pMethods->xDeviceCharacteristics(real_of(file)) & ~atomic;
}

static int crypt_shm_map(sqlite3_file *file, int page, int size, int extend, void volatile **out)
{
    return real_of(file)->pMethods->xShmMap(real_of(file), page, size, extend, out);
}

static int crypt_shm_lock(sqlite3_file *file, int offset, int n, int flags)
{
    return real_of(file)->pMethods->xShmLock(real_of(file), offset, n, flags);
}

static void crypt_shm_barrier(sqlite3_file *file)
{
    real_of(file)->pMethods->xShmBarrier(real_of(file));
}

static int crypt_shm_unmap(sqlite3_file *file, int deleteFlag)
{
    return real_of(file)->pMethods->xShmUnmap(real_of(file), deleteFlag);
}

/* Version 2: no xFetch, so the engine never maps a file into memory. */
static const sqlite3_io_methods cryptMethods = {
    2,
    crypt_close,
    crypt_read,
    crypt_write,
    crypt_truncate,
    crypt_sync,
    crypt_file_size,
    crypt_lock,
    crypt_unlock,
    crypt_check_reserved,
    crypt_file_control,
    crypt_sector_size,
    crypt_device_characteristics,
    crypt_shm_map,
    crypt_shm_lock,
    crypt_shm_barrier,
    crypt_shm_unmap,
    NULL,
    NULL,
};

/* ---- opening ---- */

static CryptFile *find_database(CryptVfs *v, const char *zName)
{
    const char *database = sqlite3_filename_database(zName);
    for (CryptFile *f = v->files; f; f = f->next) {
        if (f->kind == FILE_DB && (f->zName == database || (database && strcmp(f->zName, database) == 0)))
            return f;
    }
    return NULL;
}

static int setup_failed(int rc)
{
    return rc == SQLITE_NOMEM || (rc & 0xff) == SQLITE_IOERR;
}

/* A codec that could not be set up for want of memory or random bytes fails the open:
 * the database would otherwise be written in plain. A wrong key or bad settings leave the
 * database as it is, as the key pragmas do. */
static int key_from_uri(CryptFile *f)
{
    static const struct {
        const char *name;
        int hex;
    } parameters[] = {{"key", 0}, {"hexkey", 1}, {"textkey", 0}};
    for (size_t i = 0; i < sizeof parameters / sizeof parameters[0]; ++i) {
        const char *value = sqlite3_uri_parameter(f->zName, parameters[i].name);
        if (!value)
            continue;
        uint8_t key[256];
        const int count = decode_key(value, parameters[i].hex, key, sizeof key);
        const int rc = count >= 0 ? sqlcrypt_file_attach(f, key, count) : SQLITE_OK;
        qvv_secure_zero(key, sizeof key);
        return setup_failed(rc) ? rc : SQLITE_OK;
    }
    CryptVfs *v = f->vfs;
    const codec *source = v->inherit;
    if (!source && v->mainFile && v->mainFile != f)
        source = v->mainFile->codec;
    if (!source)
        return SQLITE_OK;
    const int rc = sqlcrypt_file_attach_copy(f, source);
    return setup_failed(rc) ? rc : SQLITE_OK;
}

int sqlcrypt_crypt_open(sqlite3_vfs *vfs, sqlite3_filename zName, sqlite3_file *file, int flags, int *outFlags)
{
    CryptVfs *v = (CryptVfs *)vfs;
    CryptFile *f = (CryptFile *)file;
    memset(f, 0, sizeof *f);
    f->vfs = v;
    f->real = (sqlite3_file *)(f + 1);

    const int temporary = SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL
                          | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_DELETEONCLOSE;
    if (!zName || (flags & temporary)) {
        if (outFlags)
            *outFlags = flags;
        return sqlcrypt_memory_open(f);
    }
    if (flags & SQLITE_OPEN_WAL) {
        const CryptFile *database = find_database(v, zName);
        if (database && database->codec)
            return SQLITE_CANTOPEN;
    }

    const int rc = v->real->xOpen(v->real, zName, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        f->base.pMethods = NULL;
        return rc;
    }
    f->zName = zName;
    f->base.pMethods = &cryptMethods;
    if (flags & SQLITE_OPEN_MAIN_DB)
        f->kind = FILE_DB;
    else if (flags & SQLITE_OPEN_MAIN_JOURNAL)
        f->kind = FILE_JOURNAL;
    else
        return SQLITE_OK;

    f->next = v->files;
    v->files = f;
    if (f->kind == FILE_JOURNAL) {
        f->database = find_database(v, zName);
        return SQLITE_OK;
    }
    if (!v->mainFile)
        v->mainFile = f;
    const int keyed = key_from_uri(f);
    if (keyed != SQLITE_OK) {
        crypt_close(&f->base);
        f->base.pMethods = NULL;
    }
    return keyed;
}

int sqlcrypt_is_crypt_file(const sqlite3_file *file)
{
    return file && file->pMethods == &cryptMethods;
}

/* ---- attaching a codec and checking page 1 ---- */

void sqlcrypt_install(CryptFile *f, codec *c)
{
    if (f->codec && f->codec != c)
        codec_free(f->codec);
    f->codec = c;
    transition_end(f);
    f->pendingSettings = c != NULL;
    if (c) {
        c->file = f;
        c->error = 0;
    }
}

int sqlcrypt_schema_index(CryptFile *f)
{
    sqlite3 *db = f->vfs->db;
    if (!db || f->vfs->opening)
        return -1;
    const char *name;
    for (int i = 0; (name = sqlite3_db_name(db, i)) != NULL; ++i) {
        sqlite3_file *file = NULL;
        if (sqlite3_file_control(db, name, SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file == &f->base)
            return i;
    }
    return -1;
}

void sqlcrypt_apply_reserve(CryptFile *f)
{
    const int index = sqlcrypt_schema_index(f);
    if (index < 0) {
        f->pendingReserve = 1;
        return;
    }
    int reserve = SQLCRYPT_RESERVE;
    sqlite3_file_control(f->vfs->db, sqlite3_db_name(f->vfs->db, index), SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    f->pendingReserve = 0;
}

int sqlcrypt_apply_settings(CryptFile *f)
{
    const int index = sqlcrypt_schema_index(f);
    if (index < 0)
        return SQLITE_OK;
    f->pendingSettings = 0;
    const codec *c = f->codec;
    if (!c)
        return SQLITE_OK;
    sqlite3 *db = f->vfs->db;
    const char *schema = sqlite3_db_name(db, index);
    sqlite3_int64 size = 0;
    const int empty = f->real->pMethods->xFileSize(f->real, &size) == SQLITE_OK && size == 0;
    char *sql = empty && (c->flags & SQLCRYPT_HAS_PAGESIZE) && c->pagesize > 0
                    ? sqlite3_mprintf("PRAGMA \"%w\".secure_delete = 1; PRAGMA \"%w\".page_size = %d", schema,
                                      schema, c->pagesize)
                    : sqlite3_mprintf("PRAGMA \"%w\".secure_delete = 1", schema);
    if (!sql)
        return SQLITE_NOMEM;
    const int rc = sqlite3_exec(db, sql, NULL, NULL, NULL);
    sqlite3_free(sql);
    if (empty)
        sqlcrypt_apply_reserve(f);
    return rc;
}

static int header_valid(const uint8_t *page, int size)
{
    const int fieldSize = (page[16] << 8) | page[17];
    const uint32_t version = load32be(page + 96);
    return memcmp(page, sqlcrypt_magic, sizeof sqlcrypt_magic) == 0 && (fieldSize == 1 ? 65536 : fieldSize) == size
           && page[21] == 64 && page[22] == 32 && page[23] == 32 && version >= 3000000 && version <= 3999999;
}

/* Page 1 as it will be once the engine has rolled back a hot journal: the journal's image
 * when the journal starts with page 1. A key change interrupted mid-way leaves page 1 of
 * the file under the new key but every image in the journal under the old one. */
static uint8_t *journal_page1(CryptFile *f, int *pageSize)
{
    CryptVfs *v = f->vfs;
    const char *journal = sqlite3_filename_journal(f->zName);
    int exists = 0;
    int reserved = 0;
    if (!journal || !*journal || v->real->xAccess(v->real, journal, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK
        || !exists || f->real->pMethods->xCheckReservedLock(f->real, &reserved) != SQLITE_OK || reserved)
        return NULL;

    sqlite3_file *file = (sqlite3_file *)sqlite3_malloc(v->real->szOsFile);
    if (!file)
        return NULL;
    memset(file, 0, (size_t)v->real->szOsFile);
    uint8_t *image = NULL;
    int outFlags = 0;
    if (v->real->xOpen(v->real, journal, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL, &outFlags) == SQLITE_OK) {
        uint8_t header[28];
        uint8_t number[4];
        if (file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK
            && memcmp(header, journalMagic, sizeof journalMagic) == 0 && load32be(header + 8) != 0) {
            const uint32_t sector = load32be(header + 20);
            const uint32_t size = load32be(header + 24);
            if (valid_page_size(size) && sector >= 32 && sector <= 65536 && (sector & (sector - 1)) == 0
                && file->pMethods->xRead(file, number, 4, sector) == SQLITE_OK && load32be(number) == 1) {
                image = (uint8_t *)sqlite3_malloc((int)size);
                if (image && file->pMethods->xRead(file, image, (int)size, sector + 4) != SQLITE_OK) {
                    sqlite3_free(image);
                    image = NULL;
                }
                *pageSize = (int)size;
            }
        }
    }
    if (file->pMethods)
        file->pMethods->xClose(file);
    sqlite3_free(file);
    return image;
}

/* Bytes 0 to 99 of a page 1 that the engine reads without a codec. */
static int plain_page1(const uint8_t *page)
{
    return memcmp(page, sqlcrypt_magic, sizeof sqlcrypt_magic) == 0 && page[21] == 64 && page[22] == 32
           && page[23] == 32;
}

/* Whether the engine, reading without a codec, can roll the journal back: its first image
 * must be plain, checksum included, and when that image is not page 1 the file's page 1
 * must be plain. A journal the engine would not play anyway (torn header, short record)
 * counts as playable: the engine then drops it, as it would without this layer. */
static int journal_playable_without_codec(CryptFile *f, const char *journal)
{
    sqlite3_vfs *real = f->vfs->real;
    sqlite3_file *file = (sqlite3_file *)sqlite3_malloc(real->szOsFile);
    if (!file)
        return 0;
    memset(file, 0, (size_t)real->szOsFile);
    int playable = 1;
    int outFlags = 0;
    uint8_t header[28];
    uint8_t number[4];
    uint8_t checksum[4];
    if (real->xOpen(real, journal, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL, &outFlags) == SQLITE_OK
        && file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK
        && memcmp(header, journalMagic, sizeof journalMagic) == 0) {
        const uint32_t sector = load32be(header + 20);
        const uint32_t size = load32be(header + 24);
        uint8_t *image = valid_page_size(size) ? (uint8_t *)sqlite3_malloc((int)size) : NULL;
        if (image && sector >= 32 && sector <= 65536 && (sector & (sector - 1)) == 0
            && file->pMethods->xRead(file, number, 4, sector) == SQLITE_OK
            && file->pMethods->xRead(file, image, (int)size, sector + 4) == SQLITE_OK
            && file->pMethods->xRead(file, checksum, 4, sector + 4 + size) == SQLITE_OK) {
            uint32_t sum = load32be(header + 12);
            for (int i = (int)size - 200; i > 0; i -= 200)
                sum += image[i];
            uint8_t page1[100];
            if (sum != load32be(checksum))
                playable = 0;
            else if (load32be(number) == 1)
                playable = plain_page1(image);
            else if (f->real->pMethods->xRead(f->real, page1, sizeof page1, 0) == SQLITE_OK)
                playable = plain_page1(page1);
        }
        sqlite3_free(image);
    }
    if (file->pMethods)
        file->pMethods->xClose(file);
    sqlite3_free(file);
    return playable;
}

int sqlcrypt_journal_hidden(CryptVfs *v, const char *zName)
{
    for (CryptFile *f = v->files; f; f = f->next) {
        if (f->kind != FILE_DB || f->codec)
            continue;
        const char *journal = sqlite3_filename_journal(f->zName);
        if (journal && (journal == zName || strcmp(journal, zName) == 0))
            return !journal_playable_without_codec(f, journal);
    }
    return 0;
}

static int check_encrypted_page1(CryptFile *f, codec *c)
{
    static const int candidates[] = {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};
    int imageSize = 0;
    uint8_t *image = journal_page1(f, &imageSize);
    uint8_t *page = (uint8_t *)sqlite3_malloc(65536);
    if (!page) {
        sqlite3_free(image);
        return SQLITE_NOMEM;
    }

    int rc = SQLITE_OK;
    if (!(c->flags & SQLCRYPT_HAS_KEY)) {
        if (!(c->flags & SQLCRYPT_HAS_SALT)) {
            if (image)
                memcpy(c->salt, image, sizeof c->salt);
            else
                rc = f->real->pMethods->xRead(f->real, c->salt, sizeof c->salt, 0);
        }
        if (!(c->flags & SQLCRYPT_HAS_HEADER))
            memcpy(c->header, c->salt, sizeof c->header);
        if (rc == SQLITE_OK)
            codec_kdf(c);
    }

    int found = 0;
    for (size_t i = 0; rc == SQLITE_OK && !found && i < sizeof candidates / sizeof candidates[0]; ++i) {
        int size = candidates[i];
        if (image)
            size = imageSize;
        else if (c->flags & SQLCRYPT_HAS_PAGESIZE)
            size = c->pagesize;
        if (image)
            memcpy(page, image, (size_t)size);
        else if (f->real->pMethods->xRead(f->real, page, size, 0) != SQLITE_OK)
            size = 0;
        if (size > 0) {
            c->pagesize = size;
            found = codec_decode(c, page, 1) == SQLITE_OK;
        }
        if (image || (c->flags & SQLCRYPT_HAS_PAGESIZE))
            break;
    }

    if (rc == SQLITE_OK && !found) {
        rc = SQLITE_AUTH;
        c->error = SQLITE_AUTH;
    } else if (rc == SQLITE_OK) {
        c->error = 0;
        if (c->skip > c->pagesize - SQLCRYPT_RESERVE)
            rc = SQLITE_MISUSE;
        else if (!header_valid(page, c->pagesize) || page[20] < SQLCRYPT_RESERVE)
            rc = SQLITE_NOTADB;
        else
            rc = codec_set_pagesize(c, c->pagesize);
    }
    qvv_secure_zero(page, 65536);
    sqlite3_free(page);
    sqlite3_free(image);
    return rc;
}

static int check_plain_page1(CryptFile *f)
{
    uint8_t header[100];
    const int rc = f->real->pMethods->xRead(f->real, header, sizeof header, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    const int fieldSize = (header[16] << 8) | header[17];
    return rc == SQLITE_OK && header_valid(header, fieldSize == 1 ? 65536 : fieldSize) ? SQLITE_OK : SQLITE_NOTADB;
}

int sqlcrypt_verify_page1(CryptFile *f)
{
    sqlite3_file *real = f->real;
    const int locked = f->lockLevel == SQLITE_LOCK_NONE && real->pMethods->xLock(real, SQLITE_LOCK_SHARED) == SQLITE_OK;
    sqlite3_int64 size = 0;
    int rc = real->pMethods->xFileSize(real, &size);
    codec *c = f->codec;
    if (rc == SQLITE_OK && size == 0) {
        /* a new database: the page key follows from the salt the URI gave or a random one */
        if (c && !(c->flags & SQLCRYPT_HAS_KEY))
            codec_kdf(c);
        if (c)
            sqlcrypt_apply_reserve(f);
    } else if (rc == SQLITE_OK) {
        rc = c ? check_encrypted_page1(f, c) : check_plain_page1(f);
    }
    if (locked)
        real->pMethods->xUnlock(real, SQLITE_LOCK_NONE);
    if (c && rc != SQLITE_OK && rc != SQLITE_NOTADB)
        sqlcrypt_install(f, NULL);
    return rc;
}

int sqlcrypt_file_attach(CryptFile *f, const void *zKey, int nKey)
{
    /* keying in the middle of a transaction would mix plain and decrypted pages in the cache */
    if (f->kind != FILE_DB || f->lockLevel != SQLITE_LOCK_NONE || nKey < 0 || (nKey > 0 && !zKey))
        return SQLITE_MISUSE;
    if (nKey == 0) {
        sqlcrypt_install(f, NULL);
        return sqlcrypt_verify_page1(f);
    }
    codec *c = codec_new(zKey, nKey, NULL);
    if (!c)
        return SQLITE_NOMEM;
    const int rc = codec_parse_uri_config(c, f->zName);
    if (rc != SQLITE_OK) {
        codec_free(c);
        return rc;
    }
    if (c->flags & SQLCRYPT_HAS_SALT)
        codec_kdf(c);
    sqlcrypt_install(f, c);
    return sqlcrypt_verify_page1(f);
}

int sqlcrypt_file_attach_copy(CryptFile *f, const codec *source)
{
    if (f->kind != FILE_DB || f->lockLevel != SQLITE_LOCK_NONE)
        return SQLITE_MISUSE;
    codec *c = codec_new(NULL, 0, source);
    if (!c)
        return SQLITE_NOMEM;
    c->reader = c;
    c->writer = c;
    /* the target's own page size decides, as it does for every key */
    if (!(c->flags & SQLCRYPT_HAS_PAGESIZE))
        c->pagesize = 0;
    const int rc = codec_parse_uri_config(c, f->zName);
    if (rc != SQLITE_OK) {
        codec_free(c);
        return rc;
    }
    sqlcrypt_install(f, c);
    return sqlcrypt_verify_page1(f);
}
