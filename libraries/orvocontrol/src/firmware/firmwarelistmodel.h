#pragma once

#include "orvocontrol_global.h"

#include "deviceinfo.h"
#include "localfile.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QNetworkRequest>
#include <QSqlDatabase>
#include <QUrl>
#include <QUuid>
#include <QVector>

#include <optional>

class QNetworkAccessManager;

namespace OrvoControl {

// The firmware files that can be written to one target: the rows of the target's firmware
// archive, kept equal to the cloud copy, and for the maker's staff the files of local
// folders first. Lives in the GUI thread; the network replies and the archive reads run
// there too.
class ORVOCONTROL_EXPORT FirmwareListModel : public QAbstractListModel
{
    Q_OBJECT
    // A number for QML, which cannot assign another class's enumeration to a property.
    Q_PROPERTY(int target READ targetValue WRITE setTargetValue NOTIFY targetChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    using FirmwareTarget = ValkornDevices::DeviceInfo::ControllerType;

    enum State {
        ErrorState = 0,
        IdleState = 1,
        UpdatingState = 2,
    };
    Q_ENUM(State)

    enum ReloadMode {
        ExplicitReloadMode = 0, // the user asked: failures are reported
        ImplicitReloadMode = 1, // automatic: network failures fall back quietly and are retried
    };
    Q_ENUM(ReloadMode)

    enum Flag {
        IsArchived = 1,
        IsPreview = 2,
        IsLocal = 4,
        HasNotes = 8,
    };
    Q_DECLARE_FLAGS(Flags, Flag)
    Q_FLAG(Flags)

    enum Roles {
        DisplayNameRole = Qt::DisplayRole,
        ProductNameRole = Qt::UserRole,
        FileNameRole,
        FilePathRole,
        LastModifiedRole,
        FlagsRole,
        IsArchivedRole,
        IsPreviewRole,
        IsLocalRole,
        HasNotesRole,
        NotesRole,
        LanguagesRole,
    };
    Q_ENUM(Roles)

    struct RowData
    {
        QString productName;
        QString fileName;
        QString filePath;
        QDateTime lastModified;
        QMap<QLocale::Language, QString> notes;
        Flags flags;
        // The kind of unit the file is for.
        FirmwareTarget target = FirmwareTarget::UnknownController;

        // The note of the first language candidate the row has; empty when none.
        QString translatedNotes() const;
    };

    // What one check or download of an archive needs.
    struct DownloadContext
    {
        ReloadMode mode = ExplicitReloadMode;
        QString databaseFileName; // the local copy
        QString fallbackFileName; // the copy delivered next to the program
        QNetworkRequest request;

        // None for a target without an archive.
        static std::optional<DownloadContext> make(const QDir &firmwareFolder, FirmwareTarget target, ReloadMode mode);
    };

    explicit FirmwareListModel(QObject *parent = nullptr);
    ~FirmwareListModel() override;

    FirmwareTarget target() const { return m_target; }
    void setTarget(FirmwareTarget target);
    QString errorString() const { return m_errorString; }
    State state() const { return m_state; }
    double progress() const { return m_progress; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QByteArray firmwareData(int row) const;
    // The kind of unit the row's file is for; UnknownController for no row.
    FirmwareTarget firmwareTarget(int row) const;
    Q_INVOKABLE QByteArray firmwareData(const QString &fileName) const;
    // Only files listed as local rows, and only for staff.
    Q_INVOKABLE QByteArray localFirmwareData(const QString &fileName) const;

    // The archive's base name, "-valkorn" appended for staff; empty for a target without one.
    static QString firmwareBasename(FirmwareTarget target);
    static std::optional<QString> archivePath(const QDir &folder, FirmwareTarget target);
    static QSqlDatabase openDatabase(const QString &fileName, const QString &connectionName,
                                     ValkornMobile::FileFault *fault = nullptr);
    // The key every archive is encrypted with; the setting "Firmware/ArchiveKey" can replace it.
    static QUuid archiveKey();
    // Where the cloud copies are; the setting "Cloud/Endpoints/FirmwareContainer" can
    // replace it.
    static QUrl firmwareContainerUrl();

    static FirmwareTarget firmwareTargetFromFileName(const QString &fileName);
    static std::optional<int> firmwareRevisionFromFileName(const QString &fileName);
    static std::optional<QString> releaseNotesForFirmwareFile(const QFileInfo &file, const QLocale &locale);
    static std::optional<QPair<QLocale::Language, QString>> releaseNotesForFirmwareFile(const QFileInfo &file);
    static QDir developmentFirmwareFolder();
    static QDir developmentKeyFolder();

public slots:
    bool readDatabase(const QString &fileName);
    void reload(OrvoControl::FirmwareListModel::ReloadMode mode);
    void reload() { reload(ExplicitReloadMode); }
    void resetError();

signals:
    void errorStringChanged(const QString &errorString);
    void progressChanged(double progress);
    void stateChanged(OrvoControl::FirmwareListModel::State state);
    void targetChanged(ValkornDevices::DeviceInfo::ControllerType target);
    void latestRevisionsFound(const QVariantMap &revisions);

private:
    int targetValue() const { return static_cast<int>(m_target); }
    void setTargetValue(int target) { setTarget(static_cast<FirmwareTarget>(target)); }
    void initializeModel();
    void setState(State state);
    void setProgress(double progress);
    void reportError(const QString &errorString);

    // readDatabase(), and why a file that is there could not be read.
    bool readArchive(const QString &fileName, ValkornMobile::FileFault *fault);
    // Tells, in the window and the log, that the local copy could not be read; the text for
    // the firmware screen.
    static QString tellUnreadableCopy(const QString &fileName, ValkornMobile::FileFault fault);
    void closeDatabase();
    QVariant selectValue(const QString &statement) const;
    bool readRows();
    void collectLocalFiles(const QDir &folder, const QStringList &patterns, const QString &productName,
                           FirmwareTarget target);
    bool isListedLocalFile(const QString &filePath) const;

    QNetworkAccessManager *networkAccessManager() const;
    void verifyLatestFirmwareArchive(FirmwareTarget target, ReloadMode mode);
    void downloadLatestFirmwareArchive(FirmwareTarget target, const DownloadContext &context);
    void fallBack(const DownloadContext &context, FirmwareTarget target, const QString &errorString);
    void verifyLater(FirmwareTarget target);
    void prefetchDatabaseUpdates();
    void reloadWhenLoaded(ReloadMode mode);

    QVector<RowData> m_rows;
    QDir m_firmwareFolder;
    bool m_initialized = false;
    QSqlDatabase m_database;
    State m_state = IdleState;
    std::optional<ReloadMode> m_pendingReload;
    QString m_errorString;
    FirmwareTarget m_target = FirmwareTarget::UnknownController;
    double m_progress = 0;
};

} // namespace OrvoControl

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::FirmwareListModel::Flags)
