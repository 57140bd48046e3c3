#pragma once

#include "toolkit/colour.h"
#include "toolkit/geometry.h"
#include "toolkit/picture.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

namespace tarlow {

// A freely resizable top-level window whose controls keep their places, whatever its size.
class Window : public QWidget {
public:
    Window(const char* title, Size client_size, Colour background);

    void show_centred();

protected:
    // The desktop picks the size that suits it.
    void set_icon(std::initializer_list<Picture> sizes);

    // Tab goes round these controls, and the first of them starts with the focus.
    static void set_focus_order(const std::vector<QWidget*>& controls);
};

} // namespace tarlow
