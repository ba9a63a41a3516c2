// A damaged settings file is kept aside and the program starts with what can still be read
// of it, and what the user must hear of the program's files is told once, in the language
// of the moment.
#include "localfilenotices.h"
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace ValkornMobile;

namespace {

Q_LOGGING_CATEGORY(lcTest, "valkorn.test.settings")

const QByteArray WholeSettings{"[General]\nWebServiceId=2167674255\nlanguage=de_DE\n"
                               "temporaryProfile=@ByteArray(profile)\n\n"
                               "[Cloud]\nWebSite=http://127.0.0.1:9/\n\n"
                               "[WebService]\nPendingRequestsKey={0f0e0d0c-0b0a-0908-0706-050403020100}\n"};

// The fixed seed gives the same bytes on each run, so a row that fails once fails again with the
// same content. The bound of 256 lets a byte take each value from 0 to 255, line feeds and zeros
// included.
QByteArray randomBytes(int size)
{
    QRandomGenerator generator{1850};
    QByteArray bytes(size, '\0');
    for (auto &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The German of the test's notice, as a catalogue would give it.
class GermanNotices : public QTranslator
{
public:
    // The disambiguation and the plural number are ignored. A null string for another context, or
    // for a text not in the table, makes Qt go on to the next translator and in the end to the
    // source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "TestContext") != 0)
            return {};
        static const QHash<QByteArray, QString> german{
                {"The file %1 was kept as %2:%3", QStringLiteral("Die Datei %1 wurde als %2 behalten:%3")},
                {"the first thing", QStringLiteral("das Erste")},
                {"the second thing", QStringLiteral("das Zweite")},
        };
        return german.value(sourceText);
    }

    // The base class answers true while no catalogue is loaded, and installTranslator() would then
    // return false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Puts the damage right behind the first occurrence of a marker, which must be present in the
// bytes. The bytes come by value, so WholeSettings itself stays whole for the next row. With
// "[Cloud]\n" and "WebSite\n" the section begins with a bare "WebSite" line, followed by the real
// one.
QByteArray withDamage(QByteArray bytes, const QByteArray &after, const QByteArray &damage)
{
    const auto at = bytes.indexOf(after) + after.size();
    return bytes.insert(at, damage);
}

} // namespace

// The first test writes each row's content to a new file, lets recoverDamagedSettings() work on it
// and compares what is then on disk with the row. The second follows one notice from posting to
// its text in two languages.
class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileIsKeptAndReadWhereItCanBe_data();
    void damagedFileIsKeptAndReadWhereItCanBe();
    void noticesAreToldOnceInTheLanguageOfTheMoment();
};

// "damaged" says whether a copy must be kept, and "keys" lists what QSettings must still find
// afterwards, so a damaged row whose keys equal "all" loses only the part that was added to the
// whole settings.
void SettingsFileTest::damagedFileIsKeptAndReadWhereItCanBe_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("keys");

    // QSettings names a key of the [General] section without a prefix, and a key of another
    // section as "Section/key".
    const QStringList all{"Cloud/WebSite", "WebService/PendingRequestsKey", "WebServiceId", "language",
                          "temporaryProfile"};
    QTest::newRow("whole") << WholeSettings << false << all;
    QTest::newRow("hand edit with a comment and UTF-8")
            << WholeSettings + "; mine\n[Notes]\ntext=Grüße\n" << false << all + QStringList{"Notes/text"};
    // QSettings ends every line: one without its end was cut, whatever it looks like.
    QTest::newRow("last line cut without its line feed") << WholeSettings + "extra=1" << true << all;
    QTest::newRow("a UUID cut short") << WholeSettings + "[Cut]\nKey={8da3e8e9\n" << true << all;
    // The last quote is escaped, so it belongs to the text and the opening quote is never closed.
    // The whole counterpart two rows below has one more, unescaped quote.
    QTest::newRow("a quoted text cut short") << WholeSettings + "[Cut]\nText=\"a, \\\"b\\\"\n" << true << all;
    QTest::newRow("a byte array cut short") << WholeSettings + "[Cut]\nBytes=@ByteArray(abc\n" << true << all;
    QTest::newRow("whole quoted text and byte array")
            << WholeSettings + "[Whole]\nText=\"a, \\\"b\\\"\"\nBytes=@ByteArray(abc)\n" << false
            << all + QStringList{"Whole/Bytes", "Whole/Text"};
    // The bytes land inside the "@ByteArray" mark, so only temporaryProfile is lost. It is the
    // last key of its section, and the sections after it must still be recognised.
    QTest::newRow("random bytes in the profile")
            << withDamage(WholeSettings, "temporaryProfile=@Byte", randomBytes(300)) << true
            << QStringList{"Cloud/WebSite", "WebService/PendingRequestsKey", "WebServiceId", "language"};
    QTest::newRow("zeros after a crash") << WholeSettings + QByteArray(4096, '\0') << true << all;
    // The bare line counts as a setting of the same key as the good line after it, so
    // Cloud/WebSite is dropped altogether and not taken from the good line.
    QTest::newRow("a line without a value") << withDamage(WholeSettings, "[Cloud]\n", "WebSite\n") << true
                                            << QStringList{"WebService/PendingRequestsKey", "WebServiceId", "language",
                                                           "temporaryProfile"};
    // QSettings would keep the last value of a key set twice; neither is what the program wrote.
    QTest::newRow("a key set twice")
            << WholeSettings + "[DeveloperMode]\nEnabled=false\nOther=1\nEnabled=true\n" << true
            << all + QStringList{"DeveloperMode/Other"};
    // Repeating a section is the way to the duplicate here: the two WebSite lines are far apart
    // but have the same full name.
    QTest::newRow("a key set again in its section named twice")
            << WholeSettings + "[Cloud]\nWebSite=http://example.com/\n" << true
            << QStringList{"WebService/PendingRequestsKey", "WebServiceId", "language", "temporaryProfile"};
    QTest::newRow("a key of the general section set again under its name")
            << WholeSettings + "[General]\nlanguage=en_US\n" << true
            << QStringList{"Cloud/WebSite", "WebService/PendingRequestsKey", "WebServiceId", "temporaryProfile"};
    // Keys are compared with their section, so "language" and "Other/language" are two different
    // keys and the file counts as whole.
    QTest::newRow("one key in two sections") << WholeSettings + "[Other]\nlanguage=en_US\n" << false
                                             << all + QStringList{"Other/language"};
    QTest::newRow("nothing but random bytes") << randomBytes(4096) << true << QStringList{};
    // Far beyond any settings file: not read at all, and nothing cut from it is written.
    QTest::newRow("larger than any settings file")
            << WholeSettings + ";" + QByteArray(17 * 1024 * 1024, 'x') + "\n[Late]\nkey=1\n" << false
            << all + QStringList{"Late/key"};
}

void SettingsFileTest::damagedFileIsKeptAndReadWhereItCanBe()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    QFETCH(QStringList, keys);

    QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("settings.conf"));
    QFile file{path};
    QVERIFY(file.open(QFile::WriteOnly) && file.write(content) == content.size());
    file.close();

    // The result holds a value exactly when the file was damaged; its path and key list are
    // checked further down.
    const auto result = recoverDamagedSettings(lcTest(), path);
    QCOMPARE(result.has_value(), damaged);
    keys.sort();
    // A fresh QSettings reads the file as it is after the recovery. Both lists are sorted first,
    // so the order in which keys are returned does not matter.
    QStringList readable = QSettings{path, QSettings::IniFormat}.allKeys();
    readable.sort();
    QCOMPARE(readable, keys);
    const auto kept = QDir{folder.path()}.entryList({QStringLiteral("settings.conf.unreadable-*")});
    // A whole file must stay the same byte for byte, with its comments and its order, which
    // rewriting it through QSettings would not ensure.
    if (!damaged) {
        QVERIFY(kept.isEmpty());
        QVERIFY(file.open(QFile::ReadOnly));
        QVERIFY(file.readAll() == content);
        return;
    }

    QCOMPARE(kept.size(), 1);
    QCOMPARE(result->keptAs, QDir{folder.path()}.filePath(kept.first()));
    QFile copy{result->keptAs};
    QVERIFY(copy.open(QFile::ReadOnly));
    // The copy holds the damaged content in full, including what could not be read.
    QCOMPARE(copy.readAll(), content);
    auto told = result->readableKeys;
    told.sort();
    QCOMPARE(told, keys);
    // Only the bits of group and others are compared; both the new file and the copy must have
    // none of them set.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    for (const auto &name : {path, result->keptAs})
        QCOMPARE(QFile::permissions(name) & others, QFile::Permissions{});
    // The new file is whole: the next start finds nothing to keep.
    QVERIFY(!recoverDamagedSettings(lcTest(), path));
}

void SettingsFileTest::noticesAreToldOnceInTheLanguageOfTheMoment()
{
    const auto notices = LocalFileNotices::get();
    const auto before = notices->texts().size();
    // %1 and %2 take the two paths. %3 takes the list at the end, in which each entry is
    // translated by itself and stands on a line of its own.
    const LocalFileNotices::Notice notice{QStringLiteral("test notice"), "TestContext",
                                          "The file %1 was kept as %2:%3",
                                          {QStringLiteral("/home/%2/a"), QStringLiteral("/home/b")}, -1,
                                          {"the first thing", "the second thing"}};
    QVERIFY(LocalFileNotices::post(notice));
    // Posting the same notice again is refused, so it is pending only once.
    QVERIFY(!LocalFileNotices::post(notice));
    QCOMPARE(notices->pendingCount(), 1);
    // Taking the pending notices empties the queue but not the store: the id can still be turned
    // into text below.
    const auto ids = notices->takePending();
    QCOMPARE(ids.size(), 1);
    QCOMPARE(notices->pendingCount(), 0);
    // A "%2" in a path stays as it is.
    QCOMPARE(notices->text(ids.first().toInt()),
             QStringLiteral("The file /home/%2/a was kept as /home/b:\n– the first thing\n– the second thing"));

    GermanNotices translator;
    QCoreApplication::installTranslator(&translator);
    // The same id now gives German, because the text is put together when it is asked for and not
    // when the notice is posted.
    QCOMPARE(notices->text(ids.first().toInt()),
             QStringLiteral("Die Datei /home/%2/a wurde als /home/b behalten:\n– das Erste\n– das Zweite"));
    QCoreApplication::removeTranslator(&translator);
    // Other notices may already have been in the store, so the growth is compared and not the
    // total.
    QCOMPARE(notices->texts().size(), before + 1);
}

// The macro creates a QCoreApplication, which installTranslator() needs, and no display is
// required.
QTEST_GUILESS_MAIN(SettingsFileTest)

#include "tst_settingsfile.moc"
