/*
 * Checks that the compiled-in pictures reach the screen: each symbol on each reel, the pay table
 * and the window icon. Screenshots taken through a Player are compared with the picture resources
 * by their mean colour difference, which must be zero on the reels and merely small in the pay
 * table, where the symbols are scaled down.
 */
#include "reels/pay_table.h"
#include "tests/player.h"

#include <QIcon>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace tarlow {
namespace {

const std::map<Symbol, const char*> symbol_art{{Symbol::life_ring, art::life_ring},
                                               {Symbol::rowing_boat, art::rowing_boat},
                                               {Symbol::tug, art::tug},
                                               {Symbol::ferry, art::ferry},
                                               {Symbol::cruise_liner, art::cruise_liner}};

// The mean difference per colour channel, 0 to 255.
double difference(const QImage& one, const QImage& other) {
    // Only the size of the first image is read, so both must be equally large.
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        }
    }
    // Three channels per pixel: black against pure yellow differs by 255 + 255 + 0, a mean of 170.
    return sum / (one.width() * one.height() * 3);
}

TEST(Art, EveryReelShowsEachSymbolsOwnPicture) {
    Player player;
    for (const auto& [symbol, resource] : symbol_art) {
        const QImage picture(resource);
        ASSERT_EQ(picture.size(), QSize(150, 150)) << resource;
        // Three alike pay at least 4 euros for a stake of 1, so one Player can afford all five
        // spins.
        player.spin({symbol, symbol, symbol});
        // At 15 twips to the pixel, the left edges 1210, 3610 and 6010 round to 81, 241 and 401.
        // The pictures stand at 4080, pixel 272, but their opening starts at 4095, pixel 273, so
        // the comparison begins at the picture's row 1.
        const QImage screen = player.screenshot();
        // The top row of pixels lies behind frm1.
        for (const int left : {81, 241, 401})
            EXPECT_EQ(difference(screen.copy(left, 273, 150, 149), picture.copy(0, 1, 150, 149)), 0)
                << resource;
    }
}

TEST(Art, ThePayTablePictureShowsTheRowsThatArePaid) {
    ASSERT_EQ(QImage(art::pay_table).size(), QSize(194, 311));
    Player player;
    const QImage shown = player.screenshot().copy(player.game.pic6.geometry());

    QImage dash_cell(40, 40, QImage::Format_RGB32);
    dash_cell.fill(Qt::black);
    // The temporary painter is gone by the end of the statement, so the image is finished before
    // it is compared.
    QPainter(&dash_cell).fillRect(2, 16, 36, 7, Qt::yellow);
    const auto reduced = [](Symbol symbol) {
        return QImage(symbol_art.at(symbol))
            .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };

    // Cells of 40 pixels repeat every 44: the seventh row starts at 3 + 6 * 44 = 267 and ends
    // inside the height of 311.
    int top = 3;
    for (const PayRow& row : pay_table) {
        int left = 6;
        for (const std::optional<Symbol> cell : row.cells) {
            const QImage expected = cell ? reduced(*cell) : dash_cell;
            // Two ways of reducing one picture differ by less than 3, two symbols by more than 20.
            EXPECT_LT(difference(shown.copy(left, top, 40, 40), expected), 5)
                << "in the row that pays " << row.euros;
            left += 44;
        }
        top += 44;
    }
}

TEST(Art, TheIconComesInTwoSizesWithClearCorners) {
    // The icon is returned by value and so outlives the temporary Layout.
    const QIcon icon = Layout().windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    for (const int size : {32, 16}) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(1, 1), QColor(128, 0, 0));
    }
}

} // namespace
} // namespace tarlow
