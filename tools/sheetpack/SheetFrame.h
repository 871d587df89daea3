#pragma once
// One frame on its way into a sheet: the picture as drawn, trimmed of its transparent
// margins. The game draws sheets made at twice its own size and halves every size and
// margin it reads (truncating), so the trim rectangle is widened to even coordinates:
// then the halved margins and sizes are exact and a trimmed frame sits where the untrimmed
// one would have.

#include <string>

#include "Pixmap.h"

class SheetFrame {
public:
    static SheetFrame fromFile(const std::string& path, const std::string& name);
    static SheetFrame fromPixmap(const std::string& name, const Pixmap& picture);

    const std::string& name() const { return name_; }
    const Pixmap& trimmed() const { return trimmed_; }
    int sourceWidth() const { return sourceWidth_; }
    int sourceHeight() const { return sourceHeight_; }
    int trimX() const { return trimX_; }
    int trimY() const { return trimY_; }

private:
    std::string name_;
    Pixmap trimmed_;
    int sourceWidth_ = 0, sourceHeight_ = 0;
    int trimX_ = 0, trimY_ = 0;
};
