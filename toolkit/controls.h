#pragma once

// A new control goes behind the ones that its container already holds, so controls that are
// declared in a row stand front to back. They all have Qt's show() and hide().

#include "toolkit/colour.h"
#include "toolkit/geometry.h"
#include "toolkit/picture.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace tarlow {

enum class FirstState { shown, hidden, disabled };
enum class Align { left, centred, right };
enum class Font { plain, credit };

// A push button whose face is exactly its colour, whatever the desktop's style.
class Button : public QPushButton {
public:
    Button(QWidget* container, Rect rect, Colour colour, const std::string& caption,
           FirstState state);

    void on_click(std::function<void()> handler);
    void set_colour(Colour colour);
    void set_caption(const std::string& caption);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

private:
    void paintEvent(QPaintEvent* event) override;

    Colour colour_;
};

// One line of heavy text on black.
class Label : public QLabel {
public:
    Label(QWidget* container, Rect rect, Colour colour, const std::string& caption, Align align,
          FirstState state, Font font = Font::plain);

    void set_caption(const std::string& caption);
    void set_visible(bool visible) { setVisible(visible); }
};

// Shows a picture at its own size from the top-left corner. The picture must fill the box.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* container, Rect rect, Picture picture);

    // For a box that moves behind other controls and is seen only through the opening they leave.
    PictureBox(QWidget* container, Rect rect, Picture picture, Rect opening);

    // Exactly the value last set, not rounded to a pixel.
    Twips top() const { return rect_.top; }
    void set_top(Twips top);

private:
    void paintEvent(QPaintEvent* event) override;

    Rect rect_;
    Picture picture_;
    Rect opening_;
};

// A filled rectangle that can hold buttons.
class Frame : public QWidget {
public:
    Frame(QWidget* container, Rect rect, Colour colour);
};

// Measured from the top-left corner of the Lines that draw it.
struct Segment {
    Point from;
    Point to;
};

// Straight lines, one pixel wide.
class Lines : public QWidget {
public:
    Lines(QWidget* container, Rect rect, Colour colour, std::vector<Segment> segments);

private:
    void paintEvent(QPaintEvent* event) override;

    Colour colour_;
    std::vector<Segment> segments_;
};

} // namespace tarlow
