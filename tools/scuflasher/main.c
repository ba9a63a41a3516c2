/*
 * valkorn-scuflasher: programs safety CPU A or B over CAN. The image (from standard input
 * or a file) names its CPU in its first byte; the tool wakes the CPU's bootloader with a
 * request, streams the image in 8-byte frames, one acknowledgement per frame, and closes
 * with a 32-bit checksum that the CPU confirms. It can also ask a CPU to compare its
 * checksum without programming, and list the channels. Exit code 0 for success, -1 for any
 * failure. Every text is flushed at once: the firmware update follows it line by line.
 */
#include "scuprotocol.h"

#include <canlib.h>

#include <errno.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Only printed for the user; no frame carries it. */
#define ENTRY_ADDRESS 0x3000u
/* A multiple of 8, so padding never takes an image beyond this size: the largest one is 13312
   words or 6656 frames. The buffer must stay larger than this by at least one byte, which
   read_into_buffer() uses to notice an input that is too long. */
#define MAX_IMAGE_SIZE 53248u
#define BUFFER_SIZE 65536u
#define PADDING_BYTE 0xBB
/* Counts of reads that wait up to 1 ms each: about 5 ms between repeated requests, and about half
   a second for an answer once data is flowing. */
#define SHORT_READS 5
#define LONG_READS 500
/* 512 words are 2048 bytes or 256 data frames. */
#define PROGRESS_WORDS 512
/* A CPU that never answers would keep the tool requesting for ever, and the firmware
 * update waiting with it. */
#define DEFAULT_LIMIT_S 300
#define LIMIT_VARIABLE "VALKORN_SCUFLASHER_LIMIT_S"

/* Programming goes from Requesting through SendingData and ChecksumSent to Finished; a comparison
   goes from ChecksumCompare straight to Finished. HostTimeout can be entered from SendingData and
   ChecksumSent and has no way back: the tool exits from it. */
enum State {
    Requesting = 0,
    SendingData = 1,
    HostTimeout = 2,
    ChecksumSent = 3,
    Finished = 4,
    ChecksumCompare = 5,
};

/* The extended CAN identifiers of one CPU. The tool listens for ack and err alone. The tables
   below fill the members by position, so their order must not change without the tables. */
struct Identifiers {
    long request;
    long data;
    long hostTimeoutError;
    long checksum;
    long debug;
    long checksumOnly;
    long reset;
    long ack;
    long err;
};

static const struct Identifiers s_controllerA = {0x1E08012A, 0x1E08022A, 0x1E08032A, 0x1E08042A, 0x1E08052A,
                                                  0x1E08062A, 0x1E08FD2A, 0x1E2A0108, 0x1E2A0208};
static const struct Identifiers s_controllerB = {0x1E09012A, 0x1E09022A, 0x1E09032A, 0x1E09042A, 0x1E09052A,
                                                  0x1E09062A, 0x1E09FD2A, 0x1E2A0109, 0x1E2A0209};
static const unsigned char s_resetPayloadA[8] = SCU_RESET_PAYLOAD_A;
static const unsigned char s_resetPayloadB[8] = SCU_RESET_PAYLOAD_B;

/* Indexed by the CPU's error number. */
static const char *const s_errorTexts[] = {
    NULL,
    "ERROR_HOST_TIMEOUT\n",
    "ERROR_WORDCOUNT_EXCEEDED\n",
    "ERROR_ERASE\n",
    "ERROR_WRITE\n",
    "ERROR_CHECKSUM\n",
    "ERROR_PROGRAM_ADDRESS_EXCEEDED\n",
    "ERROR_CLIENT_TIMEOUT\n",
    "ERROR_SECTOR_COMPARE\n",
    "ERROR_FLASH_INIT\n",
    "ERROR_FLASH_ERASE\n",
    "FLASH_WRITE\n",
};

/* 1 for CPU A, 2 for CPU B; set together with ids and cbl_cid_msg from the first byte of the
   image. */
static int target;
static int channel;
/* Negative while no channel is open, which makes stopCAN() do nothing. */
static canHandle hnd = -1;
static int debug;
static unsigned state;
/* Filled by receive_CAN() and read by protocolmachine(). An acknowledgement is cleared by the step
   that uses it, so that each one releases a single frame; timeout is renewed by each receive_CAN()
   call; nothing clears ERR_received. */
static uint8_t ACK_received, ERR_received, timeout, end_of_data;
static uint32_t errnum;
/* Words in the image including its padding, hence always even, while gb_readbytes counts the bytes
   without padding. */
static uint32_t num_u32;
/* Index of the next word to send; moves by two, since a frame holds two words. */
static int wordcount;
/* Sum of all image words, padding included, wrapping at 32 bits. */
static uint32_t checksum;
static unsigned char d[BUFFER_SIZE];
static uint32_t gb_readbytes;
static uint32_t tick;
static const struct Identifiers *ids = &s_controllerA;
static const unsigned char *cbl_cid_msg = s_resetPayloadA;
static struct timespec deadline;

static void ffprintf(const char *format, ...) __attribute__((format(printf, 1, 2)));

static void ffprintf(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    fflush(stdout);
}

static void usage(void)
{
    ffprintf("orvo3_ECU_safety_programmer to program the safety CPU A/B via CAN Bus\n");
    ffprintf("Developed for Kvaser Leaf Light v2 : 73-30130-00685-0\n");
    ffprintf("                                                      \n");
    ffprintf("Options: \n");
    ffprintf("-l : list channels\n");
    ffprintf("-p  <channel> <progfile.bin> [d] : program binary file\n");
    ffprintf("    <channel>                    : choose CAN channel (use -l to view)\n");
    ffprintf("              <progfile.bin>     : binary programming file\n");
    ffprintf("                                   target A/B is determined from 1. Byte of\n");
    ffprintf("                                   progfile\n");
    ffprintf("-c  <channel> <progfile.bin> [d] : checksum test if controller checksum and\n");
    ffprintf("                                   progfile checksum match\n");
    ffprintf("                                   read-only, no programming action\n");
    ffprintf("                             [d] : [optional]: debug ouptut\n");
    ffprintf("-x development switch");
    ffprintf("\n");
}

/* Returns only for canOK. It leaves through exit() and not failAndExit(), because stopCAN()
   reports its own errors here and the two could call each other without end. No key is awaited,
   whatever the text says. */
static void CheckForError(const char *operation, canStatus status)
{
    if (status == canOK)
        return;
    char text[256] = "";
    canGetErrorText(status, text, sizeof text);
    ffprintf("[%s] %s: failed, stat=%d\n", operation, text, (int)status);
    ffprintf("ABORT (Press any key)\n");
    exit(-1);
}

static void startCAN(void)
{
    canInitializeLibrary();
    /* The flag admits virtual channels too. A negative result is an error status and not a handle,
       so it can go to CheckForError() as it is. */
    hnd = canOpenChannel(channel, canOPEN_ACCEPT_VIRTUAL);
    if (hnd < 0)
        CheckForError("canOpenChannel", hnd);
    canResetBus(hnd);
    /* The predefined bit rate constant brings its own timing, which is why the other parameters
       are zero. It has to be set before the channel goes on the bus. */
    CheckForError("canSetBusParams", canSetBusParams(hnd, canBITRATE_250K, 0, 0, 0, 0, 0));
    CheckForError("canBusOn", canBusOn(hnd));
}

static void stopCAN(void)
{
    if (hnd < 0)
        return;
    CheckForError("canBusOff", canBusOff(hnd));
    CheckForError("canClose", canClose(hnd));
    hnd = -1;
}

static void failAndExit(void)
{
    stopCAN();
    exit(-1);
}

/* length must not exceed 8. With length 0 the data may be NULL, as in the host timeout frame,
   because the copy is then skipped. Waits up to 100 ms for the frame to leave the queue. */
static void send_frame(long identifier, const void *data, unsigned length)
{
    unsigned char frame[8] = {0};
    if (length > 0)
        memcpy(frame, data, length);
    CheckForError("canWrite)", canWrite(hnd, identifier, frame, length, canMSG_EXT));
    canWriteSync(hnd, 100);
}

/* Shifting instead of copying memory gives the same byte order on any host: 0x11223344 is stored
   as 44 33 22 11. */
static void put_le32(unsigned char *bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = (unsigned char)(value >> (8 * i));
}

static uint32_t get_le32(const unsigned char *bytes)
{
    return (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
}

static uint32_t image_word(int index)
{
    return get_le32(d + 4 * (size_t)index);
}

static void setup_for_controller_A(void)
{
    target = 1;
    ids = &s_controllerA;
    cbl_cid_msg = s_resetPayloadA;
}

static void setup_for_controller_B(void)
{
    target = 2;
    ids = &s_controllerB;
    cbl_cid_msg = s_resetPayloadB;
}

/* Reads at most one byte more than an image may hold, so that a longer input is refused
 * without ever being written past the buffer. */
static int read_into_buffer(FILE *input, const char *name)
{
    size_t total = 0;
    while (total <= MAX_IMAGE_SIZE) {
        /* Standard input may be a pipe that delivers in pieces, so reading goes on until nothing
           more comes or the one excess byte has arrived. */
        const size_t got = fread(d + total, 1, MAX_IMAGE_SIZE + 1 - total, input);
        if (got == 0)
            break;
        total += got;
    }
    /* Checked before the size, so that a failed read is not reported as an empty file. */
    if (ferror(input)) {
        ffprintf("Error reading %s: %s\n", name, strerror(errno));
        return -1;
    }
    if (total > MAX_IMAGE_SIZE) {
        ffprintf("Datasize %u exceeds available memory size %u\n", (unsigned)total, MAX_IMAGE_SIZE);
        return -1;
    }
    if (total == 0) {
        if (input == stdin)
            ffprintf("empty file\n");
        else
            ffprintf("%s: empty file\n", name);
        return -1;
    }
    gb_readbytes = (uint32_t)total;
    return 0;
}

static int prepare_image(const char *name)
{
    /* Fills the last frame: 13 bytes leave 5 over and need 3 more, giving 16 bytes or 4 words. The
       outer remainder turns 8 into 0 when the size already fits. */
    const uint32_t padding = (8 - gb_readbytes % 8) % 8;
    if (debug)
        ffprintf("readbytes %% 8: %d, padding %d chars \n", (int)(gb_readbytes % 8), (int)padding);
    for (uint32_t i = gb_readbytes; i < gb_readbytes + padding; ++i) {
        d[i] = PADDING_BYTE;
        if (debug)
            ffprintf("%05u: 0x%02x\n", (unsigned)i, (unsigned)d[i]);
    }
    num_u32 = (gb_readbytes + padding) / 4;
    ffprintf("read in %u x u8 words\n", (unsigned)gb_readbytes);
    /* Printed from the first four bytes, so the CPU letter is its lowest byte: for an image
       starting with 'A' the number ends in 41. */
    ffprintf("Serial Number: 0x%08x\n", (unsigned)image_word(0));
    /* The image alone decides which CPU is addressed; nothing on the command line can override it.
       The identifiers chosen here apply to every frame sent and received afterwards. */
    if (d[0] == 'A') {
        setup_for_controller_A();
        ffprintf("Programming file for Controller A\n");
    } else if (d[0] == 'B') {
        setup_for_controller_B();
        ffprintf("Programming file for Controller B\n");
    } else {
        ffprintf("Error: Byte 0 of inputfile %s is not A or B\n", name);
        return -1;
    }
    return 0;
}

static int read_stream_contents(void)
{
    if (read_into_buffer(stdin, "stdin") != 0)
        return -1;
    return prepare_image("stdin");
}

static int read_file_contents(const char *name)
{
    ffprintf("Opening %s\n", name);
    FILE *file = fopen(name, "rb");
    if (!file) {
        perror(name);
        ffprintf("Error opening %s\n", name);
        return -1;
    }
    const int result = read_into_buffer(file, name);
    fclose(file);
    if (result != 0)
        return -1;
    return prepare_image(name);
}

static void report_error(void)
{
    ffprintf("\nReceived Client Error, client reboots\n");
    /* Entry 0 is NULL and the table ends at 11, so only 1 to 11 may be looked up; other numbers
       from the CPU are printed as they are. */
    if (errnum >= 1 && errnum < sizeof s_errorTexts / sizeof s_errorTexts[0])
        ffprintf("%s", s_errorTexts[errnum]);
    else
        ffprintf("Unknown errnum: %d\n", (int)errnum);
    failAndExit();
}

/* Uses the monotonic clock, so setting the system time neither shortens nor extends the limit. */
static int deadline_passed(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec > deadline.tv_sec || (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}

static void start_deadline(void)
{
    long limit = DEFAULT_LIMIT_S;
    const char *configured = getenv(LIMIT_VARIABLE);
    if (configured && *configured) {
        char *end = NULL;
        const long value = strtol(configured, &end, 10);
        /* Accepts whole seconds from 1 to 86400. Anything else, such as "10s" with its trailing
           letter, or 0, silently leaves the default of 300. */
        if (*end == '\0' && value > 0 && value <= 24L * 3600)
            limit = value;
    }
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += limit;
}

/* Waits for one acknowledgement or error from the chosen CPU and returns at the first of them; if
   the reads run out, timeout is set. Frames that do not match use up a read as well, so on a busy
   bus the wait can be shorter than the number of reads in milliseconds. */
static void receive_CAN(void)
{
    static int errorFrameSeen;
    const int reads = (state == Requesting || state == ChecksumCompare) ? SHORT_READS : LONG_READS;
    timeout = 0;
    for (int i = 0; i < reads; ++i) {
        long id = 0;
        unsigned char data[8];
        unsigned dlc = 0, flags = 0;
        unsigned long stamp = 0;
        const canStatus status = canReadWait(hnd, &id, data, &dlc, &flags, &stamp, 1);
        if (status != canOK) {
            /* After an error frame the bus is reset once, at the next read that brings no frame,
               and not again until another error frame is seen. */
            if (errorFrameSeen) {
                canResetBus(hnd);
                errorFrameSeen = 0;
            }
            /* True only for the last of the 500 long reads, so debug output gets one line per
               silent wait and none during the short ones. */
            if (debug && (i + 1) % LONG_READS == 0) {
                char text[256] = "";
                canGetErrorText(status, text, sizeof text);
                ffprintf("@ %d ms: canReadWait returned: stat=%d (%s)\n", i + 1, (int)status, text);
            }
            continue;
        }
        if (debug)
            ffprintf("Received CAN Length: %u\n", dlc);
        if (flags & canMSG_ERROR_FRAME) {
            errorFrameSeen = 1;
            continue;
        }
        if (!(flags & canMSG_EXT))
            continue;
        /* Identifier and length must both fit: an acknowledgement is empty, an error carries its
           number in four bytes. */
        if (id == ids->ack && dlc == 0) {
            if (debug)
                ffprintf("ACK received\n");
            ACK_received = 1;
            return;
        }
        if (id == ids->err && dlc == 4) {
            if (debug)
                ffprintf("ERR received\n");
            errnum = get_le32(data);
            ERR_received = 1;
            return;
        }
    }
    timeout = 1;
}

/* Sends the next two words and adds them to the checksum, so the sum is complete exactly when the
   last frame has gone. Must not be called after end_of_data is set; the even word count keeps it
   from reading past the padding. */
static void send_DATA(void)
{
    unsigned char frame[8];
    memcpy(frame, d + 4 * (size_t)wordcount, sizeof frame);
    checksum += image_word(wordcount) + image_word(wordcount + 1);
    ++tick;
    send_frame(ids->data, frame, sizeof frame);
    wordcount += 2;
    if ((uint32_t)wordcount >= num_u32)
        end_of_data = 1;

    const uint32_t sent = tick * 8;
    /* The last frame may contain padding, which is not counted: 13 bytes go out as two frames, yet
       13 and not 16 are reported as written. */
    const uint32_t written = sent < gb_readbytes ? sent : gb_readbytes;
    const float percent = 100.0f / (float)gb_readbytes * (float)written;
    /* For the largest image the first line appears after 2048 bytes, at 3.85 %. The second
       condition reports the end of images whose length is no multiple of 512 words. */
    if (percent > 1.0f && (wordcount % PROGRESS_WORDS == 0 || percent > 99.99f))
        ffprintf("%d / %d Bytes written, %.2f %% written\n", (int)written, (int)gb_readbytes, (double)percent);
}

/* One attempt is the request frame followed by the reset frame, with a star printed between them.
   It is repeated after every short wait until an acknowledgement arrives or the deadline passes. */
static void send_request(void)
{
    unsigned char magic[4];
    put_le32(magic, SCU_REQUEST_MAGIC);
    send_frame(ids->request, magic, sizeof magic);
    ffprintf("*");
    send_frame(ids->reset, cbl_cid_msg, 8);
}

static void send_checksum(void)
{
    unsigned char bytes[4];
    put_le32(bytes, checksum);
    send_frame(ids->checksum, bytes, sizeof bytes);
    ffprintf("\nChecksum 0x%08x sent, awaiting acknowledge\n", (unsigned)checksum);
}

/* Tells the CPU that its answer did not come in time, then leaves one more long wait for its
   reaction, which decides the final message. */
static void send_host_timeout(void)
{
    send_frame(ids->hostTimeoutError, NULL, 0);
    state = HostTimeout;
}

static void send_compare_request(void)
{
    unsigned char bytes[8];
    /* Checksum in the first four bytes, number of words in the last four, so the CPU knows how
       much to sum. */
    put_le32(bytes, checksum);
    put_le32(bytes + 4, num_u32);
    send_frame(ids->checksumOnly, bytes, sizeof bytes);
    /* wordcount stays 0 during a comparison, as only send_DATA() moves it, so each request prints
       a dot. */
    if (wordcount % PROGRESS_WORDS == 0)
        ffprintf(".");
}

static void finish_successfully(void)
{
    ffprintf("\nReceived Checksum Acknowledge,- all done, client will reboot \n");
    state = Finished;
}

/* Takes one step for the current state, using the flags left by the previous receive_CAN(). On the
   first call no flag is set, so it sends the opening request. Steps that fail end the program in
   report_error() or failAndExit() and do not return. */
static void protocolmachine(void)
{
    switch (state) {
    case Requesting:
        if (ACK_received) {
            ACK_received = 0;
            /* The acknowledgement of the request already releases the first data frame; each later
               one releases the next. */
            send_DATA();
            ffprintf("\nConnected. Sending Data\n");
            state = SendingData;
        } else {
            send_request();
        }
        break;
    case SendingData:
        if (ACK_received && !ERR_received && !timeout) {
            ACK_received = 0;
            /* The acknowledgement of the last data frame releases the checksum instead of more
               data. */
            if (!end_of_data) {
                send_DATA();
            } else {
                send_checksum();
                state = ChecksumSent;
            }
        } else if (ERR_received && !timeout) {
            report_error();
        } else if (timeout) {
            send_host_timeout();
        }
        break;
    case HostTimeout:
        if (ERR_received && !timeout) {
            report_error();
        } else if (timeout && !ERR_received) {
            ffprintf("\nHost Timeout Error occurred\n");
            ffprintf("Received NO ACK -->client state unknown\n");
            failAndExit();
        } else if (ACK_received) {
            ffprintf("\nHost Timeout Error occurred\n");
            ffprintf("Received ACK -->client reboots\n");
            failAndExit();
        }
        break;
    case ChecksumSent:
        if (ACK_received && !ERR_received && !timeout) {
            ACK_received = 0;
            finish_successfully();
        } else if (ERR_received && !ACK_received && !timeout) {
            report_error();
        } else if (timeout) {
            send_host_timeout();
        }
        break;
    case ChecksumCompare:
        if (ACK_received && !ERR_received) {
            ACK_received = 0;
            finish_successfully();
        } else if (ERR_received && !ACK_received) {
            report_error();
        } else {
            /* Silence is no failure here: the request is simply sent again after a short wait, and
               only the deadline ends the attempts. */
            send_compare_request();
        }
        break;
    default:
        break;
    }
}

static void run_until_finished(void)
{
    start_deadline();
    while (1) {
        protocolmachine();
        /* Looked at before the deadline, so a confirmation that arrives just as time runs out
           still counts as success. */
        if (state == Finished)
            break;
        if (deadline_passed()) {
            /* Tell a CPU in the middle of an image that the host gave up. */
            if (state == SendingData || state == ChecksumSent)
                send_frame(ids->hostTimeoutError, NULL, 0);
            ffprintf("\nNo result within the time limit, giving up\n");
            failAndExit();
        }
        receive_CAN();
    }
    stopCAN();
}

static void list_channels(void)
{
    int count = 0;
    canInitializeLibrary();
    CheckForError("canGetNumberOfChannels", canGetNumberOfChannels(&count));
    if (count <= 0) {
        ffprintf("Could not find any CAN interface.\n");
        return;
    }
    ffprintf("%s %d %s\n", "Found", count, "channels");
    for (int i = 0; i < count; ++i) {
        char description[255] = "";
        uint32_t number = 0;
        CheckForError("canGetChannelData",
                      canGetChannelData(i, canCHANNELDATA_DEVDESCR_ASCII, description, sizeof description));
        CheckForError("canGetChannelData", canGetChannelData(i, canCHANNELDATA_CHAN_NO_ON_CARD, &number, sizeof number));
        description[sizeof description - 1] = '\0';
        /* The first number is the one that -p and -c accept; the second is the position on the
           device, counted from 1 for the reader. */
        ffprintf("%s %d %s %d\n", "Found channel:", i, description, (int)number + 1);
    }
}

static int parse_channel(const char *text)
{
    char *end = NULL;
    errno = 0;
    const long value = strtol(text, &end, 10);
    /* Refuses text without digits, trailing characters and overflow. The limits keep the value
       within an int, so the message below prints the number that was given. */
    if (end == text || *end != '\0' || errno != 0 || value < -2147483647L || value > 2147483647L) {
        usage();
        exit(-1);
    }
    int count = 0;
    canInitializeLibrary();
    CheckForError("canGetNumberOfChannels", canGetNumberOfChannels(&count));
    if (value < 0 || value >= count) {
        ffprintf("CAN Channel %d does not exit, try -l\n", (int)value);
        exit(-1);
    }
    return (int)value;
}

/* -p and -c share their arguments: channel, then a file or standard input, then [d]. */
static void read_image(int argc, char **argv)
{
    if (argc < 3) {
        usage();
        exit(-1);
    }
    channel = parse_channel(argv[2]);
    /* Any fourth argument starting with 'd' will do. It is evaluated before the image is read,
       because reading already prints debug lines; since a file name must precede it, it cannot be
       combined with standard input. */
    if (argc >= 5 && argv[4][0] == 'd') {
        debug = 1;
        ffprintf("Debug on\n");
    }
    int result;
    if (argc >= 4) {
        result = read_file_contents(argv[3]);
    } else {
        /* With no file and a terminal as input the tool would sit waiting for typed data, so it
           shows its usage instead. */
        if (isatty(STDIN_FILENO)) {
            usage();
            exit(-1);
        }
        result = read_stream_contents();
    }
    if (result != 0)
        exit(-1);
}

static int program(int argc, char **argv)
{
    read_image(argc, argv);
    ffprintf("Programming ECU %c on CAN channel %d, entry address: 0x%x\n", target == 1 ? 'A' : 'B', channel,
             ENTRY_ADDRESS);
    ffprintf("Sending Request (Magic 0x%08x)\n", SCU_REQUEST_MAGIC);
    /* The bus is opened only after the image has been read and accepted, so a bad file sends
       nothing. The 0 below is reached only after Finished; every failure exits earlier. */
    startCAN();
    state = Requesting;
    run_until_finished();
    return 0;
}

static int compare_checksum(int argc, char **argv)
{
    read_image(argc, argv);
    ffprintf("Checksum compare ECU %c on CAN channel %d, entry address: 0x%x\n", target == 1 ? 'A' : 'B', channel,
             ENTRY_ADDRESS);
    /* No data frames are sent in this mode, so the sum that send_DATA() would build up is formed
       here in advance, over the same words including the padding. */
    for (uint32_t i = 0; i < num_u32; ++i)
        checksum += image_word((int)i);
    ffprintf("\nSending request to check for checksum 0x%08x over %d words\n", (unsigned)checksum, (int)num_u32);
    startCAN();
    state = ChecksumCompare;
    run_until_finished();
    return 0;
}

int main(int argc, char **argv)
{
    ffprintf("orvo3_ECU_safety_programmer started (compiled %s, %s)\n", __DATE__, __TIME__);
    if (argc < 2) {
        usage();
        return 0;
    }
    if (strcmp(argv[1], "-l") == 0) {
        list_channels();
        return 0;
    }
    if (strcmp(argv[1], "-p") == 0)
        return program(argc, argv);
    if (strcmp(argv[1], "-c") == 0)
        return compare_checksum(argc, argv);
    /* Prints the text of error 7 and fails without reading an image or opening a channel. */
    if (strcmp(argv[1], "-x") == 0) {
        ffprintf("Exit -1 now\n");
        errnum = 7;
        ffprintf("\nReceived Client Error, client reboots\n");
        ffprintf("%s", s_errorTexts[errnum]);
        return -1;
    }
    return 0;
}
