/* The public entry points: connections on a file system of their own, and the key
 * functions under the connection's mutex. */
#include "sqlcrypt_p.h"

#include <stdio.h>
#include <string.h>

/* Every connection's file system, found by its connection; guarded by the engine's first
 * application mutex. */
static CryptVfs *registry;
/* Numbers the file systems under the registry mutex, so that each gets a name of its own by which
   sqlite3_open_v2 can find it. */
static unsigned int vfsCounter;

/* For a static mutex type the engine hands back the same mutex on each call, so calling this once
   for enter and again for leave works on one lock, and there is nothing to free. */
static sqlite3_mutex *registry_mutex(void)
{
    return sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_APP1);
}

/* Null for a connection that was not opened through qvv_sqlcrypt__open_v2, and also while the open
   still runs, because db is filled in after it. The result is used after the mutex is left, so it
   holds only as long as the connection stays open. */
CryptVfs *sqlcrypt_vfs_of(sqlite3 *db)
{
    sqlite3_mutex_enter(registry_mutex());
    CryptVfs *v = registry;
    while (v && v->db != db)
        v = v->nextVfs;
    sqlite3_mutex_leave(registry_mutex());
    return v;
}

/* Unlinks, unregisters and frees a file system. No open connection may still use it, since the
   engine calls into this memory. A rebuild that never ran leaves its codec in pendingCodec, which
   is freed here too. */
static void registry_remove(CryptVfs *vfs)
{
    sqlite3_mutex_enter(registry_mutex());
    /* Walking the links instead of the entries lets the head be removed in the same way as an
       entry further on. */
    for (CryptVfs **link = &registry; *link; link = &(*link)->nextVfs) {
        if (*link == vfs) {
            *link = vfs->nextVfs;
            break;
        }
    }
    sqlite3_mutex_leave(registry_mutex());
    sqlite3_vfs_unregister(&vfs->base);
    codec_free(vfs->pendingCodec);
    sqlite3_free(vfs);
}

static int crypt_delete(sqlite3_vfs *vfs, const char *zName, int syncDir)
{
    /* The underlying file system gets its own pointer, not this one, because its methods look for
       their own data there. The other forwarders do the same. */
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xDelete(real, zName, syncDir);
}

static int crypt_access(sqlite3_vfs *vfs, const char *zName, int flags, int *result)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    const int rc = real->xAccess(real, zName, flags, result);
    /* Hides such a journal from the engine's existence check; other access checks keep the real
       answer. */
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_EXISTS && *result && sqlcrypt_journal_hidden((CryptVfs *)vfs, zName))
        *result = 0;
    return rc;
}

static int crypt_full_pathname(sqlite3_vfs *vfs, const char *zName, int size, char *out)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xFullPathname(real, zName, size, out);
}

static void *crypt_dl_open(sqlite3_vfs *vfs, const char *zName)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xDlOpen(real, zName);
}

static void crypt_dl_error(sqlite3_vfs *vfs, int size, char *message)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    real->xDlError(real, size, message);
}

static void (*crypt_dl_sym(sqlite3_vfs *vfs, void *handle, const char *zSymbol))(void)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xDlSym(real, handle, zSymbol);
}

static void crypt_dl_close(sqlite3_vfs *vfs, void *handle)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    real->xDlClose(real, handle);
}

static int crypt_randomness(sqlite3_vfs *vfs, int size, char *out)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xRandomness(real, size, out);
}

static int crypt_sleep(sqlite3_vfs *vfs, int microseconds)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xSleep(real, microseconds);
}

static int crypt_current_time(sqlite3_vfs *vfs, double *now)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xCurrentTime(real, now);
}

static int crypt_last_error(sqlite3_vfs *vfs, int size, char *out)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}

static int crypt_current_time_int64(sqlite3_vfs *vfs, sqlite3_int64 *now)
{
    sqlite3_vfs *real = ((CryptVfs *)vfs)->real;
    /* The integer clock exists only from version 2 of the interface on. Otherwise the Julian day
       is scaled to milliseconds: 2451544.5 becomes 211813444800000. */
    if (real->iVersion >= 2 && real->xCurrentTimeInt64)
        return real->xCurrentTimeInt64(real, now);
    double day = 0;
    const int rc = real->xCurrentTime(real, &day);
    *now = (sqlite3_int64)(day * 86400000.0);
    return rc;
}

/* Builds a file system for this one connection, registers it, opens the database through it and
   then runs the work that the opening left behind. When *ppDb is set on return, even with an
   error, the caller has to close it. */
int qvv_sqlcrypt__open_v2(const char *zFilename, sqlite3 **ppDb, int flags, const char *zVfs)
{
    *ppDb = NULL;
    int rc = sqlite3_initialize();
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_vfs *real = sqlite3_vfs_find(zVfs);
    /* Without an underlying file system the engine reports the error in its own way, and no
       CryptVfs is made. */
    if (!real)
        return sqlite3_open_v2(zFilename, ppDb, flags, zVfs);

    CryptVfs *v = (CryptVfs *)sqlite3_malloc(sizeof(CryptVfs));
    if (!v)
        return SQLITE_NOMEM;
    memset(v, 0, sizeof *v);
    v->real = real;
    sqlite3_mutex_enter(registry_mutex());
    snprintf(v->name, sizeof v->name, "qvv_sqlcrypt-%u", ++vfsCounter);
    v->nextVfs = registry;
    registry = v;
    sqlite3_mutex_leave(registry_mutex());

    v->base.iVersion = 2;
    /* The engine allocates this many bytes per file: the CryptFile and the underlying file's own
       structure in one block. */
    v->base.szOsFile = (int)sizeof(CryptFile) + real->szOsFile;
    v->base.mxPathname = real->mxPathname;
    v->base.zName = v->name;
    v->base.pAppData = v;
    v->base.xOpen = sqlcrypt_crypt_open;
    v->base.xDelete = crypt_delete;
    v->base.xAccess = crypt_access;
    v->base.xFullPathname = crypt_full_pathname;
    v->base.xDlOpen = crypt_dl_open;
    v->base.xDlError = crypt_dl_error;
    v->base.xDlSym = crypt_dl_sym;
    v->base.xDlClose = crypt_dl_close;
    v->base.xRandomness = crypt_randomness;
    v->base.xSleep = crypt_sleep;
    v->base.xCurrentTime = crypt_current_time;
    v->base.xGetLastError = crypt_last_error;
    v->base.xCurrentTimeInt64 = crypt_current_time_int64;
    /* Registered as not the default, so connections opened by other means keep their file system. */
    rc = sqlite3_vfs_register(&v->base, 0);
    if (rc != SQLITE_OK) {
        registry_remove(v);
        return rc;
    }

    /* The engine already opens files while v->db is still null; the flag marks that time. */
    v->opening = 1;
    rc = sqlite3_open_v2(zFilename, ppDb, flags, v->name);
    v->opening = 0;
    v->db = *ppDb;
    /* A failed open usually still yields a handle that uses this file system, so it may go only
       when there is none. */
    if (!*ppDb) {
        registry_remove(v);
        return rc;
    }
    if (rc == SQLITE_OK)
        rc = qvv_sqlcrypt_RunPending(*ppDb, NULL);
    return rc;
}

int qvv_sqlcrypt__close(sqlite3 *db)
{
    /* The lookup comes before the close, after which db is a dead pointer. A null db is not looked
       up, as it would match an entry whose open is still running. */
    CryptVfs *v = db ? sqlcrypt_vfs_of(db) : NULL;
    const int rc = sqlite3_close(db);
    /* When the close is refused, say for unfinalized statements, the connection lives on and needs
       its file system. */
    if (rc == SQLITE_OK && v)
        registry_remove(v);
    return rc;
}

/* Falls back to "main" for a null or unknown name, unlike file_at, which returns null. Null also
   when the file is not one of this layer's. */
CryptFile *sqlcrypt_file(sqlite3 *db, const char *zDbName)
{
    sqlite3_file *file = NULL;
    if (!zDbName || sqlite3_file_control(db, zDbName, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return sqlcrypt_is_crypt_file(file) ? (CryptFile *)file : NULL;
}

/* The engine's text forms pass -1 for a zero-terminated key. */
static int key_length(const void *pKey, int nKey)
{
    return nKey < 0 && pKey ? (int)strlen((const char *)pKey) : nKey;
}

int qvv_sqlcrypt__key_v2(sqlite3 *db, const char *zDbName, const void *pKey, int nKey)
{
    if (!db)
        return SQLITE_MISUSE;
    /* The connection's mutex is recursive, so RunPending can enter it again below. */
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    CryptFile *f = sqlcrypt_file(db, zDbName);
    int rc = f ? sqlcrypt_file_attach(f, pKey, key_length(pKey, nKey)) : SQLITE_ERROR;
    if (rc == SQLITE_OK)
        rc = qvv_sqlcrypt_RunPending(db, NULL);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    return rc;
}

int qvv_sqlcrypt__key(sqlite3 *db, const void *pKey, int nKey)
{
    return qvv_sqlcrypt__key_v2(db, "main", pKey, nKey);
}

int qvv_sqlcrypt__rekey_v2(sqlite3 *db, const char *zDbName, const void *pKey, int nKey)
{
    /* A null key of count 0 is refused, so removing the encryption takes a non-null pointer with
       count 0. */
    if (!db || (!pKey && nKey == 0))
        return SQLITE_ERROR;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    CryptFile *f = sqlcrypt_file(db, zDbName);
    /* The 0 asks for a rebuild at once instead of leaving it for RunPending. */
    int rc = f ? sqlcrypt_file_rekey(f, pKey, key_length(pKey, nKey), 0, NULL) : SQLITE_ERROR;
    if (rc == SQLITE_OK)
        rc = qvv_sqlcrypt_RunPending(db, NULL);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    return rc;
}

int qvv_sqlcrypt__rekey(sqlite3 *db, const void *pKey, int nKey)
{
    return qvv_sqlcrypt__rekey_v2(db, "main", pKey, nKey);
}

void qvv_sqlcrypt__activate_see(const char *zPassPhrase)
{
    (void)zPassPhrase;
}

static CryptFile *file_at(sqlite3 *db, int iDb)
{
    const char *name = sqlite3_db_name(db, iDb);
    sqlite3_file *file = NULL;
    if (!name || sqlite3_file_control(db, name, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return NULL;
    return sqlcrypt_is_crypt_file(file) ? (CryptFile *)file : NULL;
}

int qvv_sqlcrypt_CodecAttach(sqlite3 *db, int iDb, const void *pKey, int nKey)
{
    if (!db)
        return SQLITE_MISUSE;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    CryptFile *f = file_at(db, iDb);
    int rc = SQLITE_ERROR;
    if (f && (pKey || nKey == 0)) {
        rc = sqlcrypt_file_attach(f, pKey, nKey);
    } else if (f) {
        /* With a null key nKey names a database: for iDb 2, -1 copies the codec of "main" and 3
           that of database 3. "main" itself has no source to copy from. */
        const CryptFile *source = iDb == 0 ? NULL : file_at(db, nKey < 0 ? 0 : nKey);
        rc = source && source->codec ? sqlcrypt_file_attach_copy(f, source->codec) : SQLITE_NOMEM;
    }
    if (rc == SQLITE_OK)
        rc = qvv_sqlcrypt_RunPending(db, NULL);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    return rc;
}

/* The count fits CodecAttach: passed on with the null key it copies this codec. "main" gives -1
   because a count of 0 would remove the codec there. */
void qvv_sqlcrypt_CodecGetKey(sqlite3 *db, int iDb, void **ppKey, int *pnKey)
{
    *ppKey = NULL;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    const CryptFile *f = file_at(db, iDb);
    *pnKey = f && f->codec ? (iDb == 0 ? -1 : iDb) : 0;
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
}

int qvv_sqlcrypt_RunPending(sqlite3 *db, char **pzErrMsg)
{
    CryptVfs *v = sqlcrypt_vfs_of(db);
    if (!v)
        return SQLITE_OK;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    int rc = SQLITE_OK;
    for (CryptFile *f = v->files; f; f = f->next) {
        if (f->kind == FILE_DB && f->pendingReserve)
            sqlcrypt_apply_reserve(f);
        if (f->kind == FILE_DB && f->pendingSettings && rc == SQLITE_OK)
            rc = sqlcrypt_apply_settings(f);
    }
    if (v->pendingRebuild) {
        CryptFile *f = v->pendingFile;
        codec *n = v->pendingCodec;
        /* The request is cleared before it runs, so a nested call cannot start it twice, and the
           codec now belongs to sqlcrypt_run_rebuild alone. */
        v->pendingRebuild = 0;
        v->pendingFile = NULL;
        v->pendingCodec = NULL;
        rc = sqlcrypt_run_rebuild(f, n, pzErrMsg);
    }
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    return rc;
}
