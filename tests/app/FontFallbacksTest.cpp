// What Qt says of the fonts it passes over for a script stays off standard
// error; everything else it says goes on as before.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "app/Startup.h"

namespace folianto {
namespace {

QStringList& heard() {
    static QStringList messages;
    return messages;
}
void hear(QtMsgType, const QMessageLogContext&, const QString& message) { heard() << message; }

TEST(FontFallbacks, OnlyQtsWordOnFontsPassedOverIsKeptBack) {
    heard().clear();
    const QtMessageHandler before = qInstallMessageHandler(hear);
    quietFontFallbacks();
    qWarning("  OpenType support missing for \"liberation sans\", script 11");
    // A text in Devanagari, set in the game's font with the fonts behind it.
    QImage canvas(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    painter.drawText(canvas.rect(), QStringLiteral("हिन्दी में पढ़ो"));
    painter.end();
    qWarning("a picture could not be read");
    qInfo("OpenType support missing, told as information");
    qInstallMessageHandler(before);
    EXPECT_EQ(heard(), (QStringList{"a picture could not be read", "OpenType support missing, told as information"}));
}

}  // namespace
}  // namespace folianto
