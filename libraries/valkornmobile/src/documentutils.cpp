/*
 * Turns a rich text document into a small subset of HTML and sorts text lists by their style. The
 * writer does all its work in its constructor: it walks the blocks in order, opens and closes list
 * elements as the list changes, and hands the formatted ranges to writeRange. That method compares
 * a range with the state left by the one before and writes only the differences. A stack remembers
 * the inline elements in effect, so that they can be closed and reopened around list boundaries or
 * when an outer one ends first.
 */
#include "documentutils.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <QXmlStreamWriter>

namespace ValkornMobile {

namespace {

// A relative target such as page.html has an empty scheme and is refused like other schemes
// outside these three.
bool isSafeLink(const QString &target)
{
    const auto scheme = QUrl{target}.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

class SimpleHtmlWriter
{
public:
    explicit SimpleHtmlWriter(const QTextDocument *document)
        : m_block{document->firstBlock()}
        , m_html{&m_result}
    {
        write();
    }

    QString toString() const { return m_result; }

private:
    struct Attribute
    {
        QString name;
        QString value;
    };

    struct Element
    {
        QString name;
        QList<Attribute> attributes;
    };

    void write()
    {
        m_html.writeStartDocument();

        QTextList *previousList = nullptr;
        for (; m_block.isValid(); m_block = m_block.next()) {
            const auto list = m_block.textList();
            if (list == previousList) {
                // A break goes before a plain block that follows another one, so none stands at
                // the start of the document.
                if (!list && m_block.blockNumber() != 0)
                    writeLineBreak();
                else if (list)
                    openStructure(QStringLiteral("li"));
            } else {
                // The last li was closed at the end of its own block, so this closes the ol or ul.
                if (previousList)
                    closeStructure();
                if (list) {
                    openStructure(isOrderedList(list) ? QStringLiteral("ol") : QStringLiteral("ul"));
                    // The attribute has to come before the first li is opened, while the start tag
                    // of the list can still take one.
                    if (isIndentList(list))
                        m_html.writeAttribute(QStringLiteral("style"), QStringLiteral("list-style-type: none"));
                    openStructure(QStringLiteral("li"));
                }
            }

            const auto text = m_block.text();
            const auto ranges = m_block.textFormats();
            for (const auto &range : ranges)
                writeRange(range.format, text.mid(range.start, range.length));

            if (list)
                closeStructure();
            previousList = list;
        }

        // Also closes a list or formatting still open after the last block.
        m_html.writeEndDocument();

        // The XML declaration comes first in the output, so the first match is its end; 2 is the
        // length of the mark.
        const auto declarationEnd = m_result.indexOf(QLatin1String("?>"));
        if (declarationEnd >= 0)
            m_result.remove(0, declarationEnd + 2);
        m_result = m_result.trimmed();
    }

    void writeRange(const QTextCharFormat &format, const QString &text)
    {
        m_newFont = format.font();
        // Qt underlines link text; that underline is not the author's, whether the link is
        // kept or dropped for an unsafe target.
        const auto isLink = !format.anchorHref().isEmpty();
        m_newLink = isSafeLink(format.anchorHref()) ? format.anchorHref() : QString{};

        if (m_newLink != m_oldLink) {
            m_oldLink = m_newLink;
            if (m_newLink.isEmpty())
                endElement(QStringLiteral("a"));
            else
                startElement({QStringLiteral("a"), {{QStringLiteral("href"), m_newLink}}});
        }

        handleFontChange(QStringLiteral("b"), &QFont::bold, &QFont::setBold);
        handleFontChange(QStringLiteral("i"), &QFont::italic, &QFont::setItalic);
        if (!isLink)
            handleFontChange(QStringLiteral("u"), &QFont::underline, &QFont::setUnderline);

        static constexpr QChar lineSeparator{0x2028};
        int start = 0;
        // The text a, U+2028, b comes out as a, a br element, b; once no separator is left, the
        // rest is written and the loop ends.
        while (start <= text.size()) {
            auto end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = text.indexOf(lineSeparator, start);
            if (end < 0) {
                writeText(text.mid(start));
                break;
            }
            writeText(text.mid(start, end - start));
            writeLineBreak();
            start = end + 1;
        }
    }

    // The getter and setter pick the one font property to compare. m_oldFont takes over just that
    // property, so an unchanged value in the next range writes nothing.
    void handleFontChange(const QString &elementName, bool (QFont::*get)() const, void (QFont::*set)(bool))
    {
        const auto newValue = (m_newFont.*get)();
        if ((m_oldFont.*get)() == newValue)
            return;

        (m_oldFont.*set)(newValue);
        if (newValue)
            startElement({elementName, {}});
        else
            endElement(elementName);
    }

    // Formatting runs on across list items, but list and item elements are written outside
    // the formatting stack; to stay well nested, the open formatting is closed before a
    // list boundary and opened again before the next text.
    void openStructure(const QString &name)
    {
        suspendFormatting();
        m_html.writeStartElement(name);
    }

    void closeStructure()
    {
        suspendFormatting();
        m_html.writeEndElement();
    }

    void suspendFormatting()
    {
        // Once suspended, the stacked elements are already closed in the output; further end tags
        // would close the li or list around them.
        if (m_suspended)
            return;
        for (int i = 0; i < m_stack.size(); ++i)
            m_html.writeEndElement();
        m_suspended = true;
    }

    void resumeFormatting()
    {
        if (!m_suspended)
            return;
        m_suspended = false;
        for (const auto &element : qAsConst(m_stack))
            writeStartTag(element);
    }

    void writeText(const QString &text)
    {
        // Empty text must not reopen suspended formatting, or elements without content would be
        // written.
        if (text.isEmpty())
            return;
        resumeFormatting();
        m_html.writeCharacters(text);
    }

    void writeLineBreak()
    {
        resumeFormatting();
        m_html.writeEmptyElement(QStringLiteral("br"));
    }

    void writeStartTag(const Element &element)
    {
        m_html.writeStartElement(element.name);
        for (const auto &attribute : element.attributes)
            m_html.writeAttribute(attribute.name, attribute.value);
    }

    void startElement(const Element &element)
    {
        // Reopening comes before the append; the other way round, a suspended writer would write
        // the new element twice.
        resumeFormatting();
        m_stack.append(element);
        writeStartTag(element);
    }

    void endElement(const QString &elementName)
    {
        int position = m_stack.size() - 1;
        while (position >= 0 && m_stack[position].name != elementName)
            --position;
        if (position < 0)
            return;

        // The end tag is already written; leaving the stack keeps resumeFormatting from opening
        // the element again.
        if (m_suspended) {
            m_stack.removeAt(position);
            return;
        }

        // writeEndElement closes the innermost element, so those inside the ending one must close
        // first and open again afterwards. With b opened inside a, ending a closes b, closes a and
        // reopens b.
        for (int i = m_stack.size() - 1; i >= position; --i)
            m_html.writeEndElement();
        m_stack.removeAt(position);
        for (int i = position; i < m_stack.size(); ++i)
            writeStartTag(m_stack[i]);
    }

    QFont m_oldFont;
    QFont m_newFont;
    QString m_oldLink;
    QString m_newLink;
    // Declared before m_html, which is constructed with its address.
    QString m_result;
    QTextBlock m_block;
    QXmlStreamWriter m_html;
    // The inline elements in effect, outermost first; they stay listed while suspended.
    QList<Element> m_stack;
    bool m_suspended = false;
};

} // namespace

QString toSimpleHtml(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return toSimpleHtml(&document);
}

// The document is only read, and must not be null.
QString toSimpleHtml(const QTextDocument *document)
{
    return SimpleHtmlWriter{document}.toString();
}

// Null counts as no list, so the textList() of a plain block can be passed as it is.
bool isOrderedList(QTextList *list)
{
    if (!list)
        return false;
    switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return true;
    default:
        return false;
    }
}

bool isUnorderedList(QTextList *list)
{
    if (!list)
        return false;
    const auto style = list->format().style();
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
            || style == QTextListFormat::ListSquare;
}

// This style is neither ordered nor unordered for the two functions above; the writer gives it a
// ul with markers turned off.
bool isIndentList(QTextList *list)
{
    return list && list->format().style() == QTextListFormat::ListStyleUndefined;
}

QString stripTags(const QString &text)
{
    // a|b|c gives a, and text without a bar comes back whole.
    const auto bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.left(bar);
}

} // namespace ValkornMobile
