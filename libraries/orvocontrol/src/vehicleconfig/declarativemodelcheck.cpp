#include "declarativemodelcheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <private/qqmljsast_p.h>
#include <private/qqmljsengine_p.h>
#include <private/qqmljslexer_p.h>
#include <private/qqmljsparser_p.h>

#include <algorithm>
#include <functional>

namespace OrvoControl {

namespace {

using namespace QQmlJS::AST;

// Sizes in characters saturate far above any bound.
constexpr qint64 Huge = qint64{1} << 50;
constexpr qint64 NumberCharacters = 24;
constexpr qint64 ObjectCharacters = 16;
constexpr qint64 ValueTypeCharacters = 64;
// Reasons past this many are left to the log line's reader to find after the first are mended.
constexpr int MaxReasons = 3;

qint64 add(qint64 a, qint64 b)
{
    return std::min(Huge, a + b);
}

qint64 times(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > Huge / b ? Huge : std::min(Huge, a * b);
}

// The model's helpers that return a number, whatever they are given.
const QStringList NumberHelpers = {QStringLiteral("statusFromValue"), QStringLiteral("statusFromCurrent"),
                                   QStringLiteral("pressureFromCounts"), QStringLiteral("minutesToHours"),
                                   QStringLiteral("bindingHint")};
const QStringList TranslationFunctions = {QStringLiteral("qsTr"), QStringLiteral("qsTranslate")};
const QStringList ValueTypeFunctions = {QStringLiteral("Qt.point"), QStringLiteral("Qt.rect"), QStringLiteral("Qt.size")};
const QString KnownValueFunction = QStringLiteral("makeKnownValue");
// Names that stand for constants wherever they are read.
const QStringList ConstantNames = {QStringLiteral("undefined"), QStringLiteral("NaN"), QStringLiteral("Infinity")};

// What an expression gives a binding's value.
struct Summary
{
    qint64 characters = 0;
    // Bindings of the document whose values flow into it.
    QVector<int> bindings;
    // Values of the program (an unbound property, a member of what the program looks up),
    // which the program may make from parts of the document.
    QStringList made;
    // Whether such values are joined to more text or put in a list, not only chosen.
    bool joined = false;

    bool carries() const { return !bindings.isEmpty() || !made.isEmpty(); }
};

Summary constant(qint64 characters)
{
    Summary summary;
    summary.characters = characters;
    return summary;
}

Summary join(Summary left, const Summary &right)
{
    left.joined = left.carries() || right.carries() || left.joined || right.joined;
    left.characters = add(left.characters, right.characters);
    left.bindings += right.bindings;
    left.made += right.made;
    return left;
}

// One of the two, whichever is taken.
Summary choose(Summary left, const Summary &right)
{
    left.joined = left.joined || right.joined;
    left.characters = std::max(left.characters, right.characters);
    left.bindings += right.bindings;
    left.made += right.made;
    return left;
}

int placeholders(const QStringRef &text)
{
    static const QRegularExpression placeholder{QStringLiteral("%\\d")};
    return text.toString().count(placeholder);
}

QString qualifiedName(UiQualifiedId *id)
{
    QStringList parts;
    for (; id; id = id->next)
        parts.append(id->name.toString());
    return parts.join(QLatin1Char('.'));
}

QString describe(Node *node)
{
    switch (node->kind) {
    case Node::Kind_FunctionExpression:
    case Node::Kind_FunctionDeclaration:
        return static_cast<FunctionExpression *>(node)->isArrowFunction ? QStringLiteral("an arrow function")
                                                                        : QStringLiteral("a function");
    case Node::Kind_NewExpression:
    case Node::Kind_NewMemberExpression:
        return QStringLiteral("new");
    case Node::Kind_PreIncrementExpression:
    case Node::Kind_PostIncrementExpression:
    case Node::Kind_PreDecrementExpression:
    case Node::Kind_PostDecrementExpression:
        return QStringLiteral("++ or --");
    case Node::Kind_DeleteExpression:
        return QStringLiteral("delete");
    case Node::Kind_VoidExpression:
        return QStringLiteral("void");
    case Node::Kind_RegExpLiteral:
        return QStringLiteral("a regular expression");
    case Node::Kind_TemplateLiteral:
    case Node::Kind_TaggedTemplate:
        return QStringLiteral("a template text");
    case Node::Kind_ObjectPattern:
        return QStringLiteral("an object literal");
    case Node::Kind_ThisExpression:
        return QStringLiteral("this");
    case Node::Kind_Expression:
        return QStringLiteral("the comma operator");
    case Node::Kind_ClassExpression:
        return QStringLiteral("a class");
    default:
        return QStringLiteral("an expression of another kind");
    }
}

class Checker
{
public:
    QString refusal(const QByteArray &document);

private:
    struct Object
    {
        QString name;
        // Property paths ("label", "font.bold") to the bindings and the objects bound to them;
        // -1 for a list of objects.
        QHash<QString, int> bindings;
        QHash<QString, int> children;
    };

    struct Binding
    {
        int object = 0;
        QString path;
        ExpressionNode *expression = nullptr;
        Summary summary;
        // Its value is, or is chosen from, one the program makes.
        bool made = false;
        bool reachesMade = false;
        qint64 characters = 0;
        int component = -1;
    };

    void refuse(const QString &reason);
    int addObject(UiQualifiedId *type);
    void collect(UiObjectInitializer *initializer, int object, int depth);
    void collectMember(UiObjectMember *member, int object, int depth);
    bool isPlainProperty(const QString &path);
    void addBinding(int object, const QString &path, Statement *statement);
    QString bindingName(int binding) const;

    Summary summarize(ExpressionNode *node, int object, int depth);
    Summary reference(ExpressionNode *node, int object, int depth);
    Summary resolve(const QStringList &segments, int object);
    Summary call(CallExpression *node, int object, int depth);
    // A text that .arg fills: a literal or a translation; its placeholders in `count`.
    Summary text(ExpressionNode *node, int object, int depth, int *count);
    QVector<ExpressionNode *> arguments(CallExpression *node);

    void checkGrowth();
    void components();
    void checkCost();

    // The document's text where a node stands, cut short, for the log.
    QString sourceText(Node *node) const;

    QString m_code;
    QStringList m_reasons;
    QVector<Object> m_objects;
    QVector<Binding> m_bindings;
    QHash<QString, int> m_ids;
    // Every binding that each binding reads, through any operator, once for each time it
    // reads it; filled while the bindings' grammar is checked (the binding in m_reading).
    QVector<QVector<int>> m_reads;
    int m_reading = -1;
    // While sizes are computed: the sizes known, else null.
    const QVector<qint64> *m_sizes = nullptr;
};

void Checker::refuse(const QString &reason)
{
    if (m_reasons.size() < MaxReasons && !m_reasons.contains(reason))
        m_reasons.append(reason);
}

QString Checker::refusal(const QByteArray &document)
{
    if (document.size() > DeclarativeModelCheck::MaxDocumentBytes)
        return QStringLiteral("it is larger than %1 KiB").arg(DeclarativeModelCheck::MaxDocumentBytes / 1024);
    m_code = QString::fromUtf8(document);
    QQmlJS::Engine engine;
    QQmlJS::Lexer lexer{&engine};
    lexer.setCode(m_code, 1, true);
    QQmlJS::Parser parser{&engine};
    if (!parser.parse() || !parser.ast())
        return QStringLiteral("it does not parse: line %1: %2").arg(parser.errorLineNumber()).arg(parser.errorMessage());

    const auto program = parser.ast();
    for (auto header = program->headers; header; header = header->next) {
        if (const auto pragma = cast<UiPragma *>(header->headerItem))
            refuse(QStringLiteral("it uses the pragma %1").arg(pragma->name.toString()));
    }
    const auto members = program->members;
    const auto root = members ? cast<UiObjectDefinition *>(members->member) : nullptr;
    if (!root || members->next)
        return QStringLiteral("it does not declare one object");
    collect(root->initializer, addObject(root->qualifiedTypeNameId), 1);

    // Every binding's grammar first: the growth of values is judged only where every
    // expression is one the program takes.
    m_reads.resize(m_bindings.size());
    for (int index = 0; index < m_bindings.size(); ++index) {
        auto &binding = m_bindings[index];
        m_reading = index;
        binding.summary = summarize(binding.expression, binding.object, 1);
    }
    m_reading = -1;
    if (m_reasons.isEmpty())
        checkGrowth();
    return m_reasons.join(QLatin1String("; "));
}

int Checker::addObject(UiQualifiedId *type)
{
    m_objects.append({qualifiedName(type), {}, {}});
    return m_objects.size() - 1;
}

void Checker::collect(UiObjectInitializer *initializer, int object, int depth)
{
    if (depth > DeclarativeModelCheck::MaxDepth) {
        refuse(QStringLiteral("it nests objects more deeply than %1 levels").arg(DeclarativeModelCheck::MaxDepth));
        return;
    }
    for (auto member = initializer ? initializer->members : nullptr; member; member = member->next)
        collectMember(member->member, object, depth);
}

void Checker::collectMember(UiObjectMember *member, int object, int depth)
{
    if (const auto definition = cast<UiObjectDefinition *>(member)) {
        collect(definition->initializer, addObject(definition->qualifiedTypeNameId), depth + 1);
    } else if (const auto bound = cast<UiObjectBinding *>(member)) {
        const auto path = qualifiedName(bound->qualifiedId);
        if (bound->hasOnToken) {
            refuse(QStringLiteral("it uses the value source %1 on %2").arg(qualifiedName(bound->qualifiedTypeNameId), path));
        } else if (isPlainProperty(path)) {
            const auto child = addObject(bound->qualifiedTypeNameId);
            m_objects[object].children.insert(path, child);
            collect(bound->initializer, child, depth + 1);
        }
    } else if (const auto list = cast<UiArrayBinding *>(member)) {
        const auto path = qualifiedName(list->qualifiedId);
        if (isPlainProperty(path))
            m_objects[object].children.insert(path, -1);
        for (auto item = list->members; item; item = item->next)
            collectMember(item->member, object, depth);
    } else if (const auto script = cast<UiScriptBinding *>(member)) {
        const auto path = qualifiedName(script->qualifiedId);
        if (path == QLatin1String("id")) {
            const auto statement = cast<ExpressionStatement *>(script->statement);
            if (const auto id = statement ? cast<IdentifierExpression *>(statement->expression) : nullptr) {
                m_ids.insert(id->name.toString(), object);
                m_objects[object].name = id->name.toString();
            }
        } else if (isPlainProperty(path)) {
            addBinding(object, path, script->statement);
        }
    } else if (const auto declared = cast<UiPublicMember *>(member)) {
        const auto name = declared->name.toString();
        const auto type = declared->memberType ? declared->memberType->name : QStringRef{};
        if (declared->type == UiPublicMember::Signal) {
            refuse(QStringLiteral("it uses the signal %1").arg(name));
        } else if (type == QLatin1String("var") || type == QLatin1String("variant")) {
            refuse(QStringLiteral("it uses the var property %1").arg(name));
        } else if (type == QLatin1String("alias")) {
            refuse(QStringLiteral("it uses the alias %1").arg(name));
        } else if (declared->statement) {
            addBinding(object, name, declared->statement);
        } else if (declared->binding) {
            collectMember(declared->binding, object, depth);
        }
    } else if (const auto source = cast<UiSourceElement *>(member)) {
        const auto function = cast<FunctionDeclaration *>(source->sourceElement);
        refuse(function ? QStringLiteral("it uses the function %1").arg(function->name.toString())
                        : QStringLiteral("it uses a script statement"));
    } else if (const auto enumeration = cast<UiEnumDeclaration *>(member)) {
        refuse(QStringLiteral("it uses the enumeration %1").arg(enumeration->name.toString()));
    } else if (const auto component = cast<UiInlineComponent *>(member)) {
        refuse(QStringLiteral("it uses the inline component %1").arg(component->name.toString()));
    } else if (member->kind != Node::Kind_UiRequired) {
        refuse(QStringLiteral("it uses a declaration of another kind"));
    }
}

// Qt compiles a name as a signal handler when "on" is followed by underscores, if any, and an
// upper-case letter of any script (on_TickChanged for a property _tick, onÄnderungChanged).
bool isHandlerName(const QString &name)
{
    if (!name.startsWith(QLatin1String("on")))
        return false;
    for (int index = 2; index < name.size(); ++index) {
        if (name.at(index) != QLatin1Char('_'))
            return name.at(index).isUpper();
    }
    return false;
}

// Handlers run code when something changes, attached objects bring behaviour of their own.
bool Checker::isPlainProperty(const QString &path)
{
    const auto segments = path.split(QLatin1Char('.'));
    if (isHandlerName(segments.constLast())) {
        refuse(QStringLiteral("it uses the signal handler %1").arg(path));
        return false;
    }
    if (segments.size() > 1 && segments.constFirst().at(0).isUpper()) {
        refuse(QStringLiteral("it uses the attached property %1").arg(path));
        return false;
    }
    return true;
}

void Checker::addBinding(int object, const QString &path, Statement *statement)
{
    const auto expression = cast<ExpressionStatement *>(statement);
    if (!expression) {
        refuse(QStringLiteral("it uses statements in the binding %1.%2").arg(m_objects.at(object).name, path));
        return;
    }
    m_objects[object].bindings.insert(path, m_bindings.size());
    Binding binding;
    binding.object = object;
    binding.path = path;
    binding.expression = expression->expression;
    m_bindings.append(binding);
}

QString Checker::sourceText(Node *node) const
{
    constexpr int Longest = 48;
    const auto first = node->firstSourceLocation().begin();
    const auto text = m_code.mid(int(first), int(node->lastSourceLocation().end() - first)).simplified();
    return text.size() > Longest ? text.left(Longest) + QStringLiteral("…") : text;
}

QString Checker::bindingName(int binding) const
{
    const auto &bound = m_bindings.at(binding);
    return m_objects.at(bound.object).name + QLatin1Char('.') + bound.path;
}

Summary Checker::summarize(ExpressionNode *node, int object, int depth)
{
    if (depth > DeclarativeModelCheck::MaxDepth) {
        refuse(QStringLiteral("it nests expressions more deeply than %1 levels").arg(DeclarativeModelCheck::MaxDepth));
        return {};
    }
    switch (node->kind) {
    case Node::Kind_StringLiteral:
        return constant(static_cast<StringLiteral *>(node)->value.size());
    case Node::Kind_NumericLiteral:
    case Node::Kind_TrueLiteral:
    case Node::Kind_FalseLiteral:
    case Node::Kind_NullExpression:
        return constant(NumberCharacters);
    case Node::Kind_NestedExpression:
        return summarize(static_cast<NestedExpression *>(node)->expression, object, depth + 1);
    case Node::Kind_IdentifierExpression:
    case Node::Kind_FieldMemberExpression:
    case Node::Kind_ArrayMemberExpression:
        return reference(node, object, depth);
    case Node::Kind_NotExpression:
        summarize(static_cast<NotExpression *>(node)->expression, object, depth + 1);
        return constant(NumberCharacters);
    case Node::Kind_UnaryMinusExpression:
        summarize(static_cast<UnaryMinusExpression *>(node)->expression, object, depth + 1);
        return constant(NumberCharacters);
    case Node::Kind_UnaryPlusExpression:
        summarize(static_cast<UnaryPlusExpression *>(node)->expression, object, depth + 1);
        return constant(NumberCharacters);
    case Node::Kind_TildeExpression:
        summarize(static_cast<TildeExpression *>(node)->expression, object, depth + 1);
        return constant(NumberCharacters);
    case Node::Kind_TypeOfExpression:
        summarize(static_cast<TypeOfExpression *>(node)->expression, object, depth + 1);
        return constant(NumberCharacters);
    case Node::Kind_ConditionalExpression: {
        const auto conditional = static_cast<ConditionalExpression *>(node);
        summarize(conditional->expression, object, depth + 1);
        return choose(summarize(conditional->ok, object, depth + 1), summarize(conditional->ko, object, depth + 1));
    }
    case Node::Kind_BinaryExpression: {
        const auto binary = static_cast<BinaryExpression *>(node);
        const auto left = summarize(binary->left, object, depth + 1);
        const auto right = summarize(binary->right, object, depth + 1);
        switch (binary->op) {
        case QSOperator::Add:
            return join(left, right);
        case QSOperator::And:
        case QSOperator::Or:
        case QSOperator::Coalesce:
            return choose(left, right);
        case QSOperator::BitAnd:
        case QSOperator::BitOr:
        case QSOperator::BitXor:
        case QSOperator::Div:
        case QSOperator::Equal:
        case QSOperator::Exp:
        case QSOperator::Ge:
        case QSOperator::Gt:
        case QSOperator::Le:
        case QSOperator::LShift:
        case QSOperator::Lt:
        case QSOperator::Mod:
        case QSOperator::Mul:
        case QSOperator::NotEqual:
        case QSOperator::RShift:
        case QSOperator::StrictEqual:
        case QSOperator::StrictNotEqual:
        case QSOperator::Sub:
        case QSOperator::URShift:
            return constant(NumberCharacters);
        case QSOperator::In:
        case QSOperator::InstanceOf:
        case QSOperator::As:
            refuse(QStringLiteral("it uses the operators in, instanceof or as"));
            return {};
        default:
            refuse(QStringLiteral("it uses an assignment"));
            return {};
        }
    }
    case Node::Kind_ArrayPattern: {
        Summary list;
        for (auto element = static_cast<ArrayPattern *>(node)->elements; element; element = element->next) {
            if (!element->element)
                continue;
            if (element->element->type != PatternElement::Literal || !element->element->initializer) {
                refuse(QStringLiteral("it uses a spread in a list"));
                continue;
            }
            list = join(list, summarize(element->element->initializer, object, depth + 1));
            list.characters = add(list.characters, 1);
        }
        return list;
    }
    case Node::Kind_CallExpression:
        return call(static_cast<CallExpression *>(node), object, depth);
    default:
        refuse(QStringLiteral("it uses %1").arg(describe(node)));
        return {};
    }
}

Summary Checker::reference(ExpressionNode *node, int object, int depth)
{
    QStringList segments;
    auto base = node;
    for (;;) {
        if (const auto member = cast<FieldMemberExpression *>(base)) {
            segments.prepend(member->name.toString());
            base = member->base;
        } else if (const auto element = cast<ArrayMemberExpression *>(base)) {
            if (const auto key = cast<StringLiteral *>(element->expression)) {
                segments.prepend(key->value.toString());
            } else if (!cast<NumericLiteral *>(element->expression)) {
                refuse(QStringLiteral("it uses a computed subscript"));
                return {};
            }
            base = element->base;
        } else {
            break;
        }
    }
    if (const auto name = cast<IdentifierExpression *>(base)) {
        segments.prepend(name->name.toString());
        return resolve(segments, object);
    }
    // A member of what the program looks up (sensor("gear").value).
    if (const auto lookup = cast<CallExpression *>(base)) {
        call(lookup, object, depth + 1);
        Summary made;
        made.made.append(QStringLiteral("(…).") + segments.join(QLatin1Char('.')));
        made.characters = DeclarativeModelCheck::ExternalCharacters;
        return made;
    }
    refuse(QStringLiteral("it uses the member of a value it computes, %1").arg(sourceText(node)));
    return {};
}

// Where a name leads: a binding of the document (id.label, a property the object or the root
// binds), an object, a constant, or a value the program makes.
Summary Checker::resolve(const QStringList &segments, int object)
{
    const auto &first = segments.constFirst();
    if (segments.size() == 1 && ConstantNames.contains(first))
        return constant(NumberCharacters);
    // Enumerations and types: their members are the program's constants.
    if (first.at(0).isUpper())
        return constant(DeclarativeModelCheck::ExternalCharacters);

    auto target = m_ids.value(first, -1);
    auto rest = segments.mid(1);
    if (target < 0) {
        target = object;
        rest = segments;
        // A name that the nested object does not bind may be its own property or the root's.
        if (object != 0 && !m_objects.at(object).bindings.contains(first) && !m_objects.at(object).children.contains(first))
            target = -1;
    }
    while (target >= 0 && !rest.isEmpty()) {
        const auto &current = m_objects.at(target);
        if (const auto bound = current.bindings.constFind(rest.join(QLatin1Char('.'))); bound != current.bindings.cend()) {
            if (m_reading >= 0)
                m_reads[m_reading].append(*bound);
            Summary binding;
            binding.bindings.append(*bound);
            binding.characters = m_sizes ? m_sizes->at(*bound) : 0;
            return binding;
        }
        const auto child = current.children.value(rest.constFirst(), -2);
        // A list of the document's objects holds nothing that grows.
        if (child == -1 && rest.size() == 1)
            return constant(ObjectCharacters);
        if (child < 0)
            break;
        target = child;
        rest.removeFirst();
    }
    if (target >= 0 && rest.isEmpty())
        return constant(ObjectCharacters);
    Summary made;
    made.made.append(segments.join(QLatin1Char('.')));
    made.characters = DeclarativeModelCheck::ExternalCharacters;
    return made;
}

QVector<ExpressionNode *> Checker::arguments(CallExpression *node)
{
    QVector<ExpressionNode *> list;
    for (auto argument = node->arguments; argument; argument = argument->next) {
        if (argument->isSpreadElement)
            refuse(QStringLiteral("it uses a spread in a call"));
        list.append(argument->expression);
    }
    return list;
}

Summary Checker::call(CallExpression *node, int object, int depth)
{
    QString callee;
    if (const auto name = cast<IdentifierExpression *>(node->base))
        callee = name->name.toString();
    else if (const auto member = cast<FieldMemberExpression *>(node->base); member && cast<IdentifierExpression *>(member->base))
        callee = cast<IdentifierExpression *>(member->base)->name.toString() + QLatin1Char('.') + member->name.toString();
    const auto given = arguments(node);
    const auto literal = [&given](int index) { return index < given.size() ? cast<StringLiteral *>(given.at(index)) : nullptr; };

    if (callee == QLatin1String("_") || TranslationFunctions.contains(callee)
        || (cast<FieldMemberExpression *>(node->base) && cast<FieldMemberExpression *>(node->base)->name == QLatin1String("arg"))) {
        int count = 0;
        return text(node, object, depth, &count);
    }
    if (callee == QLatin1String("asset") && given.size() == 1 && literal(0))
        return constant(add(literal(0)->value.size(), DeclarativeModelCheck::ExternalCharacters));
    if (callee == QLatin1String("sensor") && given.size() == 1 && literal(0))
        return constant(ObjectCharacters);
    if (callee == QLatin1String("readingOf") && given.size() == 2) {
        summarize(given.at(0), object, depth + 1);
        return choose(constant(NumberCharacters), summarize(given.at(1), object, depth + 1));
    }
    // A parameter's known value, a number and its name, as the built-in models list them.
    if ((callee == KnownValueFunction || callee.endsWith(QLatin1Char('.') + KnownValueFunction)) && given.size() == 2) {
        summarize(given.at(0), object, depth + 1);
        int count = 0;
        return constant(add(ValueTypeCharacters, text(given.at(1), object, depth + 1, &count).characters));
    }
    if (NumberHelpers.contains(callee) || ValueTypeFunctions.contains(callee)) {
        for (const auto argument : given)
            summarize(argument, object, depth + 1);
        return constant(NumberHelpers.contains(callee) ? NumberCharacters : ValueTypeCharacters);
    }
    if (callee.isEmpty())
        refuse(QStringLiteral("it uses %1").arg(sourceText(node->base)));
    else if (DeclarativeModelCheck::helpers().contains(callee))
        refuse(QStringLiteral("it uses %1 with other arguments than literal texts").arg(callee));
    else
        refuse(QStringLiteral("it uses %1").arg(callee));
    return {};
}

// Texts of literals and translations, and those filled with more of them: their size is
// known from the document, a catalogue's translation counted as the program's text.
Summary Checker::text(ExpressionNode *node, int object, int depth, int *count)
{
    if (depth > DeclarativeModelCheck::MaxDepth) {
        refuse(QStringLiteral("it nests expressions more deeply than %1 levels").arg(DeclarativeModelCheck::MaxDepth));
        return {};
    }
    if (const auto literal = cast<StringLiteral *>(node)) {
        *count = placeholders(literal->value);
        return constant(literal->value.size());
    }
    const auto callNode = cast<CallExpression *>(node);
    if (!callNode) {
        refuse(QStringLiteral("it uses translations of other than literal texts"));
        return {};
    }
    const auto given = arguments(callNode);
    if (const auto name = cast<IdentifierExpression *>(callNode->base)) {
        if (name->name == QLatin1String("_") && given.size() == 1)
            return text(given.at(0), object, depth + 1, count);
        const auto source = given.isEmpty() ? nullptr : cast<StringLiteral *>(given.constFirst());
        const bool translation = TranslationFunctions.contains(name->name.toString()) && source;
        // qsTr's count of a plural and qsTranslate's text after its context.
        const auto second = given.size() > 1 ? cast<StringLiteral *>(given.at(1)) : nullptr;
        if (translation && name->name == QLatin1String("qsTranslate") && second && given.size() <= 3) {
            *count = placeholders(second->value);
            return constant(add(second->value.size(), DeclarativeModelCheck::ExternalCharacters));
        }
        if (translation && name->name == QLatin1String("qsTr") && given.size() <= 3 && (given.size() < 2 || second)) {
            if (given.size() == 3)
                summarize(given.at(2), object, depth + 1);
            *count = placeholders(source->value);
            return constant(add(source->value.size(), DeclarativeModelCheck::ExternalCharacters));
        }
        refuse(QStringLiteral("it uses %1 with other arguments than literal texts").arg(name->name.toString()));
        return {};
    }
    const auto member = cast<FieldMemberExpression *>(callNode->base);
    if (!member || member->name != QLatin1String("arg")) {
        refuse(QStringLiteral("it uses %1").arg(sourceText(callNode->base)));
        return {};
    }
    // .arg fills the lowest placeholder everywhere it stands: a text of arguments that
    // bring no placeholders of their own grows by no more than their copies.
    auto filled = text(member->base, object, depth + 1, count);
    for (const auto argument : given) {
        int inner = 0;
        const auto value = text(argument, object, depth + 1, &inner);
        if (inner > 0)
            refuse(QStringLiteral("it fills a text with one that has placeholders of its own"));
        filled.characters = add(filled.characters, times(*count, value.characters));
    }
    return filled;
}

// No binding joins a value that the program may make from other parts of the document (a
// derived label, the descriptions a function gathers) to more text, and no bindings that
// join grow from one another: every text and list is then made of the document's own
// literals and of the program's texts, in sizes known before anything runs.
void Checker::checkGrowth()
{
    for (int index = 0; index < m_bindings.size(); ++index) {
        auto &binding = m_bindings[index];
        const auto &summary = binding.summary;
        binding.made = !summary.made.isEmpty();
        for (const auto &made : summary.made) {
            if (DeclarativeModelCheck::gatheringProperties().contains(made.section(QLatin1Char('.'), -1)))
                refuse(QStringLiteral("its binding %1 takes on %2, which the program gathers from other parts")
                               .arg(bindingName(index), made));
        }
        if (summary.joined && binding.made)
            refuse(QStringLiteral("its binding %1 joins %2, which the program makes, to more text or a list")
                           .arg(bindingName(index), summary.made.constFirst()));
    }
    if (!m_reasons.isEmpty())
        return;
    components();
    if (m_reasons.isEmpty())
        checkCost();
}

// The bindings in groups that take their values from one another (Tarjan's strongly
// connected components, without recursion), each group after those it takes values from;
// their sizes in that order.
void Checker::components()
{
    const int count = m_bindings.size();
    QVector<int> order(count, -1);
    QVector<int> lowest(count, 0);
    QVector<bool> onStack(count, false);
    QVector<int> stack;
    QVector<qint64> sizes(count, 0);
    int next = 0;
    int componentCount = 0;
    qint64 total = 0;

    const auto finish = [&](int root) {
        QVector<int> members;
        int member = -1;
        do {
            member = stack.takeLast();
            onStack[member] = false;
            m_bindings[member].component = componentCount;
            members.append(member);
        } while (member != root);
        bool cyclic = members.size() > 1;
        bool joined = false;
        bool reachesMade = false;
        for (const auto index : qAsConst(members)) {
            const auto &binding = m_bindings.at(index);
            joined = joined || binding.summary.joined;
            reachesMade = reachesMade || binding.made;
            for (const auto target : binding.summary.bindings) {
                cyclic = cyclic || target == index;
                if (m_bindings.at(target).component != componentCount)
                    reachesMade = reachesMade || m_bindings.at(target).reachesMade;
            }
        }
        if (cyclic && joined) {
            refuse(members.size() == 1 ? QStringLiteral("its binding %1 takes its value from itself and grows")
                                                 .arg(bindingName(members.constFirst()))
                                       : QStringLiteral("its bindings %1 and %2 take their values from one another and grow")
                                                 .arg(bindingName(members.at(1)), bindingName(members.at(0))));
        }
        for (const auto index : qAsConst(members)) {
            const auto &binding = m_bindings.at(index);
            if (!binding.summary.joined)
                continue;
            for (const auto target : binding.summary.bindings) {
                if (m_bindings.at(target).reachesMade)
                    refuse(QStringLiteral("its binding %1 joins %2, which takes a value the program makes, to more "
                                          "text or a list")
                                   .arg(bindingName(index), bindingName(target)));
            }
        }
        // Sizes: members of a group only choose among one another's values.
        m_sizes = &sizes;
        qint64 size = 0;
        for (const auto index : qAsConst(members))
            size = std::max(size, m_bindings.at(index).made ? DeclarativeModelCheck::ExternalCharacters
                                                            : summarize(m_bindings.at(index).expression,
                                                                        m_bindings.at(index).object, 1)
                                                                      .characters);
        m_sizes = nullptr;
        for (const auto index : qAsConst(members)) {
            sizes[index] = size;
            m_bindings[index].reachesMade = reachesMade;
            total = add(total, size);
        }
        ++componentCount;
    };

    for (int start = 0; start < count; ++start) {
        if (order[start] >= 0)
            continue;
        // Each frame: a binding and how many of its targets were looked at.
        QVector<QPair<int, int>> frames{{start, 0}};
        order[start] = lowest[start] = next++;
        stack.append(start);
        onStack[start] = true;
        while (!frames.isEmpty()) {
            auto &[index, visited] = frames.last();
            const auto &targets = m_bindings.at(index).summary.bindings;
            if (visited < targets.size()) {
                const auto target = targets.at(visited++);
                if (order[target] < 0) {
                    order[target] = lowest[target] = next++;
                    stack.append(target);
                    onStack[target] = true;
                    frames.append({target, 0});
                } else if (onStack[target]) {
                    lowest[index] = std::min(lowest[index], order[target]);
                }
                continue;
            }
            const auto done = index;
            frames.removeLast();
            if (lowest[done] == order[done])
                finish(done);
            if (!frames.isEmpty())
                lowest[frames.last().first] = std::min(lowest[frames.last().first], lowest[done]);
        }
    }
    if (total > DeclarativeModelCheck::MaxCharacters)
        refuse(QStringLiteral("its bindings could make more than %1 MB of text and lists together")
                       .arg(DeclarativeModelCheck::MaxCharacters * 2 >> 20));
}

// What one change may cost: a binding whose value changes has every binding that reads it
// evaluated again, once for each read (a binding that reads the same value twice is counted
// twice), and each of those that changes has its readers evaluated in turn, whatever operators
// join them. Counted from the last group of bindings to the first (the groups come each after
// those it reads): the evaluations that a change of one binding sets off are its own and
// those of every path on to its readers. A group that reads itself is counted as each of its
// members evaluated once for every path into the group. A change of a reading, of the
// language or the creation of the model sets off at most the sum over every binding.
void Checker::checkCost()
{
    const int count = m_bindings.size();
    int groups = 0;
    for (const auto &binding : qAsConst(m_bindings))
        groups = std::max(groups, binding.component + 1);
    QVector<QVector<int>> members(groups);
    for (int index = 0; index < count; ++index)
        members[m_bindings.at(index).component].append(index);
    QVector<QVector<int>> readers(count);
    for (int index = 0; index < count; ++index) {
        for (const auto read : qAsConst(m_reads.at(index)))
            readers[read].append(index);
    }
    QVector<qint64> evaluations(count, 0);
    qint64 total = 0;
    for (int group = groups - 1; group >= 0; --group) {
        const auto &inGroup = members.at(group);
        qint64 onwards = 1;
        for (const auto member : inGroup) {
            for (const auto reader : qAsConst(readers.at(member))) {
                if (m_bindings.at(reader).component != group)
                    onwards = add(onwards, evaluations.at(reader));
            }
        }
        const auto each = inGroup.size() == 1 ? onwards : times(inGroup.size(), onwards);
        for (const auto member : inGroup) {
            evaluations[member] = each;
            total = add(total, each);
        }
    }
    if (total > DeclarativeModelCheck::MaxEvaluations)
        refuse(QStringLiteral("one change of a value could evaluate its bindings more than %1 times")
                       .arg(DeclarativeModelCheck::MaxEvaluations));
}

} // namespace

const QStringList &DeclarativeModelCheck::helpers()
{
    static const QStringList names = [] {
        QStringList all{QStringLiteral("_"), QStringLiteral("asset"), QStringLiteral("sensor"), QStringLiteral("readingOf")};
        all += TranslationFunctions + NumberHelpers + ValueTypeFunctions;
        all += KnownValueFunction;
        return all;
    }();
    return names;
}

// A property here gathers texts or values of several parts of the model; one that the program
// adds later must be named here (the configuration test looks at every type a model may use).
const QStringList &DeclarativeModelCheck::gatheringProperties()
{
    // A function's blocking conditions and their tests, its instructions' text made of them,
    // and the values the program adds to a parameter's own.
    static const QStringList names{QStringLiteral("currentlyBlockingConditionDescriptions"),
                                   QStringLiteral("currentlyBlockingConditionTests"), QStringLiteral("text"),
                                   QStringLiteral("knownValues")};
    return names;
}

QString DeclarativeModelCheck::refusal(const QByteArray &document)
{
    return Checker{}.refusal(document);
}

} // namespace OrvoControl
