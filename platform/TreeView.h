#pragma once
// A tree of text nodes, each known by a unique string key and added under the node of its parent's key.
// NodeClick reports the clicked node's key and text.
#include <QHash>
#include <QTreeWidget>

namespace dov {

class TreeView : public QTreeWidget {
    Q_OBJECT

  public:
    explicit TreeView(QWidget* parent = nullptr);

    // Adds a node under parentKey (empty: at the top). False, and nothing added, when the key is empty or
    // already taken, or the parent key is unknown.
    bool Add(const QString& parentKey, const QString& key, const QString& text);

    // Removes every node.
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }
    bool Exists(const QString& key) const { return items_.contains(key); }
    // The node's text / its parent's key; empty for an unknown key or a top node's parent.
    QString NodeText(const QString& key) const;
    QString ParentKey(const QString& key) const;
    // The node's item, for expanding it or finding where it is drawn; null for an unknown key.
    QTreeWidgetItem* Node(const QString& key) const { return items_.value(key); }

  signals:
    void NodeClick(const QString& key, const QString& text);

  private:
    QHash<QString, QTreeWidgetItem*> items_;
};

} // namespace dov
