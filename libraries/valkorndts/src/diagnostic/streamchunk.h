/*
 * The stream buffer that collects the bytes received on the byte-stream link until the
 * converter finds a frame in them. Collecting and taking frames out hold the buffer's
 * lock; the tester thread is the only reader.
 */
#ifndef STREAMCHUNK_H
#define STREAMCHUNK_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define STREAM_BUFFER_SIZE 250
#define STREAM_BUFFER_LIMIT 249

void _qvvHelperStream2ChunkInit(void);
/* Appends the bytes; when they do not fit, the oldest bytes are dropped up to the first
 * frame start that leaves room (a flag 0x7E in Orvo3 mode, "S2" otherwise), or all held
 * bytes when there is none. */
void _qvvHelperStream2ChunkCollectData(uint8 length, const uint8 *data);
/* A link read hands over up to a whole link chunk, more than the buffer has room for while
 * frames wait in it (the client's thread was busy and the unit's frames piled up). Such a
 * chunk waits beside the buffer and goes in as room is made, so nothing is dropped.
 * Park keeps a chunk of link bytes until the buffer takes it; only while none is waiting. */
void _qvvHelperStream2ChunkPark(uint8 length, const uint8 *data);
uint8 _qvvHelperStream2ChunkParkedSize(void);
/* Moves as much of the waiting chunk into the buffer as fits; with `all`, the whole of it,
 * dropping held bytes as collecting does (a full buffer in which no frame lies). */
void _qvvHelperStream2ChunkCollectParked(Bool all);
/* Copies the frameLength bytes at frameStart (which must lie inside the held bytes) to
 * destination and removes everything up to their end; False when they do not. */
Bool _qvvHelperStream2ChunkCopyNReorganize(const uint8 *frameStart, uint8 frameLength,
                                           uint8 *destination);
/* Removes the first `count` held bytes. */
void _qvvHelperStream2ChunkDrop(uint8 count);
uint8 *_qvvHelperStream2ChunkGetBuffer(void);
uint8 _qvvHelperStream2ChunkGetBufferSize(void);
void _qvvHelperStream2ChunkSetBufferSize(uint8 size);
void _qvvHelperStream2ChunkCleanUp(void);
uint32 _qvvHelperStream2ChunkOverflowBytes(void);

#ifdef __cplusplus
}
#endif

#endif /* STREAMCHUNK_H */
