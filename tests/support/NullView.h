#pragma once
#include <functional>

#include "state/GameView.h"

namespace folianto::test {

// A view of the game that shows nothing: the rules play, draw the library
// and their maps (onto canvases of the window's sizes, so the drawing work
// is the game's own), and nothing reaches a screen. Every control is there.
// What a player would read, the error notice, goes to `noticeShown`.
class NullView : public GameView {
public:
    std::function<void(const QString&)> noticeShown;

    QSize areaSize() const override { return {785, 549}; }
    int controlBarHeight() const override { return 76; }
    void repaintNow() override {}
    void setCaption(const QString&) override {}
    void showNotice(const QString& message) override {
        if (noticeShown) noticeShown(message);
    }

    void placeOverlays() override {}
    void recordBookTable(BookTable, const QStringList&) override {}
    void showPlay() override {}
    void hidePlay() override {}
    void showMenu() override {}
    void offerNewGame() override {}

    void setIndicator(Indicator, const QImage&) override {}
    void setRedBook(const QImage&) override {}

    void setCoverPicture(int, const QImage&) override {}
    void setBookButtonPicture(int, const QImage&) override {}
    void markBookButton(int, int) override {}
    void lookUpCover(int) override {}
    void lookUpBookButton(int) override {}
    void placeCover(int, QPoint) override {}
    void setCoverShown(int, bool) override {}
    void setBookOffered(int, bool) override {}

    void setOverviewShown(bool) override {}
    void showOverviewFrame(int) override {}
    void setHeading(Heading) override {}
    void setHeadingsShown(bool) override {}

    void setFoundCover(const QImage&) override {}
    void setPlainFoundCover() override {}
    void setFoundPopupShown(bool) override {}

    void setTerminalShown(bool) override {}
    void setOuterPanelShown(int, bool) override {}
    void setBookChoiceShown(bool) override {}
    void setChosenCover(const QImage&) override {}
    void setSearchMapShown(bool) override {}
    void setPowerButtonShown(bool) override {}

    QImage& mapCanvas(MapCanvas map) override {
        switch (map) {
        case MapCanvas::Minimap: return minimap_;
        case MapCanvas::LibraryMap: return libraryMap_;
        case MapCanvas::SearchMap: break;
        }
        return searchMap_;
    }
    void mapDrawn(MapCanvas) override {}
    void setLibraryMapShown(bool) override {}

    void toggleDeveloperControls() override {}
    void toggleMonitorPanel() override {}
    void showMonitorLists(const QStringList&, const QStringList&, const QStringList&) override {}
    void logSwap(const QString&) override {}

private:
    static QImage canvas(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
    QImage minimap_ = canvas(68, 60);
    QImage libraryMap_ = canvas(757, 457);
    QImage searchMap_ = canvas(569, 273);
};

}  // namespace folianto::test
