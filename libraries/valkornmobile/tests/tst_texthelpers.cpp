// File and text helpers and the simple HTML writer.
#include "documentutils.h"
#include "fileutils.h"
#include "jsonparsing.h"
#include "textutils.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace ValkornMobile;

namespace {
Q_LOGGING_CATEGORY(lcTest, "test.texthelpers")
}

class TextHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void fileReads()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("data"));
        QVERIFY(writeBytes(lcTest(), path, QByteArray{"ab\0cd\r\n", 7}));

        QCOMPARE(readBytes(lcTest(), path), QByteArray("ab\0cd\r\n", 7));
        QCOMPARE(readText(lcTest(), path), QByteArray("ab\0cd\n", 6));
        QCOMPARE(readString(lcTest(), path), QStringLiteral("ab"));
        QCOMPARE(md5sum(path), QCryptographicHash::hash(QByteArray{"ab\0cd\r\n", 7}, QCryptographicHash::Md5));

        const auto missing = folder.filePath(QStringLiteral("missing"));
        // The line names the file, not only what went wrong.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("^Cannot read .*: No such file")});
        QVERIFY(readBytes(lcTest(), missing).isNull());
        QVERIFY(md5sum(missing).isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("No such file|Is a directory")});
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

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression{QLatin1Char('^') + QRegularExpression::escape(invalid) + QStringLiteral(": \\w+")});
        QVERIFY(readJson(lcTest(), invalid).isNull());
        QVERIFY(readJson(lcTest(), empty).isNull());
    }

    void jsonFromOutside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("repeatedAt"); // -1: read as Qt reads it

        QTest::newRow("object") << QByteArray(R"({"a": 1, "b": {"c": [1, "x"]}})") << -1;
        QTest::newRow("a name in two objects") << QByteArray(R"([{"a": 1}, {"a": {"a": 2}}])") << -1;
        QTest::newRow("values equal to names") << QByteArray(R"({"a": "a", "b": "a", "c": ["b", "b"]})") << -1;
        QTest::newRow("escaped quote in a name") << QByteArray("{\"a\\\"\": 1, \"a\": 2}") << -1;
        QTest::newRow("not well-formed") << QByteArray(R"({"a": )") << -1;
        QTest::newRow("number twice") << QByteArray(R"({"a": 1, "a": 2})") << 9;
        QTest::newRow("object twice") << QByteArray(R"({"a": {}, "a": {}})") << 10;
        QTest::newRow("array twice, apart") << QByteArray(R"({"a": [1], "b": 2, "a": [2]})") << 19;
        QTest::newRow("escaped the second time") << QByteArray("{\"ab\": {}, \"\\u0061b\": {}}") << 11;
        QTest::newRow("deep inside") << QByteArray(R"([{"x": {"k": [], "l": 1, "k": []}}])") << 25;
    }

    void jsonFromOutside()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, repeatedAt);

        QJsonParseError error;
        const auto document = parseJson(text, &error);
        if (repeatedAt < 0) {
            QJsonParseError qtError;
            QCOMPARE(document, QJsonDocument::fromJson(text, &qtError));
            QCOMPARE(error.error, qtError.error);
            return;
        }
        QVERIFY(document.isNull());
        QCOMPARE(error.error, QJsonParseError::IllegalValue);
        QCOMPARE(error.offset, repeatedAt);
    }

    void fileSafe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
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
        QVERIFY(hasPrefix("abc", "abd", 2));
        QVERIFY(!hasPrefix("abc", "abd"));
        QVERIFY(hasPrefix(nullptr, nullptr));
        QVERIFY(!hasPrefix("abc", nullptr));
        QCOMPARE(skipPrefix("key=value", "key="), "value");
        QCOMPARE(skipPrefix("key=value", "other"), nullptr);

        QVERIFY(hasSuffix("file.qml", ".qml"));
        QVERIFY(!hasSuffix("ml", ".qml"));
        QVERIFY(hasSuffix("file.qmlXX", 8, ".qml"));
        QVERIFY(!hasSuffix("abc", nullptr));
        QVERIFY(hasSuffix(nullptr, nullptr));
        QVERIFY(!hasSuffix(nullptr, nullptr, 2));
    }

    void trimming()
    {
        QCOMPARE(trimmed(QByteArray{"\t x \x85"}), QByteArray{"x"});
        QCOMPARE(trimmed(QByteArray{"\xc3\xa0"}), QByteArray{"\xc3"});
        QCOMPARE(trimmed(QStringLiteral("\x01 y\n")), QStringLiteral("y"));
        QCOMPARE(trimmed(QStringView{u"\u2028 z \u00a0"}), QStringView{u"z"});
        QCOMPARE(trimmed(QLatin1String{"  w "}), QLatin1String{"w"});
    }

    void lines()
    {
        QCOMPARE(readLine(QByteArray{"value  \r\nrest"}), QByteArray{"value"});
        QCOMPARE(readLine(QByteArray{"value  "}), QByteArray{"value  "});
        QCOMPARE(readLine(QStringLiteral("value  \r\nrest")), QStringLiteral("value"));
        QCOMPARE(readLine(QStringView{u"a|b"}, QLatin1Char('|')), QStringView{u"a"});
        QCOMPARE(readLine(QLatin1String{"a \nb"}), QLatin1String{"a"});
    }

    void padding()
    {
        QCOMPARE(padded(QByteArray{"abc"}, 5, '0'), QByteArray{"abc00"});
        QCOMPARE(padded(QByteArray{"abc"}, 2, '0'), QByteArray{"ab"});
        QCOMPARE(padded(QStringLiteral("abc"), 3, QLatin1Char(' ')), QStringLiteral("abc"));
    }

    void integers()
    {
        QCOMPARE(toInt(QByteArray{"0x1F"}, 0), 31);
        QCOMPARE(toInt(QStringLiteral("12"), 10), 12);
        QCOMPARE(toInt(QStringView{u"ff"}, 16), 255);
        QCOMPARE(toInt(QStringLiteral("12a"), 10), std::nullopt);
        QCOMPARE(toInt(QByteArray{}, 10), std::nullopt);
    }

    void translations()
    {
        QCOMPARE(fullLanguageId(QLocale{QStringLiteral("de_DE")}), QStringLiteral("de-de"));
        QCOMPARE(shortLanguageId(QLocale{QStringLiteral("de_DE")}), QStringLiteral("de"));

        const QJsonObject onlyGerman{{QStringLiteral("de"), QStringLiteral("Kipper")}};
        QCOMPARE(lookupTranslation(QLocale{QStringLiteral("fr_FR")}, onlyGerman, QLocale::c()).toString(),
                 QStringLiteral("Kipper"));

        const QJsonObject texts{{QStringLiteral("en-us"), QStringLiteral("US")},
                                {QStringLiteral("en"), QStringLiteral("English")},
                                {QStringLiteral("cs"), QStringLiteral("Czech")}};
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
        QTest::newRow("two paragraphs") << "<p>one</p><p>two</p>" << "one<br/>two";
        QTest::newRow("bullets then paragraph")
                << "<ul><li>a</li><li>b</li></ul><p>after</p>" << "<ul><li>a</li><li>b</li></ul>after";
        QTest::newRow("numbered list") << "<ol><li>x</li></ol>" << "<ol><li>x</li></ol>";
        QTest::newRow("indent list") << "<ul style=\"list-style-type: none\"><li>x</li></ul>"
                                     << "<ul style=\"list-style-type: none\"><li>x</li></ul>";
        QTest::newRow("item with several ranges")
                << "<ul><li>a<b>b</b><i>c</i></li></ul>" << "<ul><li>a<b>b</b><i>c</i></li></ul>";
        QTest::newRow("bold across paragraphs")
                << "<p>a<b>b</b></p><p><b>c</b>d</p>" << "a<b>b<br/>c</b>d";
        QTest::newRow("bold ends before italic")
                << "<p><b>x<i>y</i></b><i>z</i></p>" << "<b>x<i>y</i></b><i>z</i>";
        QTest::newRow("link without underline")
                << "<p><a href=\"https://valkorn.example/x\">site</a></p>" << "<a href=\"https://valkorn.example/x\">site</a>";
        QTest::newRow("mailto link") << "<p><a href=\"mailto:a@b.c\">mail</a></p>" << "<a href=\"mailto:a@b.c\">mail</a>";
        QTest::newRow("script link dropped") << "<p><a href=\"javascript:alert(1)\">x</a></p>" << "x";
        QTest::newRow("file link dropped") << "<p><a href=\"file:///etc/passwd\">x</a></p>" << "x";
        QTest::newRow("escaped text") << "<p>a &amp; &lt;b&gt;</p>" << "a &amp; &lt;b&gt;";
        QTest::newRow("line break inside paragraph") << "<p>a<br>b</p>" << "a<br/>b";
        QTest::newRow("underline") << "<p><u>u</u>v</p>" << "<u>u</u>v";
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
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("b"));
        QCOMPARE(toSimpleHtml(&document), QStringLiteral("<ul><li>a</li><li/><li>b</li></ul>"));
    }

    void stripTagsAtFirstBar()
    {
        QCOMPARE(stripTags(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(stripTags(QStringLiteral("a|b|c")), QStringLiteral("a"));
    }
};

QTEST_MAIN(TextHelpersTest)
#include "tst_texthelpers.moc"
