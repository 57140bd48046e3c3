/*
 * Checks what the window really paints, mostly by comparing screenshots pixel by pixel. Each test
 * opens its own Player, brings the game to a phase with chosen spins and clicks, and then measures
 * colours, compares two pictures or paints the expected one itself. Positions in the game are in
 * twips, 15 to a pixel, while the screenshots count pixels. Others check the order of controls,
 * the size of texts, the path of the Tab key and which areas are repainted.
 */
#include "tests/player.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tarlow {
namespace {

// From the left edge of the first reel to the right edge of the third, with the dividers between
// them. A resting picture has its top at 4080 / 15 = 272, but frm1 covers that row, so the windows
// begin at 273.
const QRect reel_windows(81, 273, 470, 151);

// The smallest rectangle around the pixels of `area` that have this colour.
QRect extent(const QImage& image, QRect area, QColor colour) {
    // Stays null when no pixel matches, and uniting a null rectangle with a pixel gives just that
    // pixel.
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                found |= QRect(x, y, 1, 1);
    return found;
}

// Inside the edge and the focus mark, and above the caption.
void expect_face(Player& player, const Button& button, QColor colour) {
    const QRect strip(button.mapTo(&player.game, QPoint(6, 5)), QSize(button.width() - 12, 2));
    // Has the format of the screenshots, since images of different formats do not compare as
    // equal.
    QImage flat(strip.size(), QImage::Format_RGB32);
    flat.fill(colour);
    EXPECT_TRUE(player.screenshot().copy(strip) == flat) << colour.name().toStdString();
}

// The smallest rectangle around a title, in twips from the corner of its box.
QRectF extent(const std::vector<Segment>& title) {
    QPolygonF ends;
    for (const auto& [from, to] : title)
        ends << QPointF(from.x, from.y) << QPointF(to.x, to.y);
    return ends.boundingRect();
}

// For labels or for buttons: a text that can be blanked unnoticed was never seen.
template <typename Control>
void expect_texts_seen(Player& player) {
    for (Control* control : player.game.findChildren<Control*>()) {
        const QString text = control->text();
        if (!control->isVisible() || text.isEmpty())
            continue;
        // Taken anew for each control, and the text is put back below, so that a difference can
        // come only from the one text that is blanked.
        const QImage with_text = player.screenshot();
        control->setText("");
        EXPECT_FALSE(player.screenshot() == with_text) << text.toStdString();
        control->setText(text);
    }
}

void expect_tab_round(Player& player, const std::vector<QWidget*>& stops) {
    // Starting on the last stop makes the first Tab prove that the round closes. Since each press
    // must land on the next entry, a stop missing from the list fails too.
    stops.back()->setFocus();
    for (const QWidget* next : stops) {
        player.press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST(Window, TheTitlesFillTheirBoxes) {
    Player player;
    const QImage screen = player.screenshot();
    // The box of 12600 by 1200 twips is 840 by 80 pixels, so the lines run from 8 to 848 and from
    // 8 to 88. The side title has 24 by 328, from 8 to 32 and from 112 to 440.
    EXPECT_EQ(extent(screen, {0, 0, 858, 100}, Qt::yellow), QRect(QPoint(8, 8), QPoint(848, 88)));
    EXPECT_EQ(extent(screen, {0, 100, 72, 350}, Qt::yellow),
              QRect(QPoint(8, 112), QPoint(32, 440)));

    // A title that is too long fills its box on screen too, because the box cuts it off.
    EXPECT_EQ(extent(top_title()), QRectF(0, 0, 12600, 1200));
    EXPECT_EQ(extent(side_title()), QRectF(0, 0, 360, 4920));
}

TEST(Window, EveryRowReadsLeftToRight) {
    Player player;
    const frmnvgtarlow& game = player.game;
    const std::map<std::string, std::vector<const QWidget*>> rows{
        {"reels", {&game.pic1[0], &game.pic1[1], &game.pic1[2], &game.pic6}},
        {"hold buttons", {&game.cmd1, &game.cmd2, &game.cmd3}},
        {"panel", {&game.cmdquit, &game.cmdnew, &game.cmd4}},
        {"clock", {&game.lblclockmin, &game.lblclockkaks, &game.lblclocksek, &game.lbltime}},
        {"money", {&game.lblmoney, &game.lblsaldo, &game.lbleuro1}},
        {"win", {&game.lblwon, &game.lblvoitto, &game.lbleuro2}}};
    // Maps to the window because controls may have different parents. Hidden controls have a place
    // as well, so the phase does not matter here.
    const auto left = [&](const QWidget* control) { return control->mapTo(&game, QPoint()).x(); };
    for (const auto& [name, row] : rows)
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_LT(left(row[i - 1]), left(row[i])) << name << ", control " << i;
}

TEST(Window, ButtonsShowOnThePanelInExactlyTheirColours) {
    Player player;
    const frmnvgtarlow& game = player.game;
    expect_face(player, game.cmd1, Qt::red);
    expect_face(player, game.cmd4, Qt::cyan);
    player.spin(a_loss);
    player.click(game.cmd2);
    expect_face(player, game.cmd1, Qt::green);
    expect_face(player, game.cmd2, Qt::blue);
    player.click(game.cmd4);
    // The spin has disabled the button by now, and it must keep the colour of a held reel.
    expect_face(player, game.cmd2, Qt::blue);
    expect_face(player, game.cmdquit, QColor(192, 64, 0));
    // This loss follows a spin with holds, so it brings no new offer: the hold buttons turn red
    // again and PAUSE appears.
    player.stop_reels_on(a_loss);
    expect_face(player, game.cmd2, Qt::red);
    expect_face(player, game.Cmdpause, QColor(255, 128, 0));
    player.click(game.cmdquit);
    expect_face(player, game.cmdnew, Qt::magenta);
}

TEST(Window, TheDividersAndThePanelCoverTheEdgesOfTheirNeighbours) {
    Player player;
    const QImage screen = player.screenshot();
    for (const int left : {72, 232, 392, 552}) {
        const QRect divider(left, 272, 9, 217);
        // Two pixels more on each side, so that a divider that is too large is found as well as
        // one whose edge lies under a neighbour.
        const QRect around = divider.adjusted(-2, -2, 2, 2);
        EXPECT_EQ(extent(screen, around, to_qcolor(Colour::button_face)), divider);
    }
    for (const int middle : {156, 316, 476}) {
        EXPECT_EQ(screen.pixelColor(middle, 272), QColor(192, 192, 192)) << "frm1 over a picture";
        EXPECT_EQ(screen.pixelColor(middle, 488), QColor(192, 192, 192)) << "frm2 over a button";
    }
}

TEST(Window, PausedCoversTimesUp) {
    const auto paused_after = [](int seconds) {
        Player player;
        // A win, because a first loss would bring the hold offer, in which there is no PAUSE. The
        // wait comes before the pause, which stops the clock. With 901 seconds the time is up, and
        // with 1 the clock stands at 14: 59.
        player.spin(a_win_of_2);
        player.wait(seconds);
        player.click(player.game.Cmdpause);
        return player.screenshot().copy(player.game.Lblpause.geometry());
    };
    EXPECT_TRUE(paused_after(901) == paused_after(1));
}

TEST(Window, APictureSlidesThroughTheReelWindowAndNowhereElse) {
    Player player;
    player.click(player.game.cmd4);
    // Each frame is painted over the one before, and only inside the windows, so a change anywhere
    // else or a trail left behind makes the images differ.
    QImage expected = player.screenshot();
    // The arriving picture starts at 1800 twips and moves 456 each tick, which is 30.4 pixels:
    // 150.4, 180.8, 211.2, 241.6 and 272, rounded. The leaving one is 2280 / 15 = 152 pixels below
    // it.
    for (const int arriving_top : {150, 181, 211, 242, 272}) {
        QPainter painter(&expected);
        for (const int left : {81, 241, 401}) {
            painter.setClipRect(reel_windows & QRect(left, 0, 150, 614));
            painter.fillRect(reel_windows, Qt::black);
            painter.drawImage(left, arriving_top, QImage(art::tug));
            painter.drawImage(left, arriving_top + 152, QImage(art::life_ring));
        }
        painter.end();
        player.tick_reels(1);
        EXPECT_TRUE(player.screenshot() == expected) << "at top " << arriving_top;
    }
}

TEST(Window, ATickRepaintsNothingButTheReelWindows) {
    struct PaintWatcher : QObject {
        QRegion painted;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (const auto* paint = dynamic_cast<QPaintEvent*>(event)) {
                const QWidget& widget = *qobject_cast<QWidget*>(object);
                painted += paint->region().translated(widget.mapTo(widget.window(), QPoint()));
            }
            return false;
        }
    } watcher;
    Player player;
    player.click(player.game.cmd4);
    // Lets the repaint caused by the click finish before the watcher is installed, or the buttons
    // would count as painted.
    QApplication::processEvents();
    QApplication::instance()->installEventFilter(&watcher);
    // One full round of the strip, 15 steps of 5 ticks. With no draws queued no reel stops, so the
    // end of a spin cannot repaint the buttons.
    for (int tick = 0; tick < 75; ++tick) {
        player.tick_reels(1);
        QApplication::processEvents();
    }
    // Equality works both ways: nothing outside was painted, and the paint reached all four sides.
    EXPECT_EQ(watcher.painted.boundingRect(), reel_windows);
}

TEST(Window, EveryShownTextCanBeSeen) {
    Player player;
    const auto expect_all_seen = [&](const char* phase) {
        SCOPED_TRACE(phase);
        expect_texts_seen<QLabel>(player);
        expect_texts_seen<QPushButton>(player);
    };
    player.spin(a_loss);
    player.click(player.game.cmd2);
    expect_all_seen("holding a reel");
    // The second reel is held and keeps its rowing boat, not the tug asked for. The life ring on
    // the first reel pays 2 all the same, so PAUSE can be clicked.
    player.spin(a_win_of_2);
    player.click(player.game.Cmdpause);
    expect_all_seen("paused after a win");
    player.spin(a_win_of_2);
    player.wait(901);
    expect_all_seen("time is up");
    player.click(player.game.cmdquit);
    expect_all_seen("game over");
}

TEST(Window, EveryTextFitsItsRectangle) {
    Player player;
    // Brings up the largest win, 40. The two captions below are set by hand to give long texts for
    // the money and for a hold button.
    player.spin({Symbol::cruise_liner, Symbol::cruise_liner, Symbol::cruise_liner});
    player.game.lblsaldo.set_caption(" 9999");
    player.game.cmd1.set_caption("UNLOCKED");
    for (const QLabel* label : player.game.findChildren<QLabel*>()) {
        const QFontMetrics font = label->fontMetrics();
        const QRect ink = font.tightBoundingRect(label->text());
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(font.horizontalAdvance(label->text()), label->width());
        // The ink is measured from the baseline, so adding the ascent gives its lowest row in the
        // label. Rows count from 0, so that row must be less than the height.
        EXPECT_LT(font.ascent() + ink.bottom(), label->height());
        EXPECT_TRUE(font.inFont(u'€'));
    }
    for (const QPushButton* button : player.game.findChildren<QPushButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 10);
}

TEST(Window, ADarkDesktopWithLargeTextChangesNothing) {
    const auto hold_offer = [] {
        Player player;
        player.spin(a_loss);
        player.click(player.game.cmd2);
        return player.screenshot();
    };
    const QImage usual = hold_offer();
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    QApplication::setPalette(QColor(40, 40, 40));
    QApplication::setFont(QFont(font.family(), 24));
    // Does not end the test when it fails, so the palette and the font are still put back. They
    // belong to the whole application and would reach later tests.
    EXPECT_TRUE(hold_offer() == usual);
    QApplication::setPalette(palette);
    QApplication::setFont(font);
}

TEST(Window, ResizingCutsTheLayoutOffOrAddsBlack) {
    Player player;
    const QImage opening = player.screenshot();
    EXPECT_EQ(opening.size(), QSize(858, 614));
    for (const QSize size : {QSize(100, 120), QSize(1000, 700)}) {
        // The small size comes first, so the large one also shows that what was cut off comes back
        // unchanged.
        player.game.resize(size);
        // What copy() finds outside the image is black.
        EXPECT_TRUE(player.screenshot() == opening.copy({QPoint(), size}));
    }
}

TEST(Window, TabGoesRoundThePicturesAndTheUsableButtons) {
    Player player;
    frmnvgtarlow& game = player.game;
    EXPECT_EQ(QApplication::focusWidget(), &game.pic1[0]);
    // Before the first spin each reel shows a life ring from pic1 in its window and a tug from
    // pic3 above it. Hidden pictures and disabled buttons are passed over.
    expect_tab_round(player, {&game.pic1[0], &game.pic1[1], &game.pic1[2], &game.pic3[0],
                              &game.pic3[1], &game.pic3[2], &game.cmd4, &game.pic6});

    // The round has left the focus on pic6, so START is without its mark here.
    const QImage unmarked = player.screenshot();
    game.cmd4.setFocus();
    EXPECT_FALSE(player.screenshot() == unmarked) << "START does not show that it has the focus";

    // No phase has every control in use at once, so here they are brought out by hand.
    std::vector<QWidget*> all;
    // The order of this list is the expected tab order, array by array and not reel by reel.
    for (PictureArray* pictures : {&game.pic1, &game.pic2, &game.pic3, &game.pic4, &game.pic5})
        for (PictureBox& picture : *pictures)
            all.push_back(&picture);
    all.insert(all.end(), {&game.cmd1, &game.cmd2, &game.cmd3, &game.cmd4, &game.pic6,
                           &game.cmdquit, &game.cmdnew, &game.Cmdpause});
    for (QWidget* control : all) {
        control->show();
        control->setEnabled(true);
    }
    expect_tab_round(player, all);
}

} // namespace
} // namespace tarlow
