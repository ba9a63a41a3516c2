/*
 * Gives each titled item its own Instructions and, unless a subclass overrides it, an empty
 * generated text.
 */
#include "instructable.h"

#include "instructions.h"

#include "modelhelper.h"

namespace OrvoControl {

// The item becomes the parent of its Instructions, which deletes them with it and lets
// Instructions::text() find the item to ask.
Instructable::Instructable(QObject *parent)
    : QObject{parent}
    , m_instructions{new Instructions{this}}
{}

Instructable::~Instructable() = default;

void Instructable::setTitle(const QString &title)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &Instructable::title,
                                                                         &Instructable::titleChanged);
    m_title = title;
}

QString Instructable::generatedInstructions() const
{
    return {};
}

} // namespace OrvoControl
