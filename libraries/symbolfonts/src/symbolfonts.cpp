/*
 * Publishes the symbol fonts to QML and loads font files for the font classes. registerTypes()
 * creates one object for each singleton as a child of the application object, and the QML engines
 * share it. A font file is read later, when fontFamily() is first asked for and leads into
 * installFont(). The window button font is chosen once, by operating system.
 */
#include "symbolfonts.h"
#include "fontawesomefont.h"
#include "fontawesomesolidfont.h"
#include "marlettfont.h"
#include "mobileqvfont.h"
#include "segoemdl2font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QQmlEngine>

namespace SymbolFonts {

namespace {

Q_LOGGING_CATEGORY(lcSymbolFonts, "valkorn.symbolfonts")

constexpr auto moduleUri = "Valkorn.SymbolFonts";

// Plain bool without a lock, so registerTypes() has to be called from one thread.
bool s_registered = false;

// Every engine gets the very object; none owns it, the application object does. (Qt's
// qmlRegisterSingletonInstance would abort the process when a second engine asks.)
template<class T>
void registerSingletonInstance(const char *name, T *instance)
{
    // The QPointer becomes null once the application object has deleted the font, so the callback
    // does not hand out a dangling pointer.
    qmlRegisterSingletonType<T>(moduleUri, 1, 0, name, [instance = QPointer<T>{instance}](QQmlEngine *, QJSEngine *) -> QObject * {
        // Keeps an engine from deleting the object that other engines still use.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        return instance;
    });
}

AbstractWindowControlsFont *createWindowControlsFont(QObject *parent)
{
    const auto system = QOperatingSystemVersion::current();
    // The type is tested first because versions compare only within one system. Windows 10 and 11
    // end here; older Windows goes on to Marlett.
    if (system.type() == QOperatingSystemVersion::Windows10.type() && system >= QOperatingSystemVersion::Windows10)
        return new SegoeMdl2Font{parent};
    if (system.type() == QOperatingSystemVersion::Windows)
        return new MarlettFont{parent};
    return new FontAwesomeFont{parent};
}

} // namespace

void registerTypes()
{
    if (s_registered)
        return;

    qmlRegisterUncreatableType<AbstractSymbolFont>(moduleUri, 1, 0, "SymbolFont", QStringLiteral("Can not create abstract type"));

    // Becomes the parent of the fonts; were it null, nobody would own them.
    const auto application = QCoreApplication::instance();
    registerSingletonInstance("FontAwesome", new FontAwesomeFont{application});
    registerSingletonInstance("FontAwesomeSolid", new FontAwesomeSolidFont{application});
    registerSingletonInstance("MobileQv", new MobileQvFont{application});
    registerSingletonInstance("WindowControlsFont", createWindowControlsFont(application));

    // Has to follow the registrations, since a protected module accepts no more of them.
    qmlProtectModule(moduleUri, 1);
    s_registered = true;
}

QString installFont(const QString &fileName, int (*initResource)())
{
    if (!initResource()) {
        qCWarning(lcSymbolFonts, "Could not load resources for `%ls'", qUtf16Printable(fileName));
        return {};
    }

    // A failed load yields the id -1, for which the family list is empty, so the one check below
    // covers both calls.
    const auto families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fileName));
    if (families.isEmpty()) {
        qCWarning(lcSymbolFonts, "Could not load symbol font from %ls", qUtf16Printable(fileName));
        return {};
    }

    return families.first();
}

} // namespace SymbolFonts
