extern "C" {
#include "flashercom.h"
#include "flashercontainer.h"
#include "flashercontainercheck.h"
#include "flasherserial.h"
#include "flasherymodem.h"
}

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Python with the data in hex on its standard input: the last line it prints, as a number.
quint32 pythonOracle(const QString &program, const QByteArray &data)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), program});
    python.write(data.toHex());
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return python.readAllStandardOutput().trimmed().toUInt();
}

QByteArray pattern(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed) & 0xFF);
    return data;
}

// crcmod's CRC-32/MPEG-2 over the data as the STM32 unit reads it: little-endian words,
// the last one filled with 0xFF.
quint32 crcmodStm32(const QByteArray &data)
{
    return pythonOracle(QStringLiteral("import sys, crcmod.predefined\n"
                                       "d = bytes.fromhex(sys.stdin.read()); d += b'\\xff' * (-len(d) % 4)\n"
                                       "w = b''.join(d[i:i + 4][::-1] for i in range(0, len(d), 4))\n"
                                       "print(crcmod.predefined.mkCrcFun('crc-32-mpeg')(w))"),
                        data);
}

quint32 crcmodXmodem(const QByteArray &data)
{
    return pythonOracle(QStringLiteral("import sys, crcmod.predefined\n"
                                       "print(crcmod.predefined.mkCrcFun('xmodem')(bytes.fromhex(sys.stdin.read())))"),
                        data);
}

// srec_cat's STM32 filter (little-endian words) over the data filled up to whole words.
quint32 srecCatStm32(const QString &folder, const QByteArray &data)
{
    const QString input = QDir(folder).filePath(QStringLiteral("crc-input.bin"));
    QFile file(input);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(data);
    file.close();
    const int padded = (data.size() + 3) & ~3;
    QProcess srec;
    srec.start(QStringLiteral("srec_cat"),
               {input, QStringLiteral("-binary"), QStringLiteral("-fill"), QStringLiteral("0xFF"), QStringLiteral("0"),
                QString::number(padded), QStringLiteral("-STM32_Little_Endian"), QString::number(padded),
                QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("-binary")});
    srec.waitForFinished(30000);
    const QByteArray output = srec.readAllStandardOutput();
    if (output.size() != padded + 4)
        return 0;
    return qFromLittleEndian<quint32>(output.constData() + padded);
}

QByteArray containerFile(const QByteArray &payload, quint32 magic = 0xDADABEBE)
{
    QByteArray file(28, '\0');
    qToLittleEndian(magic, file.data());
    file.replace(4, 16, pattern(16, 3));
    qToLittleEndian(quint32(0xAABBCCDD), file.data() + 20);
    qToLittleEndian(quint32(payload.size() * 4), file.data() + 24);
    return file + payload;
}

// lrzsz's rb on the far side of a pseudo-terminal, in the folder it receives into.
class PtyReceiver : public QProcess
{
public:
    explicit PtyReceiver(int master) : m_master(master) {}

protected:
    void setupChildProcess() override
    {
        ::dup2(m_master, STDIN_FILENO);
        ::dup2(m_master, STDOUT_FILENO);
    }

private:
    int m_master;
};

// Carries bytes between our sender's pseudo-terminal and rb's. rb empties its input each
// time it has sent 'C' (at the start and after the header); what our sender sends in between
// is lost, and rb's 10 s wait for the next block then runs in step with our sender's wait for
// the 'C' after a refusal, so every retry fails (a busy machine is enough). The relay hands
// rb's bytes on once rb waits in read() again, ready as the bootloader is.
class PtyRelay
{
public:
    PtyRelay(int senderSide, int receiverSide, qint64 receiverPid)
        : m_senderSide(senderSide)
        , m_receiverSide(receiverSide)
        , m_receiverSyscall(QStringLiteral("/proc/%1/syscall").arg(receiverPid))
        , m_thread([this] { run(); })
    {
    }
    ~PtyRelay()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        char buffer[4096];
        while (!m_stop) {
            pollfd sides[2] = {{m_senderSide, POLLIN, 0}, {m_receiverSide, POLLIN, 0}};
            if (::poll(sides, 2, 50) <= 0)
                continue;
            if (sides[0].revents & POLLIN) {
                const ssize_t count = ::read(m_senderSide, buffer, sizeof buffer);
                if (count > 0)
                    writeAll(m_receiverSide, buffer, count);
            }
            if (sides[1].revents & POLLIN) {
                const ssize_t count = ::read(m_receiverSide, buffer, sizeof buffer);
                if (count > 0) {
                    waitUntilReceiverReads();
                    writeAll(m_senderSide, buffer, count);
                }
            }
        }
    }

    // At most a second: rb's read of its standard input (x86-64 system call 0 on fd 0).
    void waitUntilReceiverReads()
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_stop && clock.elapsed() < 1000) {
            QFile syscall(m_receiverSyscall);
            if (syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("0 0x0 "))
                return;
            QThread::usleep(200);
        }
    }

    static void writeAll(int fd, const char *data, ssize_t count)
    {
        while (count > 0) {
            const ssize_t written = ::write(fd, data, size_t(count));
            if (written <= 0)
                return;
            data += written;
            count -= written;
        }
    }

    const int m_senderSide;
    const int m_receiverSide;
    const QString m_receiverSyscall;
    std::atomic_bool m_stop{false};
    std::thread m_thread;
};

} // namespace

class EcuFlasherCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stm32Crc_data();
    void stm32Crc();
    void crcWordOrders();
    void xmodemCrc_data();
    void xmodemCrc();
    void containerHeader_data();
    void containerHeader();
    void containerSizes_data();
    void containerSizes();
    void ymodemBlocksReachRb();

private:
    QString writeFile(const QString &name, const QByteArray &data);

    QTemporaryDir m_folder;
};

void EcuFlasherCoreTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

QString EcuFlasherCoreTest::writeFile(const QString &name, const QByteArray &data)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(data);
    return path;
}

void EcuFlasherCoreTest::stm32Crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("known");

    QTest::newRow("one zero word") << QByteArray(4, '\0') << qint64(0xC704DD7B);
    QTest::newRow("12345678") << QByteArray("12345678") << qint64(0xFEFC54F9);
    QTest::newRow("123456789, three bytes of fill") << QByteArray("123456789") << qint64(-1);
    QTest::newRow("1,001 bytes") << pattern(1001, 1) << qint64(-1);
    QTest::newRow("all ones") << QByteArray(64, '\xFF') << qint64(-1);
    QTest::newRow("64 KiB and two bytes") << pattern(65538, 2) << qint64(-1);
}

// The CRC of a container's encrypted data, as the upload computes it, against two
// implementations that share nothing with ours.
void EcuFlasherCoreTest::stm32Crc()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, known);

    const QString path = writeFile(QStringLiteral("container.bin"), containerFile(data));
    QCOMPARE(qvvFileLoad(path.toLocal8Bit().constData()), 0);
    QCOMPARE(qvvFileContainerDataSize(), quint32(data.size()));
    const quint32 ours = _qvvFileCalcCrc32(1);
    QCOMPARE(ours, crcmodStm32(data));
    QCOMPARE(ours, srecCatStm32(m_folder.path(), data));
    if (known >= 0)
        QCOMPARE(ours, quint32(known));
}

void EcuFlasherCoreTest::crcWordOrders()
{
    crcReset();
    crcUpdateBigEndianByteOrder(reinterpret_cast<const uint8_t *>("12345678"), 8);
    QCOMPARE(crcGetValue(), quint32(0x49E3C2FB));
    // A length that is no whole number of words is refused and starts over.
    crcUpdateLittleEndianByteOrder(reinterpret_cast<const uint8_t *>("123"), 3);
    QCOMPARE(crcGetValue(), quint32(0xFFFFFFFF));
}

void EcuFlasherCoreTest::xmodemCrc_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("123456789") << QByteArray("123456789");
    QTest::newRow("header block of zeros") << QByteArray(128, '\0');
    QTest::newRow("STX block") << pattern(1024, 5);
    QTest::newRow("padding") << QByteArray(128, '\x1A');
}

void EcuFlasherCoreTest::xmodemCrc()
{
    QFETCH(QByteArray, data);

    const quint16 ours = Cal_CRC16(reinterpret_cast<const uint8_t *>(data.constData()), quint32(data.size()));
    QCOMPARE(quint32(ours), crcmodXmodem(data));
    if (data == "123456789")
        QCOMPARE(ours, quint16(0x31C3));
}

void EcuFlasherCoreTest::containerHeader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("crc");
    QTest::addColumn<qint64>("size");

    QTest::newRow("container") << containerFile(pattern(100, 1)) << 2 << qint64(0xAABBCCDD) << qint64(400);
    QTest::newRow("second magic") << containerFile(pattern(8, 1), 0xBEFEFEBE) << 3 << qint64(0xAABBCCDD) << qint64(32);
    QTest::newRow("27 bytes: no size") << containerFile({}).left(27) << 2 << qint64(0xAABBCCDD) << qint64(0);
    QTest::newRow("plain image") << pattern(100, 1) << 1 << qint64(0) << qint64(0);
    QTest::newRow("three bytes") << QByteArray("\xBE\xBE\xDA", 3) << 1 << qint64(0) << qint64(0);
}

void EcuFlasherCoreTest::containerHeader()
{
    QFETCH(QByteArray, file);
    QFETCH(int, type);
    QFETCH(qint64, crc);
    QFETCH(qint64, size);

    const QString path = writeFile(QStringLiteral("header.bin"), file);
    QCOMPARE(qvvFileLoad(path.toLocal8Bit().constData()), 0);
    QCOMPARE(qvvFileType(), type);
    QCOMPARE(qvvFileUnencryptedCrc32(), quint32(crc));
    QCOMPARE(qvvFileUnencryptedSize(), quint32(size));
    QCOMPARE(qvvFileContainerData() != nullptr, type != 1);
    if (type != 1)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(qvvFileContainerIv()), 16), file.mid(4, 16).leftJustified(16, '\0'));
}

void EcuFlasherCoreTest::containerSizes_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("dataSize");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<int>("verdict");

    const QByteArray container = containerFile({}).left(24);
    // Encrypted as announced, with the cipher's padding, and as a download keeps it.
    QTest::newRow("whole blocks") << container << qint64(32) << qint64(32) << int(FlasherContainerSound);
    QTest::newRow("last block filled") << container << qint64(32) << qint64(17) << int(FlasherContainerSound);
    QTest::newRow("padding of a whole block") << container << qint64(48) << qint64(32) << int(FlasherContainerSound);
    QTest::newRow("download's last block") << container << qint64(128) << qint64(32) << int(FlasherContainerSound);
    QTest::newRow("second magic") << containerFile({}, 0xBEFEFEBE).left(24) << qint64(16) << qint64(1)
                                  << int(FlasherContainerSound);
    QTest::newRow("one block past a download") << container << qint64(144) << qint64(32) << int(FlasherContainerOverlong);
    QTest::newRow("image of 128 bytes, downloaded") << container << qint64(256) << qint64(128) << int(FlasherContainerSound);
    QTest::newRow("image of 128 bytes, a block more") << container << qint64(272) << qint64(128)
                                                       << int(FlasherContainerOverlong);
    QTest::newRow("one block short") << container << qint64(16) << qint64(17) << int(FlasherContainerCutShort);
    QTest::newRow("largest size announced") << container << qint64(16) << qint64(0xFFFFFFFF) << int(FlasherContainerCutShort);
    QTest::newRow("size 0") << container << qint64(16) << qint64(0) << int(FlasherContainerEmptyImage);
    QTest::newRow("no data") << container << qint64(0) << qint64(16) << int(FlasherContainerNoData);
    QTest::newRow("half a block") << container << qint64(8) << qint64(8) << int(FlasherContainerPartialBlock);
    QTest::newRow("plain image") << pattern(24, 1) << qint64(32) << qint64(32) << int(FlasherContainerNoMagic);
    QTest::newRow("larger than the tool takes") << container << qint64(FLASHER_FILE_LIMIT - 27) << qint64(0x400000)
                                                << int(FlasherContainerTooLarge);
    QTest::newRow("largest the tool takes") << container << qint64(FLASHER_FILE_LIMIT - 30) << qint64(FLASHER_FILE_LIMIT - 40)
                                            << int(FlasherContainerSound);
}

// What may be sent into a unit: whole cipher blocks, as many as the announced image needs,
// and no more than its padding and a download's add.
void EcuFlasherCoreTest::containerSizes()
{
    QFETCH(QByteArray, header);
    QFETCH(qint64, dataSize);
    QFETCH(qint64, announced);
    QFETCH(int, verdict);

    QByteArray file = header;
    file.resize(FLASHER_CONTAINER_HEADER);
    qToLittleEndian(quint32(announced), file.data() + FLASHER_CONTAINER_SIZE_OFFSET);
    file += QByteArray(int(dataSize), '\x5A');
    const auto check = flasherCheckContainer(reinterpret_cast<const uint8_t *>(file.constData()), quint64(file.size()));
    char reason[160];
    flasherDescribeContainerCheck(&check, reason, sizeof reason);
    QVERIFY2(int(check.verdict) == verdict, reason);
    QCOMPARE(qint64(check.dataSize), dataSize);

    // Every byte of the file counts: the same file cut anywhere short of its header is no
    // container, or a cut one; the check reads nothing past the end.
    for (const int cut : {0, 3, 4, 27}) {
        const auto shorter = flasherCheckContainer(reinterpret_cast<const uint8_t *>(file.constData()), quint64(cut));
        QCOMPARE(int(shorter.verdict), cut < 4 || verdict == FlasherContainerNoMagic ? int(FlasherContainerNoMagic)
                                                                                     : int(FlasherContainerHeaderCut));
    }
}

// Our sender's blocks as lrzsz's receiver takes them: it reads block 0's first byte (the
// sector) as the file name and writes the data blocks, padding included, into that file.
void EcuFlasherCoreTest::ymodemBlocksReachRb()
{
    int rbMaster = -1;
    int rbSlave = -1;
    int senderMaster = -1;
    int senderSlave = -1;
    QVERIFY(::openpty(&rbMaster, &rbSlave, nullptr, nullptr, nullptr) == 0);
    QVERIFY(::openpty(&senderMaster, &senderSlave, nullptr, nullptr, nullptr) == 0);
    termios raw;
    ::tcgetattr(rbSlave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(rbSlave, TCSANOW, &raw);
    const QString senderPath = QString::fromLocal8Bit(::ttyname(senderSlave));
    QDir receiveFolder(m_folder.filePath(QStringLiteral("rb")));
    QVERIFY(receiveFolder.mkpath(QStringLiteral(".")));

    PtyReceiver rb(rbMaster);
    rb.setWorkingDirectory(receiveFolder.path());
    rb.setStandardErrorFile(m_folder.filePath(QStringLiteral("rb.log")));
    rb.start(QStringLiteral("rb"), {QStringLiteral("--ymodem"), QStringLiteral("-vv")});
    QVERIFY(rb.waitForStarted());
    ::close(rbMaster);
    std::unique_ptr<PtyRelay> relay(new PtyRelay(senderMaster, rbSlave, rb.processId()));

    QCOMPARE(comInit(true, 0, senderPath.toLocal8Bit().constData(), 0), 0);
    ::close(senderSlave);
    // The receiver asks for CRC mode first; the bootloader's command exchange takes that
    // place in the tool.
    QCOMPARE(comWaitChar(10000), int(YMODEM_CRC_REQUEST));

    const QByteArray payload = pattern(3000, 9);
    const QByteArray iv = pattern(16, 4);
    const int result = Ymodem_Transmit(reinterpret_cast<const uint8_t *>(payload.constData()), 6, quint32(payload.size()),
                                       12000, 1, 2, 0, reinterpret_cast<const uint8_t *>(iv.constData()));
    _qvvUsartDeinit();
    rb.kill();
    rb.waitForFinished(5000);
    relay.reset();
    ::close(senderMaster);
    ::close(rbSlave);

    QFile received(receiveFolder.filePath(QStringLiteral("\x06")));
    if (!received.open(QIODevice::ReadOnly)) {
        QFile log(m_folder.filePath(QStringLiteral("rb.log")));
        log.open(QIODevice::ReadOnly);
        QFAIL(qPrintable(QStringLiteral("nothing received (files: %1); rb said:\n%2")
                             .arg(receiveFolder.entryList(QDir::Files).join(','), QString::fromLocal8Bit(log.readAll()))));
    }
    const QByteArray data = received.readAll();
    QCOMPARE(data.left(payload.size()), payload);
    QCOMPARE(data.mid(payload.size()), QByteArray(data.size() - payload.size(), '\x1A'));
    QCOMPARE(data.size(), 2 * 1024 + 8 * 128);
    Q_UNUSED(result);
}

QTEST_GUILESS_MAIN(EcuFlasherCoreTest)
#include "tst_ecuflashercore.moc"
