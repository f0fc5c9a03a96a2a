// The title: the loader's picture holders, the frame animation with its
// tune, the sliding sign and the menu entries, tick by tick.

#include <gtest/gtest.h>

#include <QEvent>
#include <QRadioButton>

#include "app/ScreenSupport.h"
#include "assets/AssetNames.h"

namespace folianto::test {
namespace {

const QStringList kEntries = {"Label7", "Label30", "Label8", "RadioButton1", "RadioButton2", "RadioButton3"};

// Writes down the order in which watched controls are shown.
class ShowRecorder : public QObject {
public:
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) shown << watched->objectName();
        return false;
    }
};

QStringList holderNames() {
    QStringList names;
    for (int n = 1; n <= asset::kFrameCount; ++n) names << asset::frameHolderName(n);
    names << asset::kSignHolderName;
    return names;
}

TEST(Title, LoaderMakesTheSixteenHiddenHoldersOnItsOneTick) {
    HeadlessSession s;
    s.advance(kLoaderAt - 1);
    EXPECT_EQ(s.control("imageani1"), nullptr);
    EXPECT_FALSE(s.shown("Panel8"));

    s.advance(1);
    EXPECT_FALSE(s.timers().Timer5.enabled());
    for (const QString& name : holderNames()) {
        SCOPED_TRACE(name.toStdString());
        auto* holder = findControlAs<ImageControl>(s.game, name);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->parentWidget(), &s.game);
        EXPECT_TRUE(holder->isHidden());
        EXPECT_TRUE(holder->autoSize());
        EXPECT_TRUE(holder->hasPicture());
        EXPECT_EQ(holder->size(), holder->picture().size());
    }
    EXPECT_EQ(holderPicture(s, "imageani7").convertToFormat(QImage::Format_RGB32),
              readPicture("ani7.bmp").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(holderPicture(s, "schi").size(), readPicture("schiben.bmp").size());

    EXPECT_EQ(s.ui().Panel8->pos(), QPoint(48, 8));
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_TRUE(showsPicture(*s.ui().PaintBox3, holderPicture(s, "imageani1"), {1, 1}));
    ASSERT_EQ(s.sound.log().size(), 1u);
    EXPECT_EQ(s.sound.log()[0].name, "pelloton.wav");
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
    EXPECT_EQ(s.sound.log()[0].atMs, kLoaderAt);
    EXPECT_TRUE(s.timers().Timer4.enabled());
    EXPECT_EQ(s.timers().Timer4.interval(), 2000);
    EXPECT_TRUE(s.errorNotice().isEmpty());

    // The timer fired once; nothing makes the holders again.
    s.advance(20000);
    EXPECT_EQ(s.game.findChildren<ImageControl*>("imageani1").size(), 1);
}

TEST(Title, FramesFollowTheTimelineTickByTick) {
    HeadlessSession s;
    s.advance(kLoaderAt);
    PaintBox& box = *s.ui().PaintBox3;
    Timer& t = s.timers().Timer4;

    // First tick after 2 s draws frame 1 again, the second after 4 s frame 2
    // and turns the interval to 200 ms.
    struct Step {
        qint64 after;
        int tag;
        int interval;
    };
    const Step early[] = {{1999, 0, 2000}, {2000, 1, 2000}, {3999, 1, 2000}, {4000, 2, 200}};
    for (const Step& step : early) {
        advanceTo(s, kLoaderAt + step.after);
        SCOPED_TRACE(step.after);
        EXPECT_EQ(t.tag(), step.tag);
        EXPECT_EQ(t.interval(), step.interval);
    }
    EXPECT_TRUE(showsPicture(box, holderPicture(s, "imageani2"), {1, 1}));

    for (int frame = 3; frame <= 15; ++frame) {
        SCOPED_TRACE(frame);
        advanceTo(s, kLoaderAt + 4000 + 200 * (frame - 2) - 1);
        EXPECT_TRUE(showsPicture(box, holderPicture(s, asset::frameHolderName(frame - 1)), {1, 1}));
        s.advance(1);
        EXPECT_EQ(t.tag(), frame);
        EXPECT_TRUE(showsPicture(box, holderPicture(s, asset::frameHolderName(frame)), {1, 1}));
    }

    // The sixteenth tick draws nothing, stops the animation and starts the sign.
    const QImage before = box.canvas().copy();
    advanceTo(s, kLoaderAt + 6800);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t.tag(), 0);
    EXPECT_TRUE(s.timers().Timer6.enabled());
    EXPECT_EQ(box.canvas(), before);
    EXPECT_EQ(s.state().signX, -300);
    EXPECT_TRUE(s.errorNotice().isEmpty());
    EXPECT_EQ(s.soundNames(), QStringList{"pelloton.wav"});
}

TEST(Title, SignSlidesInEightyEightTicksLeavingItsStrips) {
    HeadlessSession s;
    const qint64 slideStart = kLoaderAt + 6800;
    advanceTo(s, slideStart);
    PaintBox& box = *s.ui().PaintBox3;
    const QImage sign = holderPicture(s, "schi");

    for (int tick = 1; tick <= 88; ++tick) {
        SCOPED_TRACE(tick);
        advanceTo(s, slideStart + 100 * tick);
        const int x = -300 + 5 * tick;
        ASSERT_EQ(s.state().signX, x);
        // Drawn on every tick, the last one included.
        if (x > -sign.width()) EXPECT_TRUE(showsPicture(box, sign, {x, 2}));
        EXPECT_EQ(s.timers().Timer6.enabled(), tick < 88);
    }
    EXPECT_EQ(s.clock.nowMs(), kMenuAt);

    // Nothing was cleared: left of the resting place every earlier position
    // left the sign's first five columns behind.
    const QImage edge = sign.copy(0, 0, 5, sign.height());
    for (int x = 0; x < 140; x += 5) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(showsPicture(box, edge, {x, 2}));
    }
    s.advance(5000);
    EXPECT_EQ(s.state().signX, 140);
    EXPECT_EQ(s.timers().Timer4.tag(), 0);
}

TEST(Title, MenuEntriesAppearWithTheClickInTheirOrder) {
    HeadlessSession s;
    ShowRecorder recorder;
    for (const QString& name : kEntries) s.control(name)->installEventFilter(&recorder);

    advanceTo(s, kMenuAt - 1);
    for (const QString& name : kEntries) EXPECT_FALSE(s.shown(name)) << name.toStdString();
    EXPECT_EQ(s.soundNames(), QStringList{"pelloton.wav"});

    s.advance(1);
    EXPECT_EQ(recorder.shown, kEntries);
    for (const QString& name : kEntries) EXPECT_TRUE(s.shown(name)) << name.toStdString();
    ASSERT_EQ(s.sound.log().size(), 2u);
    EXPECT_EQ(s.sound.log()[1].name, "klickdum.wav");
    EXPECT_EQ(s.sound.log()[1].mode, PlayMode::Async);
    EXPECT_EQ(s.sound.log()[1].atMs, kMenuAt);
    EXPECT_TRUE(s.ui().RadioButton2->isChecked());
    EXPECT_EQ(s.ui().Label7->text(), "Spielen");
}

TEST(Title, MissingPicturesAreReportedAndTheMenuStillComesOnTime) {
    QStringList allTitlePictures{"schiben.bmp"};
    for (int n = 1; n <= 15; ++n) allTitlePictures << asset::frameFile(n);
    struct Case {
        const char* what;
        QStringList missing;
    };
    const Case cases[] = {
        {"every title picture", allTitlePictures},
        {"one frame", {"ani7.bmp"}},
        {"the sign", {"schiben.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto folder = folderWithout(c.missing);
        HeadlessSession s(folder->path());
        QStringList notices;
        s.platform.boundary.setNotice([&](const NoticeText& message) {
            notices << message;
            s.game.context().showError(message);
        });

        s.advance(kLoaderAt);
        EXPECT_EQ(notices, QStringList(c.missing.size(), "Ladenvorgang ist vehlgeschlagen"));
        for (const QString& name : holderNames()) {
            auto* holder = findControlAs<ImageControl>(s.game, name);
            ASSERT_NE(holder, nullptr) << name.toStdString();
            const QString file = name == "schi" ? QString("schiben.bmp") : "ani" + name.mid(8) + ".bmp";
            EXPECT_EQ(holder->hasPicture(), !c.missing.contains(file)) << name.toStdString();
        }
        EXPECT_TRUE(s.shown("Panel8"));
        EXPECT_EQ(s.errorNotice(), "Ladenvorgang ist vehlgeschlagen");

        advanceTo(s, kMenuAt - 1);
        EXPECT_FALSE(s.shown("Label7"));
        s.advance(1);
        for (const QString& name : kEntries) EXPECT_TRUE(s.shown(name)) << name.toStdString();
        EXPECT_EQ(s.soundNames(), (QStringList{"pelloton.wav", "klickdum.wav"}));
        // Empty holders draw nothing, and are no reason for another notice.
        EXPECT_EQ(notices.size(), c.missing.size());
    }
}

TEST(Title, FrameHolderGoneOnItsTickIsReportedAndTheAnimationGoesOn) {
    HeadlessSession s;
    s.advance(kLoaderAt);
    delete s.control("imageani5");

    advanceTo(s, kLoaderAt + 4000 + 200 * 3);  // frame 5's tick
    EXPECT_EQ(s.errorNotice(), "Animation fehlt.");
    EXPECT_TRUE(showsPicture(*s.ui().PaintBox3, holderPicture(s, "imageani4"), {1, 1}));

    s.advance(200);
    EXPECT_TRUE(showsPicture(*s.ui().PaintBox3, holderPicture(s, "imageani6"), {1, 1}));
    advanceTo(s, kMenuAt);
    EXPECT_TRUE(s.shown("Label7"));
}

}  // namespace
}  // namespace folianto::test
