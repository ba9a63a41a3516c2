/*
 * Gives both faces one glyph table with two ways in. QML reads a glyph as a constant property of a
 * font object, while C++ passes the static function of the same name to an icon function, which
 * calls it to get the character. The static functions need no object and load no font. A new glyph
 * needs both the function and its Q_PROPERTY line to be reachable from both sides.
 */
#pragma once

#include "abstractwindowcontrolsfont.h"

namespace SymbolFonts {

// The glyphs of Font Awesome 6 Free, the same code points in both faces. Each glyph is
// also a static function, which the icon functions take to name a glyph.
class SYMBOLFONTS_EXPORT AbstractFontAwesomeFont : public AbstractWindowControlsFont
{
    Q_OBJECT
    Q_PROPERTY(QChar bug READ bug CONSTANT)
    Q_PROPERTY(QChar chevronDown READ chevronDown CONSTANT)
    Q_PROPERTY(QChar chevronLeft READ chevronLeft CONSTANT)
    Q_PROPERTY(QChar chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(QChar chevronUp READ chevronUp CONSTANT)
    Q_PROPERTY(QChar circleInfo READ circleInfo CONSTANT)
    Q_PROPERTY(QChar circleQuestion READ circleQuestion CONSTANT)
    Q_PROPERTY(QChar comment READ comment CONSTANT)
    Q_PROPERTY(QChar commentDollar READ commentDollar CONSTANT)
    Q_PROPERTY(QChar comments READ comments CONSTANT)
    Q_PROPERTY(QChar commentsDollar READ commentsDollar CONSTANT)
    Q_PROPERTY(QChar exclamationTriangle READ exclamationTriangle CONSTANT)
    Q_PROPERTY(QChar eye READ eye CONSTANT)
    Q_PROPERTY(QChar eyeSlash READ eyeSlash CONSTANT)
    Q_PROPERTY(QChar fileCircleExclamation READ fileCircleExclamation CONSTANT)
    Q_PROPERTY(QChar gaugeHigh READ gaugeHigh CONSTANT)
    Q_PROPERTY(QChar list READ list CONSTANT)
    Q_PROPERTY(QChar listCheck READ listCheck CONSTANT)
    Q_PROPERTY(QChar listDots READ listDots CONSTANT)
    Q_PROPERTY(QChar listNumeric READ listNumeric CONSTANT)
    Q_PROPERTY(QChar lock READ lock CONSTANT)
    Q_PROPERTY(QChar magnet READ magnet CONSTANT)
    Q_PROPERTY(QChar microchip READ microchip CONSTANT)
    Q_PROPERTY(QChar pen READ pen CONSTANT)
    Q_PROPERTY(QChar shield READ shield CONSTANT)
    Q_PROPERTY(QChar search READ search CONSTANT)
    Q_PROPERTY(QChar times READ times CONSTANT)
    Q_PROPERTY(QChar triangleExclamation READ triangleExclamation CONSTANT)

public:
    explicit AbstractFontAwesomeFont(QObject *parent);

    // Virtual rather than static, because the window button font is picked at run time and used
    // through its base class; these four can therefore not be passed as plain glyph functions.
    QChar closeWindow() const override;
    QChar maximizeWindow() const override;
    QChar minimizeWindow() const override;
    QChar restoreWindow() const override;

    // A QChar holds 16 bits, enough for 0xF188 and the other values here; a code point above
    // 0xFFFF would need a surrogate pair and so a QString.
    static QChar bug() { return QChar{0xF188}; }
    static QChar chevronDown() { return QChar{0xF078}; }
    static QChar chevronLeft() { return QChar{0xF053}; }
    static QChar chevronRight() { return QChar{0xF054}; }
    static QChar chevronUp() { return QChar{0xF077}; }
    static QChar circleInfo() { return QChar{0xF05A}; }
    static QChar circleQuestion() { return QChar{0xF059}; }
    static QChar comment() { return QChar{0xF075}; }
    static QChar commentDollar() { return QChar{0xF651}; }
    static QChar comments() { return QChar{0xF086}; }
    static QChar commentsDollar() { return QChar{0xF653}; }
    // Shares 0xF071 with triangleExclamation(), so both names draw the same picture; change the
    // two together.
    static QChar exclamationTriangle() { return QChar{0xF071}; }
    static QChar eye() { return QChar{0xF06E}; }
    static QChar eyeSlash() { return QChar{0xF070}; }
    // Lies outside the 0xF000 range of the other glyphs, yet still in Unicode's Private Use Area,
    // 0xE000 to 0xF8FF.
    static QChar fileCircleExclamation() { return QChar{0xE4EB}; }
    static QChar gaugeHigh() { return QChar{0xF625}; }
    static QChar list() { return QChar{0xF03A}; }
    static QChar listCheck() { return QChar{0xF0AE}; }
    static QChar listDots() { return QChar{0xF0CA}; }
    static QChar listNumeric() { return QChar{0xF0CB}; }
    static QChar lock() { return QChar{0xF023}; }
    static QChar magnet() { return QChar{0xF076}; }
    static QChar microchip() { return QChar{0xF2DB}; }
    static QChar pen() { return QChar{0xF304}; }
    static QChar shield() { return QChar{0xF3ED}; }
    static QChar search() { return QChar{0xF002}; }
    static QChar times() { return QChar{0xF00D}; }
    static QChar triangleExclamation() { return QChar{0xF071}; }
};

} // namespace SymbolFonts
