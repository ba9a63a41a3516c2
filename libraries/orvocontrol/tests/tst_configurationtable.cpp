// The configuration-provider service's answers for every known structure and vendor,
// printed by the console program configurationtable, against the table of the built-in
// provider; and the files of the built-in configuration tree.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// CONSOLE, RCC, VALKORN_TEST_DATA and the CONFIGURATIONS names are macros that the build has to
// define. Both slots run a program and compare its output with a fixed list, so an intended change
// of the configurations needs that list changed too.
class ConfigurationTableTest : public QObject
{
    Q_OBJECT

private slots:
    void answersEqualTheTable()
    {
        QProcess program;
        // Starts from the system's environment, since a fresh one would take away the search paths
        // that the program may need to start.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QVV_BLUETOOTH_DISABLED"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CONSOLE), {});
        // Fails as well when the program could not be started; the exit code has a meaning only
        // after this.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QFile expected{QStringLiteral(VALKORN_TEST_DATA "/configurationtable.txt")};
        QVERIFY(expected.open(QFile::ReadOnly));
        const auto lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
        const auto expectedLines = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
        // Runs to the end of the longer list. value() gives an empty string past the end of the
        // shorter one, so an added or lost line with text fails at its own index without reading
        // out of range.
        for (int i = 0; i < std::max(lines.size(), expectedLines.size()); ++i)
            QCOMPARE(lines.value(i), expectedLines.value(i));
    }

    // The landed files of the tree, in rcc's own listing of the compiled tree.
    void treeHoldsTheLandedFiles()
    {
        QProcess rcc;
        rcc.start(QStringLiteral(RCC), {QStringLiteral("--list"), QStringLiteral(CONFIGURATIONS_QRC)});
        QVERIFY(rcc.waitForFinished(30000));
        QStringList files;
        const auto prefix = QStringLiteral(CONFIGURATIONS_DIR "/");
        for (const auto &line : QString::fromUtf8(rcc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            files.append(QString{line}.remove(prefix));
        // The order in the qrc file does not matter. The expected list must be in the order of
        // this sort, which goes by character code: "ServicePartners.json" before "demo/", and
        // "RollOffTipper.qml" before "RollOffTipperFacelift.qml".
        files.sort();
        const QStringList expected{
                QStringLiteral("ServicePartners.json"),
                QStringLiteral("demo/DemoData.qml"),
                QStringLiteral("eventlogger/FallbackEventDatabase.json"),
                QStringLiteral("orvo3/parameters.json"),
                QStringLiteral("structures/AsphaltTipper.qml"),
                QStringLiteral("structures/EmptyModel.qml"),
                QStringLiteral("structures/FallbackConfigurationProvider.qml"),
                QStringLiteral("structures/GenericVehicleModel.qml"),
                QStringLiteral("structures/Municipal.qml"),
                QStringLiteral("structures/RollOffTipper.qml"),
                QStringLiteral("structures/RollOffTipperFacelift.qml"),
                QStringLiteral("structures/SkipHandler.qml"),
                QStringLiteral("structures/SkipHandlerSKX1216.qml"),
                QStringLiteral("structures/SkipHandlerSKX1418.qml"),
                QStringLiteral("structures/SkipHandlerSKX710.qml"),
                QStringLiteral("structures/Tipper.qml"),
        };
        QCOMPARE(files, expected);
    }
};

QTEST_MAIN(ConfigurationTableTest)
#include "tst_configurationtable.moc"
