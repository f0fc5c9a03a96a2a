#pragma once
#include <functional>

#include "state/GameView.h"

namespace folianto::test {

// A view of the game that shows nothing (the game it serves draws nothing
// either: see Game::Drawing). Every control is there. What a player would
// read, the error notice, goes to `noticeShown`.
class NullView : public GameView {
public:
    std::function<void(const QString&)> noticeShown;

    void repaintNow() override {}
    void showTrace(Trace, QPoint) override {}
    void showNotice(const NoticeText& message) override {
        if (noticeShown) noticeShown(message);
    }

    void showLoading() override {}
    void hideLoadingNote() override {}
    void placeOverlays() override {}
    void recordBookTable(BookTable, const QStringList&) override {}
    void showPlay() override {}
    void hidePlay() override {}
    void showMenu() override {}
    void offerNewGame() override {}

    void setIndicator(Indicator, const QString&) override {}
    void setRedBook(const QString&) override {}

    void setCoverPicture(int, int) override {}
    void setBookButtonPicture(int, int) override {}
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

    void setFoundCover(int) override {}
    void setFoundPopupShown(bool) override {}
    void bookAnnounced(int) override {}

    void setTerminalShown(bool) override {}
    void setOuterPanelShown(int, bool) override {}
    void setBookChoiceShown(bool) override {}
    void setChosenCover(int) override {}
    void clearChosenCover() override {}
    void setSearchMapShown(bool) override {}
    void setPowerButtonShown(bool) override {}

    void showMap(MapCanvas, const QImage&) override {}
    void setLibraryMapShown(bool) override {}

    void setDeveloperControlsShown(bool, bool) override {}
    void setMonitorPanelShown(bool) override {}
    void showMonitorLists(const QStringList&, const QStringList&, const QStringList&) override {}
    void logSwap(int, int, int) override {}
};

}  // namespace folianto::test
