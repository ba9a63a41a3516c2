/*
 * Offers a tree of nodes to views as an item model with one column. A model index carries the
 * pointer to its node, and a node's row is its position in its parent's list, so the two convert
 * into each other without a table. The root node is not shown: the invalid index stands for it.
 * Parents own their children and the model owns the root. The node functions change the tree
 * without telling the views; moveNode() does both.
 */
#include "abstracttreemodel.h"

#include "softassert.h"

#include <QLoggingCategory>

#include <algorithm>
#include <utility>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcTreeModel, "valkorn.abstracttreemodel")

} // namespace

AbstractTreeModel::Node::Node(Node *parent)
    : m_parent{parent}
{
    // A node made with a parent is already in its list and must not be appended to it again.
    if (m_parent)
        m_parent->m_children.append(this);
}

AbstractTreeModel::Node::~Node()
{
    // Leaves the parent's list first, so that the parent keeps no pointer to a deleted node.
    if (m_parent)
        m_parent->m_children.removeOne(this);
    clear();
}

Qt::ItemFlags AbstractTreeModel::Node::flags() const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

int AbstractTreeModel::Node::index() const
{
    if (!m_parent)
        return 0;

    const auto row = m_parent->m_children.indexOf(const_cast<Node *>(this));
    // A node its parent does not list answers the row behind the last one.
    return row < 0 ? m_parent->size() : row;
}

AbstractTreeModel::Node *AbstractTreeModel::Node::root()
{
    auto node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

AbstractTreeModel::Node *AbstractTreeModel::Node::child(int row) const
{
    // Null for a row outside the list.
    return m_children.value(row);
}

bool AbstractTreeModel::Node::hasChild(int row) const
{
    return child(row) != nullptr;
}

// Looks at the direct children only, not at theirs.
AbstractTreeModel::Node *AbstractTreeModel::Node::find(const Predicate &predicate) const
{
    const auto it = std::find_if(m_children.cbegin(), m_children.cend(), predicate);
    return it == m_children.cend() ? nullptr : *it;
}

// The node has to be detached beforehand: the list of a former parent is not touched here.
void AbstractTreeModel::Node::append(Node *node)
{
    m_children.append(node);
    node->m_parent = this;
}

void AbstractTreeModel::Node::insert(int position, Node *node)
{
    m_children.insert(position, node);
    node->m_parent = this;
}

// The caller owns the node taken out and has to delete it or put it into a tree.
AbstractTreeModel::Node *AbstractTreeModel::Node::take(int row)
{
    if (row < 0 || row >= m_children.size())
        return nullptr;

    const auto node = m_children.takeAt(row);
    if (node)
        node->m_parent = nullptr;
    return node;
}

// Only detaches the node, unlike the removal of a range of rows below, which deletes.
bool AbstractTreeModel::Node::remove(Node *node)
{
    if (!node || !node->m_parent)
        return false;

    const auto row = node->m_parent->m_children.indexOf(node);
    return row >= 0 && node->m_parent->take(row) == node;
}

// The range excludes `last`: remove(1, 3) deletes the rows 1 and 2.
bool AbstractTreeModel::Node::remove(int first, int last)
{
    if (SOFT_ASSERT_COMPARE(lcTreeModel, first, <, last))
        return false;
    if (SOFT_ASSERT_COMPARE(lcTreeModel, first, <, size()))
        return false;
    if (SOFT_ASSERT_COMPARE(lcTreeModel, last, <=, size()))
        return false;

    for (int row = first; row < last; ++row) {
        const auto node = m_children.at(row);
        // With its parent still set, the dying node would take itself out of the list and shift
        // the rows this loop is walking over.
        node->m_parent = nullptr;
        delete node;
    }
    m_children.remove(first, last - first);
    return true;
}

void AbstractTreeModel::Node::clear()
{
    // Cleared links keep the dying children from searching this list for themselves.
    const auto children = std::exchange(m_children, {});
    for (const auto node : children) {
        node->m_parent = nullptr;
        delete node;
    }
}

AbstractTreeModel::AbstractTreeModel(Node *rootNode, QObject *parent)
    : QAbstractItemModel{parent}
    , m_rootNode{rootNode}
{}

AbstractTreeModel::~AbstractTreeModel()
{
    delete m_rootNode;
}

QModelIndex AbstractTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // An index outside the rows and columns is invalid: views and proxies take any valid
    // index for one whose node they may use.
    if (!hasIndex(row, column, parent))
        return {};

    // The parent's node is not null here: for an index of another model rowCount() is 0, and the
    // check above has already failed.
    return createIndex(row, column, nodeForIndex(parent)->child(row));
}

QModelIndex AbstractTreeModel::parent(const QModelIndex &child) const
{
    const auto node = child.model() == this ? static_cast<Node *>(child.internalPointer()) : nullptr;
    // Children of the root are the top level for the views, so their parent is the invalid index.
    if (!node || !node->m_parent || node->m_parent == m_rootNode)
        return {};
    return createIndex(node->m_parent->index(), 0, node->m_parent);
}

int AbstractTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && (parent.model() != this || parent.column() != 0))
        return 0;

    const auto node = nodeForIndex(parent);
    return node ? node->size() : 0;
}

int AbstractTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant AbstractTreeModel::data(const QModelIndex &index, int role) const
{
    // The invalid index fails here too, so the root's own data is never handed out.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};

    const auto node = nodeForIndex(index);
    return node ? node->data(index.column(), role) : QVariant{};
}

Qt::ItemFlags AbstractTreeModel::flags(const QModelIndex &index) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return Qt::NoItemFlags;

    const auto node = nodeForIndex(index);
    return node ? node->flags() : Qt::NoItemFlags;
}

QModelIndex AbstractTreeModel::indexForNode(const Node *node) const
{
    if (!node || node == m_rootNode || !node->m_parent)
        return {};
    // Builds the parent's index first, up to the root. A node its parent does not list gets a row
    // outside the range and so an invalid index.
    return index(node->index(), 0, indexForNode(node->m_parent));
}

AbstractTreeModel::Node *AbstractTreeModel::nodeForIndex(const QModelIndex &index) const
{
    // The invalid index means the root, whereas an index of another model gives null, since its
    // pointer is no node of this tree.
    if (!index.isValid())
        return m_rootNode;
    if (index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

// Moves the node to the end of the first top-level node that meets the predicate. False, with
// nothing changed, when its present parent already meets it or no top-level node does.
bool AbstractTreeModel::moveNode(Node *node, const Node::Predicate &predicate)
{
    if (SOFT_ASSERT(lcTreeModel, node != nullptr))
        return false;
    if (SOFT_ASSERT(lcTreeModel, node->m_parent && node->root() == m_rootNode))
        return false;
    if (predicate(node->m_parent))
        return false;

    const auto newParent = m_rootNode->find(predicate);
    if (!newParent)
        return false;

    const auto oldParent = node->m_parent;
    const auto row = node->index();
    // The indexes and the row have to be worked out while the node is still in its old place. Qt
    // refuses a move of a node into itself or below itself, which ends the call before the tree is
    // touched.
    if (!beginMoveRows(indexForNode(oldParent), row, row, indexForNode(newParent), newParent->size()))
        return false;

    // Taken out before it is appended, as append() would leave it in the old list as well.
    oldParent->take(row);
    newParent->append(node);
    endMoveRows();
    return true;
}

} // namespace ValkornMobile
