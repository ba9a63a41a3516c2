#include "demodataloader_p.h"

#include "demodata.h"
#include "demostate.h"
#include "demovalue.h"
#include "simulatedtruck.h"

#include "localfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlNetworkAccessManagerFactory>
#include <QRegularExpression>

#include <private/qqmldata_p.h>
#include <private/qqmljsast_p.h>
#include <private/qqmljsastvisitor_p.h>
#include <private/qqmljsengine_p.h>
#include <private/qqmljslexer_p.h>
#include <private/qqmljsparser_p.h>

#include <algorithm>
#include <vector>

namespace ValkornDevices::Demo {

namespace {

Q_LOGGING_CATEGORY(lcDemoMode, "valkorn.demomode", QtInfoMsg)

using namespace QQmlJS::AST;

const char DemoDataEngineProperty[] = "valkornDemoDataEngine";
const QUrl BlockedUrl{QStringLiteral("qrc:/valkorn/demo-data/blocked")};

// The modules a demo data file may import: the demo types and the enumerations their
// properties take.
const QLatin1String allowedImports[] = {
    QLatin1String{"Valkorn.Devices"},
    QLatin1String{"Valkorn.Devices.Demo"},
    QLatin1String{"Valkorn.OrvoControl.Demo"},
    QLatin1String{"Valkorn.OrvoControl.Protocol"},
};

// What a demo data file may be made of: declarations of objects and their properties, and
// expressions over literals, names and properties. Without calls, construction or
// assignment no script in the file can reach beyond the objects it declares.
constexpr int allowedNodeKinds[] = {
    Node::Kind_UiProgram,
    Node::Kind_UiHeaderItemList,
    Node::Kind_UiImport,
    Node::Kind_UiVersionSpecifier,
    Node::Kind_UiQualifiedId,
    Node::Kind_UiObjectMemberList,
    Node::Kind_UiObjectDefinition,
    Node::Kind_UiObjectInitializer,
    Node::Kind_UiObjectBinding,
    Node::Kind_UiScriptBinding,
    Node::Kind_UiArrayBinding,
    Node::Kind_UiArrayMemberList,
    Node::Kind_UiPublicMember,
    Node::Kind_UiParameterList,
    Node::Kind_UiInlineComponent,
    Node::Kind_UiRequired,
    Node::Kind_UiEnumDeclaration,
    Node::Kind_UiEnumMemberList,
    Node::Kind_ExpressionStatement,
    Node::Kind_Expression,
    Node::Kind_NestedExpression,
    Node::Kind_IdentifierExpression,
    Node::Kind_FieldMemberExpression,
    Node::Kind_ArrayMemberExpression,
    Node::Kind_ThisExpression,
    Node::Kind_StringLiteral,
    Node::Kind_NumericLiteral,
    Node::Kind_TrueLiteral,
    Node::Kind_FalseLiteral,
    Node::Kind_NullExpression,
    Node::Kind_RegExpLiteral,
    Node::Kind_TemplateLiteral,
    Node::Kind_ArrayPattern,
    Node::Kind_ObjectPattern,
    Node::Kind_PatternElementList,
    Node::Kind_PatternElement,
    Node::Kind_PatternPropertyList,
    Node::Kind_PatternProperty,
    Node::Kind_Elision,
    Node::Kind_IdentifierPropertyName,
    Node::Kind_StringLiteralPropertyName,
    Node::Kind_NumericLiteralPropertyName,
    Node::Kind_ComputedPropertyName,
    Node::Kind_BinaryExpression,
    Node::Kind_ConditionalExpression,
    Node::Kind_UnaryMinusExpression,
    Node::Kind_UnaryPlusExpression,
    Node::Kind_NotExpression,
    Node::Kind_TildeExpression,
    Node::Kind_TypeOfExpression,
};

constexpr int allowedOperators[] = {
    QSOperator::Add, QSOperator::And,      QSOperator::BitAnd,   QSOperator::BitOr,      QSOperator::BitXor,
    QSOperator::Div, QSOperator::Equal,    QSOperator::Exp,      QSOperator::Ge,         QSOperator::Gt,
    QSOperator::Le,  QSOperator::LShift,   QSOperator::Lt,       QSOperator::Mod,        QSOperator::Mul,
    QSOperator::Or,  QSOperator::NotEqual, QSOperator::RShift,   QSOperator::StrictEqual, QSOperator::StrictNotEqual,
    QSOperator::Sub, QSOperator::URShift,  QSOperator::Coalesce,
};

// Why the constructs a user most likely writes are refused.
struct RefusedConstruct
{
    int kind;
    const char *reason;
};

constexpr RefusedConstruct refusedConstructs[] = {
    {Node::Kind_CallExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "function calls are not allowed in demo data")},
    {Node::Kind_NewExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "creating objects with new is not allowed in demo data")},
    {Node::Kind_NewMemberExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "creating objects with new is not allowed in demo data")},
    {Node::Kind_FunctionExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "functions are not allowed in demo data")},
    {Node::Kind_FunctionDeclaration,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "functions are not allowed in demo data")},
    {Node::Kind_UiSourceElement,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "functions and variables are not allowed in demo data")},
    {Node::Kind_Block,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "statement blocks are not allowed in demo data")},
    {Node::Kind_UiPragma,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "pragmas are not allowed in demo data")},
    {Node::Kind_TaggedTemplate,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "tagged templates are not allowed in demo data")},
    {Node::Kind_DeleteExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "deleting properties is not allowed in demo data")},
    {Node::Kind_PreIncrementExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "assignments are not allowed in demo data")},
    {Node::Kind_PreDecrementExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "assignments are not allowed in demo data")},
    {Node::Kind_PostIncrementExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "assignments are not allowed in demo data")},
    {Node::Kind_PostDecrementExpression,
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "assignments are not allowed in demo data")},
};

// The reasons are shown to the user in the vehicle list.
QString translated(const char *text)
{
    return QCoreApplication::translate("ValkornDevices::Demo::DemoDataLoader", text);
}

// The QML engine's own messages are English whatever the user's language: the ones a hand
// edit of the file most likely brings are told in the user's language, in words that name
// what is wrong (the engine's names in them stay as written); any other stays as it is.
struct EngineMessage
{
    const char *pattern;
    const char *text;
};

const EngineMessage engineMessages[] = {
    {"^Expected token `(.+)'$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "%1 is missing here")},
    {"^Unexpected token `(.+)'$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "%1 does not belong here")},
    {"^(?:Unexpected token|Syntax error)$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the text cannot be read from here on")},
    {"^Illegal character$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "this character is not allowed here")},
    {"^Unclosed string at end of line$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "a text is not closed with its quotation mark")},
    {"^Unclosed comment at end of file$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "a comment is not closed")},
    {"^Cannot assign to non-existent property \"(.+)\"$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "there is no property %1")},
    {"^(.+) is not a type$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "%1 is not a type of demo data")},
    {"^Invalid property assignment: (.+) expected$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the property takes a value of another kind (%1)")},
    {"^Unable to assign (.+) to (.+)$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "a value of the kind %1 cannot be given to a property of the kind %2")},
    {"^Property value set multiple times$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the property is given a value twice")},
    {"^Duplicate property name$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the property is declared twice")},
    {"^id is not unique$", QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the id is used twice")},
    {"^module \"(.+)\" is not installed$",
     QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the module %1 is not there")},
};

template<class Range, class Value>
bool contains(const Range &range, const Value &value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

QString readable(const QString &engineText)
{
    for (const auto &message : engineMessages) {
        const QRegularExpression pattern{QLatin1String{message.pattern}};
        const auto match = pattern.match(engineText);
        if (!match.hasMatch())
            continue;
        auto text = translated(message.text);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            text = text.arg(match.captured(i));
        return text;
    }
    return engineText;
}

QString describeLocation(const QQmlJS::SourceLocation &location)
{
    return QStringLiteral("%1:%2: ").arg(location.startLine).arg(location.startColumn);
}

class DocumentChecker : public Visitor
{
public:
    QStringList errors;

    bool preVisit(Node *node) override
    {
        if (contains(allowedNodeKinds, node->kind))
            return true;

        const auto refused = std::find_if(std::begin(refusedConstructs), std::end(refusedConstructs),
                                          [node](const RefusedConstruct &entry) { return entry.kind == node->kind; });
        refuse(node, refused != std::end(refusedConstructs)
                             ? translated(refused->reason)
                             : translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                            "this kind of script is not allowed in demo data")));
        return false;
    }

    bool visit(UiImport *import) override
    {
        if (!import->fileName.isEmpty()) {
            refuse(import, translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                        "imports of files and folders are not allowed in demo data")));
            return false;
        }

        QStringList parts;
        for (auto id = import->importUri; id; id = id->next)
            parts.append(id->name.toString());
        const auto uri = parts.join(QLatin1Char('.'));
        if (!contains(allowedImports, uri))
            refuse(import, translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                        "the module %1 cannot be imported in demo data"))
                                   .arg(uri));
        return false;
    }

    bool visit(BinaryExpression *expression) override
    {
        if (contains(allowedOperators, expression->op))
            return true;
        refuse(expression, translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                        "assignments and this operator are not allowed in demo data")));
        return false;
    }

    void throwRecursionDepthError() override
    {
        errors.append(translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the file is nested too deeply")));
    }

private:
    void refuse(Node *node, const QString &reason)
    {
        errors.append(describeLocation(node->firstSourceLocation()) + reason);
    }
};

// Where the inline components of a document lie: their declarations and their definitions
// (the object after "component Name:"), as offsets into the source.
class InlineComponentFinder : public Visitor
{
public:
    struct Component
    {
        QString name;
        int declarationBegin;
        int definitionBegin;
        // Where the body's opening brace stands.
        int bodyBegin;
        int end;

        bool holds(const Component &other) const
        {
            return other.declarationBegin >= definitionBegin && other.end <= end;
        }
    };

    std::vector<Component> components;

    bool visit(UiInlineComponent *component) override
    {
        const auto definition = component->component;
        components.push_back({component->name.toString(), int(component->firstSourceLocation().begin()),
                              int(definition->firstSourceLocation().begin()),
                              int(definition->initializer->lbraceToken.begin()),
                              int(component->lastSourceLocation().end())});
        return true;
    }

    void throwRecursionDepthError() override {}
};

// Spaces for the text of the range, its line ends kept, so that the lines below it keep
// their numbers.
void blankOut(QString *text, int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        if (text->at(i) != QLatin1Char('\n'))
            (*text)[i] = QLatin1Char(' ');
    }
}

// The declaration of the component, without the components declared inside it.
QString declarationText(const QString &source, const InlineComponentFinder::Component &component,
                        const std::vector<InlineComponentFinder::Component> &all)
{
    QString text = source;
    for (const auto &inner : all) {
        if (&inner != &component && component.holds(inner))
            blankOut(&text, inner.declarationBegin, inner.end);
    }
    return text.mid(component.declarationBegin, component.end - component.declarationBegin);
}

class BlockedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        qCWarning(lcDemoMode, "Blocked network access of demo data: %ls",
                  qUtf16Printable(request.url().toDisplayString()));
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest{BlockedUrl}, data);
    }
};

class BlockedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new BlockedNetworkAccessManager{parent}; }
};

// Only the demo data file itself may be loaded; other documents, scripts and module
// folders (the file's own folder included) are not reached.
class UrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit UrlInterceptor(const QUrl &allowedUrl)
        : m_allowedUrl{allowedUrl}
    {}

    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.adjusted(QUrl::RemoveFragment) == m_allowedUrl)
            return url;
        if (type != QmldirFile)
            qCWarning(lcDemoMode, "Blocked access of demo data to %ls", qUtf16Printable(url.toDisplayString()));
        return BlockedUrl;
    }

private:
    QUrl m_allowedUrl;
};

// Finds the value of the binding that a run-time warning of the engine points at.
class BindingFinder : public Visitor
{
public:
    BindingFinder(int line, int column)
        : m_line{line}
        , m_column{column}
    {}

    QQmlJS::SourceLocation found;

    bool visit(UiScriptBinding *binding) override
    {
        const auto first = binding->statement->firstSourceLocation();
        const auto last = binding->statement->lastSourceLocation();
        const auto name = binding->qualifiedId->firstSourceLocation();
        if (first.startLine != quint32(m_line) && name.startLine != quint32(m_line))
            return true;
        const bool exact = first.startColumn == quint32(m_column) || name.startColumn == quint32(m_column);
        if (!found.isValid() || exact)
            found = QQmlJS::SourceLocation{first.offset, last.offset + last.length - first.offset, first.startLine,
                                           first.startColumn};
        return true;
    }

    void throwRecursionDepthError() override {}

private:
    int m_line;
    int m_column;
};

QQmlJS::SourceLocation bindingValueAt(const QString &source, int line, int column)
{
    QQmlJS::Engine engine;
    QQmlJS::Lexer lexer{&engine};
    lexer.setCode(source, 1, true);
    QQmlJS::Parser parser{&engine};
    if (!parser.parse())
        return QQmlJS::SourceLocation{};
    BindingFinder finder{line, column};
    parser.ast()->accept(&finder);
    return finder.found;
}

// A warning of the evaluation as the user reads it: it points at the value it is about,
// and a value that gives nothing is named.
QString describeWarning(const QString &source, const QQmlError &warning)
{
    auto text = warning.description();
    auto column = warning.column();
    if (const auto value = bindingValueAt(source, warning.line(), column); value.isValid()) {
        column = int(value.startColumn);
        if (text.startsWith(QLatin1String("Unable to assign [undefined]"))) {
            text = translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                "%1 is not a value the program knows"))
                           .arg(source.mid(int(value.offset), int(value.length)).simplified());
        }
    }
    text = readable(text);
    if (warning.line() < 1)
        return text;
    return QStringLiteral("%1:%2: %3").arg(QString::number(warning.line()), QString::number(std::max(column, 1)), text);
}

// The C++ class behind a type that QML may have extended.
const char *nativeClassName(const QMetaObject *metaObject)
{
    while (metaObject->superClass() && QByteArray{metaObject->className()}.contains("_QML"))
        metaObject = metaObject->superClass();
    return metaObject->className();
}

} // namespace

// The engine of one demo data file with what it needs to keep the file to itself. The
// engine goes first, before what it uses.
class DemoDataLoader::Sandbox
{
public:
    explicit Sandbox(const QUrl &url)
        : m_urlInterceptor{url}
    {
        m_engine.setProperty(DemoDataEngineProperty, true);
        m_engine.setNetworkAccessManagerFactory(&m_networkFactory);
        m_engine.setUrlInterceptor(&m_urlInterceptor);
        m_engine.setImportPathList({});
        m_engine.setPluginPathList({});
    }

    QQmlEngine *engine() { return &m_engine; }

private:
    BlockedNetworkFactory m_networkFactory;
    UrlInterceptor m_urlInterceptor;
    QQmlEngine m_engine;
};

namespace {

// Qt 5.15 compiles the body of an inline component without checking it: a binding to a
// property its type lacks, or a value of the wrong type, passes, and creating such a
// component crashes the engine once ids are about (in the component or around the place
// it is used), where elsewhere the same binding is silently left out. So each body is
// compiled once more as the root of a document of its own, where the engine checks it,
// with the file's other inline components declared inside it (unchecked there, as in the
// file) for it to use, and an empty one of its own name and type for them. The body keeps
// its place in the text, and so its line numbers.
QStringList inlineComponentDocuments(const QString &source)
{
    QQmlJS::Engine engine;
    QQmlJS::Lexer lexer{&engine};
    lexer.setCode(source, 1, true);
    QQmlJS::Parser parser{&engine};
    if (!parser.parse() || !parser.ast())
        return {};
    InlineComponentFinder finder;
    parser.ast()->accept(&finder);
    const auto root = parser.ast()->members;
    if (!root)
        return {};
    const int header = int(root->firstSourceLocation().begin());

    QStringList documents;
    for (const auto &component : finder.components) {
        QString document = source;
        blankOut(&document, header, component.definitionBegin);
        blankOut(&document, component.end, document.size());
        QString others = QStringLiteral("\ncomponent %1: %2{}\n")
                                 .arg(component.name,
                                      source.mid(component.definitionBegin, component.bodyBegin - component.definitionBegin));
        for (const auto &other : finder.components) {
            if (&other == &component)
                continue;
            if (component.holds(other))
                blankOut(&document, other.declarationBegin, other.end);
            others += declarationText(source, other, finder.components) + QLatin1Char('\n');
        }
        // Before the closing brace of the body.
        document.insert(component.end - 1, others);
        documents.append(document);
    }
    return documents;
}

QStringList errorTexts(const QList<QQmlError> &errors)
{
    QStringList texts;
    for (const auto &error : errors)
        texts.append(QStringLiteral("%1:%2: %3").arg(error.line()).arg(error.column()).arg(readable(error.description())));
    return texts;
}

// Where an object of the file was declared, as the engine's errors name a place.
QString declaredAt(const QObject *object)
{
    const auto data = QQmlData::get(object);
    if (!data || data->lineNumber == 0)
        return {};
    return QStringLiteral("%1:%2: ").arg(data->lineNumber).arg(data->columnNumber);
}

// The unit keeps its name fields as UTF-8 in a fixed number of bytes; a longer text would
// reach the screens cut where the unit cut it, and two trucks could read the same.
struct UnitTextField
{
    const char *property;
    int bytes;
};

const UnitTextField UnitTextFields[] = {{"licensePlate", 12}, {"equipmentId", 14}};

void collectValueFaults(const DemoState *state, QStringList *faults)
{
    for (const auto value : state->demoValues()) {
        if (const auto fault = value->fault(); !fault.isEmpty())
            faults->append(declaredAt(value) + fault);
    }
    for (const auto child : state->childStates())
        collectValueFaults(child, faults);
}

// What the simulated unit could not hold or the client would refuse at every query: told
// now, with its place, rather than lost at run time.
QStringList unitFaults(const DemoData &data)
{
    QStringList faults;
    for (const auto truck : data.trucks()) {
        for (const auto &field : UnitTextFields) {
            const auto text = truck->property(field.property).toString();
            const auto bytes = text.toUtf8().size();
            if (bytes <= field.bytes)
                continue;
            faults.append(declaredAt(truck)
                          + translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                         "%1 \"%2\" takes %3 bytes in UTF-8, the unit holds %4 "
                                                         "(a letter such as Ż or é takes two)"))
                                    .arg(QLatin1String{field.property}, text)
                                    .arg(bytes)
                                    .arg(field.bytes));
        }
        for (const auto state : truck->states())
            collectValueFaults(state, &faults);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

const ValkornMobile::KeptFile &demoDataFile()
{
    // Some hundred times the example's size: a file beyond it is no demo data.
    static const auto &file = ValkornMobile::LocalFile::keep(
            {"DemoData.qml", ValkornMobile::KeptFile::Documents, "ValkornDevices::Demo::DemoDataLoader",
             QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the demo trucks you described"), nullptr,
             DemoDataSizeBound});
    return file;
}

const ValkornMobile::KeptFile &demoExampleFile()
{
    static const auto &file = ValkornMobile::LocalFile::keep(
            {"DemoData.qml.example", ValkornMobile::KeptFile::Documents, "ValkornDevices::Demo::DemoDataLoader",
             QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the example of a demo file"), nullptr,
             DemoDataSizeBound});
    return file;
}

namespace {

// Among the kept files from the library's load on, as every other one is.
[[maybe_unused]] const auto &s_demoFile = demoDataFile();
[[maybe_unused]] const auto &s_exampleFile = demoExampleFile();

// The first place where the bytes are not UTF-8, as "line:column" of the text read.
QString firstPlaceNotUtf8(const QByteArray &bytes)
{
    int line = 1;
    for (int start = 0; start < bytes.size();) {
        auto end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const auto text = bytes.mid(start, end - start);
        const auto decoded = QString::fromUtf8(text);
        // A replacement character that the file holds as such is text.
        const auto column = decoded.indexOf(QChar::ReplacementCharacter);
        if (column >= 0 && decoded.count(QChar::ReplacementCharacter) != text.count("\xEF\xBF\xBD"))
            return QStringLiteral("%1:%2").arg(line).arg(column + 1);
        start = end + 1;
        ++line;
    }
    return {};
}

} // namespace

DemoDataLoader::DemoDataLoader() = default;

DemoDataLoader::~DemoDataLoader() = default;

DemoData *DemoDataLoader::load(const QString &filePath, QStringList *errors)
{
    errors->clear();

    // A pipe, a device or a huge file is not read at all.
    auto fault = ValkornMobile::FileFault::None;
    const auto bytes = ValkornMobile::LocalFile::read(lcDemoMode(), demoDataFile(), filePath, &fault);
    if (fault != ValkornMobile::FileFault::None) {
        errors->append(ValkornMobile::LocalFile::reason(fault, DemoDataSizeBound));
        return nullptr;
    }
    if (const auto place = firstPlaceNotUtf8(bytes); !place.isEmpty()) {
        errors->append(place + QStringLiteral(": ")
                       + translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                      "the text is not UTF-8 from here on; save the file as UTF-8")));
        return nullptr;
    }

    *errors = checkDocument(QString::fromUtf8(bytes));
    if (!errors->isEmpty())
        return nullptr;

    const auto url = QUrl::fromLocalFile(filePath);
    auto sandbox = std::make_unique<Sandbox>(url);

    // The bytes that were checked are the ones evaluated.
    QQmlComponent component{sandbox->engine()};
    component.setData(bytes, url);

    // Qt does not check the body of an inline component, and creating one with a bad
    // binding can crash the engine: each body is compiled once more as a document of its own.
    if (component.isReady()) {
        for (const auto &document : inlineComponentDocuments(QString::fromUtf8(bytes))) {
            Sandbox check{url};
            QQmlComponent body{check.engine()};
            body.setData(document.toUtf8(), url);
            errors->append(errorTexts(body.errors()));
        }
        if (!errors->isEmpty())
            return nullptr;
    }

    // A value that gives nothing (a name the program does not know) is only warned about
    // by the engine, and the truck would come out half made: it counts as an error.
    const auto engine = sandbox->engine();
    QList<QQmlError> warnings;
    const auto collecting = QObject::connect(engine, &QQmlEngine::warnings, engine,
                                             [&warnings](const QList<QQmlError> &list) { warnings += list; });
    engine->setOutputWarningsToStandardError(false);
    auto object = component.isReady() ? component.create() : nullptr;
    engine->setOutputWarningsToStandardError(true);
    QObject::disconnect(collecting);

    errors->append(errorTexts(component.errors()));
    const auto source = QString::fromUtf8(bytes);
    for (const auto &warning : std::as_const(warnings))
        errors->append(describeWarning(source, warning));
    if (!warnings.isEmpty()) {
        delete object;
        object = nullptr;
    }
    if (!object) {
        if (errors->isEmpty())
            errors->append(
                    translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader", "the file could not be evaluated")));
        return nullptr;
    }

    const auto data = qobject_cast<DemoData *>(object);
    if (!data) {
        errors->append(translated(QT_TRANSLATE_NOOP("ValkornDevices::Demo::DemoDataLoader",
                                                    "the root object is a %1, not a DemoData"))
                               .arg(QString::fromLatin1(nativeClassName(object->metaObject()))));
        delete object;
        return nullptr;
    }

    *errors = unitFaults(*data);
    if (!errors->isEmpty()) {
        delete data;
        return nullptr;
    }

    QQmlEngine::setObjectOwnership(data, QQmlEngine::CppOwnership);
    m_sandboxes.push_back(std::move(sandbox));
    return data;
}

QStringList DemoDataLoader::checkDocument(const QString &source)
{
    QQmlJS::Engine engine;
    QQmlJS::Lexer lexer{&engine};
    lexer.setCode(source, 1, true);
    QQmlJS::Parser parser{&engine};

    if (!parser.parse()) {
        QStringList errors;
        for (const auto &message : parser.diagnosticMessages()) {
            if (message.isError())
                errors.append(describeLocation(message.loc) + readable(message.message));
        }
        return errors;
    }

    DocumentChecker checker;
    parser.ast()->accept(&checker);
    return checker.errors;
}

bool DemoDataLoader::isDemoDataEngine(const QJSEngine *engine)
{
    return engine && engine->property(DemoDataEngineProperty).toBool();
}

bool DemoDataLoader::refuseService(const QJSEngine *engine, const char *serviceName)
{
    if (!isDemoDataEngine(engine))
        return false;
    qCWarning(lcDemoMode, "Demo data cannot use %s", serviceName);
    return true;
}

} // namespace ValkornDevices::Demo
