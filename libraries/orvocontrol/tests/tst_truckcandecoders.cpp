// The generated truck CAN decoders: the shared shape on a small table of its own, the nine
// trucks' tables on the frames their interfaces describe, the factory that makes them, and
// every message of each table against canmatrix decoding a DBC written from the same table.

#include "canmessagedecoderfactory.h"
#include "ivecocanmessagedecoder.h"
#include "testtruckcanmessagedecoder.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

namespace oc = OrvoControl;

namespace {

using Decoder = std::unique_ptr<oc::CanMessageDecoder>;

// Gives the caller a decoder it owns. The small test table has a class of its own that the factory
// does not make, so it is built directly. A name that matches nothing yields a null pointer, and
// the test functions use the result unchecked, so data rows must spell the name exactly as name()
// returns it, case included.
Decoder makeDecoder(const QString &name)
{
    if (name == QLatin1String("TestTruck"))
        return std::make_unique<oc::TestTruckCanMessageDecoder>();
    // The factory is called without a parent, so nothing else owns what it returns. The match goes
    // into the smart pointer and the rest are deleted on the spot; leaving out the delete would
    // leak the other decoders on each call.
    Decoder chosen;
    for (oc::CanMessageDecoder *const decoder : oc::createCanMessageDecoders(nullptr)) {
        if (decoder->name() == name)
            chosen.reset(decoder);
        else
            delete decoder;
    }
    return chosen;
}

// The macro is a string literal that the preprocessor joins to the rest of the path. File names
// are lower case while decoder names are not: VolvoRenault_V3 is looked up as
// volvorenault_v3.json. The test table lies in the fixtures folder, so this helper does not serve
// it.
QString tableOf(const QString &decoder)
{
    return QStringLiteral(VALKORN_DECODER_TABLES "/%1.json").arg(decoder.toLower());
}

// Each frame later than the one before, so no model skips a value as stale.
oc::CanMessage frame(quint32 id, const QByteArray &payload)
{
    // Being static, the counter runs on across decoders and test functions: the first frame made
    // in the process is stamped 1000, the second 2000, whichever test asks for it.
    static qint64 microseconds = 0;
    microseconds += 1000;
    oc::CanMessage message;
    message.messageId = id;
    message.data = payload;
    message.timestamp = oc::Can::KvaserClock::time_point(oc::Can::KvaserClock::duration(microseconds));
    return message;
}

// Only the exact word "maker" picks the maker's model; any other text falls through to the OEM
// model. A misspelt word in a data row would therefore look up the wrong model instead of failing
// here.
oc::DecodedCanSignalModel *modelOf(const Decoder &decoder, const QString &model)
{
    return model == QLatin1String("maker") ? decoder->valkornInterpretedModel() : decoder->oemInterpretedModel();
}

// The rows that hold a value; a definition without a frame has none.
int valueCount(oc::DecodedCanSignalModel *model)
{
    // isValid() is a bool that adds 0 or 1. A decoded zero counts as a value, since a QVariant
    // holding 0 is valid; an entry that was never filled or was reset is not counted.
    int values = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        values += model->data(model->index(row), oc::DecodedCanSignal::ValueRole).isValid();
    return values;
}

// One expected entry of a model after a frame. The number and the origin combine with the frame's
// identifier into the CanSignalId that finds the entry, so an origin that does not match looks up
// a different signal.
struct Expected
{
    QString model;
    quint32 number;
    oc::CanSignalOrigin::Value origin;
    // The C++ type matters as much as the number: an integer signal is written as 0, a scaled one
    // as 0.0f and a state as a QString, and decodesFrames compares the types before the values.
    QVariant value;
};

// The text a state signal takes when its raw number has no name in the table. It shows the number
// as it stood in the frame, so a raw 3 reads <UNEXPECTED 3>.
QVariant unexpected(int raw)
{
    return QStringLiteral("<UNEXPECTED %1>").arg(raw);
}

} // namespace

// Lets the vector travel as a test data column through QVariant. The macro specialises a Qt
// template and so has to stand at global scope, after the unnamed namespace is closed and before
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QVector<Expected>)

class TstTruckCanDecoders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object and runs a test once for each row
    // its _data partner adds. The pairing is by name alone, so renaming one of the two without the
    // other silently detaches the rows.
    void decodesFrames_data();
    void decodesFrames();
    void otherIdentifiersDecodeNothing_data();
    void otherIdentifiersDecodeNothing();
    void detectsBusOnce_data();
    void detectsBusOnce();
    void resetModelsLeavesDefinitions_data();
    void resetModelsLeavesDefinitions();
    void messageNames_data();
    void messageNames();
    void multiplexedAxleWeights_data();
    void multiplexedAxleWeights();
    void factoryMakesNineInOrder();
    void sharedIdentifiersDecodedByBoth();
    void sharedShape();
    void rejectsInconsistentTables_data();
    void rejectsInconsistentTables();
    void agreesWithCanmatrix_data();
    void agreesWithCanmatrix();
};

// Rows pair a payload with some of the entries it must produce; entries left out are not checked.
// Scaled values follow (raw + offset) * factor, with multi-byte fields read low byte first. A
// field beyond the end of a short payload reads as zero, so its entry then shows the plain offset.
void TstTruckCanDecoders::decodesFrames_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVector<Expected>>("expected");
    // The origin names the side that sends the message and is part of a signal's identity. It is
    // independent of the model: a signal the OEM sends can be listed in the maker's model as well,
    // under the same number and origin.
    const auto oem = oc::CanSignalOrigin::Oem;
    const auto valkorn = oc::CanSignalOrigin::Valkorn;
    const QString o = QStringLiteral("oem");
    const QString m = QStringLiteral("maker");
    const auto on = QVariant(QStringLiteral("ON"));

    // Byte 0 is 0x7D = 125, and 125 - 125 = 0. Bytes 1 and 2 are E8 03, read as 0x03E8 = 1000,
    // times 0.001 = 1.0. Byte 3 is 125 again and gives gear 0 in both models.
    QTest::newRow("IVECO ETC2 gear 0, ratio 1.0")
        << "IVECO" << 0x0CF00503u << QByteArray::fromHex("7DE8037D")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 1.0f}, {o, 2, oem, 0}, {m, 2, oem, 0}};
    // The two ends of an 8-bit field with offset -125: 0xFF gives 255 - 125 = 130 and 0x00 gives
    // -125. No raw value is held back as "not available"; 255 is decoded like the others.
    QTest::newRow("IVECO ETC2 selected gear limits")
        << "IVECO" << 0x0CF00503u << QByteArray::fromHex("FF000000")
        << QVector<Expected>{{o, 0, oem, 130}, {o, 2, oem, -125}, {m, 2, oem, -125}};
    // Descending bytes make a swapped field visible. Seconds come in quarters, 8 * 0.25 = 2.0 and
    // 4 * 0.25 = 1.0, the year is 1985 + 3 = 1988, and the last two bytes give 2 - 125 = -123 and
    // 1 - 125 = -124.
    QTest::newRow("IVECO TD full")
        << "IVECO" << 0x0CFEE6EEu << QByteArray::fromHex("0807060504030201")
        << QVector<Expected>{{o, 0, oem, 2.0f}, {o, 1, oem, 7}, {o, 2, oem, 6}, {o, 3, oem, 5},
                             {o, 4, oem, 1.0f}, {o, 5, oem, 1988}, {o, 6, oem, -123}, {o, 7, oem, -124}};
    // The same message cut after two bytes. The six missing bytes read as zero and their signals
    // still get values, so the year becomes 1985 and the last two signals -125 instead of staying
    // empty.
    QTest::newRow("IVECO TD of two bytes")
        << "IVECO" << 0x0CFEE6EEu << QByteArray::fromHex("0807")
        << QVector<Expected>{{o, 0, oem, 2.0f}, {o, 1, oem, 7}, {o, 2, oem, 0}, {o, 3, oem, 0},
                             {o, 4, oem, 0.0f}, {o, 5, oem, 1985}, {o, 6, oem, -125}, {o, 7, oem, -125}};
    // The speed is in the last two bytes at 1/256 per count: 65535 / 256 = 255.99609375. That
    // number fits a float exactly, which lets the row state it without rounding.
    QTest::newRow("IVECO TCO1 vehicle speed maximum")
        << "IVECO" << 0x0CFE6CEEu << QByteArray::fromHex("000000000000FFFF")
        << QVector<Expected>{{o, 12, oem, 255.99609375f}, {m, 12, oem, 255.99609375f}};
    // System event, handling information and performance sit in byte 3, as in the standard
    // tachograph message, beside driver card 2 in bits 20-21.
    QTest::newRow("IVECO TCO1 byte 3 states")
        << "IVECO" << 0x0CFE6CEEu << QByteArray::fromHex("0000393900")
        << QVector<Expected>{{o, 7, oem, 3}, {o, 8, oem, 1}, {o, 9, oem, 2}, {o, 10, oem, 3}};
    // 40 1F is 0x1F40 = 8000, times 0.125 = 1000.0. Signal 3 lies past the two bytes sent and so
    // shows its offset, -125.
    QTest::newRow("IVECO GPM23 engine speed")
        << "IVECO" << 0x0CFE6055u << QByteArray::fromHex("401F")
        << QVector<Expected>{{o, 0, valkorn, 1000.0f}, {m, 0, valkorn, 1000.0f}, {o, 3, valkorn, -125}};
    // The parking brake is the bit pair 2-3 of byte 0: 0x0C >> 2 = 3, a number without a name.
    // Bytes 1 and 2 are 0x5000 = 20480, and 20480 / 256 = 80.0. Byte 3 supplies the 1 of signal 2.
    QTest::newRow("IVECO CCVS parking brake 3 and the rest")
        << "IVECO" << 0x0CFEF100u << QByteArray::fromHex("0C00500100000000")
        << QVector<Expected>{{o, 0, oem, unexpected(3)}, {m, 0, oem, unexpected(3)},
                             {o, 1, oem, 80.0f}, {o, 2, oem, 1}, {o, 14, oem, 0}};
    // 0x04 >> 2 = 1, which the table does name. Together with the row before, this shows the same
    // bit pair once with a text and once with the fallback.
    QTest::newRow("IVECO CCVS parking brake set")
        << "IVECO" << 0x0CFEF100u << QByteArray::fromHex("04")
        << QVector<Expected>{{o, 0, oem, QStringLiteral("Parking brake set")},
                             {m, 0, oem, QStringLiteral("Parking brake set")}};
    // 0x60 is 0110 0000. Bits 4-5 hold 10 = 2, which has no name, and bits 6-7 hold 01 = 1, which
    // is ON, so two neighbouring pairs are told apart within one byte.
    QTest::newRow("IVECO VEH_CNTL_2 engine start 2")
        << "IVECO" << 0x0CFF0155u << QByteArray::fromHex("0000000060")
        << QVector<Expected>{{o, 5, valkorn, unexpected(2)}, {m, 5, valkorn, unexpected(2)},
                             {o, 6, valkorn, QStringLiteral("ON")}, {m, 6, valkorn, QStringLiteral("ON")}};

    QTest::newRow("Scania DLN2 decoded")
        << "Scania" << 0x0CFF8100u << QByteArray::fromHex("0000000001")
        << QVector<Expected>{{o, 0, oem, 1}, {m, 0, oem, 1}};
    // One field in byte 1 feeds four signals of the maker's model, numbers 5 to 8, while number 5
    // is also in the OEM model. 0x10 puts a 1 in that field, and all five entries must turn ON
    // together.
    QTest::newRow("Scania driver information on")
        << "Scania" << 0x18FF5CFEu << QByteArray::fromHex("0010")
        << QVector<Expected>{{o, 5, valkorn, on}, {m, 5, valkorn, on}, {m, 6, valkorn, on},
                             {m, 7, valkorn, on}, {m, 8, valkorn, on}, {o, 9, valkorn, QStringLiteral("OFF")}};
    // With 0x20 the same field holds 2. The fallback text has to reach every signal fed from the
    // field, not just the first.
    QTest::newRow("Scania driver information 2")
        << "Scania" << 0x18FF5CFEu << QByteArray::fromHex("0020")
        << QVector<Expected>{{o, 5, valkorn, unexpected(2)}, {m, 5, valkorn, unexpected(2)},
                             {m, 6, valkorn, unexpected(2)}, {m, 7, valkorn, unexpected(2)},
                             {m, 8, valkorn, unexpected(2)}};
    QTest::newRow("Scania TimeDate zero")
        << "Scania" << 0x18FEE617u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 0, oem, 0.0f}, {o, 4, oem, 0.0f}, {o, 5, oem, 1985}, {o, 6, oem, -125},
                             {o, 7, oem, -125}};
    QTest::newRow("Scania ETC2 zero")
        << "Scania" << 0x18F00503u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 0, oem, -125}, {o, 1, oem, 0.0f}, {o, 2, oem, -125}, {m, 2, oem, -125}};
    // AC 0D is 0x0DAC = 3500, times 0.001 = 3.5. The last two bytes form a plain integer with
    // neither factor nor offset, so FFFF stays 65535.
    QTest::newRow("Scania ETC2 gear 125, ratio 3.5, range maximum")
        << "Scania" << 0x18F00503u << QByteArray::fromHex("7DAC0D7D0000FFFF")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 3.5f}, {o, 2, oem, 0}, {o, 4, oem, 65535}};
    // Byte 1 is 125 - 125 = 0 and bytes 2 and 7 are 255 - 125 = 130. Bytes 3 and 4 give the top of
    // the engine speed, 65535 * 0.125 = 8191.875. Mixing 7D and FF shows which torque byte feeds
    // which signal.
    QTest::newRow("Scania EEC1 maxima and torque offset")
        << "Scania" << 0x0CF00400u << QByteArray::fromHex("007DFFFFFF0000FF")
        << QVector<Expected>{{o, 2, oem, 0}, {o, 3, oem, 130}, {o, 4, oem, 8191.875f},
                             {m, 4, oem, 8191.875f}, {o, 7, oem, 130}};
    QTest::newRow("Scania TCO1 speed maximum")
        << "Scania" << 0x0CFE6CEEu << QByteArray::fromHex("000000000000FFFF")
        << QVector<Expected>{{o, 13, oem, 255.99609375f}, {m, 13, oem, 255.99609375f}};
    // The state sits in byte 6 and is named "Set" for raw 5. The next two rows use 1 and 31 in the
    // same place, for which this table has no names.
    QTest::newRow("Scania PTO state set")
        << "Scania" << 0x18FEF100u << QByteArray::fromHex("0000000000000500")
        << QVector<Expected>{{o, 14, oem, QStringLiteral("Set")}, {m, 14, oem, QStringLiteral("Set")}};
    QTest::newRow("Scania PTO state 1")
        << "Scania" << 0x18FEF100u << QByteArray::fromHex("0000000000000100")
        << QVector<Expected>{{o, 14, oem, unexpected(1)}, {m, 14, oem, unexpected(1)}};
    // 31 fills the five-bit field. This table has no text for it, so the fallback appears, while
    // another truck's table further down names the same 31 "not available". Byte 2 = 0x50 makes
    // the speed 0x5000 / 256 = 80.0.
    QTest::newRow("Scania PTO state 31, vehicle speed")
        << "Scania" << 0x18FEF100u << QByteArray::fromHex("0000500000001F00")
        << QVector<Expected>{{o, 14, oem, unexpected(31)}, {o, 4, oem, 80.0f}};
    // The module number is the upper half of byte 0: 0x20 >> 4 = 2, shown as Module2. A later row
    // for the newer table sends 0x30 and expects Module3.
    QTest::newRow("Scania engine control module")
        << "Scania" << 0x18FF5BFEu << QByteArray::fromHex("20")
        << QVector<Expected>{{o, 1, valkorn, QStringLiteral("Module2")}, {m, 1, valkorn, QStringLiteral("Module2")}};
    // The raw number 3 appears twice, with different outcomes: signal 4 is an integer and shows 3,
    // while signal 3 is a state without a name for 3 and shows the fallback text.
    QTest::newRow("Scania neutral position bits")
        << "Scania" << 0x18FF28E6u << QByteArray::fromHex("C003")
        << QVector<Expected>{{o, 2, oem, 0}, {o, 4, oem, 3}, {o, 3, oem, unexpected(3)}, {m, 3, oem, unexpected(3)}};
    // 0xF0 splits into halves: the lower one gives signal 3 its 0, the upper one gives signal 4
    // its 15. Swapped halves would exchange the two results. Signal 5 still reads 0.0 although the
    // payload ends after two bytes.
    QTest::newRow("Scania bus stop brake")
        << "Scania" << 0x0CFF2AFEu << QByteArray::fromHex("00F0")
        << QVector<Expected>{{o, 3, valkorn, 0}, {o, 4, valkorn, 15}, {o, 5, valkorn, 0.0f}};

    // 20 03 is 0x0320 = 800, times 0.125 = 100.0. Engine speed is number 2 in this table and
    // number 4 in the older one for the same identifier, so signal numbers must not be carried
    // from one table to another.
    QTest::newRow("Scania2017 EEC1 engine speed")
        << "Scania2017" << 0x0CF00400u << QByteArray::fromHex("0000002003")
        << QVector<Expected>{{o, 2, oem, 100.0f}, {m, 2, oem, 100.0f}, {o, 0, oem, -125}};
    // Two speeds of different resolution share a frame: bytes 4 and 5 hold 8, times 0.125 = 1.0,
    // and bytes 6 and 7 hold 0x5000, divided by 256 = 80.0.
    QTest::newRow("Scania2017 TCO speeds")
        << "Scania2017" << 0x0CFE6CEEu << QByteArray::fromHex("0000000008000050")
        << QVector<Expected>{{o, 0, oem, 1.0f}, {o, 1, oem, 80.0f}, {m, 1, oem, 80.0f}};
    // 0x1D = 29 is read by signals 9 and 10 of the maker's model, and each has its own list of
    // names. 29 is known to signal 9 and unexpected to signal 10; the next row sends 2 and turns
    // this round.
    QTest::newRow("Scania2017 display message 29")
        << "Scania2017" << 0x18FF4FFEu << QByteArray::fromHex("0000001D")
        << QVector<Expected>{{o, 9, valkorn, QStringLiteral("BodyworkLocked")},
                             {m, 9, valkorn, QStringLiteral("BodyworkLocked")}, {m, 10, valkorn, unexpected(29)}};
    QTest::newRow("Scania2017 display message 2")
        << "Scania2017" << 0x18FF4FFEu << QByteArray::fromHex("00000002")
        << QVector<Expected>{{o, 9, valkorn, unexpected(2)}, {m, 9, valkorn, unexpected(2)},
                             {m, 10, valkorn, QStringLiteral("BodyworkUnlocked")}};
    // Byte 6 carries 8, which signals 17 to 19 name and signal 16 does not. One raw number thus
    // has to give both a text and a fallback within the same model.
    QTest::newRow("Scania2017 tipper raised")
        << "Scania2017" << 0x18FF4FFEu << QByteArray::fromHex("0000000000000800")
        << QVector<Expected>{{m, 17, valkorn, QStringLiteral("TruckTipperBodyRaised")},
                             {m, 18, valkorn, QStringLiteral("TruckTipperBodyRaised")},
                             {m, 19, valkorn, QStringLiteral("TruckTipperBodyRaised")},
                             {o, 16, valkorn, unexpected(8)}, {m, 16, valkorn, unexpected(8)}};
    // 0x0C >> 2 = 3 is an unnamed brake state, while the 3 in bits 4-5 of byte 3, from 0x30,
    // belongs to an integer signal and stays a number.
    QTest::newRow("Scania2017 parking brake 3, brake switch")
        << "Scania2017" << 0x18FEF100u << QByteArray::fromHex("0C00003000")
        << QVector<Expected>{{o, 0, oem, unexpected(3)}, {m, 0, oem, unexpected(3)}, {o, 1, oem, 3}};
    QTest::newRow("Scania2017 engine control module 3")
        << "Scania2017" << 0x18FF5BFEu << QByteArray::fromHex("30")
        << QVector<Expected>{{o, 1, valkorn, QStringLiteral("Module3")}, {m, 1, valkorn, QStringLiteral("Module3")}};
    // An empty payload is still a received frame: every signal gets the value of a raw zero, so
    // the entries show the bare offsets rather than staying without a value.
    QTest::newRow("Scania2017 TimeDate zero")
        << "Scania2017" << 0x18FEE617u << QByteArray()
        << QVector<Expected>{{o, 0, oem, 0.0f}, {o, 1, oem, 0}, {o, 3, oem, 0}, {o, 5, oem, 1985},
                             {o, 6, oem, -125}, {o, 7, oem, -125}};

    const auto off = QVariant(QStringLiteral("OFF"));
    // Engine percent torques, selected gear, gear ratio, requested engine speed, relative
    // levels and axle weights follow the published J1939 parameters where the sheets differ.
    QTest::newRow("DAF ETC2 gear 0, ratio 1.0")
        << "DAF" << 0x18F00525u << QByteArray::fromHex("7DE8037D")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 1.0f}, {m, 1, oem, 1.0f}, {o, 2, oem, 0}, {m, 2, oem, 0}};
    QTest::newRow("DAF ETC2 empty")
        << "DAF" << 0x18F00525u << QByteArray()
        << QVector<Expected>{{o, 0, oem, -125}, {o, 1, oem, 0.0f}, {o, 2, oem, -125}, {m, 2, oem, -125}};
    // Bytes 1 and 2 are 00 32, read as 0x3200 = 12800, and 12800 / 256 = 50.0. Read high byte
    // first they would give less than 1.
    QTest::newRow("DAF vehicle speed 50")
        << "DAF" << 0x18FEF100u << QByteArray::fromHex("000032")
        << QVector<Expected>{{o, 3, oem, 50.0f}, {m, 3, oem, 50.0f}};
    // One engine speed field, 0x1F40 = 8000 * 0.125 = 1000.0, is listed under two numbers in both
    // models, which makes the four entries. The three torque bytes are 0x7D and cancel their
    // offset to 0.
    QTest::newRow("DAF engine speed in four entries, torques from -125")
        << "DAF" << 0x0CF00400u << QByteArray::fromHex("007D7D401F00007D")
        << QVector<Expected>{{o, 4, oem, 1000.0f}, {m, 4, oem, 1000.0f}, {o, 5, oem, 1000.0f}, {m, 5, oem, 1000.0f},
                             {o, 2, oem, 0}, {o, 3, oem, 0}, {o, 7, oem, 0}};
    // The fan speed has a factor of 0.4: 0x64 = 100 gives 40.0. Byte 1 = 0x01 turns on signal 4
    // and its companions 5 and 6 in the maker's model, while the zero in byte 0 leaves signal 0
    // OFF in both.
    QTest::newRow("DAF CXB fan speed, one field in three signals")
        << "DAF" << 0x18FF80E6u << QByteArray::fromHex("0001000064")
        << QVector<Expected>{{o, 12, valkorn, 40.0f}, {o, 4, valkorn, on}, {m, 5, valkorn, on}, {m, 6, valkorn, on},
                             {o, 0, valkorn, off}, {m, 0, valkorn, off}};
    // 0x0A = 10 quarters of a second are 2.5, 0x27 = 39 gives 1985 + 39 = 2024, and 0x7F = 127
    // gives 127 - 125 = 2.
    QTest::newRow("DAF TD_Tacho")
        << "DAF" << 0x18FEE6EEu << QByteArray::fromHex("0A0000000027007F")
        << QVector<Expected>{{o, 0, oem, 2.5f}, {o, 5, oem, 2024}, {o, 7, oem, 2}};
    QTest::newRow("DAF PTO 1 status 2")
        << "DAF" << 0x18FF8225u << QByteArray::fromHex("02")
        << QVector<Expected>{{o, 0, oem, unexpected(2)}, {m, 0, oem, unexpected(2)}};

    QTest::newRow("VolvoRenault CCVS parking brake 3, speed maximum")
        << "VolvoRenault" << 0x18FEF1E6u << QByteArray::fromHex("0CFFFF")
        << QVector<Expected>{{o, 0, oem, unexpected(3)}, {m, 0, oem, unexpected(3)},
                             {o, 1, oem, 255.99609375f}, {m, 1, oem, 255.99609375f}};
    QTest::newRow("VolvoRenault CCVS parking brake on")
        << "VolvoRenault" << 0x18FEF1E6u << QByteArray::fromHex("04")
        << QVector<Expected>{{o, 0, oem, on}, {m, 0, oem, on}};
    // E8 03 is 1000 counts, and 1000 * 0.125 = 125.0. The row is named for the counts in the
    // frame, not for the resulting speed.
    QTest::newRow("VolvoRenault TSC1 requested speed 1000 counts")
        << "VolvoRenault" << 0x0C00E67Fu << QByteArray::fromHex("00E803")
        << QVector<Expected>{{o, 3, valkorn, 125.0f}, {m, 3, valkorn, 125.0f}, {o, 0, valkorn, off}};
    QTest::newRow("VolvoRenault TSC1 requested speed maximum")
        << "VolvoRenault" << 0x0C00E67Fu << QByteArray::fromHex("00FFFF")
        << QVector<Expected>{{o, 3, valkorn, 8191.875f}, {m, 3, valkorn, 8191.875f}};
    // Byte 2 = 0x04 sets a pair that feeds signals 7 to 10, and byte 3 = 0x02 puts an unnamed 2
    // into signals 17 and 18. Signals 11 and 14 stay OFF and prove that neighbouring pairs are not
    // touched.
    QTest::newRow("VolvoRenault display symbols feed several signals")
        << "VolvoRenault" << 0x18FFA17Fu << QByteArray::fromHex("00000402")
        << QVector<Expected>{{o, 7, valkorn, on}, {m, 7, valkorn, on}, {m, 8, valkorn, on}, {m, 9, valkorn, on},
                             {m, 10, valkorn, on}, {o, 17, valkorn, unexpected(2)}, {m, 17, valkorn, unexpected(2)},
                             {m, 18, valkorn, unexpected(2)}, {o, 11, valkorn, off}, {m, 14, valkorn, off}};
    // This table treats signal 2 as a state, where others scale it to a number. Its names are
    // keyed by the raw byte: 125 is "Neutral Gear", although 125 - 125 would be 0 for signal 0
    // beside it.
    QTest::newRow("VolvoRenault ETC2 neutral, gear 0, ratio 3.5")
        << "VolvoRenault" << 0x18F005E6u << QByteArray::fromHex("7DAC0D7D")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 3.5f}, {o, 2, oem, QStringLiteral("Neutral Gear")},
                             {m, 2, oem, QStringLiteral("Neutral Gear")}};
    // 0xFB = 251 selects the parking text. Byte 0 is zero here, so the neighbouring numeric gear
    // reads -125 at the same time.
    QTest::newRow("VolvoRenault ETC2 parking gear")
        << "VolvoRenault" << 0x18F005E6u << QByteArray::fromHex("000000FB")
        << QVector<Expected>{{o, 2, oem, QStringLiteral("Parking Gear")}, {m, 2, oem, QStringLiteral("Parking Gear")},
                             {o, 0, oem, -125}};
    // 0x7C = 124 has no name. The fallback prints the raw 124 and not 124 - 125 = -1, since states
    // have no offset applied.
    QTest::newRow("VolvoRenault ETC2 gear 124")
        << "VolvoRenault" << 0x18F005E6u << QByteArray::fromHex("0000007C")
        << QVector<Expected>{{o, 2, oem, unexpected(124)}, {m, 2, oem, unexpected(124)}};
    // Raw zeros show the offsets, which are counted in raw units before scaling: -16063 * 0.5 =
    // -8031.5 and -125 / 256 = -0.48828125. The temperature-like byte starts at -40.
    QTest::newRow("VolvoRenault VP267 zero")
        << "VolvoRenault" << 0x0DFF0BE6u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 1, oem, -40}, {m, 1, oem, -40}, {o, 2, oem, -8031.5f}, {m, 2, oem, -8031.5f},
                             {o, 3, oem, -0.48828125f}, {m, 3, oem, -0.48828125f}};
    // The upper ends of the same fields: 255 - 40 = 215, (65535 - 16063) * 0.5 = 24736.0, and
    // (65535 - 125) / 256 = 255.5078125.
    QTest::newRow("VolvoRenault VP267 maxima")
        << "VolvoRenault" << 0x0DFF0BE6u << QByteArray(8, '\xff')
        << QVector<Expected>{{o, 1, oem, 215}, {o, 2, oem, 24736.0f}, {m, 2, oem, 24736.0f},
                             {o, 3, oem, 255.5078125f}, {m, 3, oem, 255.5078125f}};
    // BF 3E is 0x3EBF = 16063, exactly the count that cancels the offset. A sum that lost
    // precision before scaling would miss 0.0 here.
    QTest::newRow("VolvoRenault VP267 speed 16063")
        << "VolvoRenault" << 0x0DFF0BE6u << QByteArray::fromHex("000000BF3E")
        << QVector<Expected>{{o, 2, oem, 0.0f}, {m, 2, oem, 0.0f}};
    // The sister message of the body has the same layout but another speed offset: -8352.0 at raw
    // zero. Its maximum, in the next row, is 65535 * 0.5 - 8352 = 24415.5, so the two messages
    // must not share one offset.
    QTest::newRow("VolvoRenault VP268 zero")
        << "VolvoRenault" << 0x0DFF0C55u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 1, valkorn, -8352.0f}, {m, 1, valkorn, -8352.0f}, {o, 2, valkorn, -0.48828125f}};
    QTest::newRow("VolvoRenault VP268 maxima")
        << "VolvoRenault" << 0x0DFF0C55u << QByteArray(8, '\xff')
        << QVector<Expected>{{o, 1, valkorn, 24415.5f}, {m, 1, valkorn, 24415.5f}};
    // A single 0xFF gives 255 * 0.25 = 63.75 for the seconds, while the seven missing bytes count
    // as zero. No set bit may leak from the byte sent into the ones that were not.
    QTest::newRow("VolvoRenault TD of one byte")
        << "VolvoRenault" << 0x18FEE6E6u << QByteArray::fromHex("FF")
        << QVector<Expected>{{o, 0, oem, 63.75f}, {o, 1, oem, 0}, {o, 2, oem, 0}, {o, 3, oem, 0}, {o, 4, oem, 0.0f},
                             {o, 5, oem, 1985}, {o, 6, oem, -125}, {o, 7, oem, -125}};
    // Values beyond the calendar are passed on unclamped: 63.75 seconds, the year 1985 + 255 =
    // 2240, and 130 for the last two signals.
    QTest::newRow("VolvoRenault TD maxima")
        << "VolvoRenault" << 0x18FEE6E6u << QByteArray(8, '\xff')
        << QVector<Expected>{{o, 4, oem, 63.75f}, {o, 5, oem, 2240}, {o, 6, oem, 130}, {o, 7, oem, 130}};

    // A newer table for the same identifier and field. Gear 5 has no text here either, so a
    // selected forward gear appears in the fallback form in both models.
    QTest::newRow("VolvoRenault_V3 ETC2 gear 5")
        << "VolvoRenault_V3" << 0x18F005E6u << QByteArray::fromHex("00000005")
        << QVector<Expected>{{o, 2, oem, unexpected(5)}, {m, 2, oem, unexpected(5)}};
    QTest::newRow("VolvoRenault_V3 PTOI of the body")
        << "VolvoRenault_V3" << 0x18FEF055u << QByteArray::fromHex("00000000FFFF")
        << QVector<Expected>{{o, 0, valkorn, 8191.875f}, {m, 0, valkorn, 8191.875f}};
    // Byte 1 = 0x0C holds 00 in its lowest pair and 11 in the next. The first is OFF and the
    // second an unnamed 3.
    QTest::newRow("VolvoRenault_V3 VP19 switches")
        << "VolvoRenault_V3" << 0x0CFF1355u << QByteArray::fromHex("000C")
        << QVector<Expected>{{o, 3, valkorn, off}, {m, 3, valkorn, off}, {o, 4, valkorn, unexpected(3)},
                             {m, 4, valkorn, unexpected(3)}};

    // This truck's date has positive offsets in places where others have zero or -125: with all
    // bits clear it reads 1, 0.25, 59 and 23. A zero frame is therefore not a date of zeros.
    QTest::newRow("Daimler date of zeros")
        << "Daimler" << 0x14EF84EBu << QByteArray(8, '\0')
        << QVector<Expected>{{o, 0, oem, 0.0f}, {o, 1, oem, 0}, {o, 2, oem, 1}, {o, 3, oem, 0}, {o, 4, oem, 0.25f},
                             {o, 5, oem, 1985}, {o, 6, oem, 59}, {o, 7, oem, 23}};
    // The same offsets at the top: 255 + 1 = 256, 63.75 + 0.25 = 64.0, 255 + 59 = 314 and 255 + 23
    // = 278. Results above 255 show that the sum is not cut back to eight bits.
    QTest::newRow("Daimler date of ones")
        << "Daimler" << 0x14EF84EBu << QByteArray(8, '\xff')
        << QVector<Expected>{{o, 0, oem, 63.75f}, {o, 1, oem, 255}, {o, 2, oem, 256}, {o, 3, oem, 255},
                             {o, 4, oem, 64.0f}, {o, 5, oem, 2240}, {o, 6, oem, 314}, {o, 7, oem, 278}};
    QTest::newRow("Daimler gear minimum")
        << "Daimler" << 0x18FE61EBu << QByteArray::fromHex("0000")
        << QVector<Expected>{{o, 1, oem, -125}, {m, 1, oem, -125}};
    QTest::newRow("Daimler gear maximum")
        << "Daimler" << 0x18FE61EBu << QByteArray::fromHex("00FF")
        << QVector<Expected>{{o, 1, oem, 130}, {m, 1, oem, 130}};
    QTest::newRow("Daimler vehicle speed 50")
        << "Daimler" << 0x0CFE5FEBu << QByteArray::fromHex("0000000000000032")
        << QVector<Expected>{{o, 7, oem, 50.0f}, {m, 7, oem, 50.0f}};
    // 0x01 sets the first field, which signal 0 shows in the OEM model and signals 1 to 3 in the
    // maker's. Signals 4 to 7 read another field and stay OFF, and numbers 20 and 30 are integers,
    // so their zero is 0 and not OFF.
    QTest::newRow("Daimler telltale 1 in four signals")
        << "Daimler" << 0x18EF11C9u << QByteArray::fromHex("01")
        << QVector<Expected>{{o, 0, valkorn, on}, {m, 1, valkorn, on}, {m, 2, valkorn, on}, {m, 3, valkorn, on},
                             {o, 4, valkorn, off}, {m, 5, valkorn, off}, {m, 6, valkorn, off}, {m, 7, valkorn, off},
                             {o, 20, valkorn, 0}, {o, 30, valkorn, 0}, {m, 19, valkorn, off}};
    // 0x10 sets the field of signal 2 alone; signal 1 must stay OFF in both models.
    QTest::newRow("Daimler fixed engine speeds")
        << "Daimler" << 0x18EF10C9u << QByteArray::fromHex("10")
        << QVector<Expected>{{o, 1, valkorn, off}, {m, 1, valkorn, off}, {o, 2, valkorn, on}, {m, 2, valkorn, on}};

    // Texts of a state in the maker's model that is derived from the engine speed: raw zero is
    // INACTIVE, and the rows below with other speeds expect ACTIVE.
    const auto inactive = QVariant(QStringLiteral("INACTIVE"));
    const auto active = QVariant(QStringLiteral("ACTIVE"));
    QTest::newRow("MAN engine stopped")
        << "MAN" << 0x0CF00400u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 2, oem, 0.0f}, {m, 2, oem, 0.0f}, {m, 3, oem, inactive}, {o, 0, oem, -125},
                             {o, 1, oem, -125}};
    // The smallest non-zero raw value, 1 * 0.125 = 0.125, already counts as ACTIVE. The decision
    // rests on the count being non-zero and not on some idle speed.
    QTest::newRow("MAN engine speed 1")
        << "MAN" << 0x0CF00400u << QByteArray::fromHex("0000000100")
        << QVector<Expected>{{o, 2, oem, 0.125f}, {m, 2, oem, 0.125f}, {m, 3, oem, active}};
    QTest::newRow("MAN engine speed maximum, torques 0 and 130")
        << "MAN" << 0x0CF00400u << QByteArray::fromHex("007DFFFFFF")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 130}, {o, 2, oem, 8191.875f}, {m, 3, oem, active}};
    // The frame ends inside the engine speed. The low byte 0x10 = 16 is used and the missing high
    // byte taken as zero, 16 * 0.125 = 2.0, and the derived state follows that partial value.
    QTest::newRow("MAN EEC1 of four bytes")
        << "MAN" << 0x0CF00400u << QByteArray::fromHex("00000010")
        << QVector<Expected>{{o, 2, oem, 2.0f}, {m, 3, oem, active}};
    QTest::newRow("MAN ETC2 gear 0, ratio 3.5")
        << "MAN" << 0x18F00503u << QByteArray::fromHex("7DAC0D7D")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 3.5f}, {m, 1, oem, 3.5f}, {o, 2, oem, 0}, {m, 2, oem, 0}};
    // 0xC5 is 1100 0101: the lower field gives 5 and the upper pair 3. Here the table itself
    // supplies the text "not defined" for 5, so the fallback form must not appear.
    QTest::newRow("MAN ETC3 PTO 5, NMV 3")
        << "MAN" << 0x1CFEC703u << QByteArray::fromHex("000000000000C5")
        << QVector<Expected>{{o, 2, oem, QStringLiteral("not defined")}, {m, 2, oem, QStringLiteral("not defined")},
                             {o, 4, oem, QStringLiteral("activated and engaged")}};
    // Raw 5 is "Set", the speed bytes FF FF give 65535 / 256 = 255.99609375, and byte 0 = 0 has a
    // text of its own, since the table also names the zero state of the brake.
    QTest::newRow("MAN CCVEH PTO set, speed maximum")
        << "MAN" << 0x18FEF100u << QByteArray::fromHex("00FFFF00000005")
        << QVector<Expected>{{o, 5, oem, QStringLiteral("Set")}, {o, 1, oem, 255.99609375f},
                             {m, 1, oem, 255.99609375f}, {o, 0, oem, QStringLiteral("Parking brake not set")}};
    QTest::newRow("MAN CCVEH PTO not available")
        << "MAN" << 0x18FEF100u << QByteArray::fromHex("0000000000001F")
        << QVector<Expected>{{o, 5, oem, QStringLiteral("not available")}};
    QTest::newRow("MAN CCVEH PTO 7")
        << "MAN" << 0x18FEF100u << QByteArray::fromHex("00000000000007")
        << QVector<Expected>{{o, 5, oem, unexpected(7)}};
    // 0x82 in byte 6 splits into 8, which has a name, and 2, which has none. In byte 0, 0x10 puts
    // a 1 into the priority field, also without a name.
    QTest::newRow("MAN KSM1_A ZDR off, start 2, priority 1")
        << "MAN" << 0x0CEFFD55u << QByteArray::fromHex("10000000000082")
        << QVector<Expected>{{o, 9, valkorn, QStringLiteral("ZDR abschalten")},
                             {m, 9, valkorn, QStringLiteral("ZDR abschalten")}, {o, 7, valkorn, unexpected(2)},
                             {m, 7, valkorn, unexpected(2)}, {o, 2, valkorn, unexpected(1)}};
    QTest::newRow("MAN KSM1_A ZDR 12")
        << "MAN" << 0x0CEFFD55u << QByteArray::fromHex("000000000000C0")
        << QVector<Expected>{{o, 9, valkorn, unexpected(12)}, {m, 9, valkorn, unexpected(12)}};
    // The upper half 15 is named here, unlike 12 in the row before. Signals 3 and 4 are plain
    // integers in this table, 65535 and 255; the newer table further down scales the same bytes.
    QTest::newRow("MAN KSM1_A ZDR 15, plain integers")
        << "MAN" << 0x0CEFFD55u << QByteArray::fromHex("00FFFFFF0000F0")
        << QVector<Expected>{{o, 9, valkorn, QStringLiteral("Not available")},
                             {m, 9, valkorn, QStringLiteral("Not available")}, {o, 3, valkorn, 65535},
                             {o, 4, valkorn, 255}};
    // Raw 3 in byte 0 has a text. Signal 5 is read from byte 7, as the next row shows, so with six
    // bytes it falls back to zero, which this table names "no request".
    QTest::newRow("MAN KSM2_A of six bytes")
        << "MAN" << 0x0CFFCA55u << QByteArray::fromHex("030000000000")
        << QVector<Expected>{{o, 0, valkorn, QStringLiteral("take no action")},
                             {o, 3, valkorn, QStringLiteral("no request")}, {o, 4, valkorn, QStringLiteral("no request")},
                             {o, 5, valkorn, QStringLiteral("no request")}};
    QTest::newRow("MAN KSM2_A PTO 1 at 2")
        << "MAN" << 0x0CFFCA55u << QByteArray::fromHex("0000000000000020")
        << QVector<Expected>{{o, 5, valkorn, unexpected(2)}};

    QTest::newRow("MAN2020 levels at zero")
        << "MAN2020" << 0x18FE592Fu << QByteArray(8, '\0')
        << QVector<Expected>{{o, 0, oem, -3200.0f}, {o, 1, oem, -3200.0f}, {o, 2, oem, -3200.0f}, {o, 3, oem, -3200.0f}};
    // Counts of 0.1 with an offset of -32000 counts: 00 7D is 32000 and gives 0.0, FFFF gives
    // (65535 - 32000) * 0.1 = 3353.5, and 1 gives -3199.9. The fourth field is not in the payload
    // and reads -3200.0.
    QTest::newRow("MAN2020 levels at 32000 and maximum")
        << "MAN2020" << 0x18FE592Fu << QByteArray::fromHex("007DFFFF0100")
        << QVector<Expected>{{o, 0, oem, 0.0f}, {o, 1, oem, 3353.5f}, {o, 2, oem, -3199.9f}, {o, 3, oem, -3200.0f}};
    QTest::newRow("MAN2020 engine stopped")
        << "MAN2020" << 0x0CF00400u << QByteArray(8, '\0')
        << QVector<Expected>{{o, 2, oem, 0.0f}, {m, 2, oem, 0.0f}, {m, 3, oem, inactive}};
    QTest::newRow("MAN2020 engine speed maximum")
        << "MAN2020" << 0x0CF00400u << QByteArray::fromHex("000000FFFF")
        << QVector<Expected>{{o, 2, oem, 8191.875f}, {m, 3, oem, active}};
    QTest::newRow("MAN2020 ETC2 gear 0, ratio 3.5")
        << "MAN2020" << 0x18F00503u << QByteArray::fromHex("7DAC0D7D")
        << QVector<Expected>{{o, 0, oem, 0}, {o, 1, oem, 3.5f}, {m, 1, oem, 3.5f}, {o, 2, oem, 0}, {m, 2, oem, 0}};
    // The bytes that the older table reads as plain integers are scaled here: 65535 / 256 =
    // 255.99609375, a zero byte less 125 = -125, and 255 / 256 = 0.99609375. The last 0xFF stays a
    // plain 255.
    QTest::newRow("MAN2020 KSM1_A scaled requests")
        << "MAN2020" << 0x0CEFFD55u << QByteArray::fromHex("03FFFF00FFFF")
        << QVector<Expected>{{o, 0, valkorn, QStringLiteral("speed/torque control")},
                             {m, 0, valkorn, QStringLiteral("speed/torque control")}, {o, 3, valkorn, 255.99609375f},
                             {m, 3, valkorn, 255.99609375f}, {o, 4, valkorn, -125}, {o, 5, valkorn, 0.99609375f},
                             {m, 5, valkorn, 0.99609375f}, {o, 6, valkorn, 255}};
    // The text holds typographic quotation marks, written as escapes so that the comparison does
    // not depend on the encoding of the source. Byte 0 = 2 is named "Error" here.
    QTest::newRow("MAN2020 KSM2_A drive program 1")
        << "MAN2020" << 0x0CFFCA55u << QByteArray::fromHex("0201")
        << QVector<Expected>{{o, 3, valkorn, QStringLiteral("program 1 (special program \u201Con\u201D)*")},
                             {o, 0, valkorn, QStringLiteral("Error")}};
    QTest::newRow("MAN2020 KSM2_A drive program 2")
        << "MAN2020" << 0x0CFFCA55u << QByteArray::fromHex("0002")
        << QVector<Expected>{{o, 3, valkorn, unexpected(2)}};
    // 0x0E = 14 has a name while 2, in the row before, has none, so the list of programs has gaps
    // that the fallback must fill.
    QTest::newRow("MAN2020 KSM2_A drive program 14")
        << "MAN2020" << 0x0CFFCA55u << QByteArray::fromHex("000E")
        << QVector<Expected>{{o, 3, valkorn, QStringLiteral("error")}};

    // BF 3E = 16063 cancels the offset. The other two bytes have factors a float cannot hold
    // exactly: 7 * 0.4 = 2.8 and 3 * 0.1 = 0.3. Both must come out as the float nearest to the
    // decimal.
    QTest::newRow("TestTruck float offset zero")
        << "TestTruck" << 0x18FF0001u << QByteArray::fromHex("BF3E0703")
        << QVector<Expected>{{o, 0, oem, 0.0f}, {o, 1, oem, 2.8f}, {o, 2, oem, 0.3f}};
    // C1 3E = 16065, and (16065 - 16063) * 0.5 = 1.0.
    QTest::newRow("TestTruck float offset one")
        << "TestTruck" << 0x18FF0001u << QByteArray::fromHex("C13E")
        << QVector<Expected>{{o, 0, oem, 1.0f}, {o, 1, oem, 0.0f}};
    // Bytes 4 to 7 hold 0x80000000, which is the lowest value of a signed 32-bit integer. The
    // offset of -1 wraps it round to 0x7FFFFFFF, the highest one. Raw 2 in byte 0 has the name TWO
    // in one of the maker's signals and none in the other.
    QTest::newRow("TestTruck 32-bit field wraps")
        << "TestTruck" << 0x0CFF02FEu << QByteArray::fromHex("0200000000000080")
        << QVector<Expected>{{o, 0, valkorn, 0x7FFFFFFF}, {o, 1, valkorn, unexpected(2)},
                             {m, 1, valkorn, unexpected(2)}, {m, 2, valkorn, QStringLiteral("TWO")}};
}

// A fresh decoder is made for each row, so an entry can only hold what this one frame put there.
// Values are read back from the source models through the signal's identity and not by row.
void TstTruckCanDecoders::decodesFrames()
{
    QFETCH(QString, decoder);
    QFETCH(quint32, id);
    QFETCH(QByteArray, payload);
    QFETCH(QVector<Expected>, expected);
    const Decoder subject = makeDecoder(decoder);
    subject->decodeMessage(frame(id, payload));
    for (const Expected &want : expected) {
        const oc::CanSignalId signalId(id, want.number, want.origin);
        const oc::DecodedCanSignal entry = modelOf(subject, want.model)->entry(signalId);
        const QString where = QStringLiteral("%1 signal %2").arg(want.model).arg(want.number);
        // Separates an entry that was never filled from one with a wrong value, and names the
        // signal in the failure text.
        QVERIFY2(entry.receivedAtLeastOnce(), qPrintable(where));
        // QVariant converts numbers when it compares, so an int 0 would equal a float 0.0f.
        // Checking the type first keeps an integer signal from passing as a scaled one.
        QCOMPARE(entry.value().userType(), want.value.userType());
        QVERIFY2(entry.value() == want.value,
                 qPrintable(where + QStringLiteral(": ") + entry.value().toString() + QStringLiteral(" is not ")
                            + want.value.toString()));
    }
}

// Identifiers that differ from a decoded one in a single part, or that take part in bus detection
// without carrying signals. A decoder matches the full 29-bit identifier: 0x18F00503 has priority
// 6 where the decoded 0x0CF00503 has priority 3, and neither a different sender nor a different
// addressee is accepted.
void TstTruckCanDecoders::otherIdentifiersDecodeNothing_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<quint32>("id");
    QTest::newRow("IVECO ETC2 under priority 6") << "IVECO" << 0x18F00503u;
    QTest::newRow("IVECO detection only") << "IVECO" << 0x0CFEC1EEu;
    QTest::newRow("Scania2017 cruise control from 0x17") << "Scania2017" << 0x18FEF117u;
    // An 11-bit identifier whose digits repeat the tail of a 29-bit one. Comparing just the low
    // bits would mistake it for that message.
    QTest::newRow("Scania standard identifier") << "Scania" << 0x503u;
    QTest::newRow("DAF ETC2 from the gearbox") << "DAF" << 0x18F00503u;
    QTest::newRow("VolvoRenault detection only") << "VolvoRenault" << 0x08FE6EE6u;
    QTest::newRow("VolvoRenault CCVS from the engine") << "VolvoRenault" << 0x18FEF100u;
    QTest::newRow("VolvoRenault TSC1 to another unit") << "VolvoRenault" << 0x0C00E77Fu;
    QTest::newRow("VolvoRenault_V3 detection only") << "VolvoRenault_V3" << 0x18FEEAE6u;
    QTest::newRow("Daimler detection only") << "Daimler" << 0x18FE5DEBu;
    QTest::newRow("Daimler GPM_13 under priority 6") << "Daimler" << 0x18FE5FEBu;
    QTest::newRow("Daimler GPM_1F to 0x81") << "Daimler" << 0x14EF81EBu;
    QTest::newRow("MAN KSM1_A to another unit") << "MAN" << 0x0CEFFE55u;
    QTest::newRow("MAN CCVEH under priority 7") << "MAN" << 0x1CFEF100u;
    QTest::newRow("MAN detection only") << "MAN" << 0x18FFA121u;
    QTest::newRow("MAN2020 weights from another unit") << "MAN2020" << 0x18FEEA2Eu;
    QTest::newRow("MAN2020 detection only") << "MAN2020" << 0x18FEDF00u;
}

void TstTruckCanDecoders::otherIdentifiersDecodeNothing()
{
    QFETCH(QString, decoder);
    QFETCH(quint32, id);
    const Decoder subject = makeDecoder(decoder);
    // A full eight bytes, so a wrongly accepted frame would surely leave values behind. Zeros
    // would serve as well, because valueCount counts entries that hold anything.
    subject->decodeMessage(frame(id, QByteArray::fromHex("7DE8037D7DE8037D")));
    QCOMPARE(valueCount(subject->oemInterpretedModel()), 0);
    QCOMPARE(valueCount(subject->valkornInterpretedModel()), 0);
    // The answer for an unknown identifier is a null string and not merely an empty one, which
    // lets a caller tell "not mine" from a message without text.
    QVERIFY(subject->messageName(frame(id, {})).isNull());
}

// Each row lists the complete set of identifiers that must be seen before the decoder claims the
// bus. The test holds the last one back, so it pays to put one there that is also a decoded
// message: only then can the check on the order of announcing and decoding fail.
void TstTruckCanDecoders::detectsBusOnce_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QList<quint32>>("ids");
    QTest::addColumn<QString>("text");
    QTest::newRow("IVECO") << "IVECO" << QList<quint32>{0x0CFDA472, 0x0CFEC1EE, 0x0CFEF027, 0x0CFEF100, 0x0CF00503}
                           << "Detected bus type: Iveco";
    QTest::newRow("Scania") << "Scania"
                            << QList<quint32>{0x18FEAE30, 0x0CFF8100, 0x0CFFA027, 0x0CFFAF27, 0x0CFFB027}
                            << "Detected bus type: Scania";
    QTest::newRow("Scania2017") << "Scania2017" << QList<quint32>{0x18FF7C00, 0x18FEAE30, 0x18FF6E03, 0x18FF6B27}
                                << "Detected bus type: Scania2017";
    // DAF's ETC2 is both a message and an identifier of the set.
    QTest::newRow("DAF") << "DAF" << QList<quint32>{0x18FEBF0B, 0x18D0FF27, 0x18FE5600, 0x18FE700B, 0x18F00525}
                         << "Detected bus type: Daf";
    QTest::newRow("VolvoRenault") << "VolvoRenault"
                                  << QList<quint32>{0x08FE6EE6, 0x10FF80E6, 0x15FF58E6, 0x15FF59E6, 0x15FF55E6}
                                  << "Detected bus type: VolvoRenault";
    QTest::newRow("VolvoRenault_V3") << "VolvoRenault_V3"
                                     << QList<quint32>{0x18FECAE6, 0x18FEDFE6, 0x18FEEAE6, 0x18FEF7E6, 0x18FEF0E6}
                                     << "Detected bus type: VolvoRenaultV3";
    QTest::newRow("Daimler") << "Daimler" << QList<quint32>{0x18FE63EB, 0x0CFE5FEB, 0x18FE5DEB, 0x18FE61EB, 0x14EF80EB}
                             << "Detected bus type: Daimler";
    QTest::newRow("MAN") << "MAN" << QList<quint32>{0x18F00029, 0x18FED9FD, 0x18FEE527, 0x18FEF227, 0x18FFA121}
                         << "Detected bus type: Man";
    QTest::newRow("MAN2020") << "MAN2020" << QList<quint32>{0x18FE4021, 0x18FEF727, 0x18FEBF0B, 0x18F0093E, 0x18FEDF00}
                             << "Detected bus type: Man2020";
}

// Walks one decoder through two rounds of detection. In each, every identifier but the last is
// repeated without effect, the last one triggers a single announcement, and further frames stay
// silent until resetBusDetection opens the next round.
void TstTruckCanDecoders::detectsBusOnce()
{
    QFETCH(QString, decoder);
    QFETCH(QList<quint32>, ids);
    QFETCH(QString, text);
    // The detection text is a debug message of a logging category. It has to be enabled, or the
    // text expected through ignoreMessage would not arrive and the test would fail.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.can.decoder.*.debug=true"));
    const Decoder subject = makeDecoder(decoder);
    QSignalSpy responsible(subject.get(), &oc::CanMessageDecoder::decoderIsResponsible);
    const quint32 last = ids.takeLast();
    // The announcement comes before the frame that completes the set is decoded.
    bool decodedBeforeAnnouncement = false;
    // The connection is direct, so the lambda runs inside decodeMessage at the moment of the
    // announcement. Looking into the model there shows whether the values of the completing frame
    // were already stored.
    connect(subject.get(), &oc::CanMessageDecoder::decoderIsResponsible, this, [&] {
        const oc::CanSignalId first(last, 0, oc::CanSignalOrigin::Oem);
        decodedBeforeAnnouncement = subject->oemInterpretedModel()->entry(first).receivedAtLeastOnce();
    });

    for (int round = 0; round < 2; ++round) {
        // Repeating the incomplete set three times shows that distinct identifiers are counted,
        // not frames. The closing frame of each pass changes two priority bits: 0x0C becomes 0x18
        // and the other way round, so 0x0CF00503 is sent as 0x18F00503.
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (const quint32 id : ids)
                subject->decodeMessage(frame(id, QByteArray(8, '\0')));
            // The last identifier under another priority does not count.
            subject->decodeMessage(frame(last ^ 0x14000000u, {}));
        }
        QCOMPARE(responsible.count(), round);
        // Must stand directly before the frame that completes the set. Qt Test fails the row if
        // the announced text does not come, so this checks the wording as well as keeping the log
        // quiet.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(text));
        subject->decodeMessage(frame(last, QByteArray(8, '\0')));
        QCOMPARE(responsible.count(), round + 1);
        // The signal carries the decoder itself, so a receiver connected to several decoders can
        // tell which one recognised its bus.
        QCOMPARE(responsible.last().at(0).value<oc::CanMessageDecoder *>(), subject.get());
        if (round == 0)
            QVERIFY(!decodedBeforeAnnouncement);
        // The whole set once more, with empty payloads: detection looks at identifiers alone, and
        // a decoder that has announced itself must not do so again.
        for (const quint32 id : ids)
            subject->decodeMessage(frame(id, {}));
        subject->decodeMessage(frame(last, {}));
        QCOMPARE(responsible.count(), round + 1);
        // Resets the detection but not the models. In the second round the entry still holds its
        // value from the first, which is why the check on the order is limited to round 0.
        subject->resetBusDetection();
    }
    // An empty rule set restores the default categories for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

// The expected number of signals in the OEM and the maker's model. They must be changed together
// with the tables, since the test also demands that every one of these rows can be filled.
void TstTruckCanDecoders::resetModelsLeavesDefinitions_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<int>("oemCount");
    QTest::addColumn<int>("makerCount");
    QTest::newRow("IVECO") << "IVECO" << 77 << 9;
    QTest::newRow("Scania") << "Scania" << 127 << 34;
    QTest::newRow("Scania2017") << "Scania2017" << 78 << 26;
    QTest::newRow("DAF") << "DAF" << 78 << 21;
    QTest::newRow("VolvoRenault") << "VolvoRenault" << 97 << 35;
    QTest::newRow("VolvoRenault_V3") << "VolvoRenault_V3" << 68 << 22;
    QTest::newRow("Daimler") << "Daimler" << 85 << 32;
    QTest::newRow("MAN") << "MAN" << 41 << 11;
    QTest::newRow("MAN2020") << "MAN2020" << 64 << 14;
}

// Covers the life of the rows: they exist before the first frame, all receive a value from a
// suitable set of frames, and lose it again in resetModels while the rows themselves remain.
void TstTruckCanDecoders::resetModelsLeavesDefinitions()
{
    QFETCH(QString, decoder);
    QFETCH(int, oemCount);
    QFETCH(int, makerCount);
    const Decoder subject = makeDecoder(decoder);
    QCOMPARE(subject->oemInterpretedModel()->rowCount(), oemCount);
    QCOMPARE(subject->valkornInterpretedModel()->rowCount(), makerCount);
    // The four views split each model by sending side.
    QCOMPARE(subject->oemSentOemInterpretedModel()->rowCount() + subject->valkornSentOemInterpretedModel()->rowCount(),
             oemCount);
    QCOMPARE(subject->oemSentValkornInterpretedModel()->rowCount()
                 + subject->valkornSentValkornInterpretedModel()->rowCount(),
             makerCount);

    // The frames to send are taken from the table the decoder was written from, so a message added
    // there is covered without a change here.
    QFile file(tableOf(decoder));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    // Signals refer to their message by name, but a frame needs the identifier. This map lets the
    // second loop go from one to the other.
    QHash<QString, quint32> ids;
    for (const QJsonValue &message : table.value("messages").toArray()) {
        // The table writes identifiers as text such as "0x18FF0001"; base 16 accepts the prefix.
        const quint32 id = message.toObject().value("id").toString().toUInt(nullptr, 16);
        ids.insert(message.toObject().value("name").toString(), id);
        subject->decodeMessage(frame(id, QByteArray(8, '\xff')));
    }
    // A multiplexed signal needs a frame with its own selector.
    for (const QJsonValue &signal : table.value("signals").toArray()) {
        const QJsonObject definition = signal.toObject();
        // Plain signals were already filled by the first loop, where a frame of FF bytes reached
        // every field.
        if (!definition.contains("multiplex"))
            continue;
        QByteArray payload(8, '\xff');
        // The selector is the upper half of byte 0. A multiplex value of 3 gives 3 << 4 | 0x0F =
        // 0x3F. In the first loop this half was 15, which names no axle, so without these frames
        // the weights would stay empty.
        payload[0] = static_cast<char>(definition.value("multiplex").toInt() << 4 | 0x0F);
        subject->decodeMessage(frame(ids.value(definition.value("message").toString()), payload));
    }
    // Equality with the full row count means that no signal is unreachable: a definition that
    // decoding never fills would make the count fall short.
    QCOMPARE(valueCount(subject->oemInterpretedModel()), oemCount);
    QCOMPARE(valueCount(subject->valkornInterpretedModel()), makerCount);

    // The definitions must outlive the reset. Views and callers keep rows and texts, and just the
    // received values disappear.
    subject->resetModels();
    QCOMPARE(subject->oemInterpretedModel()->rowCount(), oemCount);
    QCOMPARE(subject->valkornInterpretedModel()->rowCount(), makerCount);
    QCOMPARE(valueCount(subject->oemInterpretedModel()), 0);
    QCOMPARE(valueCount(subject->valkornInterpretedModel()), 0);
}

// The display name is the decoder's name, a dash and the message text from the table, taken over
// letter by letter: a trailing blank, a slash or a blank in place of an underscore must survive.
// An identifier used only for detection has no name and is expected as a null string.
void TstTruckCanDecoders::messageNames_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("IVECO ETC2") << "IVECO" << 0x0CF00503u << "IVECO - ETC2";
    QTest::newRow("IVECO VEH_CNTL_2") << "IVECO" << 0x0CFF0155u << "IVECO - VEH_CNTL_2";
    QTest::newRow("IVECO detection only") << "IVECO" << 0x0CFEC1EEu << QString();
    QTest::newRow("Scania trailing blank") << "Scania" << 0x18FF5BFEu << "Scania - BodyworkEngineRequest1 ";
    QTest::newRow("Scania detection only") << "Scania" << 0x18FEAE30u << QString();
    QTest::newRow("Scania2017 TCO") << "Scania2017" << 0x0CFE6CEEu << "Scania2017 - TCO";
    QTest::newRow("Scania2017 other decoder's") << "Scania2017" << 0x18FF5CFEu << QString();
    QTest::newRow("DAF message text") << "DAF" << 0x18FEF100u << "DAF - Cruise Control/Vehicle Speed 1";
    QTest::newRow("VolvoRenault blank for underscore") << "VolvoRenault" << 0x18FEF0E6u
                                                       << "VolvoRenault - PTOI Nebenantriebsinformation";
    QTest::newRow("VolvoRenault_V3 PTOI of the body") << "VolvoRenault_V3" << 0x18FEF055u << "VolvoRenault_V3 - PTOI";
    QTest::newRow("Daimler GPM1J") << "Daimler" << 0x14EF84EBu << "Daimler - GPM1J";
    QTest::newRow("Daimler GPM 2B") << "Daimler" << 0x18EF11C9u << "Daimler - GPM 2B";
    QTest::newRow("MAN Time_Date") << "MAN" << 0x18FEE6EEu << "MAN - Time_Date";
    QTest::newRow("MAN2020 weights") << "MAN2020" << 0x18FEEA0Bu << "MAN2020 - Veh_Weight_EBS";
}

void TstTruckCanDecoders::messageNames()
{
    QFETCH(QString, decoder);
    QFETCH(quint32, id);
    QFETCH(QString, name);
    const Decoder subject = makeDecoder(decoder);
    const QString answer = subject->messageName(frame(id, {}));
    QCOMPARE(answer, name);
    // QString treats a null and an empty string as equal, so the comparison above would accept
    // either. The null state is therefore compared by itself.
    QCOMPARE(answer.isNull(), name.isNull());
    QCOMPARE(subject->name(), decoder);
}

// Definitions carry their table's texts, cycle and flags; the views follow the origin.
void TstTruckCanDecoders::sharedShape()
{
    // Built on the stack without the factory, since this test needs the concrete class, not a
    // lookup by name.
    oc::IvecoCanMessageDecoder iveco;
    const oc::DecodedCanSignal ptoStatus =
        iveco.oemInterpretedModel()->entry(oc::CanSignalId(0x0CFDA472, 14, oc::CanSignalOrigin::Oem));
    // The name holds an en dash, not a hyphen. It shows that text outside ASCII passes from the
    // table through the generated source unharmed.
    QCOMPARE(ptoStatus.name(), QStringLiteral("Engagement Status – Transfer case output shaft PTO"));
    QCOMPARE(ptoStatus.acronym(), QStringLiteral("ES–T"));
    QCOMPARE(ptoStatus.expectedCycle(), std::chrono::milliseconds(250));
    const oc::DecodedCanSignal speedLimit =
        iveco.valkornInterpretedModel()->entry(oc::CanSignalId(0x0CFE6055, 4, oc::CanSignalOrigin::Valkorn));
    // The leading blank comes from the table and is kept; trimming would make the text differ from
    // its source.
    QCOMPARE(speedLimit.name(), QStringLiteral(" request vehicle speed limit"));
    QCOMPARE(speedLimit.unit(), QStringLiteral("km/h"));
    // Of this decoder's 77 OEM rows 16 are sent by the maker's side, which leaves 61 in the
    // opposite view; of its 9 maker rows, 4 are sent by the OEM.
    QCOMPARE(iveco.valkornSentOemInterpretedModel()->rowCount(), 16);
    QCOMPARE(iveco.oemSentValkornInterpretedModel()->rowCount(), 4);
    // The decoder is the parent of its models, and the filtered view sits directly on the full
    // model. Views therefore hold no values of their own and must not be used after the decoder is
    // gone.
    QCOMPARE(iveco.oemInterpretedModel()->parent(), &iveco);
    QCOMPARE(iveco.oemSentOemInterpretedModel()->baseModel(), iveco.oemInterpretedModel());

    oc::TestTruckCanMessageDecoder test;
    const oc::DecodedCanSignal wide =
        test.oemInterpretedModel()->entry(oc::CanSignalId(0x0CFF02FE, 0, oc::CanSignalOrigin::Valkorn));
    // A message sent on request has no cycle to expect, so the cycle is zero; a monitor must look
    // at the flag before treating silence as a missing frame.
    QVERIFY(wide.onRequest());
    QCOMPARE(wide.expectedCycle(), std::chrono::milliseconds(0));
    QCOMPARE(wide.notes(), QStringLiteral("on request"));
    // The shown text is separate from the key that signals use to refer to the message: the
    // table's signals say Request_1 where the name reads Request.1.
    QCOMPARE(test.messageName(frame(0x0CFF02FE, {})), QStringLiteral("TestTruck - Request.1"));

    // Only the three slots of its own, and no signal or property beyond the base's.
    const QMetaObject &meta = oc::IvecoCanMessageDecoder::staticMetaObject;
    // methodOffset is the number of inherited methods, so the difference counts what the generated
    // class adds itself. Another signal, slot or invokable in the generator's output changes this
    // number.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 3);
    QCOMPARE(meta.propertyCount(), meta.superClass()->propertyCount());
}

// The upper half of byte 0 selects the axle, and the two bytes after it hold the weight. A number
// of -1 marks a selector that names no axle; such rows carry the warning expected in the log
// instead of a weight.
void TstTruckCanDecoders::multiplexedAxleWeights_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("weight");
    QTest::addColumn<QString>("warning");
    const QString brakes = QStringLiteral("Unexpected multiplexer value (%1) received for signal Veh_Weight_EBS::Achsposition!");
    const QString suspension = QStringLiteral(
        "Unexpected multiplexer value (%1) received for signal Veh_Weight_ECAS::Achsposition Luftfederung!");
    // Half a kilogram a count, as the published axle weight has it.
    QTest::newRow("axle 1") << 0x18FEEA0Bu << QByteArray::fromHex("003412") << 8 << 2330.0f << QString();
    // Selector 8 is axle 9, counted from zero, and is stored as signal 0, while selector 0 above
    // is signal 8. The weight is 0x1234 = 4660 * 0.5 = 2330.0 in both, so only the signal number
    // tells them apart.
    QTest::newRow("axle 9") << 0x18FEEA0Bu << QByteArray::fromHex("803412") << 0 << 2330.0f << QString();
    // The lower half of byte 0 is full of ones here, yet the result is the same as for selector 0.
    QTest::newRow("low half not read") << 0x18FEEA0Bu << QByteArray::fromHex("0F3412") << 8 << 2330.0f << QString();
    // The suspension message has its own selector and its own signals: 0x30 gives 3, axle 4,
    // stored as signal 5. FFFF gives 65535 * 0.5 = 32767.5.
    QTest::newRow("suspension axle 4") << 0x18FEEA2Fu << QByteArray::fromHex("30FFFF") << 5 << 32767.5f << QString();
    QTest::newRow("position 9") << 0x18FEEA0Bu << QByteArray::fromHex("903412") << -1 << 0.0f << brakes.arg(9);
    // One byte is enough to read the selector 15. The missing weight does not matter, because
    // nothing is stored for it.
    QTest::newRow("position 15") << 0x18FEEA0Bu << QByteArray::fromHex("F0") << -1 << 0.0f << brakes.arg(15);
    QTest::newRow("suspension position 10") << 0x18FEEA2Fu << QByteArray::fromHex("A5") << -1 << 0.0f << suspension.arg(10);
}

// Each frame carries one axle, named by its selector; a selector without an axle stores
// nothing and says so.
void TstTruckCanDecoders::multiplexedAxleWeights()
{
    QFETCH(quint32, id);
    QFETCH(QByteArray, payload);
    QFETCH(int, number);
    QFETCH(float, weight);
    QFETCH(QString, warning);
    const Decoder subject = makeDecoder(QStringLiteral("MAN2020"));
    // Registered before decoding, since the warning is issued inside decodeMessage. If it does not
    // appear, Qt Test reports the row as failed.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    subject->decodeMessage(frame(id, payload));
    oc::DecodedCanSignalModel *const model = subject->oemInterpretedModel();
    // The count catches a weight stored under a second axle as well, which the lookup of the
    // expected entry alone would not notice.
    QCOMPARE(valueCount(model), number < 0 ? 0 : 1);
    if (number >= 0) {
        const oc::DecodedCanSignal entry = model->entry(oc::CanSignalId(id, static_cast<quint32>(number), oc::CanSignalOrigin::Oem));
        QCOMPARE(entry.value(), QVariant(weight));
    }
}

void TstTruckCanDecoders::factoryMakesNineInOrder()
{
    // Given as the parent, this object owns the decoders and deletes them when the test ends. That
    // is why they are not deleted here, unlike in makeDecoder, which passes no parent.
    QObject parent;
    const QList<oc::CanMessageDecoder *> decoders = oc::createCanMessageDecoders(&parent);
    QStringList names;
    for (const oc::CanMessageDecoder *decoder : decoders) {
        names.append(decoder->name());
        QCOMPARE(decoder->parent(), &parent);
    }
    // The order is part of the contract: other checks in this class reach decoders by position,
    // such as at(3), at(4) and last().
    QCOMPARE(names, (QStringList{"DAF", "Daimler", "IVECO", "MAN", "MAN2020", "Scania", "Scania2017", "VolvoRenault",
                                 "VolvoRenault_V3"}));

    // The display name keeps its underscore; the detection text does not.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.can.decoder.*.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "Detected bus type: VolvoRenaultV3");
    // The set arrives in another order than in detectsBusOnce and with empty payloads; neither
    // affects the detection.
    for (const quint32 id : {0x18FECAE6u, 0x18FEDFE6u, 0x18FEEAE6u, 0x18FEF0E6u, 0x18FEF7E6u})
        decoders.last()->decodeMessage(frame(id, {}));
    QLoggingCategory::setFilterRules(QString());
}

// MAN and MAN 2020 share seven identifiers; each decodes such a frame into its own models.
void TstTruckCanDecoders::sharedIdentifiersDecodedByBoth()
{
    QObject parent;
    const QList<oc::CanMessageDecoder *> decoders = oc::createCanMessageDecoders(&parent);
    // Bytes 1 and 2 are 80 00, a raw 128. The older table shows the plain integer 128, the newer
    // one 128 / 256 = 0.5. The lowest bits of byte 0 hold mode 3, for which only the newer table
    // has a text.
    const oc::CanMessage request = frame(0x0CEFFD55, QByteArray::fromHex("0380000000000082"));
    // The frame is offered to every decoder in turn. None of them consumes it, so one that ignores
    // the identifier and one that decodes it can stand side by side.
    for (oc::CanMessageDecoder *const decoder : decoders)
        decoder->decodeMessage(request);
    const oc::CanSignalId speed(0x0CEFFD55, 3, oc::CanSignalOrigin::Valkorn);
    const oc::CanSignalId mode(0x0CEFFD55, 0, oc::CanSignalOrigin::Valkorn);
    QCOMPARE(decoders.at(3)->name(), QStringLiteral("MAN"));
    QCOMPARE(decoders.at(3)->oemInterpretedModel()->entry(speed).value(), QVariant(128));
    QCOMPARE(decoders.at(3)->oemInterpretedModel()->entry(mode).value(), QVariant(unexpected(3)));
    QCOMPARE(decoders.at(4)->name(), QStringLiteral("MAN2020"));
    QCOMPARE(decoders.at(4)->oemInterpretedModel()->entry(speed).value(), QVariant(0.5f));
    QCOMPARE(decoders.at(4)->valkornInterpretedModel()->entry(mode).value(),
             QVariant(QStringLiteral("speed/torque control")));
    QCOMPARE(decoders.at(3)->messageName(request), QStringLiteral("MAN - KSM1_A"));
    QCOMPARE(decoders.at(4)->messageName(request), QStringLiteral("MAN2020 - KSM1_A"));
}

// Each row breaks the valid test table by one text replacement and names a part of the error it
// must cause. The search texts have to match the fixture character by character, blanks included,
// so reformatting that file means changing them too.
void TstTruckCanDecoders::rejectsInconsistentTables_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("reason");
    QTest::newRow("count") << R"("oem": 5)" << R"("oem": 6)" << "counts";
    // The message is read as a 64-bit word. A field of 32 bits from bit 33 would need 33 + 32 = 65
    // bits.
    QTest::newRow("field beyond the word") << R"("start": 32, "length": 32)" << R"("start": 33, "length": 32)"
                                           << "does not fit";
    // A signal listed in both models under one number has to be the same field. Moving one of the
    // two from bit 0 to bit 2 makes them disagree.
    QTest::newRow("shared number read apart") << R"("mode", "acronym": "m", "type": "State", "unit": "", "cycle": 0, "onRequest": true, "start": 0)"
                                              << R"("mode", "acronym": "m", "type": "State", "unit": "", "cycle": 0, "onRequest": true, "start": 2)"
                                              << "differs between the lists";
    QTest::newRow("origin of another message") << R"("Request_1", "number": 0, "model": "oem", "origin": "Valkorn")"
                                               << R"("Request_1", "number": 0, "model": "oem", "origin": "Oem")"
                                               << "origin differs";
    // The field of this state is too narrow for 4, so that text could never be shown.
    QTest::newRow("state beyond the field") << R"({"2": "TWO"})" << R"({"4": "FOUR"})" << "does not fit the field";
    // An Integer is stored without scaling; a factor of 0.5 would call for the type Float.
    QTest::newRow("scaled integer") << R"("factor": "1", "offset": -1)" << R"("factor": "0.5", "offset": -1)"
                                    << "an Integer has the factor 1";
    // Number 5 in the first place breaks the ascending order that the lists must keep.
    QTest::newRow("unordered list") << R"("number": 0, "model": "oem", "origin": "Oem")" << R"("number": 5, "model": "oem", "origin": "Oem")"
                                    << "not ordered";
    // The shared anchor for the rows that add a multiplexer to a message; the addition is put
    // behind the origin, inside the same JSON object.
    const QString scaled = QStringLiteral(R"("Scaled", "id": "0x18FF0001", "origin": "Oem")");
    QTest::newRow("multiplexed message, signal without selector value")
        << scaled << scaled + QStringLiteral(R"(, "multiplexer": {"start": 4, "length": 4, "warning": "axle %d"})")
        << "its own multiplexer value";
    // The warning is a printf format: a second conversion would read an argument never passed.
    QTest::newRow("warning of two conversions")
        << scaled << scaled + QStringLiteral(R"(, "multiplexer": {"start": 4, "length": 4, "warning": "axle %d of %s"})")
        << "one %d and nothing else";
    QTest::newRow("selector value without multiplexer")
        << R"("factor": "0.5", "offset": -16063, "notes": "")"
        << R"("factor": "0.5", "offset": -16063, "notes": "", "multiplex": 0)" << "without a multiplexer";
}

// The generator refuses a table that breaks the family's rules and writes nothing.
void TstTruckCanDecoders::rejectsInconsistentTables()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, reason);
    QFile file(QStringLiteral(VALKORN_TEST_FIXTURES "/testtruck.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString table = QString::fromUtf8(file.readAll());
    // Makes sure that the replacement really takes place. Otherwise the unchanged table would be
    // accepted, and the failure further down would point to the generator.
    QVERIFY2(table.contains(from), qPrintable(from));
    table.replace(from, to);
    // The folder and its contents are removed when the object goes out of scope, also after a
    // failed check.
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("testtruck.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(table.toUtf8());
    // Closing writes out the buffered text; the generator is another process and would otherwise
    // see an incomplete file.
    broken.close();

    QProcess generator;
    generator.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(VALKORN_DECODER_TABLES "/generatecandecoder.py"), broken.fileName(), folder.path()});
    // Also false when the interpreter could not be started, so a missing Python shows up here and
    // not as a wrong exit code.
    QVERIFY(generator.waitForFinished(30000));
    QCOMPARE(generator.exitCode(), 1);
    // An uncaught Python error ends with exit code 1 too. The expected words on the error output
    // prove that the table was refused for the reason under test.
    QVERIFY2(QString::fromUtf8(generator.readAllStandardError()).contains(reason), qPrintable(reason));
    // A source file left behind despite the error could be picked up by a build as if it were
    // good.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("testtruckcanmessagedecoder.cpp"))));
}

void TstTruckCanDecoders::agreesWithCanmatrix_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::newRow("IVECO") << "IVECO";
    QTest::newRow("Scania") << "Scania";
    QTest::newRow("Scania2017") << "Scania2017";
    QTest::newRow("DAF") << "DAF";
    QTest::newRow("VolvoRenault") << "VolvoRenault";
    QTest::newRow("VolvoRenault_V3") << "VolvoRenault_V3";
    QTest::newRow("Daimler") << "Daimler";
    QTest::newRow("MAN") << "MAN";
    QTest::newRow("MAN2020") << "MAN2020";
    QTest::newRow("TestTruck") << "TestTruck";
}

// Compares the decoder with a script that acts as an independent reference. The script reads the
// same table and returns frames with the values expected from them as JSON; each is then decoded
// here and checked by type and value.
void TstTruckCanDecoders::agreesWithCanmatrix()
{
    QFETCH(QString, decoder);
    const QString table = decoder == QLatin1String("TestTruck")
                              ? QStringLiteral(VALKORN_TEST_FIXTURES "/testtruck.json")
                              : tableOf(decoder);
    QProcess oracle;
    oracle.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VALKORN_TEST_SCRIPTS "/candecoderoracle.py"),
                                                      QStringLiteral("decode"), table, QStringLiteral("60"),
                                                      QStringLiteral("47")});
    QVERIFY(oracle.waitForFinished(60000));
    // The script reports with exit code 77 that canmatrix is missing. The row is then skipped, not
    // failed; any other code except 0 is an error.
    if (oracle.exitCode() == 77)
        QSKIP("python3-canmatrix is not installed");
    QCOMPARE(oracle.exitCode(), 0);
    const QJsonObject answer = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
    const QJsonArray frames = answer.value("frames").toArray();
    QVERIFY(!frames.isEmpty());

    // One decoder takes all frames of the row, so later frames overwrite earlier values. This
    // works because frame() stamps each one later than the last.
    const Decoder subject = makeDecoder(decoder);
    // Random selectors of the axle-weight messages name no axle half of the time; the
    // warning itself is checked with the weights.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.can.decoder.*.warning=false"));
    // The checks below leave the function on failure, so resetting the rules at its end would not
    // be enough; the guard does it on every way out.
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    int compared = 0;
    for (const QJsonValue &frameValue : frames) {
        const QJsonObject frameObject = frameValue.toObject();
        // JSON numbers are doubles, and these hold a 29-bit identifier without loss.
        const quint32 id = static_cast<quint32>(frameObject.value("id").toDouble());
        const QByteArray payload = QByteArray::fromHex(frameObject.value("payload").toString().toLatin1());
        subject->decodeMessage(frame(id, payload));
        for (const QJsonValue &value : frameObject.value("values").toArray()) {
            const QJsonObject want = value.toObject();
            // Any word other than "Valkorn" counts as the OEM. The origin must be right for the
            // lookup, as it is part of the signal's identity.
            const auto origin = want.value("origin").toString() == QLatin1String("Valkorn")
                                    ? oc::CanSignalOrigin::Valkorn
                                    : oc::CanSignalOrigin::Oem;
            const oc::CanSignalId signalId(id, static_cast<quint32>(want.value("number").toInt()), origin);
            const QVariant got = modelOf(subject, want.value("model").toString())->entry(signalId).value();
            const QString type = want.value("type").toString();
            // Built before the checks so that each failure names the frame, the signal and the
            // value received, which the row name alone does not give.
            const QString where = QStringLiteral("%1 %2 signal %3 of %4: %5")
                                      .arg(id, 0, 16)
                                      .arg(want.value("model").toString())
                                      .arg(signalId.m_signalId)
                                      .arg(frameObject.value("payload").toString(), got.toString());
            // The reference states the type of the signal, and the stored QVariant must match it
            // exactly; a number converted on reading would hide a wrong type.
            if (type == QLatin1String("Float")) {
                QVERIFY2(got.userType() == QMetaType::Float, qPrintable(where));
                // The allowed difference is relative above 1 and absolute below: about 0.0008 for
                // 8191.875, but 0.0000001 for 0.3. The second comparison rounds the reference to
                // float first, as the decoder does.
                const double expected = want.value("value").toDouble();
                // canmatrix scales in decimals; ours is rounded once to float.
                QVERIFY2(qAbs(got.toFloat() - expected) <= qMax(1.0, qAbs(expected)) * 1e-7, qPrintable(where));
                QCOMPARE(got.toFloat(), static_cast<float>(expected));
            } else if (type == QLatin1String("Integer")) {
                QVERIFY2(got.userType() == QMetaType::Int, qPrintable(where));
                QVERIFY2(got.toInt() == want.value("value").toInt(), qPrintable(where));
            } else {
                // Covers named states and the fallback for unnamed ones alike, because both are
                // stored as text.
                QVERIFY2(got.userType() == QMetaType::QString, qPrintable(where));
                QVERIFY2(got.toString() == want.value("value").toString(), qPrintable(where));
            }
            ++compared;
        }
    }
    // Frames without any values would pass every check above; this keeps an empty comparison from
    // counting as agreement.
    QVERIFY(compared > 0);
}

// Creates a QCoreApplication without a graphical interface, so the test also runs on a machine
// without a display. The moc output is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TstTruckCanDecoders)
#include "tst_truckcandecoders.moc"
