#define _GNU_SOURCE
#include "virtualbus.h"

#include "canlib.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/futex.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#define VBUS_MAGIC 0x56425553u
/* Part of the segment's name: a changed layout gets a bus of its own instead of
 * misreading one that older processes still use. */
#define VBUS_LAYOUT 2
#define VBUS_USERS 32
#define VBUS_SLOT_WRITING UINT64_MAX

typedef struct Slot
{
    _Atomic uint64_t seq;
    VbusFrame frame;
} Slot;

typedef struct User
{
    int32_t pid;
    uint32_t handles;
    uint64_t startTime;
} User;

typedef struct Channel
{
    pthread_mutex_t lock;
    _Atomic uint32_t wake;
    _Atomic uint64_t head;
    /* Guarded by lock. */
    uint32_t busOff;
    uint32_t dropActive;
    uint32_t dropAnyId;
    uint32_t dropId;
    uint32_t dropSkip;
    uint32_t dropCount;
    uint64_t dropped;
    int32_t leasePid;
    uint64_t leaseStartTime;
    int32_t plugPid;
    uint64_t plugStartTime;
    VbusInterface plugged;
    User users[VBUS_USERS];
    Slot ring[VBUS_RING];
} Channel;

typedef struct Shared
{
    _Atomic uint32_t magic;
    uint32_t channels;
    uint32_t ringSize;
    Channel channel[VBUS_CHANNELS];
} Shared;

static Shared *s_bus;
static int s_attachStatus = canERR_NOTINITIALIZED;
static pthread_once_t s_attachOnce = PTHREAD_ONCE_INIT;

static uint64_t processStartTime(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *file = fopen(path, "re");
    if (!file)
        return 0;
    char text[1024];
    size_t length = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[length] = 0;
    /* The command name may hold blanks and parentheses: count fields after the last ')'. */
    char *field = strrchr(text, ')');
    if (!field)
        return 0;
    unsigned long long value = 0;
    /* After ")": state is field 3; the start time is field 22. */
    int index = 2;
    for (char *p = field + 1; *p; ++p) {
        if (*p != ' ')
            continue;
        if (++index == 22) {
            sscanf(p + 1, "%llu", &value);
            break;
        }
    }
    return value;
}

static int processAlive(int32_t pid, uint64_t startTime)
{
    if (pid <= 0)
        return 0;
    if (kill(pid, 0) != 0 && errno == ESRCH)
        return 0;
    return startTime == 0 || processStartTime(pid) == startTime;
}

static uint64_t ownStartTime(void)
{
    static uint64_t startTime;
    static pid_t pid;
    if (pid != getpid()) {
        pid = getpid();
        startTime = processStartTime(pid);
    }
    return startTime;
}

static int initChannelLock(pthread_mutex_t *lock)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    int result = pthread_mutex_init(lock, &attributes);
    pthread_mutexattr_destroy(&attributes);
    return result;
}

/* VALKORN_CANBUS names a bus of its own: test runs side by side (and the program beside
 * a test run) then never see each other's frames. Without it every process of the user
 * shares the one default bus. Only letters, digits, '-', '_' and '.' may name a bus. */
static int segmentName(char *name, size_t size)
{
    const char *bus = getenv("VALKORN_CANBUS");
    if (bus == NULL || *bus == '\0') {
        snprintf(name, size, "/valkorn-canlib-vbus-%u-%d", (unsigned)getuid(), VBUS_LAYOUT);
        return 1;
    }
    size_t length = strlen(bus);
    if (length > 64)
        return 0;
    for (size_t i = 0; i < length; ++i) {
        char c = bus[i];
        int allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                      || c == '-' || c == '_' || c == '.';
        if (!allowed)
            return 0;
    }
    snprintf(name, size, "/valkorn-canlib-vbus-%u-%d-%s", (unsigned)getuid(), VBUS_LAYOUT, bus);
    return 1;
}

static void attach(void)
{
    char name[128];
    if (!segmentName(name, sizeof name)) {
        s_attachStatus = canERR_PARAM;
        return;
    }
    int fd = shm_open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        s_attachStatus = canERR_HARDWARE;
        return;
    }
    /* Whoever holds the file lock sets the segment up; a creator that dies on the way
     * releases the lock and the next process starts over. */
    if (flock(fd, LOCK_EX) != 0) {
        close(fd);
        s_attachStatus = canERR_HARDWARE;
        return;
    }
    struct stat status;
    int ok = fstat(fd, &status) == 0
             && (status.st_size >= (off_t)sizeof(Shared) || ftruncate(fd, sizeof(Shared)) == 0);
    Shared *bus = ok ? mmap(NULL, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
    if (bus != MAP_FAILED && atomic_load(&bus->magic) != VBUS_MAGIC) {
        memset(bus, 0, sizeof(Shared));
        bus->channels = VBUS_CHANNELS;
        bus->ringSize = VBUS_RING;
        for (int i = 0; i < VBUS_CHANNELS; ++i)
            initChannelLock(&bus->channel[i].lock);
        atomic_store(&bus->magic, VBUS_MAGIC);
    }
    flock(fd, LOCK_UN);
    close(fd);
    if (bus == MAP_FAILED) {
        s_attachStatus = canERR_HARDWARE;
        return;
    }
    s_bus = bus;
    s_attachStatus = canOK;
}

int vbusAttach(void)
{
    pthread_once(&s_attachOnce, attach);
    return s_attachStatus;
}

uint64_t vbusNowUs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64_t)now.tv_sec * 1000000u + (uint64_t)now.tv_nsec / 1000u;
}

static Channel *channelOf(int vch)
{
    if (vbusAttach() != canOK || vch < 0 || vch >= VBUS_CHANNELS)
        return NULL;
    return &s_bus->channel[vch];
}

static void lockChannel(Channel *channel)
{
    if (pthread_mutex_lock(&channel->lock) == EOWNERDEAD)
        pthread_mutex_consistent(&channel->lock);
}

static void unlockChannel(Channel *channel)
{
    pthread_mutex_unlock(&channel->lock);
}

static void futexWake(_Atomic uint32_t *word)
{
    syscall(SYS_futex, word, FUTEX_WAKE, INT_MAX, NULL, NULL, 0);
}

/* Appends under the channel lock. */
static void append(Channel *channel, const VbusFrame *frame)
{
    uint64_t seq = atomic_load_explicit(&channel->head, memory_order_relaxed);
    Slot *slot = &channel->ring[seq % VBUS_RING];
    atomic_store_explicit(&slot->seq, VBUS_SLOT_WRITING, memory_order_relaxed);
    atomic_thread_fence(memory_order_release);
    slot->frame = *frame;
    atomic_store_explicit(&slot->seq, seq, memory_order_release);
    atomic_store_explicit(&channel->head, seq + 1, memory_order_release);
    atomic_fetch_add(&channel->wake, 1);
    futexWake(&channel->wake);
}

/* Decides under the channel lock whether the loss rule takes this frame. */
static int swallowed(Channel *channel, uint32_t id)
{
    if (!channel->dropActive || (!channel->dropAnyId && channel->dropId != id))
        return 0;
    if (channel->dropSkip > 0) {
        --channel->dropSkip;
        return 0;
    }
    if (--channel->dropCount == 0)
        channel->dropActive = 0;
    ++channel->dropped;
    return 1;
}

int vbusWrite(int vch, const VbusFrame *frame)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    int status = canOK;
    if (channel->busOff)
        status = canERR_HARDWARE;
    else if (!swallowed(channel, frame->id))
        append(channel, frame);
    unlockChannel(channel);
    return status;
}

uint64_t vbusHead(int vch)
{
    Channel *channel = channelOf(vch);
    return channel ? atomic_load_explicit(&channel->head, memory_order_acquire) : 0;
}

int vbusRead(int vch, uint64_t *cursor, uint64_t self, VbusFrame *frame, uint64_t *lost)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return 0;
    for (;;) {
        uint64_t head = atomic_load_explicit(&channel->head, memory_order_acquire);
        if (*cursor >= head)
            return 0;
        if (head - *cursor > VBUS_RING) {
            *lost += head - VBUS_RING - *cursor;
            *cursor = head - VBUS_RING;
        }
        Slot *slot = &channel->ring[*cursor % VBUS_RING];
        uint64_t before = atomic_load_explicit(&slot->seq, memory_order_acquire);
        VbusFrame copy = slot->frame;
        atomic_thread_fence(memory_order_acquire);
        uint64_t after = atomic_load_explicit(&slot->seq, memory_order_relaxed);
        uint64_t position = (*cursor)++;
        if (before != position || after != position) {
            /* Overwritten while we were behind. */
            ++*lost;
            continue;
        }
        if (copy.sender == self)
            continue;
        *frame = copy;
        return 1;
    }
}

uint32_t vbusWakeValue(int vch)
{
    Channel *channel = channelOf(vch);
    return channel ? atomic_load(&channel->wake) : 0;
}

void vbusWait(int vch, uint32_t value, long timeoutMs)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return;
    struct timespec timeout = {timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    syscall(SYS_futex, &channel->wake, FUTEX_WAIT, value, timeoutMs < 0 ? NULL : &timeout, NULL,
            0);
}

void vbusWakeAll(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return;
    atomic_fetch_add(&channel->wake, 1);
    futexWake(&channel->wake);
}

static User *findUser(Channel *channel, int32_t pid, uint64_t startTime)
{
    for (int i = 0; i < VBUS_USERS; ++i) {
        User *user = &channel->users[i];
        if (user->handles > 0 && user->pid == pid && user->startTime == startTime)
            return user;
    }
    return NULL;
}

void vbusAddUser(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return;
    int32_t pid = getpid();
    uint64_t startTime = ownStartTime();
    lockChannel(channel);
    User *user = findUser(channel, pid, startTime);
    for (int i = 0; !user && i < VBUS_USERS; ++i) {
        User *candidate = &channel->users[i];
        if (candidate->handles == 0 || !processAlive(candidate->pid, candidate->startTime)) {
            *candidate = (User){pid, 0, startTime};
            user = candidate;
        }
    }
    /* A full table only weakens reservations; the channel still works. */
    if (user)
        ++user->handles;
    unlockChannel(channel);
}

void vbusRemoveUser(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return;
    lockChannel(channel);
    User *user = findUser(channel, getpid(), ownStartTime());
    if (user)
        --user->handles;
    unlockChannel(channel);
}

/* Under the channel lock: nobody but the caller uses or reserved the channel. */
static int channelFree(Channel *channel, int32_t self)
{
    if (channel->leasePid && processAlive(channel->leasePid, channel->leaseStartTime))
        return 0;
    for (int i = 0; i < VBUS_USERS; ++i) {
        const User *user = &channel->users[i];
        if (user->handles > 0 && user->pid != self && processAlive(user->pid, user->startTime))
            return 0;
    }
    return 1;
}

int vbusReserve(unsigned int timeoutMs)
{
    if (vbusAttach() != canOK)
        return canERR_NOTINITIALIZED;
    int32_t self = getpid();
    uint64_t deadline = vbusNowUs() + (uint64_t)timeoutMs * 1000u;
    for (;;) {
        /* From the top down, so that a user's own work on the first channels is left
         * alone as long as possible. */
        for (int vch = VBUS_CHANNELS - 1; vch >= 0; --vch) {
            Channel *channel = &s_bus->channel[vch];
            lockChannel(channel);
            int taken = channelFree(channel, self);
            if (taken) {
                channel->leasePid = self;
                channel->leaseStartTime = ownStartTime();
            }
            unlockChannel(channel);
            if (taken)
                return vch;
        }
        if (vbusNowUs() >= deadline)
            return canERR_NOCHANNELS;
        usleep(20000);
    }
}

int vbusRelease(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    if (channel->leasePid == getpid())
        channel->leasePid = 0;
    unlockChannel(channel);
    return canOK;
}

int vbusPlug(int vch, const VbusInterface *interface)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    if (!interface)
        return canERR_PARAM;
    lockChannel(channel);
    channel->plugPid = getpid();
    channel->plugStartTime = ownStartTime();
    channel->plugged = *interface;
    unlockChannel(channel);
    return canOK;
}

int vbusUnplug(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    channel->plugPid = 0;
    unlockChannel(channel);
    return canOK;
}

int vbusPlugged(int vch, VbusInterface *interface)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return 0;
    lockChannel(channel);
    /* An interface whose test died with it is unplugged with it. */
    int plugged = channel->plugPid && processAlive(channel->plugPid, channel->plugStartTime);
    if (plugged && interface)
        *interface = channel->plugged;
    unlockChannel(channel);
    return plugged;
}

static void appendErrorFrame(Channel *channel)
{
    VbusFrame frame;
    memset(&frame, 0, sizeof frame);
    frame.timeUs = vbusNowUs();
    frame.flags = canMSG_ERROR_FRAME;
    append(channel, &frame);
}

int vbusInjectError(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    appendErrorFrame(channel);
    unlockChannel(channel);
    return canOK;
}

int vbusBusOff(int vch, int busOff)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    if (busOff && !channel->busOff)
        appendErrorFrame(channel);
    channel->busOff = busOff != 0;
    unlockChannel(channel);
    return canOK;
}

int vbusDrop(int vch, uint32_t id, int anyId, uint32_t skip, uint32_t count)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    channel->dropActive = count > 0;
    channel->dropAnyId = anyId != 0;
    channel->dropId = id;
    channel->dropSkip = skip;
    channel->dropCount = count;
    unlockChannel(channel);
    return canOK;
}

uint64_t vbusDropped(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return 0;
    lockChannel(channel);
    uint64_t dropped = channel->dropped;
    unlockChannel(channel);
    return dropped;
}

int vbusClear(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    channel->busOff = 0;
    channel->dropActive = 0;
    unlockChannel(channel);
    return canOK;
}

int vbusHoldLock(int vch)
{
    Channel *channel = channelOf(vch);
    if (!channel)
        return canERR_NOTFOUND;
    lockChannel(channel);
    return canOK;
}
