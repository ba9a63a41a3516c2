// File and text helpers and the simple HTML writer.
#include "documentutils.h"
#include "fileutils.h"
#include "jsonparsing.h"
#include "localnumbers.h"
#include "numbervalidator.h"
#include "textutils.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

using namespace ValkornMobile;

namespace {
// Handed as lcTest() to the file and JSON helpers, which log their warnings to it; the tests await
// those warnings with ignoreMessage.
Q_LOGGING_CATEGORY(lcTest, "test.texthelpers")

// Every language the program offers.
const char *const Languages[] = {"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL"};

// What a field of a form makes of a typed text: its value, or the problem.
struct TypedCase
{
    // Follows the language in the row's name, as in "de_DE, grouped", so it must be unique within
    // typedCases.
    const char *name;
    QString text;
    NumberForm form;
    NumberReading::Problem problem;
    // NaN where no number is expected. An OutOfRange case still carries the number read, such as
    // 12345678 in "grouped twice".
    double value;
};

// The forms a user types, made from the language's own separators (a group separator that is
// a space is typed as the keyboard's space), and each other language's habits.
QVector<TypedCase> typedCases(const QLocale &locale)
{
    // The separators come from QLocale, so one table serves every language: "1" + g + "200" is
    // 1.200 in German, 1,200 in American English and "1 200" in Czech.
    const QString d = locale.decimalPoint();
    const QString g = locale.groupSeparator().isSpace() ? QStringLiteral(" ") : QString{locale.groupSeparator()};
    // A dot where the language writes a comma, and a comma where it writes a dot. In German the
    // dot is also the group separator, but "1.5" has one digit after it and so is no proper group.
    const QString foreignDecimal = d == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    // The order is decimals, minimum, maximum. 1200 and -1200 lie within these bounds, while 99999
    // in "cut thousands" lies above them.
    const NumberForm whole{0, -32768, 65535};
    // The minimum lies just above zero, so a plain "0" is well formed and still OutOfRange.
    const NumberForm ratio{3, 0.001, 9.9};
    // Two decimals at most: 99.999 must be refused as TooManyDecimals, neither cut to 99.99 nor
    // rounded to 100, though both would fit the bounds.
    const NumberForm cents{2, 0, 100};
    const NumberForm wide{3, -1e6, 1e6};
    const auto nan = qQNaN();
    // The same text may need a different answer in each language. "1.200" in a whole field is 1200
    // where the dot groups (German), NotWhole where it is the decimal separator (English) and
    // Ambiguous where it is neither (Czech). A decimal separator alone makes a text NotWhole, even
    // before zeros: "1,000" in German is not taken as 1.
    return {
        {"whole", QStringLiteral("1200"), whole, NumberReading::NoProblem, 1200},
        {"whole, signed", QStringLiteral("-1200"), whole, NumberReading::NoProblem, -1200},
        {"whole, spaces around", QStringLiteral(" 1200\t"), whole, NumberReading::NoProblem, 1200},
        {"grouped", QStringLiteral("1") + g + QStringLiteral("200"), whole, NumberReading::NoProblem, 1200},
        {"grouped twice", QStringLiteral("12") + g + QStringLiteral("345") + g + QStringLiteral("678"), wide,
         NumberReading::OutOfRange, 12345678},
        {"decimal", QStringLiteral("1") + d + QStringLiteral("5"), ratio, NumberReading::NoProblem, 1.5},
        {"decimal without whole part", d + QStringLiteral("5"), ratio, NumberReading::NoProblem, 0.5},
        {"decimal in a whole field", QStringLiteral("1") + d + QStringLiteral("5"), whole, NumberReading::NotWhole, nan},
        {"zero decimals in a whole field", QStringLiteral("1") + d + QStringLiteral("000"), whole, NumberReading::NotWhole, nan},
        {"both", QStringLiteral("1") + g + QStringLiteral("234") + d + QStringLiteral("5"), wide, NumberReading::NoProblem, 1234.5},
        {"both in a whole field", QStringLiteral("1") + g + QStringLiteral("234") + d + QStringLiteral("5"), whole,
         NumberReading::NotWhole, nan},
        {"second decimal separator", QStringLiteral("1") + d + QStringLiteral("2") + d + QStringLiteral("3"), wide,
         NumberReading::SecondDecimalSeparator, nan},
        {"group of two", QStringLiteral("1") + g + QStringLiteral("50"), whole, NumberReading::Ambiguous, nan},
        {"group of four", QStringLiteral("1") + g + QStringLiteral("2000"), whole, NumberReading::Ambiguous, nan},
        {"group before four digits", QStringLiteral("1234") + g + QStringLiteral("567"), wide, NumberReading::Ambiguous, nan},
        {"group after the decimals", QStringLiteral("1") + d + QStringLiteral("234") + g + QStringLiteral("567"), wide,
         NumberReading::Ambiguous, nan},
        {"another language's decimals", QStringLiteral("1") + foreignDecimal + QStringLiteral("5"), ratio,
         NumberReading::Ambiguous, nan},
        {"another language's thousands", QStringLiteral("1") + d + QStringLiteral("200"), whole, NumberReading::NotWhole, nan},
        {"thousands with a dot", QStringLiteral("1.200"), whole,
         g == QLatin1String(".") ? NumberReading::NoProblem : d == QLatin1String(".") ? NumberReading::NotWhole : NumberReading::Ambiguous,
         g == QLatin1String(".") ? 1200 : nan},
        // Past the length the field used to keep: read whole, never cut to what fits.
        {"cut decimals", QStringLiteral("99") + d + QStringLiteral("999"), cents, NumberReading::TooManyDecimals, nan},
        {"cut thousands", QStringLiteral("99") + g + QStringLiteral("999"), whole, NumberReading::OutOfRange, 99999},
        {"too many digits", QStringLiteral("1234567890123456"), NumberForm{}, NumberReading::TooLarge, nan},
        {"below the bounds", QStringLiteral("0"), ratio, NumberReading::OutOfRange, 0},
        {"unfinished", QStringLiteral("12") + d, ratio, NumberReading::NotANumber, nan},
        {"sign alone", QStringLiteral("-"), whole, NumberReading::NotANumber, nan},
        {"letters", QStringLiteral("12a"), whole, NumberReading::NotANumber, nan},
        {"exponent", QStringLiteral("1e3"), whole, NumberReading::NotANumber, nan},
        {"empty", QStringLiteral("  "), whole, NumberReading::Empty, nan},
    };
}
}

// Runs each helper on small inputs with known results; tests with many cases take them as rows
// from their _data slot. The class has no fields, so no test relies on another: fileReads and
// jsonReads write into a temporary folder of their own, and typedNumbers puts back the default
// locale it changes. everyTypedNumberGoesThroughTheReader differs from the rest in that it
// searches the source tree itself.
class TextHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void fileReads()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("data"));
        // The length 7 is given because the data holds a NUL: built from the pointer alone, the
        // array would end after "ab".
        QVERIFY(writeBytes(lcTest(), path, QByteArray{"ab\0cd\r\n", 7}));

        QCOMPARE(readBytes(lcTest(), path), QByteArray("ab\0cd\r\n", 7));
        // readText turns the CR LF into a single LF, hence 6 bytes in place of 7, and keeps the
        // NUL. readString stops at the NUL.
        QCOMPARE(readText(lcTest(), path), QByteArray("ab\0cd\n", 6));
        QCOMPARE(readString(lcTest(), path), QStringLiteral("ab"));
        // The sum is the raw digest, not hex text, and covers the bytes on disk, with the CR and
        // the NUL.
        QCOMPARE(md5sum(path), QCryptographicHash::hash(QByteArray{"ab\0cd\r\n", 7}, QCryptographicHash::Md5));

        const auto missing = folder.filePath(QStringLiteral("missing"));
        // The line names the file, not only what went wrong.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("^Cannot read .*: No such file")});
        // A failed read must give a null array; isNull is stricter than isEmpty, which would also
        // accept the content of an empty file. ignoreMessage has to stand before the call, and the
        // test fails if the warning never comes.
        QVERIFY(readBytes(lcTest(), missing).isNull());
        QVERIFY(md5sum(missing).isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("No such file|Is a directory")});
        // Parent folders are not created: with "no/such" absent the write returns false and logs a
        // warning.
        QVERIFY(!writeBytes(lcTest(), folder.filePath(QStringLiteral("no/such/folder")), "x"));
    }

    void jsonReads()
    {
        QTemporaryDir folder;
        const auto valid = folder.filePath(QStringLiteral("valid.json"));
        const auto invalid = folder.filePath(QStringLiteral("invalid.json"));
        const auto empty = folder.filePath(QStringLiteral("empty.json"));
        QVERIFY(writeBytes(lcTest(), valid, R"({"a": 1})"));
        QVERIFY(writeBytes(lcTest(), invalid, R"({"a": )"));
        QVERIFY(writeBytes(lcTest(), empty, {}));

        QCOMPARE(readJson(lcTest(), valid).object().value(QLatin1String("a")).toInt(), 1);

        // The path is escaped because its dots, and on some systems its backslashes, have a
        // meaning in a pattern. After the path and the colon some word of explanation must follow.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression{QLatin1Char('^') + QRegularExpression::escape(invalid) + QStringLiteral(": \\w+")});
        QVERIFY(readJson(lcTest(), invalid).isNull());
        QVERIFY(readJson(lcTest(), empty).isNull());
    }

    void jsonFromOutside_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Otherwise the byte offset at which parseJson refuses the text: the opening quote of the
        // repeated name, or the raw control character inside a string.
        QTest::addColumn<int>("repeatedAt"); // -1: read as Qt reads it

        QTest::newRow("object") << QByteArray(R"({"a": 1, "b": {"c": [1, "x"]}})") << -1;
        QTest::newRow("a name in two objects") << QByteArray(R"([{"a": 1}, {"a": {"a": 2}}])") << -1;
        QTest::newRow("values equal to names") << QByteArray(R"({"a": "a", "b": "a", "c": ["b", "b"]})") << -1;
        // The first name is a" with its escaped quote, the second a, so they differ and nothing is
        // repeated.
        QTest::newRow("escaped quote in a name") << QByteArray("{\"a\\\"\": 1, \"a\": 2}") << -1;
        QTest::newRow("not well-formed") << QByteArray(R"({"a": )") << -1;
        // Counted from 0, the second "a" opens at byte 9: the brace is 0, the first name 1 to 3,
        // its value 6 and the comma 7.
        QTest::newRow("number twice") << QByteArray(R"({"a": 1, "a": 2})") << 9;
        QTest::newRow("object twice") << QByteArray(R"({"a": {}, "a": {}})") << 10;
        QTest::newRow("array twice, apart") << QByteArray(R"({"a": [1], "b": 2, "a": [2]})") << 19;
        QTest::newRow("escaped the second time") << QByteArray("{\"ab\": {}, \"\\u0061b\": {}}") << 11;
        QTest::newRow("deep inside") << QByteArray(R"([{"x": {"k": [], "l": 1, "k": []}}])") << 25;
        // The length keeps the bytes after the NUL, which is byte 14 of 22. Written as an escape,
        // as in the last row, the same character is accepted.
        QTest::newRow("raw NUL in a value") << QByteArray("{\"name\": \"Werk\0statt\"}", 22) << 14;
        QTest::newRow("raw line feed in a name") << QByteArray("{\"na\nme\": 1}") << 4;
        QTest::newRow("escaped NUL") << QByteArray(R"({"name": "Werk\u0000statt"})") << -1;
    }

    void jsonFromOutside()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, repeatedAt);

        QJsonParseError error;
        const auto document = parseJson(text, &error);
        // Where nothing is repeated, parseJson has to agree with Qt in both document and error
        // code; this includes the text that is not well-formed, which fails in both.
        if (repeatedAt < 0) {
            QJsonParseError qtError;
            QCOMPARE(document, QJsonDocument::fromJson(text, &qtError));
            QCOMPARE(error.error, qtError.error);
            return;
        }
        // A repeated name refuses the whole document; neither of the two values is chosen.
        QVERIFY(document.isNull());
        QCOMPARE(error.error, QJsonParseError::IllegalValue);
        QCOMPARE(error.offset, repeatedAt);
    }

    void fileSafe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Letters become lower case and each run of other characters one hyphen, so ") " gives a
        // single one. None is left at either end: the closing "!" vanishes.
        QTest::newRow("punctuation") << "Truck (Rear) 2.5: OK!" << "truck-rear-2-5-ok";
        QTest::newRow("quotes and slashes") << "a\"b'c/d\\e" << "a-b-c-d-e";
        QTest::newRow("white space runs") << "  x \t y  " << "x-y";
    }

    void fileSafe()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(fileSafeString(text), expected);
    }

    void prefixesAndSuffixes()
    {
        // The length limits the comparison to "ab", which both share; without it the third letter
        // decides.
        QVERIFY(hasPrefix("abc", "abd", 2));
        QVERIFY(!hasPrefix("abc", "abd"));
        QVERIFY(hasPrefix(nullptr, nullptr));
        QVERIFY(!hasPrefix("abc", nullptr));
        // The result points behind the prefix within the same text; nullptr means that the prefix
        // was not there, which differs from an empty rest.
        QCOMPARE(skipPrefix("key=value", "key="), "value");
        QCOMPARE(skipPrefix("key=value", "other"), nullptr);

        QVERIFY(hasSuffix("file.qml", ".qml"));
        // A text shorter than the suffix must be refused without reading before its start.
        QVERIFY(!hasSuffix("ml", ".qml"));
        // With the length 8 the text ends after "file.qml", so the XX behind it does not count.
        QVERIFY(hasSuffix("file.qmlXX", 8, ".qml"));
        QVERIFY(!hasSuffix("abc", nullptr));
        QVERIFY(hasSuffix(nullptr, nullptr));
        // Null matches null above, but a suffix length of 2 beside the null pointers turns the
        // answer to false.
        QVERIFY(!hasSuffix(nullptr, nullptr, 2));
    }

    void trimming()
    {
        // Byte arrays are judged one byte at a time as Latin-1, where 0x85 and 0xa0 are white
        // space. That is why only c3 stays of the pair c3 a0 in the next check.
        QCOMPARE(trimmed(QByteArray{"\t x \x85"}), QByteArray{"x"});
        QCOMPARE(trimmed(QByteArray{"\xc3\xa0"}), QByteArray{"\xc3"});
        // Control characters such as 0x01 are trimmed along with white space, and in UTF-16 texts
        // so are the line separator U+2028 and the no-break space.
        QCOMPARE(trimmed(QStringLiteral("\x01 y\n")), QStringLiteral("y"));
        QCOMPARE(trimmed(QStringView{u"\u2028 z \u00a0"}), QStringView{u"z"});
        QCOMPARE(trimmed(QLatin1String{"  w "}), QLatin1String{"w"});
    }

    void lines()
    {
        // White space before the line end goes together with the CR LF. Without a line end, as in
        // the next check, the text comes back unchanged, trailing spaces included.
        QCOMPARE(readLine(QByteArray{"value  \r\nrest"}), QByteArray{"value"});
        QCOMPARE(readLine(QByteArray{"value  "}), QByteArray{"value  "});
        QCOMPARE(readLine(QStringLiteral("value  \r\nrest")), QStringLiteral("value"));
        QCOMPARE(readLine(QStringView{u"a|b"}, QLatin1Char('|')), QStringView{u"a"});
        QCOMPARE(readLine(QLatin1String{"a \nb"}), QLatin1String{"a"});
    }

    void padding()
    {
        QCOMPARE(padded(QByteArray{"abc"}, 5, '0'), QByteArray{"abc00"});
        // The size is exact, not a minimum: a longer text is cut to it.
        QCOMPARE(padded(QByteArray{"abc"}, 2, '0'), QByteArray{"ab"});
        QCOMPARE(padded(QStringLiteral("abc"), 3, QLatin1Char(' ')), QStringLiteral("abc"));
    }

    void integers()
    {
        // Base 0 takes the base from the prefix, so 0x1F is read as hexadecimal, 31.
        QCOMPARE(toInt(QByteArray{"0x1F"}, 0), 31);
        QCOMPARE(toInt(QStringLiteral("12"), 10), 12);
        QCOMPARE(toInt(QStringView{u"ff"}, 16), 255);
        // The whole text has to be a number. "12a" and an empty text give no value at all, which a
        // caller can tell from a 0 that was read.
        QCOMPARE(toInt(QStringLiteral("12a"), 10), std::nullopt);
        QCOMPARE(toInt(QByteArray{}, 10), std::nullopt);
    }

    void translations()
    {
        QCOMPARE(fullLanguageId(QLocale{QStringLiteral("de_DE")}), QStringLiteral("de-de"));
        QCOMPARE(shortLanguageId(QLocale{QStringLiteral("de_DE")}), QStringLiteral("de"));

        // Neither French nor the C locale has an entry, and the sole one, German, is returned.
        // With the three entries below, a lookup that matches none is undefined.
        const QJsonObject onlyGerman{{QStringLiteral("de"), QStringLiteral("Kipper")}};
        QCOMPARE(lookupTranslation(QLocale{QStringLiteral("fr_FR")}, onlyGerman, QLocale::c()).toString(),
                 QStringLiteral("Kipper"));

        const QJsonObject texts{{QStringLiteral("en-us"), QStringLiteral("US")},
                                {QStringLiteral("en"), QStringLiteral("English")},
                                {QStringLiteral("cs"), QStringLiteral("Czech")}};
        // The full id is tried before the short one, and both before the fallback locale: en_US
        // finds "en-us", en_GB has no "en-gb" and takes "en", and pl_PL has neither and takes the
        // Czech of its fallback.
        QCOMPARE(lookupTranslation(QLocale{QStringLiteral("en_US")}, texts, QLocale::c()).toString(), QStringLiteral("US"));
        QCOMPARE(lookupTranslation(QLocale{QStringLiteral("en_GB")}, texts, QLocale::c()).toString(),
                 QStringLiteral("English"));
        QCOMPARE(lookupTranslation(QLocale{QStringLiteral("pl_PL")}, texts, QLocale{QStringLiteral("cs_CZ")}).toString(),
                 QStringLiteral("Czech"));
        QVERIFY(lookupTranslation(QLocale{QStringLiteral("pl_PL")}, texts, QLocale{QStringLiteral("it_IT")}).isUndefined());
    }

    void simpleHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one paragraph") << "<p>Hello</p>" << "Hello";
        // Paragraph tags are not written; a break stands between two paragraphs. After a list
        // there is none, since the list already ends its line.
        QTest::newRow("two paragraphs") << "<p>one</p><p>two</p>" << "one<br/>two";
        QTest::newRow("bullets then paragraph")
                << "<ul><li>a</li><li>b</li></ul><p>after</p>" << "<ul><li>a</li><li>b</li></ul>after";
        QTest::newRow("numbered list") << "<ol><li>x</li></ol>" << "<ol><li>x</li></ol>";
        QTest::newRow("indent list") << "<ul style=\"list-style-type: none\"><li>x</li></ul>"
                                     << "<ul style=\"list-style-type: none\"><li>x</li></ul>";
        QTest::newRow("item with several ranges")
                << "<ul><li>a<b>b</b><i>c</i></li></ul>" << "<ul><li>a<b>b</b><i>c</i></li></ul>";
        // Bold that ends one paragraph and starts the next stays a single element with the break
        // inside it.
        QTest::newRow("bold across paragraphs")
                << "<p>a<b>b</b></p><p><b>c</b>d</p>" << "a<b>b<br/>c</b>d";
        // Italic outlasts bold here but was opened inside it, so it is closed first and opened
        // again after </b>; otherwise the tags would overlap.
        QTest::newRow("bold ends before italic")
                << "<p><b>x<i>y</i></b><i>z</i></p>" << "<b>x<i>y</i></b><i>z</i>";
        QTest::newRow("link without underline")
                << "<p><a href=\"https://valkorn.example/x\">site</a></p>" << "<a href=\"https://valkorn.example/x\">site</a>";
        QTest::newRow("mailto link") << "<p><a href=\"mailto:a@b.c\">mail</a></p>" << "<a href=\"mailto:a@b.c\">mail</a>";
        // The address decides whether a link is kept: https and mailto pass, javascript and file
        // lose the tag, and the link's text stays in each case.
        QTest::newRow("script link dropped") << "<p><a href=\"javascript:alert(1)\">x</a></p>" << "x";
        QTest::newRow("file link dropped") << "<p><a href=\"file:///etc/passwd\">x</a></p>" << "x";
        QTest::newRow("escaped text") << "<p>a &amp; &lt;b&gt;</p>" << "a &amp; &lt;b&gt;";
        QTest::newRow("line break inside paragraph") << "<p>a<br>b</p>" << "a<br/>b";
        QTest::newRow("underline") << "<p><u>u</u>v</p>" << "<u>u</u>v";
        // Both texts are bold, but the element must close before </li> and open anew after the
        // list, unlike bold that runs across plain paragraphs.
        QTest::newRow("bold list item then paragraph")
                << "<ul><li><b>a</b></li></ul><p><b>b</b></p>" << "<ul><li><b>a</b></li></ul><b>b</b>";
    }

    void simpleHtml()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(toSimpleHtml(html), expected);
    }

    // Qt's HTML reader drops empty items, so this document is built by hand.
    void emptyListItem()
    {
        QTextDocument document;
        QTextCursor cursor{&document};
        cursor.insertList(QTextListFormat::ListDisc);
        cursor.insertText(QStringLiteral("a"));
        // insertBlock carries on the list format of the block before it, so each of the two calls
        // starts a new item. Nothing is typed between them, which leaves the second item empty.
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("b"));
        QCOMPARE(toSimpleHtml(&document), QStringLiteral("<ul><li>a</li><li/><li>b</li></ul>"));
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("problem");
        QTest::addColumn<double>("value");
        for (const auto language : Languages) {
            for (const auto &typed : typedCases(QLocale{QLatin1String{language}})) {
                // The problem travels as an int, which QtTest can store and print without
                // registering the enum as a metatype.
                QTest::addRow("%s, %s", language, typed.name)
                        << QString::fromLatin1(language) << typed.text << typed.form.decimals << typed.form.minimum
                        << typed.form.maximum << int{typed.problem} << typed.value;
            }
        }
    }

    // One reading of typed numbers in every language: what it cannot read as exactly one
    // number of the field's form is refused with the reason, never guessed, rounded or cut.
    // The field's validator (the language shown is the default locale) keeps every keystroke.
    void typedNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, problem);
        QFETCH(double, value);
        const QLocale locale{language};
        const NumberForm form{decimals, minimum, maximum};

        const auto reading = readNumber(text, form, locale);
        QCOMPARE(int{reading.problem}, problem);
        // NaN does not equal itself, so a case without a number is checked with qIsNaN.
        if (qIsNaN(value))
            QVERIFY2(qIsNaN(reading.value), qPrintable(QString::number(reading.value)));
        else
            QCOMPARE(reading.value, value);
        // A reason is given exactly when the text is refused.
        QCOMPARE(reading.reason.isEmpty(), reading.isValid());
        // A refusal quotes what was typed, without the white space around it; an empty text has
        // nothing to quote.
        if (reading.problem != NumberReading::Empty && !reading.isValid())
            QVERIFY2(reading.reason.contains(text.trimmed()), qPrintable(reading.reason));
        // The bounds a refusal names are written as the value is.
        if (reading.problem == NumberReading::OutOfRange) {
            QVERIFY2(reading.reason.contains(formatNumber(maximum, -1, locale)), qPrintable(reading.reason));
            QVERIFY2(reading.reason.contains(formatNumber(minimum, -1, locale)), qPrintable(reading.reason));
        }

        const auto previous = QLocale{};
        // A failing QCOMPARE returns from the function at once, so only a guard reliably puts the
        // default locale back for the tests that follow.
        const auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
        QLocale::setDefault(locale);
        NumberValidator validator;
        validator.setDecimals(decimals);
        validator.setMinimum(minimum);
        validator.setMaximum(maximum);
        auto input = text;
        auto position = int(text.size());
        // A refused text is Intermediate, not Invalid: Qt's input fields discard a keystroke that
        // makes the text Invalid, and the user could not type past a passing state such as "12,".
        QCOMPARE(validator.validate(input, position), reading.isValid() ? QValidator::Acceptable : QValidator::Intermediate);
        // validate takes the text by reference and could rewrite it; it must leave it as typed.
        QCOMPARE(input, text);
        // read takes no locale or form; it relies on the default locale and the bounds set above
        // and must come to the same answer as readNumber.
        const auto read = validator.read(text);
        QCOMPARE(read.value(QStringLiteral("valid")).toBool(), reading.isValid());
        QCOMPARE(read.value(QStringLiteral("reason")).toString(), reading.reason);
    }

    // What the formatter shows, the reader reads back as the same number, in every language.
    void formattedNumbersReadBack()
    {
        const NumberForm form{3, -1e12, 1e12};
        for (const auto language : Languages) {
            const QLocale locale{QLatin1String{language}};
            for (const double value : {0.0, -0.0, 7.0, 1500.0, -1234.5, 1234567.125, 999999999.0}) {
                // Whole numbers are shown without decimals, the others with three, which is enough
                // to hold 1234567.125 without loss.
                const auto decimals = value == std::trunc(value) ? 0 : 3;
                const auto text = formatNumber(value, decimals, locale);
                const auto reading = readNumber(text, form, locale);
                QVERIFY2(reading.isValid(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String{language}, reading.reason)));
                QCOMPARE(reading.value, value);
                // -0.0 is not less than 0, so this refuses a "-0".
                QVERIFY2(!text.startsWith(QLatin1Char('-')) || value < 0, qPrintable(text));
            }
            // Number and unit are joined by a no-break space, so a line cannot break between them;
            // without a unit the space is left out as well.
            QCOMPARE(formatQuantity(1500, QStringLiteral("1/min"), 0, locale),
                     locale.toString(1500) + QChar{0x00A0} + QStringLiteral("1/min"));
            QCOMPARE(formatQuantity(7, {}, 0, locale), QStringLiteral("7"));
            // NaN is shown as an empty text, not as "nan".
            QVERIFY(formatNumber(qQNaN(), 0, locale).isEmpty());
        }
    }

    // Fields and texts where numbers are typed or shown beside one go through the reader and
    // the formatter: Qt's validators drop keystrokes and cut, and a text parsed or a number
    // formatted apart from them may take another language's form.
    void everyTypedNumberGoesThroughTheReader()
    {
        // Shown numbers that stand beside no typed one and keep a form of their own: partner
        // distances without groups, and the sensor texts that downloaded structure models run
        // in an engine of their own, which offers no formatter.
        const QStringList ownForms{QStringLiteral("diagnostics/qml/module/partners.js"),
                                   QStringLiteral("libraries/orvocontrol/qml/qml/CurrentSensor.qml"),
                                   QStringLiteral("libraries/orvocontrol/qml/qml/DigitalSensor.qml")};
        // Each pattern is paired with the words reported for it. The search covers plain text,
        // comments included: parseInt(field.text) is found but Number(count) is not, and
        // QLocale{}.toString( is found but locale.toString( is not.
        const QList<QPair<QRegularExpression, const char *>> bypasses{
                {QRegularExpression{QStringLiteral("\\b(IntValidator|DoubleValidator|RegExpValidator)\\b")}, "a validator of Qt's"},
                {QRegularExpression{QStringLiteral("fromLocaleString")}, "a number read apart"},
                {QRegularExpression{QStringLiteral("\\bparseFloat\\s*\\(")}, "a number read apart"},
                {QRegularExpression{QStringLiteral("\\b(parseInt|Number)\\s*\\([^()\\n]*\\btext\\b")}, "a typed text read apart"},
                {QRegularExpression{QStringLiteral("toLocaleString\\s*\\([^;\\n]*,\\s*\"[a-zA-Z]\"")}, "a number formatted apart"},
                {QRegularExpression{QStringLiteral("\\.(decimalPoint|groupSeparator)\\b")}, "a number formatted apart"},
                {QRegularExpression{QStringLiteral("QLocale\\s*(\\{\\s*\\}|\\(\\s*\\))\\s*\\.\\s*to(String|U?Int|Double|Float|U?Short|U?Long|U?LongLong)\\s*\\(")},
                 "a number read or formatted apart"},
        };
        const QString root = QStringLiteral(VALKORN_SOURCE_DIR);
        QStringList offenders;
        for (const auto folder : {"libraries", "diagnostics", "configurations", "tools"}) {
            QDirIterator files{root + QLatin1Char('/') + QLatin1String{folder},
                               {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                               QDir::Files, QDirIterator::Subdirectories};
            while (files.hasNext()) {
                const auto path = files.next();
                // The extra 1 skips the slash after the root, so paths start with "libraries/" or
                // the like, the form used in ownForms and in the report.
                const auto relative = path.mid(root.size() + 1);
                // Tests and benchmarks may use such calls, and so may the localnumbers sources.
                // The dot at the end of that prefix admits any suffix but no longer file name.
                if (relative.contains(QLatin1String("/tests/")) || relative.contains(QLatin1String("/bench/"))
                    || relative.startsWith(QLatin1String("libraries/valkornmobile/src/localnumbers.")))
                    continue;
                QFile file{path};
                QVERIFY(file.open(QFile::ReadOnly));
                const auto text = QString::fromUtf8(file.readAll());
                for (const auto &[pattern, what] : bypasses) {
                    // The kind is recognised by its wording, so a change to the text in the pairs
                    // above has to be made here too.
                    const auto formats = QLatin1String{what} == QLatin1String("a number formatted apart");
                    // The listed files are excused from the formatting patterns only; a number
                    // read apart in them is still reported.
                    if (formats && ownForms.contains(relative))
                        continue;
                    for (auto match = pattern.globalMatch(text); match.hasNext();) {
                        const auto line = text.leftRef(match.next().capturedStart()).count(QLatin1Char('\n')) + 1;
                        offenders.append(QStringLiteral("%1:%2 (%3)").arg(relative).arg(line).arg(QLatin1String{what}));
                    }
                }
            }
        }
        // Checked after the whole search, so one run names every place found.
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }

    void stripTagsAtFirstBar()
    {
        QCOMPARE(stripTags(QStringLiteral("plain")), QStringLiteral("plain"));
        // The first bar ends the result, and later ones do not matter; a text without a bar is
        // returned whole.
        QCOMPARE(stripTags(QStringLiteral("a|b|c")), QStringLiteral("a"));
    }
};

QTEST_MAIN(TextHelpersTest)
#include "tst_texthelpers.moc"
