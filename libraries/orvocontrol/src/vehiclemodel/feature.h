/*
 * Presents a feature to QML through properties and to C++ through plain methods over the same
 * members. Settable properties pair a getter and a setter with a change signal. Functions nested
 * in a QML Feature land in the default property and so go through appendFunction, while C++ code
 * uses insert, swap and remove. Whether the feature is blocked or needs the power take-off is not
 * stored: the signals relayed from the functions tell readers when to ask again.
 */
#pragma once

#include "orvocontrol_global.h"

#include "remotecontrol.h"
#include "remotecontrolorvo3.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace OrvoControl {

// A forward declaration is enough, as only pointers to Function are handled here. Code that calls
// into one includes function.h, as feature.cpp does.
class Function;

// One operable part of the body as the remote control offers it (a button), with the
// functions that button drives. It counts as blocked when all its functions are blocked and
// as needing the power take-off when all of them need it. It owns none of its functions.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Feature : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "functions")
    Q_CLASSINFO("FlagTypes", "categories=Category, allowMainFunction=Category")
    Q_PROPERTY(OrvoControl::Protocol::RemoteControl::AuxiliaryFunction auxiliaryFunction READ auxiliaryFunction WRITE
                       setAuxiliaryFunction NOTIFY auxiliaryFunctionChanged)
    Q_PROPERTY(OrvoControl::Protocol::RemoteControlOrvo3::XFunction xFunctionId READ xFunctionId WRITE setXFunctionId
                       NOTIFY xFunctionIdChanged)
    Q_PROPERTY(OrvoControl::Protocol::RemoteControlOrvo3::YFunction yFunctionId READ yFunctionId WRITE setYFunctionId
                       NOTIFY yFunctionIdChanged)
    Q_PROPERTY(int allowMainFunction READ allowMainFunction WRITE setAllowMainFunction NOTIFY allowMainFunctionChanged)
    Q_PROPERTY(int categories READ categoryValue WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(bool isCurrentlyBlocked READ isCurrentlyBlocked NOTIFY isCurrentlyBlockedChanged)
    Q_PROPERTY(QQmlListProperty<OrvoControl::Function> functions READ functionList NOTIFY functionsChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(QUrl iconSourceOrvo2 READ iconSourceOrvo2 WRITE setIconSourceOrvo2 NOTIFY iconSourceOrvo2Changed)
    Q_PROPERTY(QUrl iconSourceOrvo3 READ iconSourceOrvo3 WRITE setIconSourceOrvo3 NOTIFY iconSourceOrvo3Changed)
    Q_PROPERTY(QRectF sideViewArea READ sideViewArea WRITE setSideViewArea NOTIFY sideViewAreaChanged)
    Q_PROPERTY(QRectF rearViewArea READ rearViewArea WRITE setRearViewArea NOTIFY rearViewAreaChanged)
    Q_PROPERTY(int activeFunctionIndex READ activeFunctionIndex WRITE setActiveFunctionIndex NOTIFY
                       activeFunctionIndexChanged)
    Q_PROPERTY(QList<OrvoControl::Feature *> relatedYFeatures READ relatedYFeatures WRITE setRelatedYFeatures NOTIFY
                       relatedYFeaturesChanged)

public:
    // Single categories are separate bits, so a feature can belong to several at once; the named
    // groups are unions of them. A new single category needs a bit that no other uses.
    enum Category {
        None = 0,
        // As -1 has all bits set, a mask test against All succeeds for each category except None.
        All = -1,
        PrepareWorking = 1,
        OperateFreight = 2,
        PrepareDriving = 4,
        Vehicle = 8,
        Trailer = 16,
        Crane = 32,
        // The groups come to 5 for Safety (1 + 4), 7 for Generic (1 + 2 + 4) and 56 for Global (8
        // + 16 + 32).
        Safety = PrepareWorking | PrepareDriving,
        Generic = PrepareWorking | OperateFreight | PrepareDriving,
        Global = Vehicle | Trailer | Crane,
        // This bit and the next lie outside Generic and Global, so among the groups only All
        // includes them.
        Orvo3XFeatures = 128,
        Orvo3FixedFeatures = 256,
    };
    // Registers the names with the meta-object system, which lets QML write them as Feature.Crane
    // and the like.
    Q_ENUM(Category)
    Q_DECLARE_FLAGS(Categories, Category)

    using AuxiliaryFunction = Protocol::RemoteControl::AuxiliaryFunction;
    using XFunction = Protocol::RemoteControlOrvo3::XFunction;
    using YFunction = Protocol::RemoteControlOrvo3::YFunction;

    explicit Feature(QObject *parent = nullptr);
    ~Feature() override;

    AuxiliaryFunction auxiliaryFunction() const { return m_auxiliaryFunction; }
    void setAuxiliaryFunction(AuxiliaryFunction auxiliaryFunction);
    XFunction xFunctionId() const { return m_xFunctionId; }
    void setXFunctionId(XFunction id);
    YFunction yFunctionId() const { return m_yFunctionId; }
    void setYFunctionId(YFunction id);
    // A mask of Category bits kept as a plain int; the class info above ties it to that
    // enumeration.
    int allowMainFunction() const { return m_allowMainFunction; }
    void setAllowMainFunction(int categories);
    Categories categories() const { return m_categories; }
    // The int form serves the QML property and is the value the setter watches for changes.
    int categoryValue() const { return static_cast<int>(m_categories); }
    void setCategories(Categories categories);
    // Takes the int that QML writes and forwards it, so both overloads notify through the same
    // code. Bits that name no category are not filtered out.
    void setCategories(int categories) { setCategories(Categories{categories}); }

    // True unless one function is free of every blocking list; so also without functions.
    bool isCurrentlyBlocked() const;
    // True unless one function works without the power take-off; so also without functions.
    bool powerTakeOffRequired() const;

    // Refers to the live list, so editing the feature while looping over it can invalidate the
    // iterators; take a copy for that.
    const QList<Function *> &functions() const { return m_functions; }
    // The QML view of the same list; appending through it also connects the function and may
    // assign a button.
    QQmlListProperty<Function> functionList();

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    // The icon for the connected generation, else the one for any.
    QUrl iconSource() const;
    // Sets the general icon only. The icon in effect can still be one of the generation icons
    // below.
    void setIconSource(const QUrl &source);
    QUrl iconSourceOrvo2() const { return m_iconSourceOrvo2; }
    void setIconSourceOrvo2(const QUrl &source);
    QUrl iconSourceOrvo3() const { return m_iconSourceOrvo3; }
    void setIconSourceOrvo3(const QUrl &source);
    QRectF sideViewArea() const { return m_sideViewArea; }
    void setSideViewArea(const QRectF &area);
    QRectF rearViewArea() const { return m_rearViewArea; }
    void setRearViewArea(const QRectF &area);
    int activeFunctionIndex() const { return m_activeFunctionIndex; }
    void setActiveFunctionIndex(int index);
    // Returns a copy, unlike functions(), so a caller may keep it while the feature changes.
    QList<Feature *> relatedYFeatures() const { return m_relatedYFeatures; }
    void setRelatedYFeatures(const QList<Feature *> &features);

    // Editing for code: neither connects the functions nor gives them buttons.
    void insert(Function *newItem, Function *behind);
    // Returns false, and sends no signal, when the exchange was not made.
    bool swap(Function *firstItem, Function *secondItem);
    void remove(Function *item);

signals:
    // Carries the enumeration value as a plain int, as do the signals for the X and Y function
    // ids.
    void auxiliaryFunctionChanged(int auxiliaryFunction);
    void categoriesChanged(int categories);
    // Carries no value, since it is relayed from single functions; receivers read
    // isCurrentlyBlocked() again.
    void isCurrentlyBlockedChanged();
    void functionsChanged();
    // Relays the functions' changes; the feature has no such property of its own.
    void powerTakeOffRequiredChanged();
    void labelChanged(const QString &label);
    void iconSourceChanged(const QUrl &iconSource);
    void iconSourceOrvo2Changed(const QUrl &iconSourceOrvo2);
    void iconSourceOrvo3Changed(const QUrl &iconSourceOrvo3);
    void sideViewAreaChanged(const QRectF &sideViewArea);
    void rearViewAreaChanged(const QRectF &rearViewArea);
    void allowMainFunctionChanged(int allowMainFunction);
    void activeFunctionIndexChanged(int activeFunctionIndex);
    void xFunctionIdChanged(int xFunctionId);
    void yFunctionIdChanged(int yFunctionId);
    void relatedYFeaturesChanged(const QList<OrvoControl::Feature *> &relatedYFeatures);

private:
    // Static because QQmlListProperty takes plain function pointers; the feature is recovered from
    // property->object.
    static void appendFunction(QQmlListProperty<Function> *property, Function *function);
    static void clearFunctions(QQmlListProperty<Function> *property);

    // Plain pointers that the summaries follow without a null check, so a function must leave the
    // list before it is destroyed.
    QList<Function *> m_functions;
    // -1 lies outside any list, so no function is active until one is chosen.
    int m_activeFunctionIndex = -1;
    AuxiliaryFunction m_auxiliaryFunction = Protocol::RemoteControl::AuxiliaryFunctionNone;
    XFunction m_xFunctionId = Protocol::RemoteControlOrvo3::XFunctionInvalid;
    YFunction m_yFunctionId = Protocol::RemoteControlOrvo3::YFunctionInvalid;
    // Starts with one category allowed, whereas the feature's own categories start at None.
    int m_allowMainFunction = OperateFreight;
    Categories m_categories = None;
    QString m_label;
    // Empty until set; iconSource() chooses among this and the next two.
    QUrl m_iconSource;
    QUrl m_iconSourceOrvo2;
    QUrl m_iconSourceOrvo3;
    QRectF m_sideViewArea;
    QRectF m_rearViewArea;
    // Replaced as a whole by its setter; the features listed are not owned.
    QList<Feature *> m_relatedYFeatures;
};

} // namespace OrvoControl

// Makes combining two categories with | give Categories instead of int; Safety | Crane holds 37.
// It has to follow the complete class and stand outside it.
Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::Feature::Categories)
