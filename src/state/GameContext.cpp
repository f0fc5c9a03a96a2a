#include "state/GameContext.h"

#include "platform/ControlLookup.h"
#include "platform/WindowCaption.h"
#include "ui_Form1.h"

namespace folianto {

QWidget* GameContext::control(const QString& name) const {
    return findControl(window, name);
}

void GameContext::showError(const QString& message) {
    ui.Panel7->setCaption(message);
    ui.Panel7->show();
}

void GameContext::setCaption(const QString& text) {
    setWindowCaption(window, text);
}

bool GameContext::pumpMessagesStillPlaying(int generation) {
    platform.processMessages();
    return running && gameGeneration == generation;
}

}  // namespace folianto
