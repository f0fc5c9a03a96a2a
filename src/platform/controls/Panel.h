#pragma once
#include <QFrame>
#include <QString>

namespace folianto {

// A plain panel as the game's screens are built from: an optional centred
// caption, an outer and an inner bevel, an optional single-line border.
class Panel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int bevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(bool singleBorder READ singleBorder WRITE setSingleBorder)
public:
    enum Bevel { None = 0, Lowered = 1, Raised = 2, Space = 3 };

    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    // How the caption is drawn, centred over the whole panel.
    int captionFlags() const;
    int bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(int bevel);
    int bevelInner() const { return bevelInner_; }
    void setBevelInner(int bevel);
    bool singleBorder() const { return singleBorder_; }
    void setSingleBorder(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int bevelOuter_ = Raised;
    int bevelInner_ = None;
    bool singleBorder_ = false;
};

}  // namespace folianto
