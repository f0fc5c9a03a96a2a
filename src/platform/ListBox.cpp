#include "platform/ListBox.h"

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

QStringList ListBox::lines() const {
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

}  // namespace folianto
