#pragma once

#include <QDir>
#include <QFile>
#include <QAbstractItemModel>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include "windowtesting.h"

#include <algorithm>
#include <optional>

// For window tests in the languages of the catalogues: which texts a language owns, and which
// texts a window shows that belong to another language only. A text counts as another
// language's when a catalogue holds it as a source or as another language's translation and
// the chosen language's catalogues do not hold it.

// A text of another language with arguments, as a pattern: its fixed parts in their order.
struct ForeignPattern
{
    QString first;
    QString last;
    int fixedSize = 0;
    QRegularExpression expression;
};

// What a window in one language is checked against: the texts it owns, those of other
// languages, and the English phrases it translates (by their first word).
struct LanguageCheck
{
    QSet<QString> own;
    QSet<QString> foreign;
    QList<ForeignPattern> patterns;
    QHash<QString, QList<QStringList>> englishPhrases;
};

// What the catalogues say: every source text, and each language's translations. The names
// of the languages are left out: the language list shows each in its own language.
struct CatalogueTexts
{
    QSet<QString> sources;
    QHash<QString, QSet<QString>> translated;
    // Each message's translations ("context\nsource" → language → forms).
    QHash<QString, QHash<QString, QStringList>> messages;
    // Made on the first check of a language: a check runs again and again while a test waits
    // for the window to turn, and the sets and patterns are the same each time.
    mutable QHash<QString, LanguageCheck> checks;
};

inline bool readCatalogue(const QString &path, const QString &language, CatalogueTexts &texts)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml{&file};
    QString context;
    QString message;
    bool numerus = false;
    auto &own = texts.translated[language];
    texts.checks.clear();
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (context == QLatin1String("TranslationsModel")) {
            continue;
        } else if (name == QLatin1String("source")) {
            const auto source = xml.readElementText();
            texts.sources.insert(source);
            message = context + QLatin1Char('\n') + source;
        } else if ((name == QLatin1String("translation") && !numerus) || name == QLatin1String("numerusform")) {
            const auto translation = xml.readElementText();
            own.insert(translation);
            texts.messages[message][language].append(translation);
        }
    }
    return !xml.hasError();
}

// A text with arguments is matched as a pattern, when enough of it stands apart from them.
inline std::optional<ForeignPattern> patternOf(const QString &text)
{
    static const QRegularExpression placeholder{QStringLiteral("%L?(\\d+|n)")};
    static const QRegularExpression nonWord{QStringLiteral("\\W")};
    const auto parts = text.split(placeholder);
    if (parts.size() < 2)
        return {};
    QString fixed = parts.join(QString{});
    fixed.remove(nonWord);
    if (fixed.size() < 4)
        return {};
    QStringList escaped;
    ForeignPattern pattern{parts.first(), parts.last(), int(parts.join(QString{}).size()) + int(parts.size()) - 1, {}};
    for (const auto &part : parts)
        escaped.append(QRegularExpression::escape(part));
    pattern.expression = QRegularExpression{QStringLiteral("^") + escaped.join(QStringLiteral(".+")) + QStringLiteral("$"),
                                            QRegularExpression::DotMatchesEverythingOption};
    return pattern;
}

// A text the pattern stands for: the cheap tests of its ends first, as most texts fail them.
inline bool matches(const ForeignPattern &pattern, const QString &text)
{
    return text.size() >= pattern.fixedSize && text.startsWith(pattern.first) && text.endsWith(pattern.last)
            && pattern.expression.match(text).hasMatch();
}

// The words of a text: what stands between blanks, without the punctuation around it
// ("CAN-Monitor" is one word, "(SKX" is "SKX").
inline QStringList wordsOf(const QString &text)
{
    static const QRegularExpression blanks{QStringLiteral("\\s+")};
    QStringList words;
    for (auto word : text.split(blanks, Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        while (!word.isEmpty() && !word.back().isLetterOrNumber())
            word.chop(1);
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

inline const LanguageCheck &checkOf(const CatalogueTexts &texts, const QString &language)
{
    if (const auto made = texts.checks.constFind(language); made != texts.checks.cend())
        return *made;
    LanguageCheck check;
    check.own = texts.translated.value(language);
    check.foreign = texts.sources;
    for (auto it = texts.translated.cbegin(); it != texts.translated.cend(); ++it) {
        if (it.key() != language)
            check.foreign.unite(it.value());
    }
    check.foreign.subtract(check.own);
    for (const auto &text : std::as_const(check.foreign)) {
        if (auto pattern = patternOf(text)) {
            pattern->expression.optimize();
            check.patterns.append(std::move(*pattern));
        }
    }
    // What the program shows in English that this language words otherwise: a message's
    // English text of two words or more, without arguments.
    static const QRegularExpression placeholder{QStringLiteral("%L?(\\d+|n)")};
    for (auto message = texts.messages.cbegin(); message != texts.messages.cend(); ++message) {
        const auto english = message->value(QStringLiteral("en_US"));
        const auto translations = message->value(language);
        if (language == QLatin1String("en_US") || english.size() != 1 || translations.isEmpty())
            continue;
        const auto phrase = english.constFirst().trimmed();
        if (phrase.contains(placeholder) || translations.contains(phrase))
            continue;
        const auto words = wordsOf(phrase);
        const auto lettered = std::count_if(words.cbegin(), words.cend(), [](const QString &word) {
            return std::count_if(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); }) >= 2;
        });
        if (lettered >= 2)
            check.englishPhrases[words.constFirst()].append(words);
    }
    return *texts.checks.insert(language, std::move(check));
}

inline bool visibleInScene(const QQuickItem *item, const QQuickWindow *window)
{
    const auto box = item->mapRectToScene(QRectF{0, 0, item->width(), item->height()});
    for (auto ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->isVisible() || ancestor->opacity() < 0.01)
            return false;
        // A text slid out of a clipping item (the status area's previous line) is not seen.
        if (ancestor != item && ancestor->clip()
            && !box.intersects(ancestor->mapRectToScene(QRectF{0, 0, ancestor->width(), ancestor->height()})))
            return false;
    }
    return box.intersects(QRectF{QPointF{}, window->size()}) && item->width() > 0 && item->height() > 0;
}

inline void collectTexts(const QQuickItem *item, const QQuickWindow *window, QStringList &texts)
{
    if (!item->isVisible() || item->opacity() < 0.01)
        return;
    for (const char *type : {"QQuickText", "QQuickTextInput", "QQuickTextEdit"}) {
        if (item->inherits(type) && visibleInScene(item, window)) {
            texts.append(item->property("text").toString());
            if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                texts.append(item->property("placeholderText").toString());
        }
    }
    for (const auto child : item->childItems())
        collectTexts(child, window, texts);
}

// Every catalogue of the folder, its language taken from the file name.
inline bool readCatalogues(const QString &folder, CatalogueTexts &texts)
{
    const QDir catalogues{folder};
    const auto files = catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files);
    for (const auto &name : files) {
        const auto language = name.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        if (!readCatalogue(catalogues.filePath(name), language, texts))
            return false;
    }
    return !files.isEmpty();
}

// The texts the window shows.
inline QStringList windowTexts(const QQuickWindow *window)
{
    QStringList shown;
    collectTexts(window->contentItem(), window, shown);
    return shown;
}

// The texts the window shows that only another language has.
inline QStringList foreignTexts(const QQuickWindow *window, const CatalogueTexts &texts, const QString &language)
{
    const auto &check = checkOf(texts, language);
    QStringList found;
    for (const auto &text : windowTexts(window)) {
        if (text.isEmpty() || check.own.contains(text))
            continue;
        if (check.foreign.contains(text)) {
            found.append(text);
            continue;
        }
        for (const auto &pattern : check.patterns) {
            if (matches(pattern, text)) {
                found.append(text + QStringLiteral(" (as ") + pattern.expression.pattern() + QLatin1Char(')'));
                break;
            }
        }
    }
    return found;
}

// The texts the window shows in a language other than English that keep, word for word, an
// English phrase the language words otherwise: a catalogue's translation left half in
// English ("Skip Handler (SKX 12/16, stary)"), or a text made of data (a body's English
// name in a template of the language).
inline QStringList englishTexts(const QQuickWindow *window, const CatalogueTexts &texts, const QString &language)
{
    const auto &check = checkOf(texts, language);
    QStringList found;
    for (const auto &text : windowTexts(window)) {
        const auto words = wordsOf(text);
        bool kept = false;
        for (int start = 0; start < words.size() && !kept; ++start) {
            for (const auto &phrase : check.englishPhrases.value(words.at(start))) {
                if (start + phrase.size() <= words.size() && words.mid(start, phrase.size()) == phrase) {
                    found.append(QStringLiteral("\"%1\" keeps the English \"%2\"").arg(text, phrase.join(QLatin1Char(' '))));
                    kept = true;
                    break;
                }
            }
        }
    }
    found.removeDuplicates();
    return found;
}

// The texts of other languages still shown once the time is up, one message; empty when none.
inline QString waitForOwnTexts(const QQuickWindow *window, const CatalogueTexts &texts, const QString &language, int timeout)
{
    QStringList found;
    (void)QTest::qWaitFor([&] { return (found = foreignTexts(window, texts, language)).isEmpty(); }, timeout);
    return found.isEmpty() ? QString{} : language + QStringLiteral(" shows: ") + found.join(QStringLiteral(" | "));
}

// The window's language list (the same list the settings screen shows), as a user picks from
// it: the list opened, the row scrolled into view and clicked, the list closed with "DONE".
inline bool chooseLanguage(QQuickWindow *window, const QString &code)
{
    const auto dialog = window->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (!dialog)
        return false;
    QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, QStringLiteral("test")));
    const auto list = qobject_cast<QQuickItem *>(dialog->property("contentItem").value<QObject *>());
    if (!list || !QTest::qWaitFor([dialog] { return dialog->opacity() > 0.99; }, 15000))
        return false;
    const auto model = list->property("model").value<QAbstractItemModel *>();
    for (int i = 0; model && i < model->rowCount(); ++i) {
        if (model->index(i, 0).data(256).toString() == code)
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
    }
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor([&] {
            row = WindowTesting::findItem(list, [&](QQuickItem *item) {
                return item->property("languageCode").toString() == code && item->isVisible();
            });
            return row != nullptr;
        }, 15000))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    return QTest::qWaitFor([dialog] { return !dialog->isVisible() || dialog->opacity() < 0.01; }, 15000);
}
