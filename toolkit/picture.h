#pragma once

#include <QPixmap>

namespace tarlow {

// Every copy of a picture shares the same pixels.
using Picture = QPixmap;

// Decodes a PNG file that is compiled into the executable.
Picture load_picture(const char* resource);

} // namespace tarlow
