#pragma once

#include "service.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <deque>
#include <memory>
#include <vector>

class QJSEngine;
class QNetworkReply;
class QQmlEngine;
class QTranslator;

namespace ValkornMobile {

// Every language the interface can show: installs the selected language's catalogues,
// keeps the choice in the settings, follows the system locale in the automatic mode,
// merges catalogues downloaded at run time and translates single texts into any language.
// The chosen language also sets the default locale, in which the screens write dates, times
// and numbers; what is stored or sent keeps its fixed form and never reads the default.
// One row for the automatic choice, then one row per language. GUI thread only.
class VALKORNMOBILE_EXPORT TranslationsModel : public QAbstractListModel, public Service<TranslationsModel>
{
    Q_OBJECT
    Q_PROPERTY(bool autoModeEnabled READ isAutoModeEnabled WRITE setAutoModeEnabled NOTIFY autoModeEnabledChanged)
    Q_PROPERTY(QString selectedLanguageCode READ selectedLanguageCode WRITE setSelectedLanguageCode NOTIFY selectedLanguageCodeChanged)
    Q_PROPERTY(bool manualLanguageSelectionAdvised READ isManualLanguageSelectionAdvised NOTIFY manualLanguageSelectionAdvisedChanged)
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY selectedLanguageCodeChanged)

public:
    enum Roles {
        HumanReadableNameRole = 0,
        LanguageCodeRole = 256,
        NativeNameRole = 257,
    };
    Q_ENUM(Roles)

    explicit TranslationsModel(QObject *parent = nullptr);
    ~TranslationsModel() override;

    void initialize();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isAutoModeEnabled() const;
    void setAutoModeEnabled(bool autoModeEnabled);
    QString selectedLanguageCode() const;
    void setSelectedLanguageCode(const QString &languageCode);
    bool isManualLanguageSelectionAdvised() const;
    QString emptyString() const { return {}; }

    static QString defaultLanguageCode();

    // The locale that dates, times and numbers are shown in for a chosen language: the
    // user's own where it speaks that language (its regional forms kept; the C locale counts
    // as English), else the language's own. It becomes the default locale with the language;
    // in the automatic mode the user's own locale is.
    static QLocale formattingLocale(const QString &languageCode, const QLocale &userLocale);

    // The text in the language of exactly that code; empty when it has none.
    QString translate(const char *context, const char *key, QString langId) const;

    // Downloads these catalogues (https only), one after the other, and merges them. They
    // come from the translations' download host, or from the host and port of `origin`
    // when given (where the document that names them came from).
    void loadExternalTranslators(std::deque<QUrl> &&urls, const QUrl &origin = {});
    // Merges catalogues at hand (a downloaded document's, read from where an update stored
    // them) as the downloaded ones are; those that do not load are left out.
    void addCatalogues(const std::vector<QByteArray> &catalogues);

    // The QML singleton provider. An engine that runs documents from outside the program
    // gets an object of its own with the language and the empty text: a QObject lives in
    // the context of one engine only, and the model belongs to the program's engine.
    static QObject *qmlSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);

signals:
    void autoModeEnabledChanged(bool autoModeEnabled);
    void selectedLanguageCodeChanged();
    void manualLanguageSelectionAdvisedChanged(bool manualLanguageSelectionAdvised);

private:
    struct Translation
    {
        std::unique_ptr<QTranslator> translator;
        QByteArray data; // the bytes of a downloaded catalogue, which must outlive it
    };
    using Language = std::vector<Translation>;

    static QString lookup(const Language &language, QString (*name)(const QTranslator *));
    static QString languageCode(const QTranslator *translator);
    static QString nativeLanguageName(const QTranslator *translator);
    static QString englishLanguageName(const QTranslator *translator);

    void sortTranslations();
    void setAutoModeEnabled_internal(bool autoModeEnabled);
    void setSelectedLanguageCode_internal(const QString &newLanguageCode);
    QLocale shownFormats() const;
    void reportTranslatorsChanged();
    void fetchNextTranslation();
    void onDownloadFinished(QNetworkReply *reply);
    bool installExternalTranslators();
    void cancelPendingDownload();
    const Language *findLanguage(const QString &code, Qt::CaseSensitivity sensitivity) const;

    // The default locale before the model changed it: the system's, or a test's.
    const QLocale m_userLocale;
    bool m_autoModeEnabled = false;
    QTranslator *m_currentTranslator = nullptr;
    std::unique_ptr<QTranslator> m_currentQtBaseTranslator;
    std::vector<Language> m_translations;
    std::vector<Translation> m_externalTranslations;
    QPointer<QNetworkReply> m_pendingDownload;
    std::deque<QUrl> m_pendingUrls;
    QUrl m_pendingOrigin;
};

} // namespace ValkornMobile
