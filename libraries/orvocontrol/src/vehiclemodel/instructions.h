#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace OrvoControl {

// The text, image and animation that explain an item to the technician. Until a text is
// written, the text is what the owning item generates (a function: the descriptions of the
// conditions that block it now).
// Threads: owned by its Instructable in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Instructions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl animationSource READ animationSource WRITE setAnimationSource NOTIFY animationSourceChanged)
    Q_PROPERTY(QUrl imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit Instructions(QObject *parent = nullptr);

    QUrl animationSource() const { return m_animationSource; }
    void setAnimationSource(const QUrl &source);
    QUrl imageSource() const { return m_imageSource; }
    void setImageSource(const QUrl &source);
    QString text() const;
    // From the first call on the generated text is never used again.
    void setText(const QString &text);
    bool isTextSet() const { return m_textSet; }

signals:
    void animationSourceChanged(const QUrl &animationSource);
    void imageSourceChanged(const QUrl &imageSource);
    void textChanged(const QString &text);

private:
    bool m_textSet = false;
    QUrl m_animationSource;
    QUrl m_imageSource;
    QString m_text;
};

} // namespace OrvoControl
