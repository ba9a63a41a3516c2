#include "translationsmodel.h"

#include "settingsfile.h"

#include "globalaccessors.h"
#include "logredaction.h"
#include "modelhelper.h"
#include "qmlhelpers.h"
#include "qmlregistry.h"
#include "replysizelimit.h"
#include "requestfailure.h"
#include "softassert.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTranslator>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcTranslations, "valkorn.translations.model", QtInfoMsg)

const auto s_languageKey = QStringLiteral("language");
const auto s_autoLanguage = QStringLiteral("auto");
const auto s_resourceFolder = QStringLiteral(":/translations");
const auto s_mainCatalogue = QStringLiteral("mobileapps.qm");
const char s_identityContext[] = "TranslationsModel";
// Catalogues are taken only from the maker's host; the setting replaces it (tests).
const auto s_downloadHostKey = QStringLiteral("Translations/DownloadHost");
// Fetched on its own for a downloaded provider; the program's own catalogues stand in.
const WebRequest &Catalogue = WebRequest::declare(
        {"translation catalogue", "ValkornMobile::TranslationsModel",
         QT_TRANSLATE_NOOP("ValkornMobile::TranslationsModel", "A translation could not be downloaded."),
         RequestFailure::NoCredentials, WebRequest::Log});
const auto s_defaultDownloadHost = QStringLiteral("www.valkorn.com");
// Far beyond any catalogue of ours (the largest built-in one has a few hundred KiB).
constexpr qint64 s_maximumCatalogueSize = 4 * 1024 * 1024;

// What a confined engine sees of the model; lives as long as that engine.
class ConfinedTranslations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedLanguageCode READ selectedLanguageCode NOTIFY selectedLanguageCodeChanged)
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY selectedLanguageCodeChanged)

public:
    ConfinedTranslations(TranslationsModel *model, QObject *parent)
        : QObject{parent}
        , m_model{model}
    {
        connect(model, &TranslationsModel::selectedLanguageCodeChanged, this,
                &ConfinedTranslations::selectedLanguageCodeChanged);
    }

    QString selectedLanguageCode() const { return m_model ? m_model->selectedLanguageCode() : QString{}; }
    QString emptyString() const { return m_model ? m_model->emptyString() : QString{}; }

signals:
    void selectedLanguageCodeChanged();

private:
    QPointer<TranslationsModel> m_model;
};

// Languages whose texts are Qt's own source texts: no catalogue of Qt's exists for them.
bool needsQtCatalogue(const QString &shortCode)
{
    return shortCode != QLatin1String("C") && shortCode.compare(QLatin1String("en"), Qt::CaseInsensitive) != 0;
}

QString displayUrl(const QUrl &url)
{
    return redactSecrets(url.toDisplayString());
}

} // namespace

TranslationsModel::TranslationsModel(QObject *parent)
    : QAbstractListModel{parent}
{
    initialize();
}

TranslationsModel::~TranslationsModel()
{
    cancelPendingDownload();
    m_currentTranslator = nullptr;
    QLocale::setDefault(m_userLocale);
}

void TranslationsModel::initialize()
{
    if (m_currentTranslator)
        return;

    // A repeated call after a start without a usable selection must not list the
    // built-in languages twice.
    if (m_translations.empty()) {
        const auto folders = QDir{s_resourceFolder}.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const auto &folder : folders) {
            const QDir directory{folder.filePath()};
            const auto mainPath = directory.filePath(s_mainCatalogue);
            if (!QFile::exists(mainPath))
                continue;

            auto mainTranslator = std::make_unique<QTranslator>(this);
            if (!mainTranslator->load(mainPath)) {
                qCWarning(lcTranslations, "Could not load translations from %ls", qUtf16Printable(mainPath));
                continue;
            }

            qCDebug(lcTranslations, "adding translations from %ls", qUtf16Printable(folder.fileName()));
            Language language;
            language.push_back({std::move(mainTranslator), {}});
            for (const auto &file : directory.entryInfoList({QStringLiteral("*.qm")}, QDir::Files)) {
                if (file.fileName() == s_mainCatalogue)
                    continue;
                auto translator = std::make_unique<QTranslator>(this);
                if (!translator->load(file.filePath()))
                    continue;
                language.push_back({std::move(translator), {}});
                qCDebug(lcTranslations, "- adding %ls", qUtf16Printable(file.fileName()));
            }
            m_translations.push_back(std::move(language));
        }
        sortTranslations();
    }

    const auto stored = QSettings{}.value(s_languageKey).toString();
    if (stored.isEmpty() || stored == s_autoLanguage)
        setAutoModeEnabled_internal(true);
    else
        setSelectedLanguageCode_internal(stored);
}

int TranslationsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_translations.size()) + 1;
}

QVariant TranslationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};

    if (index.row() == 0) {
        switch (role) {
        case HumanReadableNameRole:
        case NativeNameRole:
            return tr("Automatic / System Default");
        case LanguageCodeRole:
            return s_autoLanguage;
        }
        return {};
    }

    const auto &language = m_translations[size_t(index.row() - 1)];
    switch (role) {
    case HumanReadableNameRole:
        return lookup(language, &englishLanguageName);
    case LanguageCodeRole:
        return lookup(language, &languageCode);
    case NativeNameRole:
        return lookup(language, &nativeLanguageName);
    }
    return {};
}

QHash<int, QByteArray> TranslationsModel::roleNames() const
{
    return ModelHelper::roleNamesFromEnum<Roles>(QAbstractListModel::roleNames());
}

bool TranslationsModel::isAutoModeEnabled() const
{
    return m_autoModeEnabled;
}

void TranslationsModel::setAutoModeEnabled(bool autoModeEnabled)
{
    if (autoModeEnabled) {
        QSettings settings;
        settings.setValue(s_languageKey, s_autoLanguage);
        settings.sync();
    }
    setAutoModeEnabled_internal(autoModeEnabled);
}

QString TranslationsModel::selectedLanguageCode() const
{
    return m_currentTranslator ? languageCode(m_currentTranslator) : QString{};
}

void TranslationsModel::setSelectedLanguageCode(const QString &languageCode)
{
    if (!findLanguage(languageCode, Qt::CaseSensitive))
        return;

    setAutoModeEnabled(false);
    setSelectedLanguageCode_internal(languageCode);
    if (selectedLanguageCode() == languageCode) {
        QSettings settings;
        settings.setValue(s_languageKey, languageCode);
        settings.sync();
    }
    emit manualLanguageSelectionAdvisedChanged(isManualLanguageSelectionAdvised());
}

bool TranslationsModel::isManualLanguageSelectionAdvised() const
{
    // A choice that cannot be saved would be asked for again at every start.
    if (!settingsUsable())
        return false;
    const auto stored = QSettings{}.value(s_languageKey);
    qCDebug(lcTranslations).nospace() << "user locale: " << m_userLocale.name()
                                      << ", selected language:" << selectedLanguageCode();
    if (!stored.isValid())
        return true;
    if (stored.toString() == s_autoLanguage)
        return false;
    return selectedLanguageCode() != stored.toString();
}

QString TranslationsModel::defaultLanguageCode()
{
    return s_autoLanguage;
}

QLocale TranslationsModel::formattingLocale(const QString &languageCode, const QLocale &userLocale)
{
    if (languageCode.isEmpty())
        return userLocale;
    const QLocale chosen{languageCode};
    const auto userLanguage = userLocale.language() == QLocale::C ? QLocale::English : userLocale.language();
    return chosen.language() == userLanguage ? userLocale : chosen;
}

QString TranslationsModel::translate(const char *context, const char *key, QString langId) const
{
    const auto language = findLanguage(langId, Qt::CaseSensitive);
    if (!language)
        return {};
    for (const auto &translation : *language) {
        if (auto text = translation.translator->translate(context, key, nullptr, -1); !text.isEmpty())
            return text;
    }
    return {};
}

void TranslationsModel::loadExternalTranslators(std::deque<QUrl> &&urls, const QUrl &origin)
{
    m_pendingUrls = std::move(urls);
    m_pendingOrigin = origin.scheme() == QLatin1String("https") && !origin.host().isEmpty() ? origin : QUrl{};
    m_externalTranslations.clear();
    fetchNextTranslation();
}

void TranslationsModel::addCatalogues(const std::vector<QByteArray> &catalogues)
{
    for (const auto &bytes : catalogues) {
        auto translator = std::make_unique<QTranslator>(this);
        if (translator->load(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()))
            m_externalTranslations.push_back({std::move(translator), bytes});
        else
            qCWarning(lcTranslations, "Cannot load a translation catalogue of %lld bytes", qint64(bytes.size()));
    }
    if (installExternalTranslators())
        reportTranslatorsChanged();
}

QString TranslationsModel::lookup(const Language &language, QString (*name)(const QTranslator *))
{
    for (const auto &translation : language) {
        if (auto text = name(translation.translator.get()); !text.isEmpty())
            return text;
    }
    return {};
}

QString TranslationsModel::languageCode(const QTranslator *translator)
{
    return translator->translate(s_identityContext, QT_TRANSLATE_NOOP("TranslationsModel", "LANGUAGE_CODE"), nullptr, -1);
}

QString TranslationsModel::nativeLanguageName(const QTranslator *translator)
{
    return translator->translate(s_identityContext, QT_TRANSLATE_NOOP("TranslationsModel", "NATIVE_LANGUAGE_NAME"), nullptr, -1);
}

QString TranslationsModel::englishLanguageName(const QTranslator *translator)
{
    return translator->translate(s_identityContext, QT_TRANSLATE_NOOP("TranslationsModel", "LANGUAGE_NAME_IN_ENGLISH"), nullptr, -1);
}

void TranslationsModel::sortTranslations()
{
    std::sort(m_translations.begin(), m_translations.end(), [](const Language &lhs, const Language &rhs) {
        return QString::localeAwareCompare(nativeLanguageName(lhs.front().translator.get()),
                                           nativeLanguageName(rhs.front().translator.get()))
               < 0;
    });
}

void TranslationsModel::setAutoModeEnabled_internal(bool autoModeEnabled)
{
    emit manualLanguageSelectionAdvisedChanged(isManualLanguageSelectionAdvised());
    if (m_autoModeEnabled == autoModeEnabled)
        return;
    m_autoModeEnabled = autoModeEnabled;

    if (autoModeEnabled) {
        for (const auto &code : {m_userLocale.name(), QStringLiteral("en_US"), QStringLiteral("en")}) {
            setSelectedLanguageCode_internal(code);
            if (!selectedLanguageCode().isEmpty())
                break;
        }
    }
    // The language may stay as it is while its forms change.
    if (QLocale{} != shownFormats())
        reportTranslatorsChanged();
    emit autoModeEnabledChanged(m_autoModeEnabled);
}

void TranslationsModel::setSelectedLanguageCode_internal(const QString &newLanguageCode)
{
    if (m_currentTranslator && languageCode(m_currentTranslator) == newLanguageCode)
        return;

    auto changed = false;
    for (const auto &language : m_translations) {
        if (language.front().translator.get() != m_currentTranslator)
            continue;
        for (const auto &translation : language)
            changed |= QCoreApplication::removeTranslator(translation.translator.get());
    }
    m_currentTranslator = nullptr;
    if (m_currentQtBaseTranslator) {
        changed |= QCoreApplication::removeTranslator(m_currentQtBaseTranslator.get());
        m_currentQtBaseTranslator.reset();
    }

    if (const auto language = findLanguage(newLanguageCode, Qt::CaseInsensitive)) {
        for (const auto &translation : *language)
            changed |= QCoreApplication::installTranslator(translation.translator.get());
        m_currentTranslator = language->front().translator.get();
    }

    const auto shortCode = newLanguageCode.section(QLatin1Char('_'), 0, 0);
    if (!needsQtCatalogue(shortCode)) {
        if (installExternalTranslators() || changed)
            reportTranslatorsChanged();
        return;
    }
    const QString qtPath = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1String("/qt_") + shortCode
                        + QLatin1String(".qm");
    auto qtTranslator = std::make_unique<QTranslator>(this);
    if (!qtTranslator->load(qtPath)) {
        qCWarning(lcTranslations, "Could not load Qt base translations from %ls", qUtf16Printable(qtPath));
    } else if (qtTranslator->isEmpty()) {
        qCDebug(lcTranslations, "Skipping empty Qt base translations from %ls", qUtf16Printable(qtPath));
    } else if (!QCoreApplication::installTranslator(qtTranslator.get())) {
        qCWarning(lcTranslations, "Could not install Qt base translations from %ls", qUtf16Printable(qtPath));
    } else {
        qCDebug(lcTranslations, "Qt base translations from %ls loaded", qUtf16Printable(qtPath));
        m_currentQtBaseTranslator = std::move(qtTranslator);
        installExternalTranslators();
        reportTranslatorsChanged();
        return;
    }

    if (installExternalTranslators() || changed)
        reportTranslatorsChanged();
}

QLocale TranslationsModel::shownFormats() const
{
    return m_autoModeEnabled ? m_userLocale : formattingLocale(selectedLanguageCode(), m_userLocale);
}

void TranslationsModel::reportTranslatorsChanged()
{
    // Before anyone hears of the language: what they format then is in its forms.
    QLocale::setDefault(shownFormats());
    emit selectedLanguageCodeChanged();
    emit dataChanged(index(0, 0), index(0, 0));
}

void TranslationsModel::fetchNextTranslation()
{
    while (!m_pendingUrls.empty()) {
        if (m_pendingDownload) {
            disconnect(m_pendingDownload, nullptr, this, nullptr);
            connect(m_pendingDownload, &QNetworkReply::finished, m_pendingDownload, &QObject::deleteLater);
        }

        const auto url = m_pendingUrls.front();
        m_pendingUrls.pop_front();
        if (url.scheme() != QLatin1String("https")) {
            qCWarning(lcTranslations, "Unsupported URL for external translation: %ls", qUtf16Printable(displayUrl(url)));
            continue;
        }
        const auto host = QSettings{}.value(s_downloadHostKey, s_defaultDownloadHost).toString();
        const bool fromOrigin = !m_pendingOrigin.isEmpty()
                                && url.host().compare(m_pendingOrigin.host(), Qt::CaseInsensitive) == 0
                                && url.port(443) == m_pendingOrigin.port(443);
        if (!fromOrigin && url.host().compare(host, Qt::CaseInsensitive) != 0) {
            qCWarning(lcTranslations, "Refused external translation from another host than %ls: %ls", qUtf16Printable(host),
                      qUtf16Printable(displayUrl(url)));
            continue;
        }

        const auto manager = networkAccessManager();
        if (!manager) {
            qCWarning(lcTranslations, "Failed to fetch external translation: %s", "no network access manager");
            continue;
        }

        QNetworkRequest request{url};
        Catalogue.mark(request);
        // A redirection could lead to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        // A stalled host would hold the catalogues after it for the rest of the run.
        request.setTransferTimeout(static_cast<int>(transferTimeout().count()));
        const auto reply = manager->get(request);
        limitReplySize(reply, s_maximumCatalogueSize);
        m_pendingDownload = reply;
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onDownloadFinished(reply); });
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcTranslations, "Failed to fetch external translation: %ls", qUtf16Printable(reply->errorString()));
            continue;
        }
        return;
    }

    if (installExternalTranslators())
        reportTranslatorsChanged();
}

void TranslationsModel::onDownloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (SOFT_ASSERT(lcTranslations, m_pendingDownload == reply)) {
        fetchNextTranslation();
        return;
    }

    auto bytes = reply->readAll();
    if (const auto failure = RequestFailure::of(reply); failure.failed()) {
        qCWarning(lcTranslations, "Failed to fetch external translation %ls: %ls", qUtf16Printable(displayUrl(reply->url())),
                  qUtf16Printable(failure.logText()));
    } else if (bytes.isEmpty()) {
        RequestFailure::malformed(reply, QStringLiteral("empty")).log(lcTranslations());
        qCWarning(lcTranslations, "Failed to fetch external translation %ls: it is empty",
                  qUtf16Printable(displayUrl(reply->url())));
    } else {
        auto translator = std::make_unique<QTranslator>(this);
        if (translator->load(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size())) {
            m_externalTranslations.push_back({std::move(translator), std::move(bytes)});
        } else {
            qCWarning(lcTranslations, "Cannot load translations from %ls", qUtf16Printable(displayUrl(reply->url())));
            RequestFailure::malformed(reply, QStringLiteral("not a translation catalogue")).log(lcTranslations());
        }
    }
    fetchNextTranslation();
}

bool TranslationsModel::installExternalTranslators()
{
    if (m_externalTranslations.empty())
        return false;

    beginResetModel();
    const auto selectedCode = selectedLanguageCode();

    // Catalogues downloaded by an earlier run go; a deleted translator leaves the
    // application by itself, and the selection must not point to it any longer.
    for (auto &language : m_translations) {
        language.erase(std::remove_if(language.begin(), language.end(),
                                      [this](const Translation &translation) {
                                          if (translation.data.isEmpty())
                                              return false;
                                          if (translation.translator.get() == m_currentTranslator)
                                              m_currentTranslator = nullptr;
                                          return true;
                                      }),
                       language.end());
    }
    m_translations.erase(std::remove_if(m_translations.begin(), m_translations.end(),
                                        [](const Language &language) { return language.empty(); }),
                         m_translations.end());

    for (auto &translation : m_externalTranslations) {
        const auto code = languageCode(translation.translator.get());
        if (code == selectedCode)
            QCoreApplication::installTranslator(translation.translator.get());
        const auto it = std::find_if(m_translations.begin(), m_translations.end(), [&code](const Language &language) {
            return languageCode(language.front().translator.get()) == code;
        });
        if (it != m_translations.end()) {
            it->push_back(std::move(translation));
        } else {
            Language language;
            language.push_back(std::move(translation));
            m_translations.push_back(std::move(language));
        }
    }
    m_externalTranslations.clear();

    // A language made only of downloaded catalogues stays selected when the new batch
    // brings it again; otherwise no language is selected any more.
    auto selectionDropped = false;
    if (!m_currentTranslator && !selectedCode.isEmpty()) {
        if (const auto language = findLanguage(selectedCode, Qt::CaseSensitive)) {
            m_currentTranslator = language->front().translator.get();
        } else {
            qCWarning(lcTranslations, "The selected language %ls is no longer available", qUtf16Printable(selectedCode));
            // Qt's own texts of the dropped language go with it.
            if (m_currentQtBaseTranslator) {
                QCoreApplication::removeTranslator(m_currentQtBaseTranslator.get());
                m_currentQtBaseTranslator.reset();
            }
            selectionDropped = true;
        }
    }

    sortTranslations();
    endResetModel();
    if (selectionDropped)
        emit manualLanguageSelectionAdvisedChanged(isManualLanguageSelectionAdvised());
    return true;
}

void TranslationsModel::cancelPendingDownload()
{
    if (!m_pendingDownload)
        return;
    disconnect(m_pendingDownload, nullptr, this, nullptr);
    m_pendingDownload->abort();
    m_pendingDownload->deleteLater();
}

const TranslationsModel::Language *TranslationsModel::findLanguage(const QString &code, Qt::CaseSensitivity sensitivity) const
{
    for (const auto &language : m_translations) {
        if (languageCode(language.front().translator.get()).compare(code, sensitivity) == 0)
            return &language;
    }
    return nullptr;
}

QObject *TranslationsModel::qmlSingleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    if (!QmlRegistry::isConfined(engine))
        return registerSingleton<TranslationsModel>(engine, scriptEngine);
    const auto model = Service<TranslationsModel>::get(ServiceBase::CheckForDestruction);
    if (!model)
        return nullptr;
    const auto confined = new ConfinedTranslations{model, engine};
    QQmlEngine::setObjectOwnership(confined, QQmlEngine::CppOwnership);
    return confined;
}

} // namespace ValkornMobile

#include "translationsmodel.moc"
