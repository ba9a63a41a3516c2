// How fast the tester library moves a long ISO-TP transfer over the virtual CAN bus, and
// how much CPU its threads use while the link is idle.
//
// A responder on its own handle plays the unit: it answers every first frame with flow
// control block size 0, STmin 0 (the fastest a unit can allow), and answers a one-byte
// event-logger request with a 300-byte reply, which the tester paces with its own flow
// control (block size 25, STmin 10 ms).
#include "canlib.h"
#include "canlibvirtual.h"
#include "dtsinterface.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Both ids need more than 11 bits, so they are extended ids, and the replies are written with
// canMSG_EXT. The responder reacts to RequestId alone and ignores other traffic.
constexpr long RequestId = 0x1F071028;
constexpr long ReplyId = 0x1F281007;
constexpr int Transfers = 10;
constexpr int PayloadSize = 300;

// Guards the three counters below. They only ever grow, so main waits for a running total, and an
// event that arrives before the wait begins is not lost.
std::mutex s_mutex;
std::condition_variable s_changed;
int s_transmitted = 0;
int s_replies = 0;
int s_started = 0;

// The counter must be one that s_mutex guards. Changing it under the lock keeps a waiter from
// missing the wake-up between testing its condition and going to sleep.
void notify(int &counter)
{
    std::lock_guard lock(s_mutex);
    ++counter;
    s_changed.notify_all();
}

// Returns at once if the target is already reached, and false if the time runs out first.
bool waitFor(const int &counter, int target, int timeoutMs = 20000)
{
    std::unique_lock lock(s_mutex);
    return s_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return counter >= target; });
}

DtsCallbacks callbacks()
{
    // Members not assigned below stay null. The empty lambdas give the library something harmless
    // to call for services this benchmark does not use.
    DtsCallbacks table = {};
    table.udsCallbackErrorOnLastService = [](uint8, uint8) {};
    table.udsCallbackStartDiagnosticSessionSuccessfull = [](uint8) {};
    table.udsCallbackEcuReset = [] {};
    table.udsCallbackTesterPresent = [] {};
    table.udsCallbackReadDataByIdentifier = [](uint16, uint8 *) {};
    table.udsCallbackWriteDataByIdentifier = [](uint16, uint8 *) {};
    table.udsCallbackClearDiagnosticInformation = [](uint8, uint8, uint8) {};
    table.udsCallbackReadDTCInformation = [](uint16, uint8 *) {};
    table.udsCallbackRoutineControl = [](uint8, uint8 *) {};
    table.udsCallbackRequestDownload = [](uint8, uint8 *) {};
    table.udsCallbackTransferData = [](uint8, uint8 *) {};
    table.udsCallbackTransferExit = [](uint8, uint8 *) {};
    table.eventloggerCallbackRequestTransmitted = [](uint8) { notify(s_transmitted); };
    table.eventloggerCallbackReplyReceived = [](uint16, uint8 *) { notify(s_replies); };
    // An error is printed but raises no counter, so it does not by itself end a wait in main.
    table.eventLoggerCallbackError = [](EVENT_LOGGER_ERROR_CODES code) {
        std::fprintf(stderr, "event-logger error %d\n", code);
    };
    table.canBluetoothMultiplexerSendMonitor = [](MultiplexerMessage *) {};
    table.canBluetoothMultiplexerReceivedMonitor = [](MultiplexerMessage *) {};
    table.dtsReady = [] { notify(s_started); };
    table.btInit = [] { return -1; };
    table.btDeinit = [] { return 0; };
    table.btSend = [](BluetoothData *) { return -1; };
    table.btReceive = [](BluetoothData *) { return -1; };
    table.logger = [](QVV_LOG_LEVEL level, QVV_LOG_CONTEXT *, const char *text) {
        if (level == QVV_LOG_LEVEL_ERROR)
            std::fprintf(stderr, "%s\n", text);
    };
    return table;
}

// Plays the unit on its own handle until stopped.
class Responder
{
public:
    explicit Responder(int channel)
        : m_handle(canOpenChannel(channel, canOPEN_ACCEPT_VIRTUAL))
    {
        // The handle is on the bus before the thread starts reading from it.
        canBusOn(m_handle);
        m_thread = std::thread([this] { run(); });
    }
    ~Responder()
    {
        // The order matters: run() uses the handle until it returns, so the thread is joined
        // before the handle is closed. The join can last as long as the read in progress, up to a
        // second inside reply().
        m_stop = true;
        m_thread.join();
        canClose(m_handle);
    }

private:
    void write(const std::vector<unsigned char> &bytes)
    {
        // Each frame goes out with 8 bytes, the unused ones filled with 0xAA. The caller must pass
        // at most 8 bytes, as the copy has no check of its own.
        unsigned char frame[8];
        std::memset(frame, 0xAA, sizeof frame);
        std::memcpy(frame, bytes.data(), bytes.size());
        canWrite(m_handle, ReplyId, frame, 8, canMSG_EXT);
    }

    // A timeout and a canlib error both give false, which the callers treat as no frame. The
    // buffer must hold 8 bytes.
    bool read(long *id, unsigned char *data, unsigned long timeoutMs)
    {
        unsigned dlc = 0, flags = 0;
        unsigned long time = 0;
        return canReadWait(m_handle, id, data, &dlc, &flags, &time, timeoutMs) == canOK;
    }

    // Sends a 300-byte reply, waiting for the tester's flow control at each block.
    void reply()
    {
        // The first frame holds a 12-bit length: 300 is 0x12C, so the bytes are 0x11 and 0x2C. Six
        // payload bytes follow, which leaves 294 for 42 consecutive frames of 7.
        write({0x10 | (PayloadSize >> 8), PayloadSize & 0xFF, 0, 1, 2, 3, 4, 5});
        int sent = 6;
        int sequence = 0;
        while (sent < PayloadSize && !m_stop) {
            long id = 0;
            unsigned char data[8];
            // Frames other than flow control are consumed and dropped here. The wait repeats until
            // flow control comes or the responder is stopped.
            if (!read(&id, data, 1000) || id != RequestId || (data[0] & 0xF0) != 0x30)
                continue;
            const int blockSize = data[1];
            // STmin values up to 0x7F are whole milliseconds. Larger ones, which include the
            // sub-millisecond codes, are rounded to 1 ms.
            const auto separation = std::chrono::milliseconds(data[2] <= 0x7F ? data[2] : 1);
            // Block size 0 sends all the rest without another flow control. With 25, the 42 frames
            // go as 25 and then 17, with a new flow control awaited in between.
            for (int i = 0; (blockSize == 0 || i < blockSize) && sent < PayloadSize; ++i) {
                std::this_thread::sleep_for(separation);
                // The first frame counts as 0, so the consecutive frames begin with 0x21, and 0x2F
                // is followed by 0x20. The count runs on across blocks: the 26th frame is 0x2A.
                sequence = (sequence + 1) & 0x0F;
                std::vector<unsigned char> frame{static_cast<unsigned char>(0x20 | sequence)};
                for (int j = 0; j < 7 && sent < PayloadSize; ++j, ++sent)
                    frame.push_back(static_cast<unsigned char>(sent));
                write(frame);
            }
        }
    }

    void run()
    {
        // The 50 ms read timeout lets the loop notice m_stop on a quiet bus. A first frame gets
        // its flow control and the consecutive frames after it match neither branch, so the
        // payload is never reassembled. A leading 0x01 is a single frame of one byte, whatever
        // that byte is.
        while (!m_stop) {
            long id = 0;
            unsigned char data[8];
            if (!read(&id, data, 50) || id != RequestId)
                continue;
            if ((data[0] & 0xF0) == 0x10)
                write({0x30, 0x00, 0x00});
            else if (data[0] == 0x01)
                reply();
        }
    }

    canHandle m_handle;
    // Atomic because the destructor sets it while the responder thread reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// CPU seconds used so far by the threads of this process with the given names.
double threadCpuSeconds(const std::vector<std::string> &names)
{
    double seconds = 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    DIR *tasks = opendir("/proc/self/task");
    while (dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string base = std::string("/proc/self/task/") + entry->d_name;
        char name[32] = {};
        // A thread may end after its directory entry was read. The open then fails, the name stays
        // empty and the thread is skipped.
        if (FILE *comm = std::fopen((base + "/comm").c_str(), "r")) {
            if (!std::fgets(name, sizeof name, comm))
                name[0] = 0;
            std::fclose(comm);
        }
        name[std::strcspn(name, "\n")] = 0;
        bool wanted = false;
        for (const std::string &candidate : names)
            wanted |= candidate == name;
        if (!wanted)
            continue;
        if (FILE *stat = std::fopen((base + "/stat").c_str(), "r")) {
            char text[1024] = {};
            if (std::fgets(text, sizeof text, stat)) {
                // A thread name may itself contain spaces or parentheses, so parsing starts after
                // the last ')' and its space, at the state field.
                const char *fields = std::strrchr(text, ')') + 2;
                unsigned long utime = 0, stime = 0;
                // Skips fields 3 to 13 and reads the 14th and 15th, user and system time in clock
                // ticks. At 100 ticks a second, 25 and 5 make 0.3 s.
                std::sscanf(fields, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
                seconds += double(utime + stime) / double(ticks);
            }
            std::fclose(stat);
        }
    }
    closedir(tasks);
    return seconds;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

extern "C" Bool getOrvo3Mode(void)
{
    return False;
}

int main()
{
    const int channel = vbusReserveChannel(60000);
    if (channel < 0) {
        std::fprintf(stderr, "no free virtual CAN channel\n");
        return 1;
    }
    // The responder listens before the tester library starts, so the first request already finds a
    // unit on the bus.
    Responder responder(channel);
    DtsCallbacks table = callbacks();
    qvvCanSetInterfaceChannel(channel);
    if (initDiagnosticTestServer(&table, DTS_CHANNEL_CAN) != 0 || !waitFor(s_started, 1, 5000)) {
        std::fprintf(stderr, "the tester library did not start\n");
        return 1;
    }

    std::vector<unsigned char> payload(PayloadSize, 0x55);
    payload[0] = 0x02;
    auto start = Clock::now();
    // Counting from 1 matches the running total: transfer i starts only after the previous i - 1
    // were reported, so transfers never overlap.
    for (int i = 1; i <= Transfers; ++i) {
        eventLoggerSendMessage(payload.data(), PayloadSize);
        if (!waitFor(s_transmitted, i)) {
            std::fprintf(stderr, "transfer %d did not finish\n", i);
            return 1;
        }
    }
    const double sendSeconds = seconds(Clock::now() - start);

    const unsigned char request = 0x01;
    start = Clock::now();
    // Each round covers the request and the whole reply. At STmin 10 ms the 42 consecutive frames
    // alone take at least 420 ms, which caps the rate near 714 bytes/s.
    for (int i = 1; i <= Transfers; ++i) {
        eventLoggerSendMessage(&request, 1);
        if (!waitFor(s_replies, i)) {
            std::fprintf(stderr, "reply %d did not arrive\n", i);
            return 1;
        }
    }
    const double receiveSeconds = seconds(Clock::now() - start);

    const double idleSeconds = 5.0;
    const double cpuBefore = threadCpuSeconds({"dtst", "canrx"});
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    // Taken before the library is shut down, since a thread that has ended is no longer listed and
    // would drop out of the sum.
    const double cpuIdle = threadCpuSeconds({"dtst", "canrx"}) - cpuBefore;

    deinitDiagnosticTestServer();
    vbusReleaseChannel(channel);

    const double sendRate = Transfers * PayloadSize / sendSeconds;
    const double receiveRate = Transfers * PayloadSize / receiveSeconds;
    std::printf("ISO-TP on the virtual CAN bus, %d transfers of %d bytes\n", Transfers, PayloadSize);
    std::printf("  tester sends, unit allows block size 0, STmin 0: %8.0f bytes/s (%.0f ms a transfer)\n",
                sendRate, 1000 * sendSeconds / Transfers);
    std::printf("  unit sends, tester asks block size 25, STmin 10: %8.0f bytes/s (%.0f ms a transfer)\n",
                receiveRate, 1000 * receiveSeconds / Transfers);
    std::printf("  ratio send/receive: %.2f\n", sendRate / receiveRate);
    // The share adds up all matching threads: 0.05 s of CPU over the 5 s pause prints as 1.00 %.
    std::printf("Idle link, %.0f s: tester and CAN receive threads use %.2f %% of one core\n", idleSeconds,
                100 * cpuIdle / idleSeconds);
    return 0;
}
