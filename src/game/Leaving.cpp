#include "game/Leaving.h"

#include "state/GameContext.h"
#include "game/Overview.h"
#include "game/SearchComputer.h"
#include "render/World.h"
#include "ui_Form1.h"

namespace folianto {

void Leaving::leave() {
    Ui::Form1& ui = ctx_.ui;
    Timers& t = ctx_.timers;
    const bool terminalWasOpen = ui.comp->isVisible() || ui.comp4->isVisible();

    for (QWidget* panel : {static_cast<QWidget*>(ui.Panel2), static_cast<QWidget*>(ui.Panel4),
                           static_cast<QWidget*>(ui.Panel5), static_cast<QWidget*>(ui.Panel6),
                           static_cast<QWidget*>(ui.Panel7), static_cast<QWidget*>(ui.comp),
                           static_cast<QWidget*>(ui.comp2), static_cast<QWidget*>(ui.comp3),
                           static_cast<QWidget*>(ui.comp4)})
        panel->hide();
    t.Timer1.stop();
    t.Timer2.stop();
    t.Timer3.stop();
    t.bewegung.stop();

    // The next game starts with a closed book and a terminal as fresh as
    // after its own closing.
    if (ui.Panel1->isVisible()) ctx_.overview->closeAtOnce();
    if (terminalWasOpen) ctx_.searchComputer->resetInside();

    ctx_.running = false;
    const int generation = ++ctx_.gameGeneration;
    ctx_.platform.processMessages();
    // A second leaving (or a new game) that ran meanwhile has done the rest.
    if (ctx_.gameGeneration != generation) return;

    ctx_.world->releaseLive();
    ctx_.surface.image().fill(Qt::black);
    ctx_.surface.markChanged(ctx_.surface.image().rect());
    ctx_.window.repaint();

    ui.Panel8->show();
    ctx_.platform.processMessages();
    if (ctx_.gameGeneration != generation) return;

    if (ctx_.repaintMenu) ctx_.repaintMenu();
    ui.Label7->setText(QStringLiteral("Neues Spiel"));
    ui.Label7->adjustSize();  // the entry sizes to its caption
}

}  // namespace folianto
