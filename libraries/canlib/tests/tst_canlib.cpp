// The CAN interface library: the virtual bus between handles and processes, its clock,
// acceptance filters, fault injection and recovery from crashed participants.
#include "canlib.h"
#include "canlibvirtual.h"

#include <QProcess>
#include <QTest>

#include <atomic>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Result of one read. The status starts as canERR_NOMSG, so a frame that was never filled in does
// not pass for a received one.
struct Frame
{
    long id = 0;
    QByteArray data;
    unsigned int flags = 0;
    unsigned long time = 0;
    canStatus status = canERR_NOMSG;
};

// Waits up to timeout milliseconds for the next frame on the handle; 0 just looks. Callers compare
// status first, because the other fields mean something only when it is canOK. dlc starts at 0, so
// data comes out empty when the call does not set it.
Frame readFrame(canHandle handle, unsigned long timeout = 2000)
{
    Frame frame;
    unsigned char data[8] = {};
    unsigned int dlc = 0;
    frame.status = canReadWait(handle, &frame.id, data, &dlc, &frame.flags, &frame.time, timeout);
    // The copy is capped at the 8 bytes of the buffer, since a CAN length code can be larger than
    // 8.
    frame.data = QByteArray(reinterpret_cast<const char *>(data), int(qMin(dlc, 8u)));
    return frame;
}

// Opens a virtual channel and goes on the bus. Returns the handle, or the negative status of the
// failed open, in which case the bus calls are left out. The caller closes the handle; the
// fixture's open() is the variant whose handles cleanup() closes.
canHandle openOn(int channel)
{
    canHandle handle = canOpenChannel(channel, canOPEN_ACCEPT_VIRTUAL);
    if (handle >= 0) {
        canSetBusParams(handle, canBITRATE_250K, 0, 0, 0, 0, 0);
        canBusOn(handle);
    }
    return handle;
}

// The length of data becomes the dlc. The const_cast is there because canWrite takes a pointer to
// non-const data.
canStatus writeFrame(canHandle handle, long id, const QByteArray &data, unsigned flags = canMSG_STD)
{
    return canWrite(handle, id, const_cast<char *>(data.constData()), unsigned(data.size()), flags);
}

// Runs body in a child process and returns its exit status.
template<typename Body>
int inChild(Body body)
{
    // The child starts as a copy of this process, so body can use the fixture's members, but what
    // it changes there stays in the child. Results come back through the exit status alone, which
    // carries 0 to 255.
    pid_t pid = fork();
    // _exit skips exit handlers, static destructors and the flushing of stdio, so test output
    // buffered before the fork is not written a second time by the child.
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no ordinary exit status can equal, so a crash
    // fails the callers' comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// The tests share one reserved virtual channel, held from initTestCase() to cleanupTestCase().
// Each test opens its handles on it through open(), and cleanup() closes them and removes faults
// and plugged interfaces, so no test depends on what another one left behind.
class CanlibTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by itself and runs them in the order of declaration. These
    // three names are hooks it calls around the tests, and a slot ending in _data fills the table
    // for the slot of the same name.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void frameReachesOtherHandlesOnly();
    void frameCrossesProcesses();
    void oneClockForTimeStamps();
    void acceptanceFilters_data();
    void acceptanceFilters();
    void readWaitEndsOnTimeoutAndOnClose();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void describesChannels();
    void emulatedInterfaceIsSeenEverywhere();
    void injectsErrorFramesAndBusOff();
    void losesChosenFrames();
    void slowReaderLearnsOfLostFrames();
    void survivesParticipantDyingWithBusLock();
    void reservationsKeepTestsApart();
    void notifiesReceivedFrames();
    void socketCanChannels();
    void busNamesKeepRunsApart();
    void refusesBadBusNames_data();
    void refusesBadBusNames();

private:
    // The channel number as canlib counts it, not the index among the virtual channels; -1 until
    // the reservation succeeds.
    int m_channel = -1;
    // Handles that cleanup() closes. A handle that a test closes itself must come from openOn()
    // instead, or it would be closed twice.
    QList<canHandle> m_handles;

    canHandle open()
    {
        canHandle handle = openOn(m_channel);
        m_handles.append(handle);
        return handle;
    }
};

void CanlibTest::initTestCase()
{
    canInitializeLibrary();
    // Waits up to a minute, because other test runs on the same bus may hold the channels. A
    // failure here makes Qt Test skip the test functions.
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual channel");
}

void CanlibTest::cleanupTestCase()
{
    vbusReleaseChannel(m_channel);
}

// Runs after each test function and each data row, also after a failed one. A failing QCOMPARE
// returns from the test at once, so clean-up at the end of a test body would be skipped.
void CanlibTest::cleanup()
{
    for (canHandle handle : std::as_const(m_handles))
        canClose(handle);
    m_handles.clear();
    vbusClearFaults(m_channel);
    vbusUnplugInterface(m_channel);
}

// Each reader has its own position in the channel's ring, so one reader taking the frame does not
// take it from the other. The writer must not see its own frame.
void CanlibTest::frameReachesOtherHandlesOnly()
{
    canHandle writer = open();
    canHandle reader1 = open();
    canHandle reader2 = open();
    QVERIFY(writer >= 0 && reader1 >= 0 && reader2 >= 0);

    QCOMPARE(writeFrame(writer, 0x7E0, QByteArray::fromHex("0322041055555555")), canOK);
    for (canHandle reader : {reader1, reader2}) {
        Frame frame = readFrame(reader);
        QCOMPARE(frame.status, canOK);
        QCOMPARE(frame.id, 0x7E0L);
        QCOMPARE(frame.data.toHex(), QByteArray("0322041055555555"));
        QCOMPARE(frame.flags, unsigned(canMSG_STD));
    }
    // A timeout of 0 is enough: the readers already have the frame, so it would be there for the
    // writer too if it were delivered.
    QCOMPARE(readFrame(writer, 0).status, canERR_NOMSG);
}

void CanlibTest::frameCrossesProcesses()
{
    // The reader has to be open before the child writes, since a new reader starts after the
    // newest frame and would miss an earlier one.
    canHandle reader = open();
    int exitCode = inChild([this] {
        // The child uses openOn() and closes the handle itself, because cleanup() never runs in
        // the child.
        canHandle writer = openOn(m_channel);
        canStatus status = writeFrame(writer, 0x1F281007, QByteArray::fromHex("0102"), canMSG_EXT);
        canClose(writer);
        return status == canOK ? 0 : 1;
    });
    QCOMPARE(exitCode, 0);
    Frame frame = readFrame(reader);
    QCOMPARE(frame.status, canOK);
    QCOMPARE(frame.id, 0x1F281007L);
    QCOMPARE(frame.flags, unsigned(canMSG_EXT));
    QCOMPARE(frame.data, QByteArray::fromHex("0102"));
}

// Brackets a frame written in another process between two timer readings taken here. The stamp
// falls between them only if both processes use the same clock.
void CanlibTest::oneClockForTimeStamps()
{
    canHandle reader = open();
    // The scale is in microseconds per tick, so the timer and the frame times count in steps of
    // 100 microseconds.
    unsigned int scale = 100;
    QCOMPARE(canIoCtl(reader, canIOCTL_SET_TIMER_SCALE, &scale, sizeof scale), canOK);
    unsigned int before = 0;
    unsigned int after = 0;
    QCOMPARE(kvReadTimer(reader, &before), canOK);
    int exitCode = inChild([this] {
        canHandle writer = openOn(m_channel);
        canStatus status = writeFrame(writer, 0x123, QByteArray(1, 'x'));
        return status == canOK ? 0 : 1;
    });
    QCOMPARE(exitCode, 0);
    QCOMPARE(kvReadTimer(reader, &after), canOK);
    Frame frame = readFrame(reader);
    QCOMPARE(frame.status, canOK);
    // Both ends are included, because the write can fall into the same 100 microsecond tick as
    // either reading.
    QVERIFY2(frame.time >= before && frame.time <= after,
             qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(frame.time).arg(before).arg(after)));
}

// A filter lets an id pass when it agrees with the code in the bits set in the mask. For the
// extended filter in the test, 0x1F3917EF & 0xFFCEF817 is 0x1F081007. The ids 0x1F281007 and
// 0x1F191007 reduce to that same value and pass, while 0x1F071028 reduces to 0x1F061000 and is
// refused.
void CanlibTest::acceptanceFilters_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("diagnostics answer") << 0x7E8L << unsigned(canMSG_STD) << true;
    QTest::newRow("diagnostics request") << 0x7E0L << unsigned(canMSG_STD) << false;
    QTest::newRow("other standard") << 0x123L << unsigned(canMSG_STD) << false;
    QTest::newRow("event logger current") << 0x1F281007L << unsigned(canMSG_EXT) << true;
    QTest::newRow("event logger legacy") << 0x1F191007L << unsigned(canMSG_EXT) << true;
    QTest::newRow("event logger request") << 0x1F071028L << unsigned(canMSG_EXT) << false;
    // This id is the masked code itself: it differs from the two event logger ids only in bits the
    // mask ignores, so it passes as well.
    QTest::newRow("near miss under the mask") << 0x1F081007L << unsigned(canMSG_EXT) << true;
    QTest::newRow("remote control") << 0x18FFCAC9L << unsigned(canMSG_EXT) << false;
}

void CanlibTest::acceptanceFilters()
{
    QFETCH(long, id);
    QFETCH(unsigned, flags);
    QFETCH(bool, accepted);
    canHandle writer = open();
    canHandle reader = open();
    // The last argument picks the kind of id: 0 sets the filter for standard ids, 1 the one for
    // extended ids. The mask 0x7FF covers all 11 bits, so 0x7E8 is the one standard id let
    // through.
    QCOMPARE(canSetAcceptanceFilter(reader, 0x7E8, 0x7FF, 0), canOK);
    QCOMPARE(canSetAcceptanceFilter(reader, 0x1F3917EF, 0xFFCEF817, 1), canOK);

    QCOMPARE(writeFrame(writer, id, QByteArray(8, '\xAA'), flags), canOK);
    // A marker that passes the filter shows that the frame before it has been judged.
    QCOMPARE(writeFrame(writer, 0x7E8, QByteArray("end")), canOK);
    Frame frame = readFrame(reader);
    QCOMPARE(frame.status, canOK);
    // The first frame read is either the tested one or the marker. The row that uses the marker's
    // id 0x7E8 is still told apart, by its data of eight 0xAA bytes.
    QCOMPARE(frame.id != 0x7E8 || frame.data != "end", accepted);
}

void CanlibTest::readWaitEndsOnTimeoutAndOnClose()
{
    canHandle reader = open();
    QCOMPARE(readFrame(reader, 20).status, canERR_NOMSG);

    // Opened with openOn() because the test closes this handle itself.
    canHandle blocked = openOn(m_channel);
    // 1 is no canStatus, which are zero or negative, so the value shows whether the thread stored
    // a result.
    std::atomic<int> result{1};
    // The timeout 0xFFFFFFFF waits without limit, so nothing but the close can end this read on
    // the quiet channel.
    std::thread waiter([&] { result = readFrame(blocked, 0xFFFFFFFF).status; });
    // The waiter may not have blocked yet; the close must end the wait either way.
    QCOMPARE(canClose(blocked), canOK);
    // Joining first guarantees that the result has been stored before it is compared.
    waiter.join();
    QCOMPARE(result.load(), canERR_INVHANDLE);
}

// The calls run while the table is being built; the test function then just compares the stored
// status with the expected one.
void CanlibTest::refusesBadArguments_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("expected");
    // Virtual channels are numbered after the SocketCAN ones, so the first one is looked up rather
    // than assumed to be 0.
    const int first = vbusFirstVirtualChannel();
    QTest::newRow("virtual channel without the flag") << canOpenChannel(first, 0) << canERR_NOTFOUND;
    QTest::newRow("channel past the last") << canOpenChannel(first + 8, canOPEN_ACCEPT_VIRTUAL)
                                           << canERR_NOTFOUND;
    QTest::newRow("negative channel") << canOpenChannel(-1, canOPEN_ACCEPT_VIRTUAL) << canERR_NOTFOUND;
    QTest::newRow("write on a closed handle") << writeFrame(127, 0x7E0, "x") << canERR_INVHANDLE;
    QTest::newRow("bus on with a bad handle") << canBusOn(-3) << canERR_INVHANDLE;
    QTest::newRow("read with a bad handle") << canRead(500, nullptr, nullptr, nullptr, nullptr, nullptr)
                                            << canERR_INVHANDLE;
    QTest::newRow("count into null") << canGetNumberOfChannels(nullptr) << canERR_PARAM;
    QTest::newRow("unknown channel data") << canGetChannelData(first, 9999, nullptr, 0)
                                          << canERR_NOT_IMPLEMENTED;
}

void CanlibTest::refusesBadArguments()
{
    QFETCH(int, status);
    QFETCH(int, expected);
    QCOMPARE(status, expected);
}

void CanlibTest::describesChannels()
{
    int count = 0;
    QCOMPARE(canGetNumberOfChannels(&count), canOK);
    // The number of the first virtual channel is also the number of channels before it, so adding
    // the virtual ones gives the total.
    QCOMPARE(count, vbusFirstVirtualChannel() + vbusVirtualChannelCount());
    QCOMPARE(vbusVirtualChannelCount(), 8);

    quint32 type = 0;
    QCOMPARE(canGetChannelData(m_channel, canCHANNELDATA_CARD_TYPE, &type, sizeof type), canOK);
    QCOMPARE(type, quint32(canHWTYPE_VIRTUAL));
    // Starts at a value no virtual channel has, so a call that wrote nothing would be noticed.
    quint32 number = 99;
    QCOMPARE(canGetChannelData(m_channel, canCHANNELDATA_CHAN_NO_ON_CARD, &number, sizeof number), canOK);
    // The number on the card counts from 0 at the first virtual channel, unlike m_channel.
    QCOMPARE(int(number), m_channel - vbusFirstVirtualChannel());
    char text[255];
    QCOMPARE(canGetChannelData(m_channel, canCHANNELDATA_DEVDESCR_ASCII, text, sizeof text), canOK);
    QVERIFY(QByteArray(text).startsWith("Virtual CAN channel"));
    // The product number takes 8 bytes, as the quint64 in InterfaceData shows, so a buffer of 4 is
    // refused.
    QCOMPARE(canGetChannelData(m_channel, canCHANNELDATA_CARD_UPC_NO, text, 4), canERR_PARAM);

    QCOMPARE(canGetVersionEx(canVERSION_CANLIB32_PRODVER32), 0x010000u);
    QCOMPARE(canGetVersionEx(canVERSION_CANLIB32_BETA), 0u);
    QCOMPARE(canGetErrorText(canERR_NOMSG, text, sizeof text), canOK);
    QCOMPARE(QByteArray(text), QByteArray("No messages available"));
    // 8 bytes hold exactly the 7 letters of "Unknown" and the terminating zero. An unknown code
    // still gives canOK with this text.
    QCOMPARE(canGetErrorText(-99, text, 8), canOK);
    QCOMPARE(QByteArray(text), QByteArray("Unknown"));
}

// What a channel reports about its interface. The product and serial numbers start at 1, so that a
// 0 read later was really written by the call.
struct InterfaceData
{
    quint32 type = 0;
    quint64 ean = 1;
    quint64 serial = 1;
    // The version is stored with its most significant part last: [3] is major, [2] minor and [1]
    // build.
    quint16 driver[4] = {};
};

// The statuses are not looked at; a query that fails leaves the initial value of its field, which
// the comparisons then show.
static InterfaceData interfaceData(int channel)
{
    InterfaceData data;
    canGetChannelData(channel, canCHANNELDATA_CARD_TYPE, &data.type, sizeof data.type);
    canGetChannelData(channel, canCHANNELDATA_CARD_UPC_NO, &data.ean, sizeof data.ean);
    canGetChannelData(channel, canCHANNELDATA_CARD_SERIAL_NO, &data.serial, sizeof data.serial);
    canGetChannelData(channel, canCHANNELDATA_DRIVER_FILE_VERSION, data.driver, sizeof data.driver);
    return data;
}

// A test plugs an interface of a real product into its channel; the tools that look at the
// channel run in processes of their own, and an interface outlives no test.
void CanlibTest::emulatedInterfaceIsSeenEverywhere()
{
    const quint64 ean = 0x0007330130006850ULL;
    const auto before = interfaceData(m_channel);
    QCOMPARE(before.type, quint32(canHWTYPE_VIRTUAL));
    QCOMPARE(before.ean, 0u);
    // Without a plugged interface the channel reports driver 8.27. The test plugs 8.26.9, so the
    // two cannot be mistaken for each other.
    QCOMPARE(before.driver[3], quint16(8));
    QCOMPARE(before.driver[2], quint16(27));
    // While nothing is plugged in, the channel is virtual and opening it without
    // canOPEN_ACCEPT_VIRTUAL fails. The child below opens it the same way once the interface is
    // there.
    QCOMPARE(canOpenChannel(m_channel, 0), canERR_NOTFOUND);

    QCOMPARE(vbusPlugInterface(m_channel, ean, 12345, 8, 26, 9), canOK);
    // The child must see the plugged values, although this process plugged the interface. The
    // number on the card is then 0 whatever m_channel is, as the channel no longer counts as one
    // of the virtual card's.
    const int exitCode = inChild([this, ean] {
        const auto seen = interfaceData(m_channel);
        quint32 number = 99;
        canGetChannelData(m_channel, canCHANNELDATA_CHAN_NO_ON_CARD, &number, sizeof number);
        const canHandle handle = canOpenChannel(m_channel, 0);
        const bool ok = seen.type == canHWTYPE_USB_INTERFACE && seen.ean == ean && seen.serial == 12345
                        && seen.driver[3] == 8 && seen.driver[2] == 26 && seen.driver[1] == 9 && number == 0
                        && handle >= 0;
        return ok ? 0 : 1;
    });
    QCOMPARE(exitCode, 0);

    QCOMPARE(vbusUnplugInterface(m_channel), canOK);
    QCOMPARE(interfaceData(m_channel).type, quint32(canHWTYPE_VIRTUAL));

    // The child plugs an interface and ends without unplugging it. The interface goes with its
    // process, so the product number reads 0 again right after.
    QCOMPARE(inChild([this, ean] { return vbusPlugInterface(m_channel, ean, 1, 9, 0, 0) == canOK ? 0 : 1; }), 0);
    QCOMPARE(interfaceData(m_channel).ean, 0u);
    // The driver numbers are kept in 16 bits, and 0x10000 is the first value that does not fit;
    // cut off it would read as 0.
    QCOMPARE(vbusPlugInterface(m_channel, ean, 1, 0x10000, 0, 0), canERR_PARAM);
}

void CanlibTest::injectsErrorFramesAndBusOff()
{
    canHandle writer = open();
    canHandle reader = open();
    QCOMPARE(vbusInjectErrorFrame(m_channel), canOK);
    Frame frame = readFrame(reader);
    QCOMPARE(frame.status, canOK);
    QCOMPARE(frame.flags, unsigned(canMSG_ERROR_FRAME));

    // Going bus off also puts an error frame on the channel, which the reader takes below.
    QCOMPARE(vbusSetBusOff(m_channel, 1), canOK);
    QCOMPARE(writeFrame(writer, 0x7E0, "x"), canERR_HARDWARE);
    QCOMPARE(readFrame(reader).flags, unsigned(canMSG_ERROR_FRAME));
    QCOMPARE(vbusSetBusOff(m_channel, 0), canOK);
    // The refused "x" never entered the ring, so after the bus is back the next frame the reader
    // gets is "y".
    QCOMPARE(writeFrame(writer, 0x7E0, "y"), canOK);
    QCOMPARE(readFrame(reader).data, QByteArray("y"));
}

void CanlibTest::losesChosenFrames()
{
    canHandle writer = open();
    canHandle reader = open();
    // The counter may already hold drops from before, so the test compares the difference.
    const quint64 droppedBefore = vbusDroppedFrames(m_channel);
    // The arguments after the id are: not for any id, skip 1 matching frame, then drop 2. Of
    // "abcde" the "a" passes, "b" and "c" are lost, and "d" and "e" pass because the rule is used
    // up. The later "f" has another id and is untouched, which leaves "adef".
    QCOMPARE(vbusDropFrames(m_channel, 0x7E8, 0, 1, 2), canOK);
    // A dropped frame still reports canOK, so the writer cannot tell that it was lost.
    for (char c : QByteArray("abcde"))
        QCOMPARE(writeFrame(writer, 0x7E8, QByteArray(1, c)), canOK);
    QCOMPARE(writeFrame(writer, 0x7E0, "f"), canOK);

    QByteArray received;
    // Reads until no frame arrives for 100 ms, since the number of frames that get through is what
    // is being tested.
    for (Frame frame = readFrame(reader, 100); frame.status == canOK; frame = readFrame(reader, 100))
        received += frame.data;
    QCOMPARE(received, QByteArray("adef"));
    QCOMPARE(vbusDroppedFrames(m_channel) - droppedBefore, quint64(2));
}

void CanlibTest::slowReaderLearnsOfLostFrames()
{
    canHandle writer = open();
    canHandle reader = open();
    // The ring holds 1024 frames, so 1100 writes overwrite the first 1100 - 1024 = 76 of them,
    // numbers 0 to 75. The oldest one left is number 76.
    for (int i = 0; i < 1100; ++i)
        QCOMPARE(writeFrame(writer, 0x100, QByteArray::number(i)), canOK);
    Frame frame = readFrame(reader);
    QCOMPARE(frame.status, canOK);
    QVERIFY(frame.flags & canMSGERR_OVERRUN);
    QCOMPARE(frame.data, QByteArray("76")); // the oldest frame the ring still holds
    // The overrun is reported once, on the first frame after the gap; the next frame comes without
    // the flag.
    QVERIFY(!(readFrame(reader).flags & canMSGERR_OVERRUN));
}

void CanlibTest::survivesParticipantDyingWithBusLock()
{
    canHandle writer = open();
    canHandle reader = open();
    // The child takes the channel's lock and exits without giving it back. The write that follows
    // has to take the lock over instead of waiting for a dead owner.
    QCOMPARE(inChild([this] { return vbusHoldBusLock(m_channel) == canOK ? 0 : 1; }), 0);
    QCOMPARE(writeFrame(writer, 0x7E8, "alive"), canOK);
    QCOMPARE(readFrame(reader).data, QByteArray("alive"));
}

void CanlibTest::reservationsKeepTestsApart()
{
    // The channel of this run is still reserved, so a second reservation must yield another one,
    // even within the same process.
    int second = vbusReserveChannel(5000);
    QVERIFY(second >= 0);
    QVERIFY(second != m_channel);

    // A channel another live process has open is not handed out.
    int pipeFds[2];
    QCOMPARE(pipe(pipeFds), 0);
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // Opening all 8 virtual channels leaves none that could be handed out while this child
        // lives.
        for (int channel = vbusFirstVirtualChannel(); channel < vbusFirstVirtualChannel() + 8; ++channel)
            openOn(channel);
        // The byte tells the parent that the channels are open; without it the parent could try
        // its reservation too early.
        ssize_t ignored = write(pipeFds[1], "x", 1);
        (void)ignored;
        // Stays alive until the parent kills it, because the channels count as in use only as long
        // as their process lives.
        pause();
        _exit(0);
    }
    // With its own write end closed, the parent reads end of file instead of blocking for good if
    // the child dies before it is ready.
    close(pipeFds[1]);
    char ready;
    QCOMPARE(read(pipeFds[0], &ready, 1), ssize_t(1));
    // A timeout of 0 tries once without waiting, and the refusal is immediate.
    QCOMPARE(vbusReserveChannel(0), canERR_NOCHANNELS);

    // A reservation of a process that died is free again.
    kill(child, SIGKILL);
    // Returns once the child has ended, so the next reservation cannot meet it still alive.
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);
    // This child reserves a channel and ends without releasing it.
    QCOMPARE(inChild([] { return vbusReserveChannel(0) >= 0 ? 0 : 1; }), 0);
    int third = vbusReserveChannel(5000);
    QVERIFY(third >= 0 && third != m_channel && third != second);
    // cleanup() only deals with handles and faults on m_channel, so these two reservations are
    // given back here.
    vbusReleaseChannel(second);
    vbusReleaseChannel(third);
}

void CanlibTest::notifiesReceivedFrames()
{
    canHandle writer = open();
    canHandle listener = open();
    // Shared between the callback and the polling test. Both fields are atomic because the
    // callback may run on another thread.
    struct Seen
    {
        std::atomic<int> count{0};
        std::atomic<unsigned> event{0};
    } seen;
    // The lambda captures nothing, so it converts to the plain function pointer the library takes;
    // seen reaches it through the context pointer.
    auto callback = [](canHandle, void *context, unsigned int event) {
        auto *seen = static_cast<Seen *>(context);
        // The event is stored before the count goes up, so a test that sees count > 0 also sees
        // the event.
        seen->event = event;
        ++seen->count;
    };
    QCOMPARE(kvSetNotifyCallback(listener, callback, &seen, canNOTIFY_RX), canOK);
    QCOMPARE(writeFrame(writer, 0x7E8, "n"), canOK);
    QTRY_VERIFY_WITH_TIMEOUT(seen.count > 0, 5000);
    QCOMPARE(seen.event.load(), unsigned(canEVENT_RX));
    // seen lives on this stack while the listener stays open until cleanup(), so the callback has
    // to be removed before returning.
    QCOMPARE(kvSetNotifyCallback(listener, nullptr, nullptr, canNOTIFY_NONE), canOK);
}

void CanlibTest::socketCanChannels()
{
    // When the virtual channels start at 0, there is no SocketCAN channel before them and nothing
    // to test.
    if (vbusFirstVirtualChannel() == 0)
        QSKIP("the kernel offers no SocketCAN interface here");
    quint32 type = 0;
    QCOMPARE(canGetChannelData(0, canCHANNELDATA_CARD_TYPE, &type, sizeof type), canOK);
    QCOMPARE(type, quint32(canHWTYPE_SOCKETCAN));
    canHandle handle = canOpenChannel(0, 0);
    QVERIFY(handle >= 0);
    QCOMPARE(canBusOn(handle), canOK);
    // Other traffic may be on the interface, so a frame and an empty channel both count as
    // success; only other errors fail.
    QCOMPARE(readFrame(handle, 10).status == canOK || readFrame(handle, 10).status == canERR_NOMSG, true);
    QCOMPARE(canClose(handle), canOK);
}

namespace {

// The test program again as a child on the bus the environment names (the bus is chosen
// once per process, so another bus needs another process). Roles:
//   listen CH: says "ready" once open on channel CH, then prints the first frame's id
//   send CH ID: writes one frame with that id on channel CH
//   open: prints the status of opening the first virtual channel
QProcess *startChild(const QByteArray &bus, const QStringList &role)
{
    // The caller owns the process and hands it to childOutput(), which deletes it.
    auto child = new QProcess;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VALKORN_CANBUS"), QString::fromLatin1(bus));
    // main() sees this variable and plays the role instead of running the tests.
    environment.insert(QStringLiteral("CANLIB_TEST_CHILD"), role.join(QLatin1Char(' ')));
    child->setProcessEnvironment(environment);
    // Errors go straight to this process's stderr, so stdout carries nothing but the answers the
    // tests compare.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

// Waits for the child to end, returns what is left of its output and deletes it, so the pointer
// must not be used afterwards. The 20 seconds are longer than the 15 a listener waits for its
// frame, so a listener that hears nothing still reports that itself.
QByteArray childOutput(QProcess *child)
{
    child->waitForFinished(20000);
    const auto output = child->readAllStandardOutput().trimmed();
    delete child;
    return output;
}

// The return value becomes the exit status of the child. The tests judge the child by its printed
// text, not by this status.
int runChild(const QByteArray &role)
{
    const auto words = role.split(' ');
    canInitializeLibrary();
    if (words.value(0) == "open") {
        const canHandle handle = canOpenChannel(vbusFirstVirtualChannel(), canOPEN_ACCEPT_VIRTUAL);
        // Prints 0 for any valid handle, so the test can compare with a fixed value; a failure
        // prints its negative status.
        printf("%d\n", handle >= 0 ? 0 : handle);
        return 0;
    }
    const canHandle handle = openOn(words.value(1).toInt());
    // A listener that cannot open the channel ends before saying "ready", which the waiting test
    // notices as a process no longer running.
    if (handle < 0)
        return 1;
    if (words.value(0) == "send")
        return writeFrame(handle, words.value(2).toLong(), "x") == canOK ? 0 : 1;
    printf("ready\n");
    // Output to a pipe is buffered until exit, so without the flush the parent would not see
    // "ready" while the listener waits for its frame.
    fflush(stdout);
    const Frame frame = readFrame(handle, 15000);
    // The id is printed in hexadecimal. No frame gives -1, which comes out as all f digits and
    // matches no expected id.
    printf("%lx\n", frame.status == canOK ? frame.id : -1L);
    return 0;
}

} // namespace

void CanlibTest::busNamesKeepRunsApart()
{
    // Two listeners, one on this process's bus and one on another bus: a frame written
    // here reaches only the first; the second hears the frame sent on its own bus first.
    const auto ownBus = qgetenv("VALKORN_CANBUS");
    const QByteArray otherBus = ownBus + "-other";
    const auto channel = QString::number(m_channel);
    QProcess *sameBus = startChild(ownBus, {QStringLiteral("listen"), channel});
    QProcess *apart = startChild(otherBus, {QStringLiteral("listen"), channel});
    for (QProcess *listener : {sameBus, apart}) {
        // Both listeners must be open before anything is written, since a reader misses frames
        // older than itself. A listener that ended early also stops the wait, and the comparison
        // below then fails.
        QTRY_VERIFY_WITH_TIMEOUT(listener->canReadLine() || listener->state() == QProcess::NotRunning, 20000);
        QCOMPARE(listener->readLine().trimmed(), QByteArray("ready"));
    }

    canHandle writer = open();
    // Written before the other bus gets its frame: if the buses were mixed up, the listener apart
    // would hear 111 first and print that.
    QCOMPARE(writeFrame(writer, 0x111, "own"), canOK);
    // arg() writes the id in decimal, here 546, as runChild() reads it with toLong(); the listener
    // prints it as hexadecimal 222.
    QProcess *sender = startChild(otherBus, {QStringLiteral("send"), channel, QStringLiteral("%1").arg(0x222)});
    // The send role prints nothing; taking its output waits until it has ended.
    QCOMPARE(childOutput(sender), QByteArray());
    QCOMPARE(childOutput(sameBus), QByteArray("111"));
    QCOMPARE(childOutput(apart), QByteArray("222"));
}

void CanlibTest::refusesBadBusNames_data()
{
    QTest::addColumn<QByteArray>("bus");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters digits and marks") << QByteArray("run-2_a.b") << true;
    QTest::newRow("a path") << QByteArray("../other") << false;
    QTest::newRow("a slash") << QByteArray("a/b") << false;
    QTest::newRow("a blank") << QByteArray("a b") << false;
    QTest::newRow("too long") << QByteArray(65, 'a') << false;
}

void CanlibTest::refusesBadBusNames()
{
    QFETCH(QByteArray, bus);
    QFETCH(bool, accepted);
    // Each name needs a process of its own, because the bus is chosen once per process. The name
    // of this run's bus comes first, so the accepted name does not collide with another run's bus;
    // the "too long" row thereby becomes at least 66 characters.
    const auto status = childOutput(startChild(qgetenv("VALKORN_CANBUS") + "-" + bus, {QStringLiteral("open")}));
    if (accepted)
        QCOMPARE(status, QByteArray("0"));
    else
        QVERIFY2(status.toInt() < 0, status.constData());
}

int main(int argc, char *argv[])
{
    // Checked before anything of Qt Test starts, so that a child started by startChild() plays its
    // role and does not run the tests again, which would start further children.
    const auto role = qgetenv("CANLIB_TEST_CHILD");
    if (!role.isEmpty())
        return runChild(role);
    // startChild() needs the application object for the path of this program, and waiting for the
    // children's output relies on its event handling.
    QCoreApplication application{argc, argv};
    CanlibTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_canlib.moc"
