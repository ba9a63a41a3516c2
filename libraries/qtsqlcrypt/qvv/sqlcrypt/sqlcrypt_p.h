/* Inside the codec layer: the codec record, the file system's objects and the functions
 * the public entry points share. */
#pragma once

#include "qvv_sqlcrypt.h"

#include <stdint.h>

#define SQLCRYPT_HAS_KEY 1
#define SQLCRYPT_HAS_SALT 2
#define SQLCRYPT_HAS_HEADER 4
#define SQLCRYPT_HAS_PAGESIZE 8
#define SQLCRYPT_HAS_SKIP 16
#define SQLCRYPT_HAS_KDF 32

#define SQLCRYPT_KDF_NONE 0
#define SQLCRYPT_KDF_PBKDF2_HMAC_SHA256 1

#define SQLCRYPT_RESERVE 32
#define SQLCRYPT_KDF_ITERATIONS 12345
#define SQLCRYPT_PENDING_BYTE 0x40000000

typedef struct codec codec;
typedef struct CryptVfs CryptVfs;
typedef struct CryptFile CryptFile;

/* The encryption state of one database file of one connection. */
struct codec {
    codec *reader; /* decrypts pages read and encrypts journal images; null: plain */
    codec *writer; /* encrypts pages written to the database file; null: plain */
    uint8_t key[32];
    uint8_t salt[16];
    uint8_t header[16];
    uint32_t flags;
    int32_t error;
    const uint8_t *zKey; /* borrowed until the page key is derived */
    int32_t nKey;
    uint8_t *pagebuf;
    int32_t pagesize;
    int32_t skip;
    int kdf;
    CryptFile *file;
};

enum FileKind { FILE_PASS, FILE_DB, FILE_JOURNAL, FILE_MEMORY };

/* A file opened through the codec's file system. Used under the owning connection's mutex. */
struct CryptFile {
    sqlite3_file base;
    CryptVfs *vfs;
    int kind;
    const char *zName;
    CryptFile *next;
    CryptFile *database; /* a journal's database file */
    codec *codec;
    int lockLevel;
    int pendingReserve;
    int pendingSettings; /* secure delete and a new database's page size, see qvv_sqlcrypt_RunPending */
    uint8_t *scratch;
    int scratchSize;
    /* while a rebuild changes the encryption: pages already stored in the writer's form,
     * and whether the engine is rolling the rebuild back */
    uint8_t *converted;
    uint32_t convertedBytes;
    int rollingBack;
    /* page 1 as last authenticated: stored and decrypted; the engine reads its header at
     * the start of every transaction */
    uint8_t *page1Stored;
    uint8_t *page1Plain;
    int page1Size;
    /* pages of this connection's write transaction, in slots chosen by page number: the
     * last 32 bytes as stored and the plain content, or for a page not stored yet (pending)
     * the plain content only; a slot's page number is 0 while it holds nothing */
    uint8_t **written;
    uint32_t *writtenPgno;
    uint8_t *writtenPending;
    int writtenSlots;
    int writtenSize;
    int pendingCount;
    /* a journal's last page-number field */
    sqlite3_int64 pgnoOffset;
    uint32_t pgno;
    /* a temporary file in memory */
    uint8_t *memory;
    sqlite3_int64 memorySize;
    sqlite3_int64 memoryAlloc;
    sqlite3_file *real;
};

/* The file system of one connection. */
struct CryptVfs {
    sqlite3_vfs base;
    sqlite3_vfs *real;
    sqlite3 *db;
    char name[48];
    CryptFile *files;
    CryptFile *mainFile;
    int opening; /* inside sqlite3_open_v2: the connection cannot be asked yet */
    /* a rebuild a pragma asked for: new codec (null: remove the encryption) */
    CryptFile *pendingFile;
    codec *pendingCodec;
    int pendingRebuild;
    /* the codec that a database attached without a key of its own copies, when it is not
     * the main database's */
    const codec *inherit;
    CryptVfs *nextVfs;
};

codec *codec_new(const void *zKey, int nKey, const codec *source);
void codec_free(codec *c);
int codec_parse_uri_config(codec *c, const char *zUri);
/* The value of one hexadecimal digit of either case, -1 for any other character. */
int codec_hex_digit(char ch);
int codec_uri_parameter(const char *zUri, const char *zName, uint8_t value[16]);
void codec_kdf(codec *c);
int codec_set_pagesize(codec *c, int pagesize);
/* Authenticates and decrypts one page in place; SQLITE_OK or SQLITE_AUTH. */
int codec_decode(codec *c, uint8_t *page, uint32_t pgno);
/* Encrypts one page into c->pagebuf; SQLITE_OK, or SQLITE_IOERR_WRITE when the random
 * generator failed. */
int codec_encode(codec *c, const uint8_t *page, uint32_t pgno);
/* The engine's page callback in the codec's terms: modes 0, 2, 3 read, 6 database write,
 * 7 journal write; null when a read fails authentication or a write cannot be encrypted. */
void *codec_handle(codec *c, void *data, uint32_t pgno, int mode);

extern const uint8_t sqlcrypt_magic[16];

CryptFile *sqlcrypt_file(sqlite3 *db, const char *zDbName);
CryptVfs *sqlcrypt_vfs_of(sqlite3 *db);
int sqlcrypt_file_attach(CryptFile *f, const void *zKey, int nKey);
int sqlcrypt_file_attach_copy(CryptFile *f, const codec *source);
int sqlcrypt_file_rekey(CryptFile *f, const void *zKey, int nKey, int deferRebuild, char **pzErrMsg);
int sqlcrypt_run_rebuild(CryptFile *f, codec *n, char **pzErrMsg);
int sqlcrypt_verify_page1(CryptFile *f);
void sqlcrypt_install(CryptFile *f, codec *c);
int sqlcrypt_schema_index(CryptFile *f);
/* Asks the engine to keep the codec's 32 bytes free on every page of a new database, now
 * when the connection can be asked, else at the next qvv_sqlcrypt_RunPending. */
void sqlcrypt_apply_reserve(CryptFile *f);
/* Sets what a keyed database needs of the engine that only a statement can set: secure
 * delete, and for a database without pages the page size its file name asked for. Such
 * statements cannot run inside the key pragma that installed the codec; they wait for
 * qvv_sqlcrypt_RunPending. */
int sqlcrypt_apply_settings(CryptFile *f);
int sqlcrypt_is_crypt_file(const sqlite3_file *file);
/* A hot journal of an encrypted database holds encrypted images whose checksums are taken
 * over their plain content: a connection without the codec would stop its rollback at the
 * first image and then delete it. Such a connection does not see the journal at all, so
 * that it waits for the right key. */
int sqlcrypt_journal_hidden(CryptVfs *v, const char *zName);
int sqlcrypt_crypt_open(sqlite3_vfs *vfs, sqlite3_filename zName, sqlite3_file *file, int flags, int *outFlags);

extern const sqlite3_io_methods sqlcrypt_memory_methods;
int sqlcrypt_memory_open(CryptFile *f);

/* Test seam: called after every encrypted page written to a database file. */
extern void (*sqlcrypt_page_written)(void);
/* Test seam: the bytes a database file may keep of its write transaction's pages. */
extern int sqlcrypt_written_bytes;
