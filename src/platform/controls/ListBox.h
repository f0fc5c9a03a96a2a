#pragma once
#include <QListWidget>

namespace folianto {

// A list of text lines with rows of a fixed height (13 pixels by default).
// With a limit on its lines it keeps only the newest, so a list that is
// appended to for a whole run stays small.
class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines)
public:
    explicit ListBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    int maxLines() const { return maxLines_; }
    void setMaxLines(int lines);  // 0: no limit

    void appendLine(const QString& line);
    void appendLines(const QStringList& lines);
    QStringList lines() const;

private:
    void dropOldest();

    int itemHeight_ = 13;
    int maxLines_ = 0;
};

}  // namespace folianto
