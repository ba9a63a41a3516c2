/*
 * Keeps the settings of a feature, announces their changes and answers for its functions as a
 * group. Functions listed in QML pass through appendFunction, which wires their signals to the
 * feature and may give them a button; clearFunctions undoes the wiring. insert, swap and remove
 * edit the same list from C++ and only announce functionsChanged. The blocked and power take-off
 * answers are computed from that list at each call. The icon also depends on the connected
 * generation, so a protocol change announces it again.
 */
#include "feature.h"

#include "function.h"
#include "guideddiagnosis_p.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

#include <QQmlInfo>

#include <algorithm>

namespace OrvoControl {

namespace {
// function.cpp logs under the same category name, so one filter rule governs both.
Q_LOGGING_CATEGORY(lcFeature, "valkorn.vehiclemodel")
} // namespace

using ValkornMobile::ModelHelper::watchPropertyChanges;

Feature::Feature(QObject *parent)
    : QObject{parent}
{
    // Without a client no connection is made, and the icon is then announced by the setters alone.
    if (const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction)) {
        // Sent on each protocol change without comparing, so the icon may be the same as before.
        // Passing this as context ends the connection together with the feature.
        connect(client, &DtsClient::diagnosticsProtocolChanged, this,
                [this] { emit iconSourceChanged(iconSource()); });
    }
}

Feature::~Feature() = default;

// The watcher has to be created before the assignment and kept in a named variable, so that it
// spans the write and can tell the old value from the new. The other setters here follow the same
// order.
void Feature::setAuxiliaryFunction(AuxiliaryFunction auxiliaryFunction)
{
    const auto watcher = watchPropertyChanges(this, &Feature::auxiliaryFunction, &Feature::auxiliaryFunctionChanged);
    m_auxiliaryFunction = auxiliaryFunction;
}

void Feature::setXFunctionId(XFunction id)
{
    const auto watcher = watchPropertyChanges(this, &Feature::xFunctionId, &Feature::xFunctionIdChanged);
    m_xFunctionId = id;
}

void Feature::setYFunctionId(YFunction id)
{
    const auto watcher = watchPropertyChanges(this, &Feature::yFunctionId, &Feature::yFunctionIdChanged);
    m_yFunctionId = id;
}

void Feature::setAllowMainFunction(int categories)
{
    const auto watcher = watchPropertyChanges(this, &Feature::allowMainFunction, &Feature::allowMainFunctionChanged);
    m_allowMainFunction = categories;
}

// Watches categoryValue rather than categories, because categoriesChanged carries a plain int.
void Feature::setCategories(Categories categories)
{
    const auto watcher = watchPropertyChanges(this, &Feature::categoryValue, &Feature::categoriesChanged);
    m_categories = categories;
}

// A function counts as free when its three lists are all empty, and one free function is enough:
// with one function held by a sensor and another free, the feature is not blocked.
bool Feature::isCurrentlyBlocked() const
{
    return std::none_of(m_functions.cbegin(), m_functions.cend(), [](const Function *function) {
        return function->currentlyBlockingSensors().isEmpty() && function->currentlyBlockingIssues().isEmpty()
                && function->currentlyBlockingConditions().isEmpty();
    });
}

bool Feature::powerTakeOffRequired() const
{
    return std::all_of(m_functions.cbegin(), m_functions.cend(),
                       [](const Function *function) { return function->powerTakeOffRequired(); });
}

// Counting and reading work straight on m_functions through the shared helpers. Appending and
// clearing need methods of their own, as they also connect and disconnect the functions.
QQmlListProperty<Function> Feature::functionList()
{
    return {this, &m_functions, &Feature::appendFunction, &ValkornMobile::qmlListCount<Function>,
            &ValkornMobile::qmlListAt<Function>, &Feature::clearFunctions};
}

void Feature::appendFunction(QQmlListProperty<Function> *property, Function *function)
{
    const auto feature = static_cast<Feature *>(property->object);
    // Every summary reads each listed function, so a null entry is left out.
    if (!function) {
        qmlWarning(feature) << "Invalid attempt to register null function for Feature";
        return;
    }
    // The feature passes both signals on without comparing its own answer. With two blocked
    // functions, freeing the second after the first signals again although the feature was already
    // unblocked.
    connect(function, &Function::isCurrentlyBlockedChanged, feature, &Feature::isCurrentlyBlockedChanged);
    connect(function, &Function::powerTakeOffRequiredChanged, feature, &Feature::powerTakeOffRequiredChanged);
    // Only a function without a button gets one, by its position: the first left, the second
    // right, later ones none. The size is that before the append below, so this must come first.
    if (function->button() == Protocol::RemoteControl::ButtonNone) {
        if (feature->m_functions.isEmpty())
            function->setButton(Protocol::RemoteControl::ButtonArrowLeft);
        else if (feature->m_functions.size() == 1)
            function->setButton(Protocol::RemoteControl::ButtonArrowRight);
    }
    feature->m_functions.append(function);
    emit feature->functionsChanged();
}

void Feature::clearFunctions(QQmlListProperty<Function> *property)
{
    const auto feature = static_cast<Feature *>(property->object);
    // Needs the pointers, so it runs before the list is cleared. Otherwise functions dropped from
    // the list would still signal through this feature. They are not deleted and keep their
    // buttons.
    for (const auto function : std::as_const(feature->m_functions))
        function->disconnect(feature);
    feature->m_functions.clear();
    emit feature->functionsChanged();
}

void Feature::setLabel(const QString &label)
{
    const auto watcher = watchPropertyChanges(this, &Feature::label, &Feature::labelChanged);
    m_label = label;
}

QUrl Feature::iconSource() const
{
    return GuidedDiagnosis::effectiveIconSource(m_iconSource, m_iconSourceOrvo2, m_iconSourceOrvo3);
}

// Watches the icon in effect, not the stored member, since iconSource() may choose one of the two
// generation icons instead.
void Feature::setIconSource(const QUrl &source)
{
    const auto watcher = watchPropertyChanges(this, &Feature::iconSource, &Feature::iconSourceChanged);
    m_iconSource = source;
}

// Two properties can change with one write: the stored Orvo 2 icon and the icon in effect. Each
// has its own watcher, and both must exist before the assignment.
void Feature::setIconSourceOrvo2(const QUrl &source)
{
    const auto watcher = watchPropertyChanges(this, &Feature::iconSourceOrvo2, &Feature::iconSourceOrvo2Changed);
    const auto iconWatcher = watchPropertyChanges(this, &Feature::iconSource, &Feature::iconSourceChanged);
    m_iconSourceOrvo2 = source;
}

void Feature::setIconSourceOrvo3(const QUrl &source)
{
    const auto watcher = watchPropertyChanges(this, &Feature::iconSourceOrvo3, &Feature::iconSourceOrvo3Changed);
    const auto iconWatcher = watchPropertyChanges(this, &Feature::iconSource, &Feature::iconSourceChanged);
    m_iconSourceOrvo3 = source;
}

void Feature::setSideViewArea(const QRectF &area)
{
    const auto watcher = watchPropertyChanges(this, &Feature::sideViewArea, &Feature::sideViewAreaChanged);
    m_sideViewArea = area;
}

void Feature::setRearViewArea(const QRectF &area)
{
    const auto watcher = watchPropertyChanges(this, &Feature::rearViewArea, &Feature::rearViewAreaChanged);
    m_rearViewArea = area;
}

// Stores the index as given; it is neither checked against the function list nor moved when that
// list is edited.
void Feature::setActiveFunctionIndex(int index)
{
    const auto watcher = watchPropertyChanges(this, &Feature::activeFunctionIndex, &Feature::activeFunctionIndexChanged);
    m_activeFunctionIndex = index;
}

void Feature::setRelatedYFeatures(const QList<Feature *> &features)
{
    // Compares addresses, so only the member itself is turned away; an equal copy goes on to the
    // watcher.
    if (&features == &m_relatedYFeatures)
        return;
    const auto watcher = watchPropertyChanges(this, &Feature::relatedYFeatures, &Feature::relatedYFeaturesChanged);
    m_relatedYFeatures = features;
}

// The signal follows only when the helper reports success, so a refused edit stays silent. swap
// and remove keep the same rule.
void Feature::insert(Function *newItem, Function *behind)
{
    if (GuidedDiagnosis::insertItem(lcFeature(), &m_functions, newItem, behind))
        emit functionsChanged();
}

bool Feature::swap(Function *firstItem, Function *secondItem)
{
    if (!GuidedDiagnosis::swapItems(lcFeature(), &m_functions, firstItem, secondItem))
        return false;
    emit functionsChanged();
    return true;
}

void Feature::remove(Function *item)
{
    if (GuidedDiagnosis::removeItem(lcFeature(), &m_functions, item))
        emit functionsChanged();
}

} // namespace OrvoControl
