/* Key changes. An encrypted database is re-encrypted page by page in place: every page's
 * stored image goes first into a rollback journal in the engine's own format, which is
 * synced before any page is rewritten under the new key, so that an interrupted change
 * is rolled back by the engine like any transaction. Encrypting a plain database and
 * decrypting an encrypted one change the page layout and are rebuilds through the
 * engine's VACUUM, which cannot run inside the statement that asked for them. */
#include "sqlcrypt_p.h"

#include "../crypto/qvv_crypto.h"
#include "../crypto/bytes_p.h"

#include <string.h>

/* Changes, adds or removes the key of an open database. sqlcrypt_file_rekey builds the new codec
   and chooses the way: with an old and a new key rekey_in_place journals and rewrites the pages
   itself, otherwise sqlcrypt_run_rebuild runs now or is left in the CryptVfs for
   qvv_sqlcrypt_RunPending. The in-place passes share a Rewrite and must run in order, journal
   before rewrite, with restore only after a failed rewrite. A rebuild sets the codec's reader or
   writer to null for its duration, so that one side of the file is plain and the other encrypted. */
#define JOURNAL_HEADER_SIZE 512

static const uint8_t journalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

/* Replaces an earlier message, so *pzErrMsg must be null or come from the engine's allocator. A
   null pzErrMsg drops the text. */
static void set_message(char **pzErrMsg, const char *text)
{
    if (pzErrMsg) {
        sqlite3_free(*pzErrMsg);
        *pzErrMsg = sqlite3_mprintf("%s", text);
    }
}

/* The engine's journal checksum: the nonce plus every 200th byte from the page's end. */
static uint32_t journal_checksum(uint32_t nonce, const uint8_t *page, int size)
{
    /* For a page of 1024 bytes this adds bytes 824, 624, 424, 224 and 24; byte 0 is never
       included. */
    for (int i = size - 200; i > 0; i -= 200)
        nonce += page[i];
    return nonce;
}

/* Climbs from shared over reserved to exclusive on the underlying file, without touching
   f->lockLevel. After a failure the lower locks may still be held, so the caller has to unlock in
   either case. */
static int lock_exclusive(CryptFile *f)
{
    sqlite3_file *real = f->real;
    int rc = SQLITE_OK;
    if (f->lockLevel == SQLITE_LOCK_NONE)
        rc = real->pMethods->xLock(real, SQLITE_LOCK_SHARED);
    if (rc == SQLITE_OK)
        rc = real->pMethods->xLock(real, SQLITE_LOCK_RESERVED);
    /* readers finish their transactions quickly; wait up to two seconds for them */
    for (int attempt = 0; rc == SQLITE_OK; ++attempt) {
        rc = real->pMethods->xLock(real, SQLITE_LOCK_EXCLUSIVE);
        /* Only the last step is retried, with 200 waits of 10 milliseconds; a busy reserved lock
           means another writer and returns at once. */
        if (rc != SQLITE_BUSY || attempt == 200)
            break;
        f->vfs->real->xSleep(f->vfs->real, 10000);
        rc = SQLITE_OK;
    }
    return rc;
}

/* Tells whether a journal is there that the engine would still roll back. A journal that cannot be
   examined counts as one, which refuses the key change instead of overwriting it. */
static int hot_journal_exists(CryptFile *f, const char *journal)
{
    sqlite3_vfs *vfs = f->vfs->real;
    int exists = 0;
    if (vfs->xAccess(vfs, journal, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists)
        return 0;
    sqlite3_file *file = (sqlite3_file *)sqlite3_malloc(vfs->szOsFile);
    if (!file)
        return 1;
    memset(file, 0, (size_t)vfs->szOsFile);
    int hot = 1;
    uint8_t magic[8];
    /* A journal too short for the magic, or one whose start was cleared, holds nothing to roll
       back. */
    if (vfs->xOpen(vfs, journal, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL, NULL) == SQLITE_OK)
        hot = file->pMethods->xRead(file, magic, sizeof magic, 0) == SQLITE_OK && memcmp(magic, journalMagic, 8) == 0;
    /* An open that fails may still have set pMethods, and the file must then be closed. */
    if (file->pMethods)
        file->pMethods->xClose(file);
    sqlite3_free(file);
    return hot;
}

/* What the journal, rewrite and restore passes share. rekey_in_place owns the journal and both
   buffers and frees them at its end. */
typedef struct Rewrite {
    CryptFile *f;
    codec *from;
    /* Needs a page buffer of the same size before rewrite_pages runs. */
    codec *to;
    int size;
    uint32_t pages;
    /* The page that contains the engine's lock bytes. It holds no content, so each pass skips it. */
    uint32_t lockPage;
    sqlite3_file *journal;
    uint8_t *stored;
    uint8_t *plain;
    char **pzErrMsg;
} Rewrite;

/* A page as stored into w->stored, and decrypted under the old key into w->plain. */
static int load_page(Rewrite *w, uint32_t pgno)
{
    sqlite3_file *real = w->f->real;
    /* Pages count from 1: page 3 of 4096 bytes starts at 8192. */
    const int rc = real->pMethods->xRead(real, w->stored, w->size, (sqlite3_int64)(pgno - 1) * w->size);
    if (rc != SQLITE_OK)
        return rc;
    memcpy(w->plain, w->stored, (size_t)w->size);
    /* The journal pass decodes each page too, so one that does not authenticate stops the change
       before anything is overwritten. */
    if (codec_decode(w->from, w->plain, pgno) == SQLITE_OK)
        return SQLITE_OK;
    char *text = sqlite3_mprintf("page %u fails authentication", pgno);
    set_message(w->pzErrMsg, text ? text : "page fails authentication");
    sqlite3_free(text);
    return SQLITE_CORRUPT;
}

/* Writes a header and then one record per page: the page number, the image as stored and a
   checksum. The database file is only read here, so a failure needs no restore. */
static int write_journal(Rewrite *w)
{
    uint8_t header[JOURNAL_HEADER_SIZE] = {0};
    uint32_t nonce = 0;
    if (chacha20_rng(&nonce, sizeof nonce) != 0)
        return SQLITE_IOERR_WRITE;
    memcpy(header, journalMagic, sizeof journalMagic);
    /* The number of records, without the lock page: 300000 pages with lock page 262145 give
       299999. */
    store32be(header + 8, w->pages - (w->pages >= w->lockPage ? 1 : 0));
    store32be(header + 12, nonce);
    /* The size of the database before the change, to which a rollback returns it. */
    store32be(header + 16, w->pages);
    store32be(header + 20, JOURNAL_HEADER_SIZE);
    store32be(header + 24, (uint32_t)w->size);
    sqlite3_file *journal = w->journal;
    int rc = journal->pMethods->xWrite(journal, header, sizeof header, 0);

    sqlite3_int64 offset = JOURNAL_HEADER_SIZE;
    for (uint32_t pgno = 1; rc == SQLITE_OK && pgno <= w->pages; ++pgno) {
        if (pgno == w->lockPage)
            continue;
        rc = load_page(w, pgno);
        if (rc != SQLITE_OK)
            break;
        uint8_t number[4];
        uint8_t checksum[4];
        store32be(number, pgno);
        /* Taken over the decrypted page although the encrypted image is stored, since the engine
           sees the page decoded when it rolls back. */
        store32be(checksum, journal_checksum(nonce, w->plain, w->size));
        rc = journal->pMethods->xWrite(journal, number, 4, offset);
        if (rc == SQLITE_OK)
            rc = journal->pMethods->xWrite(journal, w->stored, w->size, offset + 4);
        if (rc == SQLITE_OK)
            rc = journal->pMethods->xWrite(journal, checksum, 4, offset + 4 + w->size);
        /* A record has 8 bytes besides the page: with pages of 4096 bytes the records start at
           512, 4616 and 8720. restore_pages steps in the same way. */
        offset += w->size + 8;
    }
    if (rc == SQLITE_OK)
        rc = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
    return rc;
}

/* Reads each page from the file again, where it is still under the old key until its own turn. A
   failure leaves a mix of both keys, which the caller undoes with restore_pages. */
static int rewrite_pages(Rewrite *w)
{
    sqlite3_file *real = w->f->real;
    int rc = SQLITE_OK;
    for (uint32_t pgno = 1; rc == SQLITE_OK && pgno <= w->pages; ++pgno) {
        if (pgno == w->lockPage)
            continue;
        rc = load_page(w, pgno);
        if (rc == SQLITE_OK)
            rc = codec_encode(w->to, w->plain, pgno);
        if (rc == SQLITE_OK)
            rc = real->pMethods->xWrite(real, w->to->pagebuf, w->size, (sqlite3_int64)(pgno - 1) * w->size);
        /* An optional hook, called after each page when it is set. */
        if (rc == SQLITE_OK && sqlcrypt_page_written)
            sqlcrypt_page_written();
    }
    /* The pages must be on disk before the journal is deleted, or a power loss could leave a
       half-changed file with no way back. */
    if (rc == SQLITE_OK)
        rc = real->pMethods->xSync(real, SQLITE_SYNC_NORMAL);
    return rc;
}

/* Puts the journal's images back after a failed rewrite; the journal goes only if that
 * worked, otherwise the engine rolls it back at the next open. */
static int restore_pages(Rewrite *w)
{
    sqlite3_file *real = w->f->real;
    sqlite3_file *journal = w->journal;
    int rc = SQLITE_OK;
    sqlite3_int64 offset = JOURNAL_HEADER_SIZE;
    /* Page numbers are not read from the journal, so the order and the skipped page must match
       write_journal exactly. */
    for (uint32_t pgno = 1; rc == SQLITE_OK && pgno <= w->pages; ++pgno) {
        if (pgno == w->lockPage)
            continue;
        rc = journal->pMethods->xRead(journal, w->stored, w->size, offset + 4);
        if (rc == SQLITE_OK)
            rc = real->pMethods->xWrite(real, w->stored, w->size, (sqlite3_int64)(pgno - 1) * w->size);
        offset += w->size + 8;
    }
    if (rc == SQLITE_OK)
        rc = real->pMethods->xSync(real, SQLITE_SYNC_NORMAL);
    return rc;
}

/* Takes over n: it is either installed as the file's codec or freed, on every path. The old codec
   stays in place until the whole file is under the new key, because load_page decodes with it. */
static int rekey_in_place(CryptFile *f, codec *n, char **pzErrMsg)
{
    codec *c = f->codec;
    const int size = c->pagesize;
    if (size == 0) {
        /* nothing stored yet */
        n->pagesize = 0;
        sqlcrypt_install(f, n);
        return SQLITE_OK;
    }
    /* The engine's own transaction would have changes and a journal of its own under the same
       name. */
    if (f->lockLevel > SQLITE_LOCK_SHARED) {
        set_message(pzErrMsg, "cannot change the key within a write transaction");
        codec_free(n);
        return SQLITE_ERROR;
    }
    CryptVfs *v = f->vfs;
    const char *journalName = sqlite3_filename_journal(f->zName);
    Rewrite w = {f, c, n, size, 0, (uint32_t)(SQLCRYPT_PENDING_BYTE / size) + 1, NULL, NULL, NULL, pzErrMsg};
    w.journal = (sqlite3_file *)sqlite3_malloc(v->real->szOsFile);
    w.stored = (uint8_t *)sqlite3_malloc(size);
    w.plain = (uint8_t *)sqlite3_malloc(size);
    /* Besides checking the allocations this gives n the buffer that codec_encode writes to. */
    int rc = w.journal && w.stored && w.plain && journalName ? codec_set_pagesize(n, size) : SQLITE_NOMEM;

    const int previousLock = f->lockLevel;
    int locked = 0;
    if (rc == SQLITE_OK) {
        rc = lock_exclusive(f);
        /* Set even when locking failed, since lock_exclusive may have got part of the way. */
        locked = 1;
        if (rc == SQLITE_BUSY)
            set_message(pzErrMsg, "database is locked");
    }
    /* Checked under the exclusive lock. Opening our journal under the same name would destroy the
       images that the engine still needs. */
    if (rc == SQLITE_OK && hot_journal_exists(f, journalName)) {
        set_message(pzErrMsg, "cannot change the key before an interrupted transaction is rolled back");
        rc = SQLITE_BUSY;
    }
    sqlite3_int64 fileSize = 0;
    if (rc == SQLITE_OK)
        rc = f->real->pMethods->xFileSize(f->real, &fileSize);
    w.pages = (uint32_t)(fileSize / size);

    int journalOpen = 0;
    if (rc == SQLITE_OK) {
        memset(w.journal, 0, (size_t)v->real->szOsFile);
        /* Opened on the underlying file system, because the images are already encrypted and must
           be written as they are. */
        rc = v->real->xOpen(v->real, journalName, w.journal,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, NULL);
        journalOpen = w.journal->pMethods != NULL;
    }
    int keepJournal = 0;
    if (rc == SQLITE_OK)
        rc = write_journal(&w);
    if (rc == SQLITE_OK) {
        /* From here on the file can hold pages under both keys, so a failure has to put back the
           old images before the journal may go. */
        rc = rewrite_pages(&w);
        if (rc != SQLITE_OK)
            keepJournal = restore_pages(&w) != SQLITE_OK;
    }
    if (journalOpen)
        w.journal->pMethods->xClose(w.journal);
    /* Deleting the journal is what makes the change final, so it comes before the unlock. The 1
       asks for the directory to be synced as well. */
    if (journalOpen && !keepJournal)
        v->real->xDelete(v->real, journalName, 1);
    if (locked)
        f->real->pMethods->xUnlock(f->real, previousLock);

    /* This buffer held decrypted pages. */
    if (w.plain)
        qvv_secure_zero(w.plain, (uint32_t)size);
    sqlite3_free(w.plain);
    sqlite3_free(w.stored);
    sqlite3_free(w.journal);
    if (rc != SQLITE_OK) {
        codec_free(n);
        return rc;
    }
    sqlcrypt_install(f, n);
    return SQLITE_OK;
}

/* Runs the statements that the first column of `query` on `from` yields, on `to`. */
static int run_generated(sqlite3 *from, sqlite3 *to, const char *query, char **pzErrMsg)
{
    sqlite3_stmt *statement = NULL;
    int rc = sqlite3_prepare_v2(from, query, -1, &statement, NULL);
    while (rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const char *sql = (const char *)sqlite3_column_text(statement, 0);
        /* Indexes that the engine makes for UNIQUE and PRIMARY KEY have a null sql; they appear
           with their table. */
        if (sql)
            rc = sqlite3_exec(to, sql, NULL, NULL, NULL);
    }
    /* The loop ends on anything but a row, so an error from stepping shows up only in what
       finalize returns. */
    if (rc == SQLITE_OK)
        rc = sqlite3_finalize(statement);
    else
        sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        set_message(pzErrMsg, sqlite3_errmsg(to));
    return rc;
}

/* A pragma's value on a connection as an integer; 0 when it has none. */
static int pragma_value(sqlite3 *db, const char *schema, const char *name)
{
    char *sql = sqlite3_mprintf("PRAGMA \"%w\".%s", schema, name);
    sqlite3_stmt *statement = NULL;
    int value = 0;
    if (sql && sqlite3_prepare_v2(db, sql, -1, &statement, NULL) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_free(sql);
    return value;
}

/* The engine's VACUUM only keeps or grows the reserved bytes of a page, so removing the
 * encryption rebuilds the content the way VACUUM does, but into a database in memory
 * without reserved bytes, on a second connection that reads this file through a copy of
 * its codec; the engine's backup then copies that database over this file in one
 * journaled transaction, whose journal keeps the old pages encrypted. */
static int rebuild_plain(CryptFile *f, int index, char **pzErrMsg)
{
    sqlite3 *db = f->vfs->db;
    /* The backup at the end writes to this connection's file in a transaction of its own, so none
       may be open and no statement may be running. */
    if (!sqlite3_get_autocommit(db)) {
        set_message(pzErrMsg, "cannot VACUUM from within a transaction");
        return SQLITE_ERROR;
    }
    for (sqlite3_stmt *statement = sqlite3_next_stmt(db, NULL); statement; statement = sqlite3_next_stmt(db, statement)) {
        if (sqlite3_stmt_busy(statement)) {
            set_message(pzErrMsg, "cannot VACUUM - SQL statements in progress");
            return SQLITE_ERROR;
        }
    }
    const char *schema = sqlite3_db_name(db, index);
    sqlite3_int64 size = 0;
    int rc = f->real->pMethods->xFileSize(f->real, &size);
    /* An empty file needs no rebuild; on success the caller just removes the codec. */
    if (rc != SQLITE_OK || size == 0)
        return rc;

    sqlite3 *copy = NULL;
    rc = qvv_sqlcrypt__open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, NULL);
    CryptVfs *copyVfs = rc == SQLITE_OK ? sqlcrypt_vfs_of(copy) : NULL;
    if (!copyVfs && rc == SQLITE_OK)
        rc = SQLITE_ERROR;
    if (rc == SQLITE_OK) {
        /* Lent only while the setup runs, whose ATTACH opens the encrypted file, and taken back
           afterwards since the codec belongs to f. */
        copyVfs->inherit = f->codec;
        sqlite3_stmt *statement = NULL;
        char *sql = sqlite3_mprintf("PRAGMA \"%w\".encoding", schema);
        char *setup = NULL;
        /* Encoding, page size and auto_vacuum only take effect before the first table exists.
           ATTACH comes before BEGIN because it cannot run inside a transaction, and the encoding's
           text is used before its statement is finalized. */
        if (sql && sqlite3_prepare_v2(db, sql, -1, &statement, NULL) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            setup = sqlite3_mprintf("PRAGMA encoding = %Q; PRAGMA page_size = %d; PRAGMA auto_vacuum = %d; "
                                    "PRAGMA writable_schema = ON; PRAGMA ignore_check_constraints = ON; "
                                    "ATTACH %Q AS source; BEGIN",
                                    (const char *)sqlite3_column_text(statement, 0), f->codec->pagesize,
                                    pragma_value(db, schema, "auto_vacuum"), sqlite3_db_filename(db, schema));
        sqlite3_finalize(statement);
        sqlite3_free(sql);
        rc = setup ? sqlite3_exec(copy, setup, NULL, NULL, NULL) : SQLITE_NOMEM;
        sqlite3_free(setup);
        copyVfs->inherit = NULL;
        if (rc != SQLITE_OK)
            set_message(pzErrMsg, sqlite3_errmsg(copy));
    }
    /* The engine creates sqlite_sequence itself along with the first AUTOINCREMENT table. Virtual
       tables have rootpage 0 and are left for later. */
    if (rc == SQLITE_OK)
        rc = run_generated(copy, copy,
                           "SELECT sql FROM source.sqlite_schema WHERE type = 'table' AND name <> 'sqlite_sequence' "
                           "AND coalesce(rootpage, 1) > 0",
                           pzErrMsg);
    if (rc == SQLITE_OK)
        rc = run_generated(copy, copy, "SELECT sql FROM source.sqlite_schema WHERE type = 'index'", pzErrMsg);
    /* quote() makes each name a string literal, so a table named it's becomes 'it''s' and the
       generated statement stays valid. */
    if (rc == SQLITE_OK)
        rc = run_generated(copy, copy,
                           "SELECT 'INSERT INTO main.' || quote(name) || ' SELECT * FROM source.' || quote(name) "
                           "FROM source.sqlite_schema WHERE type = 'table' AND coalesce(rootpage, 1) > 0",
                           pzErrMsg);
    if (rc == SQLITE_OK) {
        /* Views, triggers and virtual tables have no pages of their own, so their schema rows are
           copied directly. Triggers arrive after the data and so do not fire on the copying, and
           DETACH has to wait for the COMMIT. */
        char *sql = sqlite3_mprintf("INSERT INTO main.sqlite_schema SELECT * FROM source.sqlite_schema "
                                    "WHERE type IN ('view', 'trigger') OR (type = 'table' AND rootpage = 0); "
                                    "PRAGMA main.user_version = %d; PRAGMA main.application_id = %d; COMMIT; "
                                    "DETACH source",
                                    pragma_value(db, schema, "user_version"), pragma_value(db, schema, "application_id"));
        rc = sql ? sqlite3_exec(copy, sql, NULL, NULL, NULL) : SQLITE_NOMEM;
        sqlite3_free(sql);
        if (rc != SQLITE_OK)
            set_message(pzErrMsg, sqlite3_errmsg(copy));
    }

    if (rc == SQLITE_OK) {
        codec *c = f->codec;
        /* New pages now go out plain, while the reader still decodes old pages and encodes those
           for the journal. sqlcrypt_run_rebuild sets the writer again. */
        c->writer = NULL;
        sqlite3_backup *backup = sqlite3_backup_init(db, schema, copy, "main");
        if (!backup) {
            rc = sqlite3_errcode(db);
            set_message(pzErrMsg, sqlite3_errmsg(db));
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            /* SQLITE_DONE means that the single step copied every page; finish then has the final
               result. Any other step result is kept as the error. */
            rc = rc == SQLITE_DONE ? finished : rc;
            if (rc != SQLITE_OK)
                set_message(pzErrMsg, sqlite3_errmsg(db));
        }
    }
    /* A failed open can also leave a handle, and closing it this way removes its file system too. */
    if (copy)
        qvv_sqlcrypt__close(copy);
    return rc;
}

/* Encrypts with n, or decrypts when n is null, and takes over n on every path. */
int sqlcrypt_run_rebuild(CryptFile *f, codec *n, char **pzErrMsg)
{
    CryptVfs *v = f->vfs;
    /* The database may have been detached between a deferred request and this call. */
    const int index = sqlcrypt_schema_index(f);
    if (index < 0) {
        codec_free(n);
        set_message(pzErrMsg, "the database is not open on this connection");
        return SQLITE_MISUSE;
    }
    codec *c = f->codec;
    if (n) {
        uint8_t header[100];
        /* Read from the underlying file, whose header is still plain when a key is being added. */
        const int read = f->real->pMethods->xRead(f->real, header, sizeof header, 0);
        if (read == SQLITE_IOERR_SHORT_READ) {
            /* an empty database has nothing to rebuild */
            sqlcrypt_install(f, n);
            n->pagesize = 0;
            sqlcrypt_apply_reserve(f);
            return SQLITE_OK;
        }
        const int fieldSize = (header[16] << 8) | header[17];
        /* The header stores the page size big-endian: 10 00 gives 4096. As 65536 does not fit two
           bytes, it is stored as 1. */
        const int rc = read == SQLITE_OK ? codec_set_pagesize(n, fieldSize == 1 ? 65536 : fieldSize) : read;
        if (rc != SQLITE_OK) {
            codec_free(n);
            return rc;
        }
        sqlcrypt_install(f, n);
        /* During the VACUUM old pages are read as plain ones while new pages are written
           encrypted. */
        n->reader = NULL;
    } else {
        c->writer = NULL;
    }

    int rc = n ? qvv_sqlcrypt_RekeyVacuum(pzErrMsg, v->db, index, SQLCRYPT_RESERVE) : rebuild_plain(f, index, pzErrMsg);
    f->rollingBack = 0;
    if (n) {
        /* The file is encrypted now, so both sides use n; after a failure it is still plain and
           the codec is removed. */
        n->reader = n;
        if (rc != SQLITE_OK)
            sqlcrypt_install(f, NULL);
    } else {
        /* After a failure the file is still encrypted and needs the codec whole again; after
           success it goes. */
        c->writer = c;
        if (rc == SQLITE_OK)
            sqlcrypt_install(f, NULL);
    }
    sqlite3_free(f->converted);
    f->converted = NULL;
    f->convertedBytes = 0;
    if (rc == SQLITE_OK && f->lockLevel == SQLITE_LOCK_NONE)
        rc = sqlcrypt_verify_page1(f);
    return rc;
}

/* A null key needs a count of 0, which asks for decryption. With deferRebuild the call only notes
   the rebuild, for use inside a running statement; its result then comes from
   qvv_sqlcrypt_RunPending. */
int sqlcrypt_file_rekey(CryptFile *f, const void *zKey, int nKey, int deferRebuild, char **pzErrMsg)
{
    if (f->kind != FILE_DB || nKey < 0 || (nKey > 0 && !zKey))
        return SQLITE_MISUSE;
    codec *c = f->codec;
    codec *n = NULL;
    if (nKey == 0) {
        if (!c)
            return sqlcrypt_verify_page1(f);
    } else {
        /* Starts from the old codec's settings, so URI parameters that are absent keep their
           values. */
        n = codec_new(zKey, nKey, c);
        if (!n)
            return SQLITE_NOMEM;
        n->reader = n;
        n->writer = n;
        /* Without this flag the configuration draws a new salt, unless one was set explicitly. */
        n->flags &= ~(uint32_t)SQLCRYPT_HAS_KEY;
        const int rc = codec_parse_uri_config(n, f->zName);
        if (rc != SQLITE_OK) {
            codec_free(n);
            return rc;
        }
        codec_kdf(n);
        /* Old and new key share the page layout, so no VACUUM is needed and this runs at once even
           when deferral was asked for. */
        if (c)
            return rekey_in_place(f, n, pzErrMsg);
    }

    if (!deferRebuild)
        return sqlcrypt_run_rebuild(f, n, pzErrMsg);
    CryptVfs *v = f->vfs;
    /* A later request replaces one still waiting, whose codec is freed. The CryptVfs owns n from
       here on, and a null n stands for decryption. */
    codec_free(v->pendingCodec);
    v->pendingFile = f;
    v->pendingCodec = n;
    v->pendingRebuild = 1;
    return SQLITE_OK;
}
