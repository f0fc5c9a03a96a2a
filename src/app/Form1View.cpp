#include "app/Form1View.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <QFont>

#include "app/ReadAloud.h"
#include "app/TextFit.h"
#include "assets/AssetNames.h"
#include "state/GameState.h"
#include "platform/controls/ControlLooks.h"
#include "platform/controls/ControlLookup.h"
#include "platform/services/Faults.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PaintBox.h"
#include "platform/controls/WindowCaption.h"
#include "ui_Form1.h"

namespace folianto {

namespace {
// The heading's letters: "Suchen:" in size 8 (11-pixel characters),
// "Gewonnen" in size 18.
constexpr int kSearchHeadingPixels = 11;
constexpr int kWonHeadingPixels = 24;
}  // namespace

Form1View::Form1View(Ui::Form1& ui, QWidget& area) : ui_(ui), area_(area) {}

QWidget& Form1View::control(const QString& name) const {
    return require(findControl(area_, name), name);
}

ImageControl& Form1View::image(const QString& name) const {
    return require(qobject_cast<ImageControl*>(findControl(area_, name)), name);
}

PaintBox& Form1View::paintBox(MapCanvas map) const {
    switch (map) {
    case MapCanvas::Minimap: return *ui_.PaintBox1;
    case MapCanvas::LibraryMap: return *ui_.PaintBox2;
    case MapCanvas::SearchMap: break;
    }
    return *ui_.suchfilm;
}

// --- the game area ---

void Form1View::repaintNow() { area_.repaint(); }

void Form1View::showTrace(Trace trace, QPoint at) {
    // Developers read these; they are no player's words.
    setWindowCaption(area_, trace == Trace::ShelfContact ? QStringLiteral("Kontakt")
                                                         : QStringLiteral("%1:%2").arg(at.x()).arg(at.y()));
}

QString Form1View::inWords(const NoticeText& message) {
    if (!message.key()) return message.detail();
    return message.inWords(QCoreApplication::translate(NoticeText::kContext, message.key()));
}

void Form1View::showNotice(const NoticeText& message) {
    notice_ = message;
    ui_.Panel7->setCaption(inWords(message));
    fitText(*ui_.Panel7);
    ui_.Panel7->show();
}

// --- a game begins and ends ---

void Form1View::showLoading() {
    ui_.Panel8->hide();
    ui_.Label1->show();
    if (menuShown) menuShown(false);
}

void Form1View::hideLoadingNote() { ui_.Label1->hide(); }

void Form1View::placeOverlays() {
    ui_.comp4->move(23, 36);
    ui_.comp3->move(319, 353);
    ui_.comp2->move(221, 397);
    ui_.comp->move(47, 425);
    ui_.Panel6->move(8, 8);
    ui_.Panel7->move(264, 16);
    ui_.Panel5->move(8, 8);
    ui_.Panel1->move(32, 24);
}

void Form1View::recordBookTable(BookTable table, const QStringList& lines) {
    ListBox* record = table == BookTable::Stock ? ui_.ListBox1 : table == BookTable::Shelved ? ui_.ListBox2 : ui_.ListBox3;
    record->appendLines(lines);
}

void Form1View::showPlay() {
    ui_.Panel2->show();
    ui_.Label1->hide();
    // Their titles may be asked for at the terminal or in the overview.
    if (readAloud) readAloud->prepareTitles(QList<int>(slotBooks_.begin() + 1, slotBooks_.end()));
}

void Form1View::hidePlay() {
    for (QWidget* panel : {static_cast<QWidget*>(ui_.Panel2), static_cast<QWidget*>(ui_.Panel4),
                           static_cast<QWidget*>(ui_.Panel5), static_cast<QWidget*>(ui_.Panel6),
                           static_cast<QWidget*>(ui_.Panel7), static_cast<QWidget*>(ui_.comp),
                           static_cast<QWidget*>(ui_.comp2), static_cast<QWidget*>(ui_.comp3),
                           static_cast<QWidget*>(ui_.comp4)})
        panel->hide();
}

void Form1View::showMenu() {
    ui_.Panel8->show();
    if (menuShown) menuShown(true);
}

void Form1View::offerNewGame() {
    if (repaintMenu) repaintMenu();
    newGameOffered_ = true;
    //: Main menu entry after a game: starts the next game.
    ui_.Label7->setText(QCoreApplication::translate("Form1", "Neues Spiel"));
    sizeToCaption(*ui_.Label7);
    alignMenuEntries();
}

void Form1View::alignMenuEntries() {
    QLabel* entries[] = {ui_.Label7, ui_.Label30, ui_.Label8};
    // An entry whose lines grew taller than the layout's font makes them
    // (another script) pushes the ones below it down, so that none lies over
    // the letters of the one above it.
    for (std::size_t i = 1; i < std::size(entries); ++i) {
        const int clear = entries[i - 1]->geometry().bottom() + 1;
        if (entries[i]->y() < clear) entries[i]->move(entries[i]->x(), clear);
    }
    // The entries stand in a column from one left edge; written right to
    // left, they end at one right edge instead, the widest one's.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) return;
    int right = 0;
    for (QLabel* entry : entries) right = std::max(right, entry->geometry().right());
    for (QLabel* entry : entries) entry->resize(right - entry->x() + 1, entry->height());
}

void Form1View::sizeToCaption(QLabel& label) {
    const QRect before = label.geometry();
    label.adjustSize();
    // Lines taller than the layout's font makes them (another script's
    // font): the label keeps its height, and grows only as far as its
    // letters need, about its middle.
    if (label.height() > before.height()) {
        label.setGeometry(label.x(), before.y(), label.width(), before.height());
        fitText(label);
    }
}

void Form1View::sizeHeading(QLabel& heading) {
    heading.move(heading.x(), designedTop(heading));
    heading.adjustSize();
    // Lines taller than the layout's font makes them (another script's
    // font): the heading's foot stays where a line of that font would end,
    // so that its ground, reaching up, leaves the covers below it whole.
    const int footOfItsFont = heading.fontMetrics().height();
    if (heading.height() > footOfItsFont) heading.move(heading.x(), heading.y() - (heading.height() - footOfItsFont));
}

int Form1View::designedTop(const QWidget& control) const {
    for (const Designed& d : designed_)
        if (d.control == &control) return d.place.y();
    return control.y();
}

// --- the control bar ---

void Form1View::setIndicator(Indicator indicator, const QString& pictureFile) {
    loadPicture(*(indicator == Indicator::Chip ? ui_.Image15 : ui_.Image17), pictureFile);
}

void Form1View::setRedBook(const QString& pictureFile) { loadPicture(*ui_.Image13, pictureFile); }

// --- the wanted books' covers and buttons ---

void Form1View::setCoverPicture(int slot, int book) {
    ImageControl& cover = image(asset::overviewCoverName(slot));
    justRead_.reset();
    const QImage picture = covers_.read(book);
    cover.setPicture(picture);
    justRead_.emplace(book, picture);
}

void Form1View::setBookButtonPicture(int slot, int book) {
    ImageControl& button = image(asset::bookButtonName(slot));
    std::optional<std::pair<int, QImage>> read;
    read.swap(justRead_);
    button.setPicture(read && read->first == book ? read->second : covers_.read(book));
}

void Form1View::markBookButton(int slot, int book) {
    if (slot >= 1 && slot <= kWantedCount) slotBooks_[std::size_t(slot)] = book;
    setTag(&image(asset::bookButtonName(slot)), book);
}
void Form1View::lookUpCover(int slot) { control(asset::overviewCoverName(slot)); }
void Form1View::lookUpBookButton(int slot) { image(asset::bookButtonName(slot)); }
void Form1View::placeCover(int slot, QPoint at) { control(asset::overviewCoverName(slot)).move(at); }

void Form1View::setCoverShown(int slot, bool shown) {
    QWidget& cover = control(asset::overviewCoverName(slot));
    // Hidden first, so that a cover shown comes up anew over the page.
    cover.hide();
    if (shown) cover.show();
}

void Form1View::setBookOffered(int slot, bool offered) {
    control(asset::bookButtonName(slot)).setVisible(offered);
}

// --- the book overview ---

void Form1View::setOverviewShown(bool shown) { ui_.Panel1->setVisible(shown); }

void Form1View::showOverviewFrame(int frame) {
    // The title's picture holders hold the frames, read once; the view keeps
    // its own copy of each from the first time it shows it.
    auto kept = frames_.find(frame);
    if (kept == frames_.end()) {
        const QString name = asset::frameHolderName(frame);
        kept = frames_.emplace(frame, require(findControlAs<ImageControl>(area_, name), name).picture()).first;
    }
    ui_.anifilm->drawPicture(kept->second, QPoint(1, 1));
}

QString Form1View::headingText(Heading heading) {
    if (heading == Heading::Won)
        //: Heading of the book overview once all twelve books are found (large letters).
        return QCoreApplication::translate("Form1", "Gewonnen");
    return QCoreApplication::translate("Form1", "Suchen:");
}

void Form1View::setHeading(Heading heading) {
    heading_ = heading;
    QLabel& label = *ui_.Label2;
    const bool won = heading == Heading::Won;
    label.setText(headingText(heading));
    QFont font = label.font();
    font.setPixelSize(won ? kWonHeadingPixels : kSearchHeadingPixels);
    label.setFont(font);
    // The heading may be on show (the overview closing turns back and opens
    // again): sized for "Suchen:", it would cut "Gewonnen" off until the
    // opening ends.
    if (won) sizeHeading(label);
}

void Form1View::setHeadingsShown(bool shown) {
    if (shown) {
        // The headings take the size of their captions, so that their ground
        // leaves the covers below them whole and "Gewonnen" shows in full.
        sizeHeading(*ui_.Label2);
        sizeHeading(*ui_.Label3);
    }
    ui_.Label2->setVisible(shown);
    ui_.Label3->setVisible(shown);
}

// --- a found book ---

void Form1View::setFoundCover(int book) {
    ImageControl& popupCover = *ui_.Image18;
    try {
        popupCover.setPicture(covers_.read(book));
    } catch (const LoadFault&) {
        // The plain book of the popup stands in for a cover that cannot be shown.
        popupCover.setStoredPicture(popupCover.storedPicture());
        throw;
    }
}

void Form1View::setFoundPopupShown(bool shown) { ui_.Panel9->setVisible(shown); }

void Form1View::bookAnnounced(int book) {
    if (readAloud) readAloud->readTitle(book);
}

// --- the search terminal ---

void Form1View::setTerminalShown(bool shown) {
    ui_.comp->setVisible(shown);
    if (shown && readAloud) readAloud->read(ui_.Label5->text());
}

void Form1View::setOuterPanelShown(int panel, bool shown) {
    control(QStringLiteral("comp%1").arg(panel)).setVisible(shown);
}

void Form1View::setBookChoiceShown(bool shown) { ui_.Panel4->setVisible(shown); }
void Form1View::setChosenCover(int book) { ui_.such->setPicture(covers_.read(book)); }
void Form1View::clearChosenCover() { loadPicture(*ui_.such, asset::kEmptyPicture); }
void Form1View::setSearchMapShown(bool shown) { ui_.suchfilm->setVisible(shown); }
void Form1View::setPowerButtonShown(bool shown) { ui_.Label6->setVisible(shown); }

// --- the maps ---

void Form1View::showMap(MapCanvas map, const QImage& picture) { paintBox(map).showCanvas(picture); }
void Form1View::setLibraryMapShown(bool shown) { ui_.Panel5->setVisible(shown); }

// --- the developers' monitor ---

void Form1View::setDeveloperControlsShown(bool editShown, bool buttonShown) {
    ui_.Edit1->setVisible(editShown);
    ui_.Button2->setVisible(buttonShown);
}

void Form1View::setMonitorPanelShown(bool shown) { ui_.Panel6->setVisible(shown); }

void Form1View::showMonitorLists(const QStringList& wanted, const QStringList& shelves, const QStringList& worms) {
    ui_.ListBox4->clear();
    ui_.ListBox5->clear();
    ui_.ListBox7->clear();
    ui_.ListBox7->appendLines(wanted);
    ui_.ListBox4->appendLines(shelves);
    ui_.ListBox5->appendLines(worms);
}

void Form1View::logSwap(int worm, int wormBook, int shelfBook) {
    // The second worm's lines stand indented.
    const QString indent = worm == 1 ? QString() : QStringLiteral("   ");
    //: Developer monitor's log of a bookworm's swap: %1 the book the worm now carries, %2 the book it left in
    //: the shelf, %3 the worm's number.
    const QString line = QCoreApplication::translate("Monitor", "Nehme:%1  gebe:%2 Name: Wurm %3");
    ui_.ListBox6->appendLine(indent + line.arg(wormBook).arg(shelfBook).arg(worm));
}

// --- languages ---

void Form1View::rememberDesignedLayout() {
    // What fitting texts changes: the controls with words, everything the
    // help's content flows, and the content's own size.
    designed_.clear();
    for (QWidget* control : area_.findChildren<QWidget*>()) {
        if (!showsText(*control) && control->parentWidget() != ui_.Panel11) continue;
        auto* label = qobject_cast<QLabel*>(control);
        designed_.push_back({control, control->geometry(), label && label->wordWrap()});
    }
    designedContent_ = ui_.Panel11->size();
    designedScrollMaximum_ = ui_.ScrollBar1->maximum();
}

void Form1View::retranslate() {
    ui_.retranslateUi(&area_);
    for (const Designed& d : designed_) {
        d.control->setGeometry(d.place);
        if (auto* label = qobject_cast<QLabel*>(d.control)) {
            label->setWordWrap(d.wraps);
            label->setContentsMargins(0, 0, 0, 0);  // as designed: fitting may have given it room for tall letters
        }
    }
    ui_.Panel11->resize(designedContent_);
    ui_.ScrollBar1->setMaximum(designedScrollMaximum_);
    if (newGameOffered_) offerNewGame();
    setHeading(heading_);
    if (!ui_.Label2->isHidden()) setHeadingsShown(true);
    if (notice_) ui_.Panel7->setCaption(inWords(*notice_));
}

}  // namespace folianto
