// The translations model: built-in languages, the selection and its setting, texts in any
// language, and catalogues downloaded from a loopback HTTPS server.
#include "applicationlog.h"
#include "globalaccessors.h"
#include "networkservice.h"
#include "translationsmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QSettings>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QRegularExpression>
#include <QTest>

using namespace ValkornMobile;

namespace {

// Tests TranslationsModel together with the process-wide state it changes: the stored language,
// the default QLocale and the installed translators. initTestCase prepares a TLS server inside the
// test process and the network manager for downloads; init then resets language and locale before
// each test. Each test builds its own model, and several let it go out of scope to see that
// translators and locale are put back. Downloads run through one helper that waits for the model's
// reset. File reading yields an empty array on failure, so a missing catalogue has to be checked
// for separately.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Serves fixed files over TLS on loopback; any other path is a 404.
class HttpsServer : public QTcpServer
{
public:
    // Listens on a free port chosen by the system, which url() puts into the addresses it builds.
    HttpsServer()
        : m_certificate{readFile(QStringLiteral(VALKORN_TEST_DATA "/tls/loopback.crt")), QSsl::Pem}
        , m_key{readFile(QStringLiteral(VALKORN_TEST_DATA "/tls/loopback.key")), QSsl::Rsa, QSsl::Pem}
    {
        listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString &path) const
    {
        return QUrl{QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path)};
    }

    QSslCertificate certificate() const { return m_certificate; }

    QHash<QByteArray, QByteArray> files;

protected:
    // Wraps the raw descriptor in a QSslSocket in place of the plain socket that QTcpServer would
    // create. The socket belongs to the server and deletes itself on disconnection, so the
    // server's queue of pending connections is not used.
    void incomingConnection(qintptr descriptor) override
    {
        const auto socket = new QSslSocket{this};
        socket->setSocketDescriptor(descriptor);
        // Certificate and key have to be in place before startServerEncryption begins the
        // handshake.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] { answer(socket); });
        socket->startServerEncryption();
    }

private:
    void answer(QSslSocket *socket)
    {
        // A request may arrive in several pieces. They are gathered per socket until the blank
        // line that ends the headers; a body is not expected.
        auto &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The second word of the request line is the path: "GET /de.qm HTTP/1.1" gives "/de.qm".
        // If there is no second word, value() returns an empty array and the answer is a 404.
        const auto path = request.split(' ').value(1);
        // Ends the life of the reference above, so request must not be used from here on. A
        // further request on the same connection starts with an empty buffer.
        m_requests.remove(socket);
        const auto found = files.contains(path);
        const auto body = files.value(path, "not found");
        // The length tells the client where the body ends, since the server leaves the connection
        // open after answering.
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                      + QByteArray{"Content-Type: application/octet-stream\r\nContent-Length: "}
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QSslSocket *, QByteArray> m_requests;
};

// Gives the codes in row order, including the "auto" entry of row 0, so an index in this list is
// also a row of the model.
QStringList languageCodes(const TranslationsModel &model)
{
    QStringList codes;
    for (int row = 0; row < model.rowCount(); ++row)
        codes.append(model.index(row).data(TranslationsModel::LanguageCodeRole).toString());
    return codes;
}

// Runs a batch of downloads to its end.
bool download(TranslationsModel &model, std::deque<QUrl> urls)
{
    // The reset marks the end of a batch, including one in which some files failed. wait() counts
    // a reset that arrives while it runs, so this relies on the model finishing from the event
    // loop and not inside loadExternalTranslators. After 10 seconds without one the helper returns
    // false.
    QSignalSpy reset{&model, &QAbstractItemModel::modelReset};
    model.loadExternalTranslators(std::move(urls));
    return reset.wait(10000);
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These names select the store behind every QSettings{} in this test, so they are set
        // before the first use.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_translations"));
        QVERIFY(QSslSocket::supportsSsl());

        // The default configuration is a copy; the added authority takes effect once it is set
        // back. Without it the handshake with the loopback server would fail on an unknown
        // certificate.
        auto configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates({m_server.certificate()});
        QSslConfiguration::setDefaultConfiguration(configuration);
        m_server.files.insert("/de.qm", readFile(QStringLiteral(VALKORN_TEST_CATALOGUES "/download_de.qm")));
        m_server.files.insert("/tlh.qm", readFile(QStringLiteral(VALKORN_TEST_CATALOGUES "/download_tlh.qm")));
        m_server.files.insert("/nl.qm", readFile(QStringLiteral(VALKORN_TEST_CATALOGUES "/download_nl.qm")));
        // 4 * 1024 * 1024 + 1 is 4194305 bytes, one more than 4 MiB. The download test expects
        // this answer to be refused as too large.
        m_server.files.insert("/huge.qm", QByteArray(4 * 1024 * 1024 + 1, 'x'));
        // Has to equal the host that url() uses, or the model would refuse the server's own
        // catalogues as foreign.
        QSettings{}.setValue(QStringLiteral("Translations/DownloadHost"), QStringLiteral("127.0.0.1"));
        m_server.files.insert("/broken.qm", "this is no catalogue");
        // An unreadable catalogue would be served as an empty file and show up much later as a
        // puzzling download failure.
        QVERIFY(!m_server.files.value("/tlh.qm").isEmpty());

        const auto manager = NetworkService::get()->networkAccessManagerFactory()->create(QCoreApplication::instance());
        Detail::setGlobalNetworkAccessManager(manager);
    }

    // Qt Test calls this before every test function and every data row. Without a stored language
    // a new model starts in automatic mode, and the fixed French locale makes the outcome
    // independent of the machine.
    void init()
    {
        QSettings{}.remove(QStringLiteral("language"));
        QLocale::setDefault(QLocale{QLocale::French, QLocale::France});
    }

    void listsTheSevenLanguages()
    {
        const TranslationsModel model;
        // Seven languages and the "auto" entry in row 0.
        QCOMPARE(model.rowCount(), 8);
        const auto codes = languageCodes(model);
        QCOMPARE(codes.first(), QStringLiteral("auto"));
        // Skips "auto" and compares as sets, because the order of the languages is checked
        // separately below.
        QCOMPARE(QSet<QString>(codes.begin() + 1, codes.end()),
                 (QSet<QString>{"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL"}));
        // Starts at row 2 so that the first pair is rows 1 and 2; the automatic entry stays on top
        // whatever its label. Equal names are allowed.
        for (int row = 2; row < model.rowCount(); ++row) {
            const auto previous = model.index(row - 1).data(TranslationsModel::NativeNameRole).toString();
            const auto current = model.index(row).data(TranslationsModel::NativeNameRole).toString();
            QVERIFY2(QString::localeAwareCompare(previous, current) <= 0, qPrintable(previous + " before " + current));
        }

        // The row is looked up by code, as it depends on the sorting. The two name roles differ:
        // one gives the language's name for itself, the other its English name, even with French
        // selected.
        const auto czech = model.index(codes.indexOf("cs_CZ"));
        QCOMPARE(czech.data(TranslationsModel::NativeNameRole).toString(), QStringLiteral("Čeština"));
        QCOMPARE(czech.data(TranslationsModel::HumanReadableNameRole).toString(), QStringLiteral("Czech"));
        QCOMPARE(model.roleNames().value(TranslationsModel::NativeNameRole), QByteArray{"nativeName"});
        QVERIFY(!model.index(1).data(Qt::DecorationRole).isValid());
    }

    // The expected label of the automatic entry is in the language that gets selected, so each row
    // also shows which catalogue is in use. Japanese and the C locale have none and fall back to
    // en_US.
    void automaticModeFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("automaticLabel");
        QTest::newRow("language with a catalogue") << QLocale{QLocale::French, QLocale::France} << "fr_FR"
                                                   << "Standard automatique / système";
        QTest::newRow("language without one") << QLocale{QLocale::Japanese, QLocale::Japan} << "en_US"
                                              << "Automatic/system standard";
        QTest::newRow("C locale") << QLocale::c() << "en_US" << "Automatic/system standard";
    }

    void automaticModeFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, selected);
        QFETCH(QString, automaticLabel);
        QLocale::setDefault(locale);

        // Qt's own texts are English: no catalogue of Qt's is looked for, and none is missed.
        QStringList warnings;
        // Installed before the model is built, because the warnings looked for would come from its
        // constructor.
        const ScopedMessageHandler handler{[&warnings](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        }};
        const TranslationsModel model;
        QCOMPARE(warnings, QStringList{});
        QVERIFY(model.isAutoModeEnabled());
        QCOMPARE(model.selectedLanguageCode(), selected);
        QVERIFY(model.isManualLanguageSelectionAdvised());
        QCOMPARE(model.index(0).data(TranslationsModel::HumanReadableNameRole).toString(), automaticLabel);
        QVERIFY2(!QSettings{}.contains(QStringLiteral("language")), "the automatic start must write nothing");
    }

    void selectionIsInstalledAndKept()
    {
        {
            // The inner scope destroys the model before the checks that follow it, which show that
            // its translator goes with it.
            TranslationsModel model;
            QSignalSpy autoMode{&model, &TranslationsModel::autoModeEnabledChanged};
            QSignalSpy selected{&model, &TranslationsModel::selectedLanguageCodeChanged};
            model.setSelectedLanguageCode(QStringLiteral("de_DE"));
            QCOMPARE(QSettings{}.value(QStringLiteral("language")).toString(), QStringLiteral("de_DE"));
            QCOMPARE(autoMode.size(), 1);
            // The signal carries the new state: automatic mode is now off.
            QCOMPARE(autoMode.first().first().toBool(), false);
            QVERIFY(!model.isManualLanguageSelectionAdvised());
            // Asks the application and not the model, which proves that the translator is really
            // installed.
            QCOMPARE(QCoreApplication::translate("ValkornMobile::Initialization", "Could not initialize TLS support."),
                     QStringLiteral("TLS-Unterstützung konnte nicht initialisiert werden."));
            QCOMPARE(model.index(0).data(TranslationsModel::NativeNameRole).toString(), QStringLiteral("Automatisch / Systemstandard"));

            // Neither choosing the current language again nor asking for one that is not in the
            // list may emit anything or alter the selection. The count is taken here because the
            // first selection has already emitted.
            const auto changes = selected.size();
            model.setSelectedLanguageCode(QStringLiteral("de_DE"));
            model.setSelectedLanguageCode(QStringLiteral("nl_NL"));
            QCOMPARE(selected.size(), changes);
            QCOMPARE(model.selectedLanguageCode(), QStringLiteral("de_DE"));
        }
        // With the model gone, the source text comes back.
        QCOMPARE(QCoreApplication::translate("ValkornMobile::Initialization", "Could not initialize TLS support."),
                 QStringLiteral("Could not initialize TLS support."));

        // A second model in the same process plays the part of the next program start: it has to
        // find de_DE in the settings.
        const TranslationsModel nextRun;
        QVERIFY(!nextRun.isAutoModeEnabled());
        QCOMPARE(nextRun.selectedLanguageCode(), QStringLiteral("de_DE"));
    }

    // Dates, times and numbers follow the chosen language; a user whose own locale speaks
    // it keeps its regional forms, and English on a machine of the C locale stays as it was.
    void chosenLanguageSetsTheFormats_data()
    {
        QTest::addColumn<QLocale>("user");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("date");
        // In the first two rows the C locale has no regional forms to keep, so German brings its
        // own, while English leaves the C forms: 1500 without a separator.
        QTest::newRow("German on a C machine") << QLocale::c() << "de_DE" << "21,3" << "1.500" << "19.10.21";
        QTest::newRow("English on a C machine") << QLocale::c() << "en_US" << "21.3" << "1500" << "19 Oct 2021";
        // The Swiss user's own locale is already German, so choosing German keeps the Swiss forms:
        // a decimal point and U+2019 between the thousands. In the next row the languages differ,
        // and the American forms replace the German ones.
        QTest::newRow("German in Switzerland") << QLocale{QLocale::German, QLocale::Switzerland} << "de_DE" << "21.3"
                                               << QStringLiteral("1\u2019500") << "19.10.21";
        QTest::newRow("English in Germany") << QLocale{QLocale::German, QLocale::Germany} << "en_US" << "21.3" << "1,500"
                                            << "10/19/21";
        // The thousands separator is a no-break space, written as an escape because it looks like
        // an ordinary space in the source.
        QTest::newRow("Polish in France") << QLocale{QLocale::French, QLocale::France} << "pl_PL" << "21,3"
                                          << QStringLiteral("1\u00a0500") << "19.10.2021";
    }

    void chosenLanguageSetsTheFormats()
    {
        QFETCH(QLocale, user);
        QFETCH(QString, language);
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, date);
        QLocale::setDefault(user);
        const QDate day{2021, 10, 19};
        {
            TranslationsModel model;
            QLocale seen;
            // Records the default locale at the moment of the signal. Were the locale changed
            // after the announcement, seen would still hold the user's forms and differ from the
            // current default below.
            QObject::connect(&model, &TranslationsModel::selectedLanguageCodeChanged, [&seen] { seen = QLocale{}; });
            model.setSelectedLanguageCode(language);
            QCOMPARE(QLocale{}.toString(21.3), decimal);
            QCOMPARE(QLocale{}.toString(1500), thousands);
            // Compares the beginning alone, so that anything the locale puts after the date does
            // not matter.
            QVERIFY2(QLocale{}.toString(day, QLocale::ShortFormat).startsWith(date), qPrintable(QLocale{}.toString(day, QLocale::ShortFormat)));
            // Already in place when the language is announced.
            QCOMPARE(seen, QLocale{});

            // Back to the system's language: the user's own forms.
            model.setAutoModeEnabled(true);
            QCOMPARE(QLocale{}, user);
            // Selects the language once more so that the model's destruction has something to
            // undo; otherwise the last check would pass without testing it.
            model.setSelectedLanguageCode(language);
        }
        // The model leaves the forms as it found them.
        QCOMPARE(QLocale{}, user);
    }

    void missingStoredLanguageAdvisesChoosing()
    {
        // Stored before the model is built, since the constructor reads it. No built-in catalogue
        // is Dutch, so the selection stays empty and the user is advised to choose.
        QSettings{}.setValue(QStringLiteral("language"), QStringLiteral("nl_NL"));
        TranslationsModel model;
        QCOMPARE(model.selectedLanguageCode(), QString{});
        QVERIFY(model.isManualLanguageSelectionAdvised());

        QSignalSpy autoMode{&model, &TranslationsModel::autoModeEnabledChanged};
        QSignalSpy advised{&model, &TranslationsModel::manualLanguageSelectionAdvisedChanged};
        // A stored language means that automatic mode is already off. The call therefore changes
        // no mode and emits no mode signal, yet it still has to announce the advice once.
        model.setAutoModeEnabled(false);
        QCOMPARE(autoMode.size(), 0);
        QCOMPARE(advised.size(), 1);
    }

    // The lookup goes by the language asked for and not by the selected one, which is French here.
    void translatesIntoAnyLanguage()
    {
        const TranslationsModel model;
        QCOMPARE(model.translate("OrvoControl::OptionParameter", "yes", QStringLiteral("de_DE")), QStringLiteral("ja"));
        QCOMPARE(model.translate("OrvoControl::OptionParameter", "yes", QStringLiteral("pl_PL")), QStringLiteral("tak"));
        // Codes are matched exactly, including their case. An unknown language and an unknown text
        // both give an empty string, not the source text.
        QCOMPARE(model.translate("OrvoControl::OptionParameter", "yes", QStringLiteral("de_de")), QString{});
        QCOMPARE(model.translate("OrvoControl::OptionParameter", "maybe", QStringLiteral("de_DE")), QString{});
    }

    void downloadedCataloguesAreMerged()
    {
        TranslationsModel model;
        model.setSelectedLanguageCode(QStringLiteral("de_DE"));

        // Expected warnings must be registered before the batch starts. Qt Test also fails the
        // test if one of them does not appear, so these lines check the refusals too.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Unsupported URL for external translation: http://127.0.0.1:"
                                                      + QString::number(m_server.serverPort()) + "/tlh.qm"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Cannot load translations from " + m_server.url("/broken.qm").toString()));
        // Only the configured host serves catalogues, and none beyond the size limit.
        const auto foreign = QUrl{QStringLiteral("https://127.0.0.2:%1/de.qm").arg(m_server.serverPort())};
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Refused external translation from another host than 127.0.0.1: "
                                                      + foreign.toString()));
        // Anchored at the start but open at the end, which leaves room for further details after
        // the reason. The address is escaped because its dots would match any character.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^Failed to fetch external translation "
                                                              + QRegularExpression::escape(m_server.url("/huge.qm").toString())
                                                              + ": translation catalogue failed: AnswerTooLarge"});
        const auto plain = QUrl{QStringLiteral("http://127.0.0.1:%1/tlh.qm").arg(m_server.serverPort())};
        // Usable catalogues stand between and after the failing ones, so an error that stopped the
        // batch would lose de.qm or tlh.qm.
        QVERIFY(download(model, {plain, foreign, m_server.url("/missing.qm"), m_server.url("/huge.qm"), m_server.url("/de.qm"),
                                 m_server.url("/broken.qm"), m_server.url("/tlh.qm")}));

        // Eight built-in rows and the new tlh_XX make nine; the downloaded German joins the
        // existing de_DE row.
        QCOMPARE(model.rowCount(), 9);
        QVERIFY(languageCodes(model).contains("tlh_XX"));
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Heruntergeladener Text"));
        QCOMPARE(model.translate("Diagnostics", "Downloaded text", QStringLiteral("tlh_XX")), QStringLiteral("Qapla'"));
        // The built-in German texts remain reachable next to the downloaded ones.
        QCOMPARE(model.translate("OrvoControl::OptionParameter", "yes", QStringLiteral("de_DE")), QStringLiteral("ja"));

        // The next batch replaces what the last one brought.
        QVERIFY(download(model, {m_server.url("/tlh.qm")}));
        // Still nine rows, but the German download is gone, so its text falls back to the source
        // while de_DE itself stays.
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Downloaded text"));
    }

    // Follows one selected, downloaded language through three batches: it arrives, is replaced by
    // itself, and is dropped.
    void mergeKeepsTheSelectionSound()
    {
        TranslationsModel model;
        QVERIFY(download(model, {m_server.url("/tlh.qm")}));
        model.setSelectedLanguageCode(QStringLiteral("tlh_XX"));
        QCOMPARE(model.selectedLanguageCode(), QStringLiteral("tlh_XX"));
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Qapla'"));

        // The selected catalogue is replaced by the same language downloaded again.
        QVERIFY(download(model, {m_server.url("/tlh.qm")}));
        // The old translator is removed during the merge, so the selection must be carried over to
        // the new one and installed again.
        QCOMPARE(model.selectedLanguageCode(), QStringLiteral("tlh_XX"));
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Qapla'"));

        // A batch without it drops the language and with it the selection.
        QTest::ignoreMessage(QtWarningMsg, "The selected language tlh_XX is no longer available");
        // German merges into its built-in row and tlh_XX disappears, which brings the count back
        // to eight. Nothing is chosen in its place: the code becomes empty and a choice is
        // advised.
        QVERIFY(download(model, {m_server.url("/de.qm")}));
        QCOMPARE(model.selectedLanguageCode(), QString{});
        QVERIFY(model.isManualLanguageSelectionAdvised());
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Downloaded text"));
    }

    // Dutch comes from the download alone, and selecting it also translates Qt's own texts, as
    // "Annuleren" shows. Dropping the language has to remove both kinds of text.
    void droppedLanguageTakesQtTextsAlong()
    {
        TranslationsModel model;
        QVERIFY(download(model, {m_server.url("/nl.qm")}));
        model.setSelectedLanguageCode(QStringLiteral("nl_NL"));
        QCOMPARE(QCoreApplication::translate("Diagnostics", "Downloaded text"), QStringLiteral("Gedownloade tekst"));
        QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Annuleren"));
        QVERIFY(!model.isManualLanguageSelectionAdvised());

        // Created after the selection, so it sees what the dropped language causes and nothing
        // earlier.
        QSignalSpy advised{&model, &TranslationsModel::manualLanguageSelectionAdvisedChanged};
        QTest::ignoreMessage(QtWarningMsg, "The selected language nl_NL is no longer available");
        QVERIFY(download(model, {m_server.url("/tlh.qm")}));
        QCOMPARE(model.selectedLanguageCode(), QString{});
        QVERIFY2(!advised.isEmpty(), "QML bound to the property must learn that a choice is needed");
        // The signal may come more than once during a merge; what counts is that the last one says
        // true.
        QCOMPARE(advised.constLast().first().toBool(), true);
        QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancel"));
    }

private:
    // Shared by all tests, so its port and files stay the same from initTestCase to the end.
    HttpsServer m_server;
};

// No window is needed, so the test runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
