#include "platform/controls/ListBox.h"

#include <QStyledItemDelegate>

namespace folianto {

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(const ListBox* box) : QStyledItemDelegate(const_cast<ListBox*>(box)), box_(box) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(box_->itemHeight());
        return size;
    }

private:
    const ListBox* box_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
}

void ListBox::setItemHeight(int height) {
    itemHeight_ = height;
    doItemsLayout();
}

void ListBox::setMaxLines(int lines) {
    maxLines_ = lines;
    dropOldest();
}

void ListBox::appendLine(const QString& line) {
    addItem(line);
    dropOldest();
}

void ListBox::appendLines(const QStringList& lines) {
    addItems(lines);
    dropOldest();
}

void ListBox::dropOldest() {
    if (maxLines_ > 0 && count() > maxLines_) model()->removeRows(0, count() - maxLines_);
}

QStringList ListBox::lines() const {
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

}  // namespace folianto
