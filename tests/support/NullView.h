#pragma once
#include <functional>

#include "state/GameView.h"

namespace folianto::test {

// A view of the game that shows nothing: the rules play by the same rules,
// and draw nothing: the world bitmaps stay empty, every map's canvas is an
// empty picture, and no picture file is read. Every control is there. What a player would read, the
// error notice, goes to `noticeShown`.
class NullView : public GameView {
public:
    std::function<void(const QString&)> noticeShown;

    bool showsLibrary() const override { return false; }
    QSize areaSize() const override { return {785, 549}; }
    int controlBarHeight() const override { return 76; }
    void repaintNow() override {}
    void setCaption(const QString&) override {}
    void showNotice(const NoticeText& message) override {
        if (noticeShown) noticeShown(message);
    }

    void placeOverlays() override {}
    void recordBookTable(BookTable, const QStringList&) override {}
    void showPlay() override {}
    void hidePlay() override {}
    void showMenu() override {}
    void offerNewGame() override {}

    void setIndicator(Indicator, const QString&) override {}
    void setRedBook(const QString&) override {}

    void setCoverPicture(int, const QString&) override {}
    void setBookButtonPicture(int, const QString&) override {}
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

    void setFoundCover(const QString&) override {}
    void setPlainFoundCover() override {}
    void setFoundPopupShown(bool) override {}

    void setTerminalShown(bool) override {}
    void setOuterPanelShown(int, bool) override {}
    void setBookChoiceShown(bool) override {}
    void setChosenCover(const QString&) override {}
    void setSearchMapShown(bool) override {}
    void setPowerButtonShown(bool) override {}

    QImage& mapCanvas(MapCanvas) override { return none_; }
    void mapDrawn(MapCanvas) override {}
    void setLibraryMapShown(bool) override {}

    void toggleDeveloperControls() override {}
    void toggleMonitorPanel() override {}
    void showMonitorLists(const QStringList&, const QStringList&, const QStringList&) override {}
    void logSwap(int, int, int) override {}

private:
    QImage none_;
};

}  // namespace folianto::test
