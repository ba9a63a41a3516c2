/*
 * Translates multiplexer messages to and from the bytes of the link. Going out, a diagnostics
 * message is framed for Orvo2 or Orvo3 while other messages stay unframed, and both end in the
 * btSend callback. Coming in, a chunk is parked, collected into the stream buffer and searched
 * there for a whole frame, and bytes taken or rejected leave that buffer. Incomplete input stays
 * buffered between receive calls, so one frame may arrive in several chunks.
 */
#include "bluetoothconverter.h"

#include "framechecksum.h"
#include "dtsinterface.h"
#include "qvvdebug.h"
#include "streamchunk.h"

#include <stdatomic.h>
#include <string.h>

#define DIAGNOSTICS_ANSWER_ID 0x7E8
/* Covers 'M', '2', the length byte, eight data bytes and 'E'; the checksum follows in bytes 12 to
   15. */
#define ORVO2_CHECKSUMMED_SIZE 12
#define HDLC_HEADER_SIZE 6
#define HDLC_CHECKSUM_SIZE 4
#define REMOTE_CONTROL_FRAME_SIZE 7

static const DtsCallbacks *s_callbacks;
static atomic_uint checksumErrors;

int _qvvCanToBluetoothConverterInit(void)
{
    s_callbacks = getFunctionCallbacks();
    if (!s_callbacks->btInit)
        return -1;
    return s_callbacks->btInit() == 0 ? 0 : -1;
}

uint32 qvvStreamChecksumErrors(void)
{
    return atomic_load(&checksumErrors);
}

static void putLittleEndian(uint8 *target, uint32 value)
{
    for (int i = 0; i < 4; ++i)
        target[i] = (uint8)(value >> (8 * i));
}

static uint32 readLittleEndian(const uint8 *source)
{
    /* Each byte is widened before its shift: as a promoted int, a last byte of 0x80 or more would
       be shifted into the sign bit. */
    return (uint32)source[0] | (uint32)source[1] << 8 | (uint32)source[2] << 16
           | (uint32)source[3] << 24;
}

static void buildOrvo2Frame(const MultiplexerMessage *message, uint8 *frame)
{
    memset(frame, 0, ORVO2_FRAME_SIZE);
    frame[0] = 'M';
    frame[1] = '2';
    frame[2] = message->length;
    memcpy(frame + 3, message->data, message->length > 8 ? 8 : message->length);
    frame[11] = 'E';
    /* The checksum module keeps its running value between these calls, so the reset must come
       first or earlier data would count too. */
    stmCrcReset();
    stmCrc32Update(frame, ORVO2_CHECKSUMMED_SIZE);
    putLittleEndian(frame + 12, stmCrcGetValue());
}

static uint8 buildOrvo3Frame(const MultiplexerMessage *message, uint8 *chunk)
{
    uint8 raw[ORVO3_FRAME_SIZE] = {HDLC_FLAG, 0x00, 0x01, 0x00, 0xFE, 0x10, 0x00, 'M', '2'};
    raw[9] = message->length;
    memcpy(raw + 10, message->data, 8);
    raw[18] = 'E';
    /* Covers the 18 bytes from the header to 'E', without the opening flag and before escaping;
       the receiver unescapes first and checks afterwards. */
    putLittleEndian(raw + 19, o3_crc_calculate_u8(raw + 1, 18));
    raw[23] = HDLC_FLAG;
    uint8 length = 0;
    chunk[length++] = HDLC_FLAG;
    for (int i = 1; i < ORVO3_FRAME_SIZE - 1; ++i) {
        /* A flag value inside the frame would look like its end. 0x7E goes out as 7D 5E and 0x7D
           as 7D 5D, so the 22 inner bytes take 22 to 44 and the whole chunk 24 to 46. */
        if (raw[i] == HDLC_FLAG || raw[i] == HDLC_ESCAPE) {
            chunk[length++] = HDLC_ESCAPE;
            chunk[length++] = raw[i] ^ HDLC_ESCAPE_MASK;
        } else {
            chunk[length++] = raw[i];
        }
    }
    chunk[length++] = HDLC_FLAG;
    return length;
}

void qvvCanToBluetoothConverterBuildFrame(const MultiplexerMessage *message, Bool orvo3,
                                          BluetoothData *chunk)
{
    memset(chunk, 0, sizeof *chunk);
    if (orvo3) {
        chunk->len = buildOrvo3Frame(message, chunk->data);
    } else {
        buildOrvo2Frame(message, chunk->data);
        chunk->len = ORVO2_FRAME_SIZE;
    }
}

int qvvCanToBluetoothConverterSend(const MultiplexerMessage *message)
{
    if (!message)
        return -1;
    BluetoothData chunk;
    if (message->messageType == MultiplexerMessageType_Diagnostics) {
        qvvCanToBluetoothConverterBuildFrame(message, getOrvo3Mode(), &chunk);
    } else {
        memset(&chunk, 0, sizeof chunk);
        chunk.len = message->length > MULTIPLEXER_MESSAGE_SIZE ? MULTIPLEXER_MESSAGE_SIZE
                                                               : message->length;
        memcpy(chunk.data, message->data, chunk.len);
    }
    const DtsCallbacks *callbacks = getFunctionCallbacks();
    if (!callbacks->btSend)
        return -1;
    return callbacks->btSend(&chunk) == 0 ? 0 : -1;
}

static void countChecksumError(const char *kind)
{
    unsigned errors = atomic_fetch_add(&checksumErrors, 1) + 1;
    QVV_LOG_ERROR("Dropped a received %s frame with a wrong checksum (%u so far)", kind, errors);
}

/* Reads as far as position + 11, so the caller must make sure that 12 bytes are left from
   position. */
static Bool isInnerFrameAt(const uint8 *bytes, int position)
{
    return bytes[position] == 'S' && bytes[position + 1] == '2' && bytes[position + 11] == 'E';
}

/* Orvo2: the first "S2 … E" frame whose checksum holds; bytes before it are noise. */
static Bool takeOrvo2Frame(uint8 *frame)
{
    for (;;) {
        const uint8 *buffer = _qvvHelperStream2ChunkGetBuffer();
        int length = _qvvHelperStream2ChunkGetBufferSize();
        int position = 0;
        while (position + ORVO2_FRAME_SIZE <= length && !isInnerFrameAt(buffer, position))
            ++position;
        /* Nothing is dropped here, so a frame cut off at a chunk's end can be completed by the
           next one. With 20 bytes buffered, position 4 is the last one tested. */
        if (position + ORVO2_FRAME_SIZE > length)
            return False;
        if (stmCrc32Of(buffer + position, ORVO2_CHECKSUMMED_SIZE)
            == readLittleEndian(buffer + position + ORVO2_CHECKSUMMED_SIZE))
            return _qvvHelperStream2ChunkCopyNReorganize(buffer + position, ORVO2_FRAME_SIZE, frame);
        countChecksumError("Orvo2");
        /* Only the start is known to be wrong: a real frame may begin inside it. */
        _qvvHelperStream2ChunkDrop((uint8)(position + 1));
    }
}

static int indexOf(const uint8 *bytes, int length, int from, uint8 value)
{
    for (int i = from; i < length; ++i) {
        if (bytes[i] == value)
            return i;
    }
    return -1;
}

/* Removes the escaping between two flags, once; 0x7D is the only escape character. */
static int unescape(const uint8 *source, int length, uint8 *target)
{
    int count = 0;
    for (int i = 0; i < length; ++i) {
        /* 7D 5E becomes 7E. An escape with nothing after it is left out, and the output is never
           longer than the input. */
        if (source[i] != HDLC_ESCAPE)
            target[count++] = source[i];
        else if (i + 1 < length)
            target[count++] = source[++i] ^ HDLC_ESCAPE_MASK;
    }
    return count;
}

/* Finds the diagnostics frame inside an unescaped HDLC frame whose checksum holds. */
static Bool innerFrame(const uint8 *contents, int length, uint8 *frame)
{
    /* The match must end before the HDLC checksum. With 22 bytes end is 18, so position 6 is the
       last one tried, and 16 bytes can still be copied from there. */
    int end = length - HDLC_CHECKSUM_SIZE;
    for (int position = 0; position + 12 <= end; ++position) {
        if (!isInnerFrameAt(contents, position))
            continue;
        int available = length - position < ORVO2_FRAME_SIZE ? length - position : ORVO2_FRAME_SIZE;
        memset(frame, 0, ORVO2_FRAME_SIZE);
        memcpy(frame, contents + position, available);
        return True;
    }
    return False;
}

/* Orvo3: whole HDLC frames one by one, until one carries a diagnostics frame. */
static Bool takeOrvo3Frame(uint8 *frame)
{
    /* Each pass either returns or drops at least one byte, so the loop comes to an end. */
    for (;;) {
        const uint8 *buffer = _qvvHelperStream2ChunkGetBuffer();
        int length = _qvvHelperStream2ChunkGetBufferSize();
        int first = indexOf(buffer, length, 0, HDLC_FLAG);
        if (first < 0) {
            _qvvHelperStream2ChunkDrop((uint8)length);
            return False;
        }
        if (first > 0) {
            _qvvHelperStream2ChunkDrop((uint8)first);
            continue;
        }
        int last = indexOf(buffer, length, 1, HDLC_FLAG);
        if (last < 0) {
            /* An opened frame without its closing flag normally waits for more bytes. Once the
               buffer is at its limit the flag can no longer arrive, and keeping the bytes would
               block reception for good. */
            if (length >= STREAM_BUFFER_LIMIT) {
                QVV_LOG_ERROR("Refused a received frame longer than the %d-byte buffer",
                              STREAM_BUFFER_LIMIT);
                _qvvHelperStream2ChunkDrop((uint8)length);
            }
            return False;
        }
        if (last == 1) {
            /* Two flags in a row: the first closed something we never saw. */
            _qvvHelperStream2ChunkDrop(1);
            continue;
        }
        uint8 contents[STREAM_BUFFER_SIZE];
        int size = unescape(buffer + 1, last - 1, contents);
        /* The checksum is run over the contents together with their own four checksum bytes, and
           an intact frame gives zero. Anything under 10 bytes cannot hold header and checksum and
           is counted as an error too. */
        if (size < HDLC_HEADER_SIZE + HDLC_CHECKSUM_SIZE || o3_crc_calculate_u8(contents, size) != 0) {
            countChecksumError("Orvo3");
            /* The closing flag may open the next frame. */
            _qvvHelperStream2ChunkDrop((uint8)last);
            continue;
        }
        /* The search below works on the unescaped copy, so the buffer can be released first. A
           valid frame without a diagnostics frame is thereby skipped. */
        _qvvHelperStream2ChunkDrop((uint8)(last + 1));
        if (innerFrame(contents, size, frame))
            return True;
    }
}

static Bool takeDiagnosticsFrame(uint8 *frame)
{
    return getOrvo3Mode() ? takeOrvo3Frame(frame) : takeOrvo2Frame(frame);
}

/* The last "S1" remote-control frame in the buffer, with everything before it. */
static Bool takeRemoteControlFrame(uint8 *frame)
{
    const uint8 *buffer = _qvvHelperStream2ChunkGetBuffer();
    int length = _qvvHelperStream2ChunkGetBufferSize();
    const uint8 *found = NULL;
    int position = 0;
    while (length > REMOTE_CONTROL_FRAME_SIZE - 1 && position + REMOTE_CONTROL_FRAME_SIZE <= length) {
        if (buffer[position] == 'S' && buffer[position + 1] == '1' && buffer[position + 6] == 0x00) {
            /* A later match replaces an earlier one: with frames at 0 and 7, the one at 7 is
               returned and the older one is discarded with it. */
            found = buffer + position;
            position += REMOTE_CONTROL_FRAME_SIZE;
        } else {
            ++position;
        }
    }
    return found ? _qvvHelperStream2ChunkCopyNReorganize(found, REMOTE_CONTROL_FRAME_SIZE, frame)
                 : False;
}

int qvvCanToBluetoothConverterReceive(MultiplexerMessage *message, MultiplexerMessageType kind)
{
    if (!message)
        return -1;
    /* After a failure the caller still finds the address and type set, with length 0 and no data. */
    memset(message, 0, sizeof *message);
    message->address = DIAGNOSTICS_ANSWER_ID;
    message->messageType = kind;
    uint8 frame[ORVO2_FRAME_SIZE];
    if (kind == MultiplexerMessageType_Diagnostics) {
        const DtsCallbacks *callbacks = getFunctionCallbacks();
        BluetoothData chunk;
        memset(&chunk, 0, sizeof chunk);
        /* The link is read again only once the last chunk is all in the buffer. */
        if (_qvvHelperStream2ChunkParkedSize() == 0 && callbacks->btReceive
            && callbacks->btReceive(&chunk) == 0)
            _qvvHelperStream2ChunkPark(chunk.len, chunk.data);
        _qvvHelperStream2ChunkCollectParked(False);
        Bool taken = takeDiagnosticsFrame(frame);
        if (!taken && _qvvHelperStream2ChunkParkedSize() > 0) {
            /* No frame in a full buffer: it never will be one; make room as collecting does. */
            _qvvHelperStream2ChunkCollectParked(True);
            taken = takeDiagnosticsFrame(frame);
        }
        if (!taken)
            return -1;
        /* The data field has eight bytes, so a larger length would copy checksum bytes as data.
           The frame has already left the buffer and is lost. */
        if (frame[2] > 8)
            return -1;
        message->length = frame[2];
        memcpy(message->data, frame + 3, frame[2]);
        return 0;
    }
    /* The link is not read in this branch; it only searches what is already in the buffer. */
    if (kind == MultiplexerMessageType_RemoteController) {
        if (!takeRemoteControlFrame(frame))
            return -1;
        message->length = REMOTE_CONTROL_FRAME_SIZE;
        memcpy(message->data, frame, REMOTE_CONTROL_FRAME_SIZE);
        return 0;
    }
    return -1;
}
