#pragma once
#include <QListWidget>

namespace folianto {

// A list of text lines with rows of a fixed height (13 pixels by default).
class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit ListBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    void appendLine(const QString& line) { addItem(line); }
    void appendLines(const QStringList& lines) { addItems(lines); }
    QStringList lines() const;

private:
    int itemHeight_ = 13;
};

}  // namespace folianto
