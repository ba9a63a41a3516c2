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
