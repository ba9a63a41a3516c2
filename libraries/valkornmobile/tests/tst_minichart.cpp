// The mini chart: its sample helpers, and what its shader draws, compared with a picture
// computed apart from it by fixtures/minichart_reference.py from the chart's drawing rule.
#include "initialization.h"
#include "toolkit/minichartitem.h"
#include "qmlwarnings.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace ValkornMobile;

namespace {

using Samples = MiniChartSamples;

// The reference script gets a colour as [red, green, blue], with components from 0 to 255. Alpha
// is dropped, which loses nothing as long as the chart colours of the test are opaque.
QJsonArray toJson(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}

// Cycle times around 10 ms with a slow wave and a late frame now and then.
QList<int> cycleTimes(int count)
{
    QList<int> values;
    // The wave and the i % 3 term keep an ordinary value between 4 and 18, and an index divisible
    // by 97 adds 25. At i = 0 this gives 10 + 0 + 25 + 0 = 35, at i = 97 it gives 10 + 3 + 25 + 1
    // = 39. Nothing is random, so a row feeds the chart the same values in every run.
    for (int i = 0; i < count; ++i)
        values.append(10 + int(std::lround(6 * std::sin(i / 11.0))) + (i % 97 == 0 ? 25 : 0) + i % 3);
    return values;
}

} // namespace

namespace QTest {
// Lets a failed comparison print samples as pairs such as (5, 7). Qt Test takes over the returned
// text and frees it with delete[], hence the qstrdup copy: the byte array itself ends with the
// statement.
template<>
char *toString(const MiniChartSample &sample)
{
    return qstrdup(QByteArray("(" + QByteArray::number(sample.minimumValue()) + ", "
                              + QByteArray::number(sample.maximumValue()) + ")").constData());
}
} // namespace QTest

class MiniChartTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;

private slots:
    void initTestCase()
    {
        // The pictures need this engine set up first, because their QML imports Valkorn.Mobile
        // through it. If this check fails, Qt Test runs none of the test functions.
        QVERIFY(initialize(&m_engine));
    }

    void generateSamples_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<float>("expectedValue");
        QTest::addColumn<int>("requestedSize");
        QTest::addColumn<Samples>("samples");

        // Two values for four columns leave 4 - 2 = 2 columns over. These come first and hold the
        // expected value 6 as both minimum and maximum, so the newest values stay at the right
        // edge.
        QTest::newRow("fewer values than columns, padded on the left")
                << QList<int>{5, 7} << 6.0f << 4 << Samples{{6, 6}, {6, 6}, {5, 5}, {7, 7}};
        QTest::newRow("ten values into five columns")
                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 6.0f << 5 << Samples{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
        // Five values do not divide evenly by two: the first column takes 9 and 1, the second 8, 2
        // and 7. A sample holds the minimum first, whatever the order of the values in its bucket.
        QTest::newRow("uneven buckets") << QList<int>{9, 1, 8, 2, 7} << 3.0f << 2 << Samples{{1, 9}, {2, 8}};
        QTest::newRow("one value a column") << QList<int>{4, 3} << 3.0f << 2 << Samples{{4, 4}, {3, 3}};
        QTest::newRow("no columns") << QList<int>{4, 3} << 3.0f << 0 << Samples{};
        // A size below zero gives an empty list, just as zero does, instead of reaching an
        // allocation or a loop with a negative count.
        QTest::newRow("negative size") << QList<int>{} << 3.0f << -2 << Samples{};
    }

    void generateSamples()
    {
        QFETCH(QList<int>, values);
        QFETCH(float, expectedValue);
        QFETCH(int, requestedSize);
        QFETCH(Samples, samples);
        QCOMPARE(MiniChartItem::generateSamples(values, expectedValue, requestedSize), samples);
    }

    void extractSamplesFromImage()
    {
        QImage image{3, 5, QImage::Format_RGB32};
        image.fill(Qt::black);
        // Half the height of five rows falls on row 2, the row written here. Red and green carry
        // the two values of a sample in either order: (90, 30) comes out as minimum 30 and maximum
        // 90. The untouched third column gives (0, 0).
        image.setPixel(0, 2, qRgb(10, 20, 0));
        image.setPixel(1, 2, qRgb(90, 30, 0));
        QCOMPARE(MiniChartItem::extractSamplesFromImage(image, 0.5), (Samples{{10, 20}, {30, 90}, {0, 0}}));
        // A position far below the image still yields one sample for each of the three columns,
        // while a null image yields none.
        QCOMPARE(MiniChartItem::extractSamplesFromImage(image, 7).size(), 3);
        QCOMPARE(MiniChartItem::extractSamplesFromImage({}, 0.5), Samples{});
    }

    void settersAnnounceOnlyChanges()
    {
        MiniChartItem chart;
        QSignalSpy samples{&chart, &MiniChartItem::samplesChanged};
        QSignalSpy expected{&chart, &MiniChartItem::expectedValueChanged};
        QSignalSpy colour{&chart, &MiniChartItem::chartLineColorChanged};

        chart.setSamples({{1, 2}, {3, 4}});
        chart.setSamples({{1, 2}, {3, 4}});
        // One changed maximum in an otherwise equal list is enough for a signal, so the three
        // calls announce two changes.
        chart.setSamples({{1, 2}, {3, 5}});
        QCOMPARE(samples.size(), 2);
        chart.setExpectedValue(10);
        // As a float this is the next representable value after 10. It still counts as unchanged,
        // so the setter has to compare with a tolerance and not bit by bit.
        chart.setExpectedValue(10.000001f);
        QCOMPARE(expected.size(), 1);
        chart.setChartLineColor(Qt::red);
        chart.setChartLineColor(QColor{255, 0, 0});
        QCOMPARE(colour.size(), 1);
    }

    void valueScale_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<float>("expectedValue");
        QTest::addColumn<int>("valueScale");

        // The scale stays at 1 up to and including twice the expected value: 20 = 2 * 10 gives 1,
        // and 21 already gives 2.
        QTest::newRow("within twice the expected value") << Samples{{5, 20}} << 10.0f << 1;
        QTest::newRow("just above") << Samples{{5, 21}} << 10.0f << 2;
        QTest::newRow("capped at nine") << Samples{{5, 1000}} << 10.0f << 9;
        // An expected value of zero gives the upper limit of nine, so a caller gets a usable scale
        // and no division by zero shows through.
        QTest::newRow("no expected value") << Samples{{5, 20}} << 0.0f << 9;
        QTest::newRow("only zeros") << Samples{{0, 0}} << 10.0f << 1;
    }

    void valueScale()
    {
        QFETCH(Samples, samples);
        QFETCH(float, expectedValue);
        QFETCH(int, valueScale);
        QCOMPARE(MiniChartItem::valueScale(samples, expectedValue), valueScale);
    }

    void drawsTheReferencePicture_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("expectedValue");
        QTest::addColumn<Samples>("samples");

        // The sample count equals the width in pixels, so a column of the picture has one sample
        // of its own. Here 720 values for 240 columns put three into each; the padded row below
        // has 90 values and so starts with 150 columns at the expected value.
        QTest::newRow("cycle times") << 240 << 48 << 10.0f << MiniChartItem::generateSamples(cycleTimes(720), 10, 240);
        QTest::newRow("cycle times, padded") << 240 << 48 << 10.0f << MiniChartItem::generateSamples(cycleTimes(90), 10, 240);
        QTest::newRow("late frames, value scale 3")
                << 200 << 60 << 4.0f << MiniChartItem::generateSamples(cycleTimes(400), 4, 200);
        QTest::newRow("no samples, grid only") << 160 << 40 << 10.0f << Samples{};
        QTest::newRow("no expected value, grid only") << 160 << 40 << 0.0f << MiniChartItem::generateSamples(cycleTimes(160), 0, 160);
        QTest::newRow("wider than the sample array") << 600 << 40 << 10.0f << MiniChartItem::generateSamples(cycleTimes(600), 10, 600);
    }

    void drawsTheReferencePicture()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, expectedValue);
        QFETCH(Samples, samples);

        const QColor background{20, 24, 32};
        const QColor baseLine{40, 120, 220};
        const QColor chartLine{250, 190, 40};
        const QColor gridLine{90, 90, 90};

        QQmlComponent component{&m_engine};
        // Magenta is none of the chart's colours: a pixel the chart leaves unpainted shows it and
        // counts as different from the reference.
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Window 2.15
            import Valkorn.Mobile 1.0
            Window {
                visible: true
                color: "magenta"
                flags: Qt.FramelessWindowHint
                MiniChart { objectName: "chart"; anchors.fill: parent }
            })",
                          {});
        // create() hands the object to the caller, so the pointer deletes the window, and the
        // chart with it, at the end of the row. A component that fails to load leaves it null, and
        // the next check prints the QML errors.
        std::unique_ptr<QQuickWindow> window{qobject_cast<QQuickWindow *>(component.create())};
        QVERIFY2(window, qPrintable(component.errorString()));
        window->resize(width, height);
        const auto chart = window->findChild<MiniChartItem *>("chart");
        QVERIFY(chart);
        chart->setBackgroundColor(background);
        chart->setBaseLineColor(baseLine);
        chart->setChartLineColor(chartLine);
        chart->setGridLineColor(gridLine);
        chart->setExpectedValue(expectedValue);
        chart->setSamples(samples);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The chart follows the window through its anchors, and the resize may reach it after the
        // window is exposed. Grabbing earlier could catch the old width.
        QTRY_COMPARE(chart->width(), qreal(width));

        const auto grabbed = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        // A grabbed window is measured in device pixels, so this holds at a device pixel ratio of
        // 1.
        QCOMPARE(grabbed.size(), QSize(width, height));

        QJsonArray jsonSamples;
        for (const auto &sample : samples)
            jsonSamples.append(QJsonArray{sample.minimumValue(), sample.maximumValue()});
        const QJsonObject description{
                {"width", width},
                {"height", height},
                {"expectedValue", expectedValue},
                {"samples", jsonSamples},
                {"backgroundColor", toJson(background)},
                {"baseLineColor", toJson(baseLine)},
                {"chartLineColor", toJson(chartLine)},
                {"gridLineColor", toJson(gridLine)},
        };
        QTemporaryDir folder;
        QFile descriptionFile{folder.filePath("chart.json")};
        QVERIFY(descriptionFile.open(QFile::WriteOnly));
        descriptionFile.write(QJsonDocument{description}.toJson());
        // Closing flushes the buffered JSON to disk; the script started next would otherwise find
        // an incomplete file.
        descriptionFile.close();

        QProcess python;
        python.start("/usr/bin/python3", {VALKORN_TEST_DATA "/minichart_reference.py", descriptionFile.fileName(),
                                          folder.filePath("reference.ppm")});
        // Also false when the interpreter could not be started, not just when it runs longer than
        // a minute.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QImage reference = QImage{folder.filePath("reference.ppm")}.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(reference.size(), grabbed.size());

        // Turns the row name into a file name: "cycle times, padded" becomes "cycle-times-padded".
        // Both pictures are saved ahead of the comparison, and outside the temporary folder, so
        // they can be looked at after a failure.
        const auto name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression{"[^a-z0-9]+"}, "-");
        grabbed.save(QDir::home().filePath("minichart-" + name + ".png"));
        reference.save(QDir::home().filePath("minichart-" + name + "-reference.png"));

        // The GPU computes in single precision: allow small differences, and a few larger
        // ones where a pixel sits right on an edge of the band.
        int offPixels = 0;
        int largestDifference = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto a = grabbed.pixel(x, y);
                const auto b = reference.pixel(x, y);
                // The channel that is furthest off decides for the whole pixel. A difference of 6
                // still passes, 7 counts as one off pixel.
                const auto difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                                  std::abs(qBlue(a) - qBlue(b))});
                largestDifference = std::max(largestDifference, difference);
                offPixels += difference > 6;
            }
        }
        // One pixel in 500 may be off, rounded down: 240 * 48 = 11520 pixels allow 23.
        QVERIFY2(offPixels <= width * height / 500,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ, by up to %3").arg(offPixels).arg(width * height).arg(largestDifference)));
    }
};

int main(int argc, char **argv)
{
    // Has to exist before the test object, since a QQmlEngine, which is a member of it, cannot be
    // constructed without an application.
    QGuiApplication application{argc, argv};
    MiniChartTest test;
    return QmlWarnings::exec(&test, argc, argv);
}

#include "tst_minichart.moc"
