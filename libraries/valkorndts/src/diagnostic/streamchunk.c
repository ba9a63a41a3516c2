/*
 * Collects link bytes in one flat array whose unread bytes start at index 0, so the converter can
 * look for frames in place. Collecting appends at the end; taking a frame or dropping bytes shifts
 * the rest down to index 0. A chunk parked beside the array enters it through the same collecting
 * path. Init creates the lock and so must run before the functions that enter it.
 */
#include "streamchunk.h"

#include "dtsinterface.h"
#include "qvvdebug.h"
#include "qvvos.h"

#include <string.h>

static uint8 bufDataCollector[STREAM_BUFFER_SIZE];
static uint8 bufDataCollectorLen;
static qvvCriticalSection m_csLock;
/* Init may run at each start, but creating the lock again would replace the mutex in use. */
static Bool criticalSectionPrepared;
/* Running total of dropped bytes; neither Init nor CleanUp resets it. */
static uint32 overflowBytes;
/* A read chunk that did not fit yet; only the tester thread touches it. */
static uint8 bufParked[BLUETOOTH_DATA_SIZE];
static uint8 bufParkedLen;

void _qvvHelperStream2ChunkInit(void)
{
    if (!criticalSectionPrepared) {
        qvvCriticalSectionInit(&m_csLock);
        criticalSectionPrepared = True;
    }
    qvvCriticalSectionEnter(&m_csLock);
    memset(bufDataCollector, 0, sizeof bufDataCollector);
    bufDataCollectorLen = 0;
    bufParkedLen = 0;
    qvvCriticalSectionLeave(&m_csLock);
}

/* Outside Orvo3 mode an 'S' as the last byte counts too, since its '2' may arrive with the next
   chunk. */
static Bool frameStartAt(const uint8 *bytes, int length, int position, Bool orvo3)
{
    if (orvo3)
        return bytes[position] == 0x7E;
    return bytes[position] == 'S' && (position + 1 == length || bytes[position + 1] == '2');
}

void _qvvHelperStream2ChunkCollectData(uint8 length, const uint8 *data)
{
    if (length == 0 || !data)
        return;
    if (length > BLUETOOTH_DATA_SIZE)
        length = BLUETOOTH_DATA_SIZE;
    Bool orvo3 = getOrvo3Mode();
    qvvCriticalSectionEnter(&m_csLock);
    /* Old and new bytes are joined first, so a frame start split across the two is still found. */
    uint8 combined[STREAM_BUFFER_LIMIT + BLUETOOTH_DATA_SIZE];
    int held = bufDataCollectorLen;
    memcpy(combined, bufDataCollector, held);
    memcpy(combined + held, data, length);
    int total = held + length;
    int start = 0;
    /* With 245 held and 10 new bytes the total is 255, so the search begins at 6, the first
       position that leaves at most 249. A frame start at 30 keeps 225 bytes; with none, start
       stays 255 and the new bytes go too. */
    if (total > STREAM_BUFFER_LIMIT) {
        start = total;
        for (int position = total - STREAM_BUFFER_LIMIT; position < total; ++position) {
            if (frameStartAt(combined, total, position, orvo3)) {
                start = position;
                break;
            }
        }
        overflowBytes += (uint32)start;
    }
    memcpy(bufDataCollector, combined + start, total - start);
    bufDataCollectorLen = (uint8)(total - start);
    qvvCriticalSectionLeave(&m_csLock);
    /* Logged after the lock is released, because the message may run the host's logger. */
    if (start > 0)
        QVV_LOG_ERROR("Stream buffer full: dropped %d received byte(s)", start);
}

/* A chunk offered while another waits is ignored, so check the parked size first. */
void _qvvHelperStream2ChunkPark(uint8 length, const uint8 *data)
{
    if (!data || bufParkedLen > 0)
        return;
    if (length > BLUETOOTH_DATA_SIZE)
        length = BLUETOOTH_DATA_SIZE;
    memcpy(bufParked, data, length);
    bufParkedLen = length;
}

uint8 _qvvHelperStream2ChunkParkedSize(void)
{
    return bufParkedLen;
}

void _qvvHelperStream2ChunkCollectParked(Bool all)
{
    if (bufParkedLen == 0)
        return;
    /* The lock must be free again before CollectData, which enters it itself. With 230 bytes held
       the room is 19, so a parked chunk of 30 moves 19 bytes and keeps 11. */
    qvvCriticalSectionEnter(&m_csLock);
    int room = STREAM_BUFFER_LIMIT - bufDataCollectorLen;
    qvvCriticalSectionLeave(&m_csLock);
    int count = all || bufParkedLen < room ? bufParkedLen : room;
    if (count <= 0)
        return;
    _qvvHelperStream2ChunkCollectData((uint8)count, bufParked);
    memmove(bufParked, bufParked + count, bufParkedLen - count);
    bufParkedLen = (uint8)(bufParkedLen - count);
}

Bool _qvvHelperStream2ChunkCopyNReorganize(const uint8 *frameStart, uint8 frameLength,
                                           uint8 *destination)
{
    if (!frameStart)
        return False;
    qvvCriticalSectionEnter(&m_csLock);
    Bool inside = frameStart >= bufDataCollector
                  && frameStart + frameLength <= bufDataCollector + bufDataCollectorLen;
    if (inside) {
        /* Bytes before the frame go as well: a frame of 10 at offset 3 gives end 13. A null
           destination removes without copying. */
        int end = (int)(frameStart - bufDataCollector) + frameLength;
        if (destination)
            memcpy(destination, frameStart, frameLength);
        memmove(bufDataCollector, bufDataCollector + end, bufDataCollectorLen - end);
        bufDataCollectorLen = (uint8)(bufDataCollectorLen - end);
    }
    qvvCriticalSectionLeave(&m_csLock);
    return inside;
}

void _qvvHelperStream2ChunkDrop(uint8 count)
{
    qvvCriticalSectionEnter(&m_csLock);
    if (count > bufDataCollectorLen)
        count = bufDataCollectorLen;
    memmove(bufDataCollector, bufDataCollector + count, bufDataCollectorLen - count);
    bufDataCollectorLen = (uint8)(bufDataCollectorLen - count);
    qvvCriticalSectionLeave(&m_csLock);
}

/* Points at the live array, whose contents shift whenever bytes are removed. */
uint8 *_qvvHelperStream2ChunkGetBuffer(void)
{
    return bufDataCollector;
}

uint8 _qvvHelperStream2ChunkGetBufferSize(void)
{
    return bufDataCollectorLen;
}

void _qvvHelperStream2ChunkSetBufferSize(uint8 size)
{
    if (size <= STREAM_BUFFER_LIMIT)
        bufDataCollectorLen = size;
}

void _qvvHelperStream2ChunkCleanUp(void)
{
    qvvCriticalSectionEnter(&m_csLock);
    bufDataCollectorLen = 0;
    bufParkedLen = 0;
    qvvCriticalSectionLeave(&m_csLock);
}

uint32 _qvvHelperStream2ChunkOverflowBytes(void)
{
    return overflowBytes;
}
