/* The encrypting layer over the system's SQLite: every page of a keyed database file and of
 * its rollback journal is stored encrypted with ChaCha20 and authenticated with Poly1305.
 *
 * Connections opened with qvv_sqlcrypt__open_v2 run on a virtual file system of their own
 * that carries the page codec; the key pragmas ("key", "hexkey", "textkey", "rekey",
 * "hexrekey", "textrekey") and the URI parameters "key", "hexkey", "textkey", "page_size",
 * "skip", "kdf", "salt"/"hexsalt" and "header"/"hexheader" reach it from SQL. Temporary
 * files of such a connection are kept in memory; keyed files use neither WAL nor memory
 * mapping. */
#pragma once

#include <sqlite3.h>

#ifdef __cplusplus
extern "C" {
#endif

/* sqlite3_open_v2 through the codec's file system, layered over zVfs (null: the default).
 * Close such a connection with qvv_sqlcrypt__close. */
int qvv_sqlcrypt__open_v2(const char *zFilename, sqlite3 **ppDb, int flags, const char *zVfs);
int qvv_sqlcrypt__close(sqlite3 *db);

/* Keys the named database (null or unknown: "main"). A key of count 0 removes the codec.
 * SQLITE_AUTH when page 1 does not authenticate (the database is then treated as plain),
 * SQLITE_NOTADB when it decrypts to no valid database header. */
int qvv_sqlcrypt__key_v2(sqlite3 *db, const char *zDbName, const void *pKey, int nKey);
int qvv_sqlcrypt__key(sqlite3 *db, const void *pKey, int nKey);

/* Changes the key: an encrypted database is re-encrypted in place, a plain one is
 * encrypted, count 0 removes the encryption (the last two rebuild the file). */
int qvv_sqlcrypt__rekey_v2(sqlite3 *db, const char *zDbName, const void *pKey, int nKey);
int qvv_sqlcrypt__rekey(sqlite3 *db, const void *pKey, int nKey);

void qvv_sqlcrypt__activate_see(const char *zPassPhrase);

/* Attaches a codec to database iDb: key bytes give a new codec, count 0 removes it, a null
 * key with a non-zero count copies the codec of database nKey (negative: of "main"). */
int qvv_sqlcrypt_CodecAttach(sqlite3 *db, int iDb, const void *pKey, int nKey);
/* Never hands out key bytes: *ppKey is null, *pnKey 0 without codec, else iDb (-1 for 0). */
void qvv_sqlcrypt_CodecGetKey(sqlite3 *db, int iDb, void **ppKey, int *pnKey);

/* Rebuilds database iDb in place with nReserve reserved bytes per page (at least the
 * present reserve) through the engine's VACUUM. */
int qvv_sqlcrypt_RekeyVacuum(char **pzErrMsg, sqlite3 *db, int iDb, int nReserve);

/* Work that a pragma asked for but that cannot run inside the statement that asked: the
 * reserve, secure delete and asked-for page size of a database given a key, and the rebuild
 * that encrypts a plain or decrypts an encrypted database. The key functions above run it
 * themselves. The SQL driver calls it after every statement; returns
 * SQLITE_OK when there was nothing to do, else the work's result (*pzErrMsg from
 * sqlite3_malloc when not null). */
int qvv_sqlcrypt_RunPending(sqlite3 *db, char **pzErrMsg);

#ifdef __cplusplus
}
#endif
