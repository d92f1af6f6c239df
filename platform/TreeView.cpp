/*
 * Keeps a hash from each key to its tree item beside the widget's own items, so that Add,
 * NodeText, ParentKey and Node find a node without walking the tree. The key is also stored on the
 * item, so that a click can report it.
 */
#include "TreeView.h"

namespace dov {
namespace {

// Each item carries its key in this role of column 0.
constexpr int kKeyRole = Qt::UserRole;

} // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        emit NodeClick(item->data(0, kKeyRole).toString(), item->text(0));
    });
}

bool TreeView::Add(const QString& parentKey, const QString& key, const QString& text) {
    if (key.isEmpty() || items_.contains(key))
        return false;
    QTreeWidgetItem* parentItem = nullptr;
    if (!parentKey.isEmpty()) {
        parentItem = items_.value(parentKey);
        if (!parentItem)
            return false;
    }
    // A top node is owned by the widget and a child by its parent item.
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    items_.insert(key, item);
    return true;
}

void TreeView::Clear() {
    // Emptied together with clear(), which deletes the items, so that the hash never keeps
    // pointers to deleted items.
    items_.clear();
    clear();
}

QString TreeView::NodeText(const QString& key) const {
    const QTreeWidgetItem* item = items_.value(key);
    return item ? item->text(0) : QString();
}

QString TreeView::ParentKey(const QString& key) const {
    const QTreeWidgetItem* item = items_.value(key);
    return item && item->parent() ? item->parent()->data(0, kKeyRole).toString() : QString();
}

} // namespace dov
