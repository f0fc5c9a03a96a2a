#include "app/Menu.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Menu::startGame() {}
void Menu::openHelp() {}
void Menu::endProgram() {}
void Menu::difficultyChosen(QObject*) {}
void Menu::scrollHelp(int) {}
void Menu::backFromHelp() {}
void Menu::repaintMenu() {}

}  // namespace folianto
