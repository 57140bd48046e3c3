/*
 * Draws the controls that fill a container, taking places in twips and painting in pixels. Every
 * constructor passes its rectangle to one helper, which sets the geometry, sends the control
 * behind its siblings and applies its first state, so construction order decides what covers what.
 * Button, PictureBox and Lines paint themselves from stored values, while Label and Frame set a
 * palette and let Qt paint.
 */
#include "toolkit/controls.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace tarlow {
namespace {

// Fonts are sized in pixels like the rectangles they must fit, so that no desktop setting can clip
// a text. These are 9.75 and 12 points.
constexpr int plain_font_pixels = 13;
constexpr int credit_font_pixels = 16;

// Room for the width of a line that runs along the edge of its rectangle.
constexpr QMargins line_margin(1, 1, 1, 1);

void place(QWidget& control, Rect rect, FirstState state = FirstState::shown) {
    control.setGeometry(to_pixels(rect));
    control.lower();
    // A child added to a container that is already on screen stays invisible until it is shown
    // explicitly, which setHidden(false) does.
    control.setHidden(state == FirstState::hidden);
    control.setDisabled(state == FirstState::disabled);
}

// Fills the whole rectangle with one colour, then lays a polygon with 45 degree ends over the
// upper left. At 100 by 40 the mitre is 20, so the inner points are (80, 20) and (20, 20). The
// caller's face then covers all but a rim. Corners of a QRect would fall a pixel short at the
// right and bottom, those of a QRectF do not.
void paint_edge(QPainter& painter, QRectF rect, QColor top_left, QColor bottom_right) {
    const qreal mitre = rect.height() / 2;
    painter.fillRect(rect, bottom_right);
    painter.setPen(Qt::NoPen);
    painter.setBrush(top_left);
    painter.drawPolygon(QPolygonF{rect.bottomLeft(), rect.topLeft(), rect.topRight(),
                                  rect.topRight() + QPointF(-mitre, mitre),
                                  rect.bottomLeft() + QPointF(mitre, -mitre)});
}

// Black would drown in a dark face, such as the blue behind "LOCKED".
QColor caption_colour(QColor face, bool enabled) {
    // qGray weighs red 11, green 16 and blue 5 out of 32. Blue gives 39 and dark_orange 98, so
    // both get light text, while green gives 127 and gets black.
    const bool dark_face = qGray(face.rgb()) < 100;
    if (dark_face)
        return enabled ? Qt::white : Qt::lightGray;
    return enabled ? Qt::black : QColor(96, 96, 96);
}

QFont label_font(Font kind) {
    QFont font;
    font.setFamilies({"Arial Black", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Black);
    font.setPixelSize(kind == Font::credit ? credit_font_pixels : plain_font_pixels);
    font.setItalic(kind == Font::credit);
    return font;
}

Qt::Alignment to_alignment(Align align) {
    if (align == Align::centred)
        return Qt::AlignHCenter;
    return align == Align::left ? Qt::AlignLeft : Qt::AlignRight;
}

} // namespace

Button::Button(QWidget* container, Rect rect, Colour colour, const std::string& caption,
               FirstState state)
    : QPushButton(QString::fromStdString(caption), container), colour_(colour) {
    QFont caption_font = font();
    caption_font.setPixelSize(plain_font_pixels);
    caption_font.setBold(true);
    setFont(caption_font);
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    place(*this, rect, state);
}

// Handlers add up: after a second call, a click runs both.
void Button::on_click(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this, std::move(handler));
}

void Button::set_colour(Colour colour) {
    colour_ = colour;
    update();
}

void Button::set_caption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    constexpr int edge = 3;
    const QRect face_area = rect().adjusted(edge, edge, -edge, -edge);
    const QColor face = to_qcolor(colour_);
    const QColor light = face.lighter(165);
    const QColor shadow = face.darker(180);

    QPainter painter(this);
    paint_edge(painter, rect(), isDown() ? shadow : light, isDown() ? light : shadow);
    painter.fillRect(face_area, face);

    const QColor ink = caption_colour(face, isEnabled());
    painter.setPen(ink);
    painter.drawText(isDown() ? face_area.translated(1, 1) : face_area, Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the rectangle at the right and bottom, hence -2 there
        // against 1.
        painter.drawRect(face_area.adjusted(1, 1, -2, -2));
    }
}

Label::Label(QWidget* container, Rect rect, Colour colour, const std::string& caption, Align align,
             FirstState state, Font font)
    : QLabel(QString::fromStdString(caption), container) {
    // Makes the background black too, since auto-fill paints with the Window role that this
    // constructor derives.
    QPalette colours(Qt::black);
    colours.setColor(QPalette::WindowText, to_qcolor(colour));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(label_font(font));
    setAlignment(to_alignment(align) | Qt::AlignTop);
    place(*this, rect, state);
}

void Label::set_caption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

PictureBox::PictureBox(QWidget* container, Rect rect, Picture picture)
    : PictureBox(container, rect, std::move(picture), rect) {}

PictureBox::PictureBox(QWidget* container, Rect rect, Picture picture, Rect opening)
    : QWidget(container), rect_(rect), picture_(std::move(picture)), opening_(opening) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    place(*this, rect);
    // Has to follow place(), which sets the full rectangle, to cut it down to the opening.
    set_top(rect.top);
}

// Qt repaints every control that a widget moves behind. Keeping the widget to the part of the box
// that can be seen halves the painting in a spin.
void PictureBox::set_top(Twips top) {
    rect_.top = top;
    setGeometry(to_pixels(rect_) & to_pixels(opening_));
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    // The offset is the part cut off at the left and top. With the box at -40 pixels and the
    // opening at 0, row 40 of the picture comes first.
    QPainter(this).drawPixmap(to_pixels(rect_).topLeft() - pos(), picture_);
}

Frame::Frame(QWidget* container, Rect rect, Colour colour) : QWidget(container) {
    setPalette(to_qcolor(colour));
    setAutoFillBackground(true);
    place(*this, rect);
}

Lines::Lines(QWidget* container, Rect rect, Colour colour, std::vector<Segment> segments)
    : QWidget(container), colour_(colour), segments_(std::move(segments)) {
    place(*this, rect);
    // A box 20 pixels wide becomes 22, so a line at x = 20, moved by the margin in paintEvent,
    // lands in the last column, 21.
    setGeometry(geometry() + line_margin);
}

void Lines::paintEvent(QPaintEvent* /*event*/) {
    // A width of whole screen pixels keeps every line alike at a scale such as 1.25.
    QPen pen(to_qcolor(colour_), std::floor(devicePixelRatio()));
    pen.setCosmetic(true);

    QPainter painter(this);
    painter.setPen(pen);
    painter.translate(line_margin.left(), line_margin.top());
    for (const auto& [from, to] : segments_)
        painter.drawLine(to_pixels(from.x), to_pixels(from.y), to_pixels(to.x), to_pixels(to.y));
}

} // namespace tarlow
