/* Temporary files of a codec connection live in memory, so that no decrypted page of an
 * encrypted database reaches the disk through a sort, a statement journal or a VACUUM. */
#include "sqlcrypt_p.h"

#include <string.h>

/* Keeps a file's content in one growing buffer inside its CryptFile, behind the engine's file
   interface. Writing reserves room first and then moves memorySize, the length the engine sees;
   memoryAlloc is the room behind it. Locks and syncs succeed without doing anything. Closing frees
   the buffer and resets the sizes. */
static int memory_close(sqlite3_file *file)
{
    CryptFile *f = (CryptFile *)file;
    sqlite3_free(f->memory);
    f->memory = NULL;
    f->memorySize = f->memoryAlloc = 0;
    return SQLITE_OK;
}

static int memory_read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    /* With 1000 bytes stored, reading 512 at offset 800 gives 200 bytes and 312 zeros. */
    sqlite3_int64 available = f->memorySize - offset;
    if (available < 0)
        available = 0;
    if (available >= amount) {
        memcpy(buffer, f->memory + offset, (size_t)amount);
        return SQLITE_OK;
    }
    if (available > 0)
        memcpy(buffer, f->memory + offset, (size_t)available);
    /* The engine requires the rest of a short read to be zeroed. */
    memset((uint8_t *)buffer + available, 0, (size_t)(amount - available));
    return SQLITE_IOERR_SHORT_READ;
}

static int memory_reserve(CryptFile *f, sqlite3_int64 size)
{
    if (size <= f->memoryAlloc)
        return SQLITE_OK;
    sqlite3_int64 allocation = f->memoryAlloc ? f->memoryAlloc : 65536;
    /* Doubling keeps repeated small writes cheap: 200000 bytes get 262144. */
    while (allocation < size)
        allocation *= 2;
    uint8_t *memory = (uint8_t *)sqlite3_realloc64(f->memory, (sqlite3_uint64)allocation);
    /* On failure the old buffer remains valid and in use. */
    if (!memory)
        return SQLITE_IOERR_NOMEM;
    f->memory = memory;
    f->memoryAlloc = allocation;
    return SQLITE_OK;
}

static int memory_write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    CryptFile *f = (CryptFile *)file;
    const int rc = memory_reserve(f, offset + amount);
    if (rc != SQLITE_OK)
        return rc;
    /* A gap can hold bytes left over from before a truncation, so it is cleared. */
    if (offset > f->memorySize)
        memset(f->memory + f->memorySize, 0, (size_t)(offset - f->memorySize));
    memcpy(f->memory + offset, buffer, (size_t)amount);
    if (offset + amount > f->memorySize)
        f->memorySize = offset + amount;
    return SQLITE_OK;
}

/* Only shrinks the visible length; the room is kept for later writes. */
static int memory_truncate(sqlite3_file *file, sqlite3_int64 size)
{
    CryptFile *f = (CryptFile *)file;
    if (size < f->memorySize)
        f->memorySize = size;
    return SQLITE_OK;
}

static int memory_sync(sqlite3_file *file, int flags)
{
    (void)file;
    (void)flags;
    return SQLITE_OK;
}

static int memory_file_size(sqlite3_file *file, sqlite3_int64 *size)
{
    *size = ((CryptFile *)file)->memorySize;
    return SQLITE_OK;
}

static int memory_lock(sqlite3_file *file, int level)
{
    (void)file;
    (void)level;
    return SQLITE_OK;
}

static int memory_check_reserved(sqlite3_file *file, int *result)
{
    (void)file;
    *result = 0;
    return SQLITE_OK;
}

static int memory_file_control(sqlite3_file *file, int op, void *argument)
{
    (void)file;
    (void)op;
    (void)argument;
    /* Tells the engine that the request is not handled here. */
    return SQLITE_NOTFOUND;
}

static int memory_sector_size(sqlite3_file *file)
{
    (void)file;
    return 512;
}

static int memory_device_characteristics(sqlite3_file *file)
{
    (void)file;
    return SQLITE_IOCAP_POWERSAFE_OVERWRITE | SQLITE_IOCAP_SAFE_APPEND | SQLITE_IOCAP_SEQUENTIAL;
}

/* Version 1 of the interface has no shared memory or mapping, hence the nulls at the end. */
const sqlite3_io_methods sqlcrypt_memory_methods = {
    1,
    memory_close,
    memory_read,
    memory_write,
    memory_truncate,
    memory_sync,
    memory_file_size,
    memory_lock,
    memory_lock,
    memory_check_reserved,
    memory_file_control,
    memory_sector_size,
    memory_device_characteristics,
    NULL, NULL, NULL, NULL, NULL, NULL,
};

/* The buffer fields must already be zero; the first write allocates. */
int sqlcrypt_memory_open(CryptFile *f)
{
    f->kind = FILE_MEMORY;
    f->base.pMethods = &sqlcrypt_memory_methods;
    return SQLITE_OK;
}
