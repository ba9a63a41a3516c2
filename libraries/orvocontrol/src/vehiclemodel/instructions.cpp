/*
 * Stores the explanation of an item and, until a text is written, fetches the text from the parent
 * on each read.
 */
#include "instructions.h"

#include "instructable.h"

#include "modelhelper.h"

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;

Instructions::Instructions(QObject *parent)
    : QObject{parent}
{}

void Instructions::setAnimationSource(const QUrl &source)
{
    const auto watcher = watchPropertyChanges(this, &Instructions::animationSource, &Instructions::animationSourceChanged);
    m_animationSource = source;
}

void Instructions::setImageSource(const QUrl &source)
{
    const auto watcher = watchPropertyChanges(this, &Instructions::imageSource, &Instructions::imageSourceChanged);
    m_imageSource = source;
}

QString Instructions::text() const
{
    if (m_textSet)
        return m_text;
    // The cast gives null without a parent or with one of another type; the text is then empty.
    if (const auto item = qobject_cast<const Instructable *>(parent()))
        return item->generatedInstructions();
    return {};
}

void Instructions::setText(const QString &text)
{
    // Set before the comparison, so that writing an empty text also ends the use of the generated
    // one.
    m_textSet = true;
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

} // namespace OrvoControl
