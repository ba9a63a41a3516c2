#pragma once

#include "valkornmobile_global.h"

#include <QAbstractItemModel>
#include <QVector>

#include <functional>

namespace ValkornMobile {

// The base of item models whose data form a tree of polymorphic nodes. A subclass defines
// its node classes and hands the root node over; the model answers Qt's item-model
// questions from the tree. The root is never shown; its children are the top-level rows,
// and an index's internal pointer is its node. GUI thread only, like any item model.
class VALKORNMOBILE_EXPORT AbstractTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // A node of the tree; owns its children.
    class VALKORNMOBILE_EXPORT Node
    {
    public:
        using Predicate = std::function<bool(const Node *)>;
        using const_iterator = QVector<Node *>::const_iterator;
        using const_reverse_iterator = QVector<Node *>::const_reverse_iterator;

        explicit Node(Node *parent = nullptr);
        virtual ~Node();

        Node(const Node &) = delete;
        Node &operator=(const Node &) = delete;

        virtual QVariant data(int column, int role) const = 0;
        virtual Qt::ItemFlags flags() const;

        // The row within the parent: 0 for the root, the parent's size when not found there.
        int index() const;
        Node *root();
        Node *parent() const { return m_parent; }
        Node *child(int row) const;
        bool hasChild(int row) const;
        int size() const { return m_children.size(); }
        bool isEmpty() const { return m_children.isEmpty(); }

        const_iterator begin() const { return m_children.cbegin(); }
        const_iterator end() const { return m_children.cend(); }
        const_reverse_iterator rbegin() const { return m_children.crbegin(); }
        const_reverse_iterator rend() const { return m_children.crend(); }

        // The first direct child the predicate accepts; null when none does.
        Node *find(const Predicate &predicate) const;

        void append(Node *node);
        void insert(int position, Node *node);
        // Removes the child from the list without deleting it.
        Node *take(int row);
        bool remove(Node *node);
        // Deletes the children first to last - 1.
        bool remove(int first, int last);
        void clear();

    private:
        friend class AbstractTreeModel;

        Node *m_parent = nullptr;
        QVector<Node *> m_children;
    };

    explicit AbstractTreeModel(Node *rootNode, QObject *parent = nullptr);
    ~AbstractTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QModelIndex indexForNode(const Node *node) const;
    // The node of a valid index of this model, the root for an invalid index, null for an
    // index of another model.
    Node *nodeForIndex(const QModelIndex &index) const;

    template<class T>
    T *nodeForIndex(const QModelIndex &index) const
    {
        return dynamic_cast<T *>(nodeForIndex(index));
    }

    Node *rootNode() const { return m_rootNode; }

    template<class T>
    T *rootNode() const
    {
        return dynamic_cast<T *>(m_rootNode);
    }

    // Moves the node under the first top-level node the predicate accepts, announcing the
    // move to views. False when the node stays where it is.
    bool moveNode(Node *node, const Node::Predicate &predicate);

private:
    Node *const m_rootNode;
};

} // namespace ValkornMobile
