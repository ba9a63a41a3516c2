#pragma once

#include "translationsmodel.h"

#include <QObject>
#include <QPointer>

namespace ValkornMobile {

// What a confined document sees of the translations: the empty text that follows the
// language, and nothing that changes the language or the settings. Owned by the engine
// that asked for it; GUI thread.
class TranslationsView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY emptyStringChanged)

public:
    explicit TranslationsView(TranslationsModel *model)
        : m_model{model}
    {
        if (model)
            connect(model, &TranslationsModel::selectedLanguageCodeChanged, this, &TranslationsView::emptyStringChanged);
    }

    QString emptyString() const { return m_model ? m_model->emptyString() : QString{}; }

signals:
    void emptyStringChanged();

private:
    QPointer<TranslationsModel> m_model;
};

} // namespace ValkornMobile
