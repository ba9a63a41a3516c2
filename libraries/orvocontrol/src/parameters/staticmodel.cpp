#include "staticmodel.h"

#include "textutils.h"

#include <QLocale>

#include "translationsmodel.h"

namespace OrvoControl {

namespace {
// A text in a language other than the selected one comes from the translations model of
// the framework, which gives the empty string when no catalogue holds it.
QString translateInto(const QByteArray &context, const QByteArray &sourceText, const QString &languageCode)
{
    if (const auto model = ValkornMobile::Service<ValkornMobile::TranslationsModel>::get())
        return model->translate(context.constData(), sourceText.constData(), languageCode);
    return QStringLiteral("");
}
} // namespace

QString StaticModel::fallbackLangId()
{
    return QStringLiteral("de");
}

QString StaticModel::lookupString(const QByteArray &context, const QString &key, const QString &langId) const
{
    const auto texts = m_object.value(key).toObject();
    const QLocale locale{langId};
    if (const auto text = ValkornMobile::lookupTranslation(texts, locale); text.isString())
        return text.toString();

    const auto sourceText = ValkornMobile::trimmed(texts.value(fallbackLangId()).toString());
    return translateInto(context, sourceText.toUtf8(), locale.name());
}

void StaticModel::updateString(const QString &key, const QString &langId, const QString &value)
{
    auto texts = m_object.value(key).toObject();
    texts.insert(langId, value);
    m_object.insert(key, texts);
}

} // namespace OrvoControl
