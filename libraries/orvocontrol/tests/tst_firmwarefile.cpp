// Firmware images: Intel HEX files made by srec_cat and objcopy checked against srec_info and
// python3-intelhex (scripts/firmwarehexcases.py), the parser's own rules on small records,
// binaries, and the loader's worker thread.

#include "firmwarefile.h"
#include "firmwareloader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace OrvoControl;

namespace {

// Touching sections joined, as both oracles report them: records given out of order stay
// separate sections that merely touch.
QMap<quint32, QByteArray> merged(const QVector<FirmwareFile::Section> &sections)
{
    QMap<quint32, QByteArray> ranges;
    for (const auto &section : sections) {
        if (!ranges.isEmpty()) {
            auto last = std::prev(ranges.end());
            // 16 bytes at 0x08000000 end at 0x08000010, so a section starting there is joined.
            // Only the last range is compared, which is enough because callers pass sections
            // sorted by address.
            if (last.key() + static_cast<quint32>(last->size()) == section.address) {
                last->append(section.data);
                continue;
            }
        }
        ranges.insert(section.address, section.data);
    }
    return ranges;
}

// A HEX record with its checksum.
QByteArray record(quint16 address, quint8 type, const QByteArray &data)
{
    // The order of the fields is fixed by the format: data count, address with the high byte
    // first, type, data. record(0, 1, {}) gives ":00000001FF" and a line end.
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>(address >> 8));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    bytes.append(data);
    quint8 sum = 0;
    for (const char byte : bytes)
        sum += static_cast<quint8>(byte);
    // The two's complement of the sum, which makes all bytes of the record add up to 0 modulo 256.
    // For the end record the sum is 1 and the checksum FF.
    bytes.append(static_cast<char>(-sum));
    return ':' + bytes.toHex().toUpper() + "\r\n";
}

// Many records, so that a load is still running when the test acts on it.
QByteArray largeHexText(char fill)
{
    // Supplies the upper 16 address bits, so the data that follows starts at 0x08000000.
    QByteArray text = record(0, FirmwareFile::ExtendedLinearAddressRecord, QByteArray::fromHex("0800"));
    // 4096 blocks of 16 bytes fill 64 KiB; the last one is at 0xFFF0, so the cast to 16 bits loses
    // nothing.
    for (int block = 0; block < 4096; ++block)
        text += record(static_cast<quint16>(block * 16), FirmwareFile::DataRecord, QByteArray(16, fill));
    // The same 64 KiB are given eight times over. There is no end record, since a parser stops at
    // one and a caller may append records of its own.
    return text.repeated(8);
}

} // namespace

class TestFirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QProcess oracle;
        oracle.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(VALKORN_TEST_SCRIPTS "/firmwarehexcases.py"), m_folder.path()});
        // Also false if the interpreter can't be started.
        QVERIFY(oracle.waitForFinished(60000));
        QVERIFY2(oracle.exitCode() == 0, oracle.readAllStandardError().constData());
        m_cases = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
        // Output that is not a JSON object parses to an empty one and is caught here, before the
        // tests look up their cases.
        QVERIFY(!m_cases.isEmpty());
    }

    void madeByTools_data()
    {
        // The names are keys into the JSON object that the script printed.
        QTest::addColumn<QString>("name");
        QTest::newRow("srec_cat, type 04 and 05 records") << QStringLiteral("srec_cat");
        QTest::newRow("objcopy") << QStringLiteral("objcopy");
        QTest::newRow("records out of order") << QStringLiteral("out_of_order");
        QTest::newRow("no end record") << QStringLiteral("no_end_record");
    }

    void madeByTools()
    {
        QFETCH(QString, name);
        const auto testCase = m_cases.value(name).toObject();
        const auto intelHex = testCase.value(QStringLiteral("intelhex")).toObject();
        const auto srecInfo = testCase.value(QStringLiteral("srecinfo")).toObject();

        FirmwareFile file;
        QVERIFY2(file.read(testCase.value(QStringLiteral("file")).toString(), StartAddress_STM32),
                 qPrintable(file.errorString()));
        QVERIFY(file.errorString().isEmpty());

        const auto sections = file.sections();
        // Checked before merged() is called, whose joining depends on this order. Equal addresses
        // are allowed.
        for (int i = 1; i < sections.size(); ++i)
            QVERIFY2(sections.at(i - 1).address <= sections.at(i).address, "sections not sorted");

        const auto ranges = merged(sections);
        const auto segments = intelHex.value(QStringLiteral("segments")).toArray();
        const auto srecRanges = srecInfo.value(QStringLiteral("ranges")).toArray();
        // The two tools have to agree on the number of ranges as well, which also keeps the
        // indexing below within both arrays.
        QCOMPARE(ranges.size(), segments.size());
        QCOMPARE(ranges.size(), srecRanges.size());
        int i = 0;
        for (auto it = ranges.cbegin(); it != ranges.cend(); ++it, ++i) {
            const auto segment = segments.at(i).toArray();
            // JSON numbers are read as doubles, which hold each 32-bit address exactly.
            QCOMPARE(static_cast<double>(it.key()), segment.at(0).toDouble());
            // python3-intelhex gives the end as the address after the last byte, srec_info as the
            // last byte itself. For 32 bytes at 0x08000000 that is 0x08000020 against 0x0800001F,
            // hence the -1 below.
            QCOMPARE(static_cast<double>(it.key() + it->size()), segment.at(1).toDouble());
            QCOMPARE(static_cast<double>(it.key()), srecRanges.at(i).toArray().at(0).toDouble());
            QCOMPARE(static_cast<double>(it.key() + it->size() - 1), srecRanges.at(i).toArray().at(1).toDouble());
            // The bytes are filed under the range's start address written in decimal, as
            // lower-case hex digits like those of toHex().
            const auto data = intelHex.value(QStringLiteral("data")).toObject().value(QString::number(it.key())).toString();
            QVERIFY2(it->toHex() == data.toLatin1(), "section bytes differ from python3-intelhex's");
        }

        const auto start = intelHex.value(QStringLiteral("start"));
        // Both tools must agree, null included. A file without a start record has null there, and
        // FirmwareFile then reports 0.
        QCOMPARE(srecInfo.value(QStringLiteral("start")), start);
        QCOMPARE(static_cast<double>(file.startAddress()), start.isNull() ? 0.0 : start.toDouble());
    }

    void badChecksumFromTools()
    {
        const auto testCase = m_cases.value(QStringLiteral("bad_checksum")).toObject();
        // srec_info has to refuse the file too, so the error is in the image and not just in our
        // reading of it.
        QCOMPARE(testCase.value(QStringLiteral("srecinfo")).toObject().value(QStringLiteral("failed")).toBool(), true);
        const int line = testCase.value(QStringLiteral("intelhex")).toObject().value(QStringLiteral("line")).toInt();
        QCOMPARE(line, 5);

        const QString fileName = testCase.value(QStringLiteral("file")).toString();
        QFile hex{fileName};
        QVERIFY(hex.open(QFile::ReadOnly));
        const auto lines = hex.readAll().split('\n');
        // The count is in the two hex digits after the colon. Lines are counted from 1, hence the
        // -1, and each record stands on a line of its own, so line and record numbers agree.
        const int count = lines.at(line - 1).mid(1, 2).toInt(nullptr, 16);

        FirmwareFile file;
        QVERIFY(!file.read(fileName, StartAddress_STM32));
        // Before the data come a colon and 8 digits, after it 2 checksum digits. The offset is
        // that of the record's last digit, counted from 0: with 16 data bytes, 10 + 32 = 42.
        QCOMPARE(file.errorString(), QStringLiteral("record %1, offset %2: Checksum does not match").arg(line).arg(10 + 2 * count));
    }

    void records_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QVector<quint32>>("addresses");
        QTest::addColumn<QVector<int>>("sizes");
        QTest::addColumn<quint32>("startAddress");

        // Without a type 04 record, addresses count from the start address passed to read(), so a
        // record at 0 is expected at 0x08000000.
        const auto data16 = QByteArray(16, '\x5A');
        const auto eof = record(0, 1, {});
        QTest::newRow("empty text") << QByteArray{} << true << QString{} << QVector<quint32>{} << QVector<int>{} << 0u;
        // Text before a colon is skipped, so a text without one is an image with no sections, not
        // an error.
        QTest::newRow("no colon") << QByteArray{"garbage\r\n"} << true << QString{} << QVector<quint32>{} << QVector<int>{}
                                  << 0u;
        // The second record starts at 0x10, just where the first one's 16 bytes end, so the two
        // form one section of 32 bytes.
        QTest::newRow("consecutive records merge")
                << record(0, 0, data16) + record(0x10, 0, data16) + eof << true << QString{}
                << QVector<quint32>{0x08000000} << QVector<int>{32} << 0u;
        QTest::newRow("lower-case digits") << record(0, 0, data16).toLower() << true << QString{}
                                           << QVector<quint32>{0x08000000} << QVector<int>{16} << 0u;
        QTest::newRow("count 0 makes no section") << record(0x20, 0, {}) + eof << true << QString{} << QVector<quint32>{}
                                                  << QVector<int>{} << 0u;
        // The record's 0x0801 becomes the upper half of the address and replaces the default base:
        // 0x08010000 + 0x0100 = 0x08010100.
        QTest::newRow("type 04 moves the data")
                << record(0, 4, QByteArray::fromHex("0801")) + record(0x0100, 0, data16) << true << QString{}
                << QVector<quint32>{0x08010100} << QVector<int>{16} << 0u;
        // The start address is kept apart from the data: it makes no section.
        QTest::newRow("type 05 sets the start") << record(0, 5, QByteArray::fromHex("08000189")) << true << QString{}
                                                << QVector<quint32>{} << QVector<int>{} << 0x08000189u;
        // Neither the malformed record nor the valid one after the end record may have an effect.
        QTest::newRow("records after the end are ignored")
                << record(0, 0, data16) + eof + ":zz broken" + record(0x40, 0, data16) << true << QString{}
                << QVector<quint32>{0x08000000} << QVector<int>{16} << 0u;
        // What was read before the error remains: the first record's section is still there after
        // the failure. The offset counts from the start of the failing record, here 10 + 2 * 3 =
        // 16.
        QTest::newRow("type 04 with 3 bytes") << record(0, 0, data16) + record(0, 4, QByteArray::fromHex("080000")) << false
                                              << QStringLiteral("record 2, offset 16: Unexpected record size")
                                              << QVector<quint32>{0x08000000} << QVector<int>{16} << 0u;
        // This type has to carry address 0. The record has 4 data bytes, so the offset is 10 + 8 =
        // 18.
        QTest::newRow("type 05 at an address") << record(4, 5, QByteArray::fromHex("08000189")) << false
                                               << QStringLiteral("record 1, offset 18: Unexpected address")
                                               << QVector<quint32>{} << QVector<int>{} << 0u;
        QTest::newRow("type 02") << record(0, 2, QByteArray::fromHex("1000")) << false
                                 << QStringLiteral("record 1, offset 14: Segmented address mode is not supported")
                                 << QVector<quint32>{} << QVector<int>{} << 0u;
        QTest::newRow("type 06") << record(0, 6, {}) << false << QStringLiteral("record 1, offset 10: Unsupported record type")
                                 << QVector<quint32>{} << QVector<int>{} << 0u;
        // Position 9 is the first data digit. A character that is no hex digit is not reported as
        // such; it shows up as a wrong checksum, at the record's last digit.
        QTest::newRow("non-hex digit") << record(0, 0, data16).replace(9, 1, "G") << false
                                       << QStringLiteral("record 1, offset 42: Checksum does not match") << QVector<quint32>{}
                                       << QVector<int>{} << 0u;
        // The count 10 hex asks for 16 bytes, which is 32 digits, but only 4 follow. The offset is
        // where the data begins.
        QTest::newRow("data part too short") << QByteArray{":10000000AABB"} << false
                                             << QStringLiteral("record 1, offset 9: Premature end of data record")
                                             << QVector<quint32>{} << QVector<int>{} << 0u;
        // 41 characters are the colon, 8 header digits and 32 data digits, so the text ends
        // exactly where the checksum should start.
        QTest::newRow("checksum missing") << record(0, 0, data16).left(41) << false
                                          << QStringLiteral("record 1, offset 41: Premature end of data record")
                                          << QVector<quint32>{} << QVector<int>{} << 0u;
        // The text ends after count and address, at position 7, where the type should start.
        QTest::newRow("type missing") << QByteArray{":100000"} << false
                                      << QStringLiteral("record 1, offset 7: Premature end of data record")
                                      << QVector<quint32>{} << QVector<int>{} << 0u;
        // The data arrives at 0x0100 first. Sections are delivered by address, not in the order of
        // the records.
        QTest::newRow("out of order, sorted")
                << record(0x0100, 0, data16) + record(0x0000, 0, data16) + eof << true << QString{}
                << QVector<quint32>{0x08000000, 0x08000100} << QVector<int>{16, 16} << 0u;
    }

    void records()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, succeeds);
        QFETCH(QString, error);
        QFETCH(QVector<quint32>, addresses);
        QFETCH(QVector<int>, sizes);
        QFETCH(quint32, startAddress);

        FirmwareFile file;
        // The text is passed directly with its format, so no file name suffix is involved. The
        // checks after it run for failing texts too and thereby fix what is left behind after an
        // error.
        QCOMPARE(file.read(text, FirmwareFile::IntelHexFile, StartAddress_STM32), succeeds);
        QCOMPARE(file.errorString(), error);
        QVector<quint32> foundAddresses;
        QVector<int> foundSizes;
        for (const auto &section : file.sections()) {
            foundAddresses.append(section.address);
            foundSizes.append(section.data.size());
        }
        QCOMPARE(foundAddresses, addresses);
        QCOMPARE(foundSizes, sizes);
        QCOMPARE(file.startAddress(), startAddress);
        // In a HEX image a section has at least one byte, so being empty is the same as having no
        // sections.
        QCOMPARE(file.isEmpty(), addresses.isEmpty());
    }

    void binaryFiles()
    {
        const QString name = m_folder.filePath(QStringLiteral("image.bin"));
        QFile out{name};
        QVERIFY(out.open(QFile::WriteOnly));
        out.write("\x01\x02\x03");
        out.close();

        FirmwareFile file;
        // The suffix selects the format. A binary has no addresses of its own, so it becomes one
        // section at the address given here.
        QVERIFY(file.read(name, 0x08004000));
        QCOMPARE(file.sections().size(), 1);
        QCOMPARE(file.sections().first().address, 0x08004000u);
        QCOMPARE(file.sections().first().data, QByteArray("\x01\x02\x03"));

        FirmwareFile empty;
        // Unlike a HEX text, an empty binary still makes one section, without bytes. isEmpty()
        // therefore has to look at the data and not just at the number of sections.
        QVERIFY(empty.read(QByteArray{}, FirmwareFile::BinaryFile, StartAddress_STM32));
        QCOMPARE(empty.sections().size(), 1);
        QVERIFY(empty.isEmpty());

        // The suffix is compared with its case, so .BIN is refused although .bin is read. The copy
        // needs a file system that tells the two names apart.
        QVERIFY(QFile::copy(name, m_folder.filePath(QStringLiteral("image.BIN"))));
        FirmwareFile upperCase;
        QVERIFY(!upperCase.read(m_folder.filePath(QStringLiteral("image.BIN")), StartAddress_STM32));
        QCOMPARE(upperCase.errorString(), QStringLiteral("Unsupported file format"));

        FirmwareFile missing;
        // The suffix is one that is supported, so the failure comes from opening the file and not
        // from its format.
        QVERIFY(!missing.read(m_folder.filePath(QStringLiteral("missing.hex")), StartAddress_STM32));
        QVERIFY(missing.errorString().startsWith(QStringLiteral("Could not open ")));
    }

    void hasParameter()
    {
        FirmwareFile file;
        // The lengths are given because the texts contain null bytes, at which a QByteArray made
        // from a plain literal would end. The addresses leave gaps, so the three records stay
        // separate sections.
        QVERIFY(file.read(record(0, 0, QByteArray("x\0SPEED\0y", 9)) + record(0x40, 0, QByteArray("\0LI", 3))
                                  + record(0x80, 0, QByteArray("FT\0", 3)),
                          FirmwareFile::IntelHexFile, StartAddress_STM32));
        QVERIFY(file.hasParameter("SPEED"));
        // A name counts only as a whole, between null bytes; the beginning of SPEED is not enough.
        QVERIFY(!file.hasParameter("SPEE"));
        // "LI" ends one section and "FT" begins the next. Searching the joined bytes would find a
        // name that is not in the image.
        QVERIFY2(!file.hasParameter("LIFT"), "a name across two sections");
    }

    void loaderBeforeLoad()
    {
        FirmwareLoader loader;
        QVERIFY(!loader.isLoading());
        QVERIFY(loader.file().isEmpty());
    }

    void loaderResolvesParameters()
    {
        FirmwareLoader loader;
        QSignalSpy supported{&loader, &FirmwareLoader::supportedParametersChanged};
        QSignalSpy requested{&loader, &FirmwareLoader::requestedParametersChanged};
        loader.setRequestedParameters({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(requested.count(), 1);

        QSignalSpy loading{&loader, &FirmwareLoader::isLoadingChanged};
        // The extra record is still read, as largeHexText() adds no end record, and the last type
        // 04 record still applies to it. The name is thus found only at the very end of a long
        // parse.
        loader.loadFromData(largeHexText('\x11') + record(0xFFF0, 0, QByteArray("\0B\0", 3)));
        QVERIFY(loader.isLoading());
        // Changed while loading: resolved only when the load ends.
        loader.setRequestedParameters({QStringLiteral("B"), QStringLiteral("A")});
        // The same names in another order are a new request, but the list of supported names must
        // not change before the whole image is known.
        QCOMPARE(supported.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 30000);
        // One announcement for the start and one for the end.
        QTRY_COMPARE(loading.count(), 2);
        QCOMPARE(loading.last().first().toBool(), false);

        QCOMPARE(loader.supportedParameters(), QStringList{QStringLiteral("B")});
        // One change for the finished load, although the names were requested twice.
        QCOMPARE(supported.count(), 1);
        QVERIFY(loader.file().errorString().isEmpty());
        // The added record lies at 0x0800FFF0, above the start of the repeated blocks, so its
        // section sorts last.
        QCOMPARE(loader.file().sections().last().data.right(3), QByteArray("\0B\0", 3));

        // The list is the one already set, so neither signal may be emitted again.
        loader.setRequestedParameters({QStringLiteral("B"), QStringLiteral("A")});
        QCOMPARE(requested.count(), 2);
        QCOMPARE(supported.count(), 1);
    }

    void secondLoadStopsFirst()
    {
        FirmwareLoader loader;
        QSignalSpy loading{&loader, &FirmwareLoader::isLoadingChanged};
        // Four times the usual text, to keep the first worker busy until the second load has
        // begun.
        loader.loadFromData(largeHexText('\x22').repeated(4));
        // The worker is a child object of the loader, which is how the tests reach it without an
        // accessor.
        const auto first = loader.findChild<QThread *>();
        QVERIFY(first);
        loader.loadFromData(record(0, 0, QByteArray(4, '\x33')));

        // One signal for each start and one for each worker that ends.
        QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 4, 30000);
        QVERIFY(first->isFinished());
        QVERIFY(!loader.isLoading());
        QCOMPARE(loading.last().first().toBool(), false);
        // Just the second image may remain: nothing read by the stopped worker is left in the
        // result or mixed into it.
        const auto sections = loader.file().sections();
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections.first().data, QByteArray(4, '\x33'));
    }

    // The loader counts as loading until its worker's end is announced, however early the
    // worker is done: isLoading() read in between (at the start's announcement, when a small
    // image is parsed at once on a busy machine) must not already say false, or the
    // firmware update acts on the image twice, once for each announcement that says false.
    void loadingLastsUntilTheEndIsAnnounced()
    {
        FirmwareLoader loader;
        QList<bool> announced;
        connect(&loader, &FirmwareLoader::isLoadingChanged, this, [&announced](bool loading) { announced << loading; });
        // The image is tiny, so the worker is done almost at once and the gap before its end is
        // announced can be looked into.
        loader.loadFromData(record(0, 0, QByteArray(4, '\x55')));
        const auto worker = loader.findChild<QThread *>();
        QVERIFY(worker);
        // Blocks this thread without running its event loop. Afterwards the worker has ended, but
        // the loader can't have been told yet.
        QVERIFY(worker->wait(30000));
        QVERIFY(loader.isLoading());
        // The image is handed over together with the announcement, so a finished worker alone does
        // not make it visible.
        QVERIFY(loader.file().isEmpty());
        QCOMPARE(announced, QList<bool>{true});

        // The timed check runs the event loop, which now delivers the worker's end.
        QTRY_COMPARE(announced, (QList<bool>{true, false}));
        QVERIFY(!loader.isLoading());
        QCOMPARE(loader.file().sections().size(), 1);
    }

    // Replaced workers may still run too: each must end before it is destroyed with the loader.
    void destroyWhileLoading_data()
    {
        QTest::addColumn<int>("loads");
        QTest::newRow("one load") << 1;
        QTest::newRow("a load replaced by another") << 2;
    }

    void destroyWhileLoading()
    {
        QFETCH(int, loads);
        // Held by pointer so that the destruction takes place at a chosen line, with workers still
        // running.
        auto loader = std::make_unique<FirmwareLoader>();
        for (int i = 0; i < loads; ++i)
            loader->loadFromData(largeHexText('\x44').repeated(4));
        // A QPointer becomes null when its object is destroyed, so the workers' fate can be
        // checked after the loader is gone.
        QList<QPointer<QThread>> workers;
        for (const auto worker : loader->findChildren<QThread *>())
            workers.append(worker);
        // A replaced worker is still a child of the loader, so two loads have to show two threads.
        QCOMPARE(workers.size(), loads);
        QVERIFY(loader->isLoading());
        // Qt aborts the program when a QThread is destroyed while it runs, so the loader has to
        // wait for its workers before it lets go of them.
        loader.reset();
        for (const auto &worker : workers)
            QVERIFY(!worker);
    }

private:
    // Holds the images made by the script and the binary files of binaryFiles(); it is deleted
    // together with the test object.
    QTemporaryDir m_folder;
    // The script's results by case name: the image's path and what each tool read from it. Filled
    // once by initTestCase() and only read afterwards.
    QJsonObject m_cases;
};

// Creates a core application without a GUI. Its event loop is what brings the workers' ends to the
// loader during the timed checks.
QTEST_GUILESS_MAIN(TestFirmwareFile)

#include "tst_firmwarefile.moc"
