extern "C" {
#include "flashercom.h"
#include "flashercontainer.h"
#include "flasherserial.h"
#include "flasherymodem.h"
}

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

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

// Our sender's blocks as lrzsz's receiver takes them: it reads block 0's first byte (the
// sector) as the file name and writes the data blocks, padding included, into that file.
void EcuFlasherCoreTest::ymodemBlocksReachRb()
{
    int master = -1;
    int slave = -1;
    QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
    const QString slavePath = QString::fromLocal8Bit(::ttyname(slave));
    QDir receiveFolder(m_folder.filePath(QStringLiteral("rb")));
    QVERIFY(receiveFolder.mkpath(QStringLiteral(".")));

    PtyReceiver rb(master);
    rb.setWorkingDirectory(receiveFolder.path());
    rb.setStandardErrorFile(m_folder.filePath(QStringLiteral("rb.log")));
    rb.start(QStringLiteral("rb"), {QStringLiteral("--ymodem"), QStringLiteral("-vv")});
    QVERIFY(rb.waitForStarted());

    QCOMPARE(comInit(true, 0, slavePath.toLocal8Bit().constData(), 0), 0);
    ::close(slave);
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
    ::close(master);

    QFile received(receiveFolder.filePath(QStringLiteral("\x06")));
    QVERIFY2(received.open(QIODevice::ReadOnly), qPrintable(receiveFolder.entryList(QDir::Files).join(',')));
    const QByteArray data = received.readAll();
    QCOMPARE(data.left(payload.size()), payload);
    QCOMPARE(data.mid(payload.size()), QByteArray(data.size() - payload.size(), '\x1A'));
    QCOMPARE(data.size(), 2 * 1024 + 8 * 128);
    Q_UNUSED(result);
}

QTEST_GUILESS_MAIN(EcuFlasherCoreTest)
#include "tst_ecuflashercore.moc"
