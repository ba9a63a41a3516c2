// The icon-font module seen from QML, drawn by Qt Quick in a real window.
#include "abstractwindowcontrolsfont.h"
#include "fontawesomefont.h"
#include "fontawesomesolidfont.h"
#include "mobileqvfont.h"
#include "symbolfonts.h"
#include "qmlwarnings.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

namespace {

// QML cannot list the properties of a C++ object, so the tests get the glyph names here.
QStringList glyphNames(const QMetaObject &metaObject)
{
    QStringList names;
    for (auto index = 0; index < metaObject.propertyCount(); ++index) {
        if (metaObject.property(index).userType() == QMetaType::QChar)
            names.append(QString::fromLatin1(metaObject.property(index).name()));
    }
    return names;
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { SymbolFonts::registerTypes(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::install();
        using namespace SymbolFonts;
        engine->rootContext()->setContextProperty(QStringLiteral("glyphNames"), QVariantMap{
            {QStringLiteral("FontAwesome"), glyphNames(FontAwesomeFont::staticMetaObject)},
            {QStringLiteral("FontAwesomeSolid"), glyphNames(FontAwesomeSolidFont::staticMetaObject)},
            {QStringLiteral("MobileQv"), glyphNames(MobileQvFont::staticMetaObject)},
            {QStringLiteral("WindowControlsFont"), glyphNames(AbstractWindowControlsFont::staticMetaObject)},
        });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_symbolfontsqml, Setup)
#include "tst_symbolfontsqml.moc"
