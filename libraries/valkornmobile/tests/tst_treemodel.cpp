// The tree model base under Qt's model checker, and the node list's own rules.
#include "toolkit/abstracttreemodel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace ValkornMobile;

namespace {

// Goes up in TextNode's constructor and down in its destructor, so a leaked node shows as a count
// that is too high.
int s_liveNodes = 0;

class TextNode : public AbstractTreeModel::Node
{
public:
    explicit TextNode(QString text, Node *parent = nullptr)
        : Node{parent}
        , text{std::move(text)}
    {
        ++s_liveNodes;
    }
    ~TextNode() override { --s_liveNodes; }

    QVariant data(int column, int role) const override
    {
        return column == 0 && role == Qt::DisplayRole ? QVariant{text} : QVariant{};
    }

    const QString text;
};

// A subclass the way a program writes one: it announces its own inserts and removals.
class TextTreeModel : public AbstractTreeModel
{
public:
    TextTreeModel()
        : AbstractTreeModel{new TextNode{QStringLiteral("root")}}
    {}

    TextNode *insertNode(Node *parent, int row, const QString &text)
    {
        // The rows are announced before the list changes and closed after it, as Qt's models
        // require. One node is one row, so row is both first and last.
        beginInsertRows(indexForNode(parent), row, row);
        // Created without a parent, because the constructor would append it to the parent's list
        // at once, at the end instead of at row.
        const auto node = new TextNode{text};
        parent->insert(row, node);
        endInsertRows();
        return node;
    }

    void removeNodes(Node *parent, int first, int last)
    {
        // Here last is one past the end, as Node::remove() takes it, while beginRemoveRows() wants
        // the last row itself: 0, 2 announces rows 0 to 1.
        beginRemoveRows(indexForNode(parent), first, last - 1);
        parent->remove(first, last);
        endRemoveRows();
    }

    // "a(b,c),d": each node's text with its children in parentheses.
    QString dump(const QModelIndex &parent = {}) const
    {
        // Walks the tree through rowCount(), index() and data() instead of the nodes, so a wrong
        // index or parent shows in the text. A leaf's recursive call returns an empty string,
        // which leaves out the parentheses.
        QStringList rows;
        for (int row = 0; row < rowCount(parent); ++row) {
            const auto child = index(row, 0, parent);
            const auto children = dump(child);
            rows.append(child.data().toString() + (children.isEmpty() ? QString{} : '(' + children + ')'));
        }
        return rows.join(',');
    }

    Node *top(const QString &text) const
    {
        return rootNode()->find([&](const Node *node) { return static_cast<const TextNode *>(node)->text == text; });
    }
};

AbstractTreeModel::Node::Predicate named(const QString &text)
{
    // The text is captured by value, so the predicate doesn't depend on the caller's string. A
    // null node never matches, and the cast needs a tree made of TextNodes only.
    return [text](const AbstractTreeModel::Node *node) {
        return node && static_cast<const TextNode *>(node)->text == text;
    };
}

} // namespace

class TreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Soft assertions would end the process in a test run; here they are the subject.
        qunsetenv("QT_QTESTLIB_RUNNING");
    }

    void passesTheModelChecker()
    {
        TextTreeModel model;
        // Listens to the model's signals and rechecks it as rows come and go, so every step below
        // is also a check. In QtTest mode an inconsistency fails the test.
        QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

        const auto fruit = model.insertNode(model.rootNode(), 0, "fruit");
        const auto vegetables = model.insertNode(model.rootNode(), 1, "vegetables");
        const auto apple = model.insertNode(fruit, 0, "apple");
        // Row 0 is taken by apple, which moves to row 1; carrot then goes in at row 2, the end.
        model.insertNode(fruit, 0, "pear");
        model.insertNode(fruit, 2, "carrot");
        model.insertNode(apple, 0, "seed");
        model.insertNode(vegetables, 0, "leek");
        QCOMPARE(model.dump(), QStringLiteral("fruit(pear,apple(seed),carrot),vegetables(leek)"));

        QSignalSpy moves{&model, &QAbstractItemModel::rowsMoved};
        // Child 2 is carrot, which lands behind leek at the end of the new parent. The spy expects
        // a single rowsMoved, so a removal followed by an insertion would not pass.
        QVERIFY(model.moveNode(fruit->child(2), named("vegetables")));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(model.dump(), QStringLiteral("fruit(pear,apple(seed)),vegetables(leek,carrot)"));
        QVERIFY(model.moveNode(apple, named("vegetables")));
        QCOMPARE(model.dump(), QStringLiteral("fruit(pear),vegetables(leek,carrot,apple(seed))"));
        // The seed moved along with apple, and its index must now resolve through the new parent.
        QCOMPARE(model.indexForNode(apple->child(0)).data().toString(), QStringLiteral("seed"));
        QCOMPARE(model.nodeForIndex<TextNode>(model.index(2, 0, model.indexForNode(vegetables))), apple);

        // Rows 0 and 1, leek and carrot, go; apple at row 2 stays and becomes row 0.
        model.removeNodes(vegetables, 0, 2);
        QCOMPARE(model.dump(), QStringLiteral("fruit(pear),vegetables(apple(seed))"));
        model.removeNodes(model.rootNode(), 0, 1);
        QCOMPARE(model.dump(), QStringLiteral("vegetables(apple(seed))"));
        // Eight nodes were made, the root included. Leek, carrot, fruit and pear are deleted by
        // now, which leaves root, vegetables, apple and seed. The number is absolute, so no node
        // of another test may be alive here.
        QCOMPARE(s_liveNodes, 4);
    }

    void indexesOutsideTheTree()
    {
        TextTreeModel model;
        model.insertNode(model.rootNode(), 0, "only");
        QStandardItemModel other{1, 1};

        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.index(0, 1).isValid());
        // An index of another model must not be read as one of this tree, even though its row and
        // column would fit.
        QVERIFY(!model.index(0, 0, other.index(0, 0)).isValid());
        QCOMPARE(model.rowCount(other.index(0, 0)), 0);
        QCOMPARE(model.nodeForIndex(other.index(0, 0)), nullptr);
        // The root has no index of its own: the invalid index stands for it, and asking for the
        // root's index gives an invalid one back.
        QCOMPARE(model.nodeForIndex({}), model.rootNode());
        QVERIFY(!model.indexForNode(model.rootNode()).isValid());
        QVERIFY(!model.indexForNode(nullptr).isValid());
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags({}), Qt::NoItemFlags);
    }

    void removingRowsChecksTheRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("failure");

        QTest::newRow("empty range") << 2 << 2 << "first < last (actual value: 2, expected value: 2)";
        QTest::newRow("past the end") << 0 << 5 << "last <= size() (actual value: 5, expected value: 4)";
        // Both limits are broken here, 4 < 4 and 5 <= 4, and the message expected is the one about
        // first.
        QTest::newRow("starting at the end") << 4 << 5 << "first < size() (actual value: 4, expected value: 4)";
    }

    void removingRowsChecksTheRange()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, failure);

        TextNode root{"root"};
        for (const auto text : {"a", "b", "c", "d"})
            new TextNode{text, &root};

        // Has to be set up before the call, and fails the test if the message doesn't come. The
        // failure text holds parentheses, which would be read as groups if not escaped.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{"^Assertion failed in .*remove.*: " + QRegularExpression::escape(failure) + '$'});
        QVERIFY(!root.remove(first, last));
        // A refused range removes nothing, not even the rows that do exist, such as 0 to 3 of the
        // range 0, 5.
        QCOMPARE(root.size(), 4);
    }

    void nodeListOperations()
    {
        TextNode root{"root"};
        const auto a = new TextNode{"a", &root};
        const auto c = new TextNode{"c", &root};
        const auto b = new TextNode{"b"};
        // The constructor appended a at 0 and c at 1, so inserting b at 1 pushes c to 2.
        root.insert(1, b);
        QCOMPARE(b->parent(), &root);
        QCOMPARE(c->index(), 2);
        QCOMPARE(root.find(named("b")), b);
        QCOMPARE(root.find(named("z")), nullptr);
        QCOMPARE(a->root(), &root);

        QStringList reversed;
        for (auto it = root.rbegin(); it != root.rend(); ++it)
            reversed.append(static_cast<TextNode *>(*it)->text);
        QCOMPARE(reversed, (QStringList{"c", "b", "a"}));

        QCOMPARE(root.take(5), nullptr);
        // take() hands the node to the caller and clears its parent, which is why remove(b) below
        // finds nothing to remove.
        QCOMPARE(root.take(1), b);
        QCOMPARE(b->parent(), nullptr);
        QVERIFY(!root.remove(b));
        QVERIFY(!root.remove(nullptr));
        // Removing by pointer only unlinks the node: c still exists and is deleted by the test
        // below. Removal by range, as in removeNodes(), deletes the nodes.
        QVERIFY(root.remove(c));
        QCOMPARE(root.size(), 1);

        const auto live = s_liveNodes;
        delete b;
        delete c;
        QCOMPARE(s_liveNodes, live - 2);

        // A deleted node leaves its parent's list.
        const auto d = new TextNode{"d", &root};
        new TextNode{"e", d};
        // Takes its child e along: d and e added two to the count, and one delete brings it back
        // to live - 2.
        delete d;
        QCOMPARE(root.size(), 1);
        QCOMPARE(s_liveNodes, live - 2);
    }

    void moveNodeRefusals()
    {
        TextTreeModel model;
        const auto fruit = model.insertNode(model.rootNode(), 0, "fruit");
        model.insertNode(model.rootNode(), 1, "vegetables");
        const auto apple = model.insertNode(fruit, 0, "apple");
        // Watches the announcement, not the finished move: a refusal has to come before
        // beginMoveRows(), or views would wait for an end that never comes.
        QSignalSpy moves{&model, &QAbstractItemModel::rowsAboutToBeMoved};

        // Refused since apple is already below fruit; the next call is refused since no node is
        // named nuts.
        QVERIFY(!model.moveNode(apple, named("fruit")));
        QVERIFY(!model.moveNode(apple, named("nuts")));
        // A top-level node cannot go below itself.
        QVERIFY(!model.moveNode(fruit, named("fruit")));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{"node != nullptr"});
        QVERIFY(!model.moveNode(nullptr, named("fruit")));
        // A node outside the model is its own root, so it fails the check against m_rootNode.
        TextNode detached{"detached"};
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{"root\\(\\) == m_rootNode"});
        QVERIFY(!model.moveNode(&detached, named("fruit")));

        QCOMPARE(moves.size(), 0);
        QCOMPARE(model.dump(), QStringLiteral("fruit(apple),vegetables"));
    }

    void modelOwnsTheTree()
    {
        const auto live = s_liveNodes;
        {
            // The inner scope destroys the model before the second count. The three nodes are
            // root, fruit and apple, and deleting the model must delete them all.
            TextTreeModel model;
            const auto fruit = model.insertNode(model.rootNode(), 0, "fruit");
            model.insertNode(fruit, 0, "apple");
            QCOMPARE(s_liveNodes, live + 3);
        }
        QCOMPARE(s_liveNodes, live);
    }
};

QTEST_MAIN(TreeModelTest)
#include "tst_treemodel.moc"
