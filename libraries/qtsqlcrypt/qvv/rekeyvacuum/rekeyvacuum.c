/* The rebuild behind encrypting and decrypting: the engine's own VACUUM of one database,
 * asked to keep the codec's bytes free on every page of the rebuilt file. */
#include "../sqlcrypt/qvv_sqlcrypt.h"

#include <stddef.h>

static int fail(char **pzErrMsg, const char *message)
{
    if (pzErrMsg) {
        sqlite3_free(*pzErrMsg);
        *pzErrMsg = sqlite3_mprintf("%s", message);
    }
    return SQLITE_ERROR;
}

int qvv_sqlcrypt_RekeyVacuum(char **pzErrMsg, sqlite3 *db, int iDb, int nReserve)
{
    if (!sqlite3_get_autocommit(db))
        return fail(pzErrMsg, "cannot VACUUM from within a transaction");
    for (sqlite3_stmt *statement = sqlite3_next_stmt(db, NULL); statement; statement = sqlite3_next_stmt(db, statement)) {
        if (sqlite3_stmt_busy(statement))
            return fail(pzErrMsg, "cannot VACUUM - SQL statements in progress");
    }
    const char *schema = sqlite3_db_name(db, iDb);
    if (!schema)
        return fail(pzErrMsg, "no such database");

    int reserve = nReserve;
    sqlite3_file_control(db, schema, SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    char *statement = sqlite3_mprintf("VACUUM \"%w\"", schema);
    if (!statement)
        return SQLITE_NOMEM;
    if (pzErrMsg) {
        sqlite3_free(*pzErrMsg);
        *pzErrMsg = NULL;
    }
    const int rc = sqlite3_exec(db, statement, NULL, NULL, pzErrMsg);
    sqlite3_free(statement);
    return rc;
}
