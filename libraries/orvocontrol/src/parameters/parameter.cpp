#include "parameter.h"

#include "modelhelper.h"

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;

Parameter::Parameter(QObject *parent)
    : QObject{parent}
{}

Parameter::~Parameter() = default;

void Parameter::setTitle(const QString &title)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::title, &Parameter::titleChanged);
    m_title = title;
}

void Parameter::setReadingId(int readingId)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::readingId, &Parameter::readingIdChanged);
    m_readingId = readingId;
}

void Parameter::setWritingId(int writingId)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::writingId, &Parameter::writingIdChanged);
    m_writingId = writingId;
}

void Parameter::setAvailable(bool available)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::available, &Parameter::availableChanged);
    m_available = available;
}

} // namespace OrvoControl
