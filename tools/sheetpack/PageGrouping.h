#pragma once
// Cuts a sheet's frames into page groups of at most a page size square. An animation is
// kept on one page where it fits one, so that playing it never needs another page; a page
// takes animations, biggest first, until the next one does not fit it, and a frame larger
// than a page is a page alone.

#include <string>
#include <vector>

#include "MaxRectsPacker.h"
#include "SheetFrame.h"
#include "SheetPacker.h"

class PageGrouping {
public:
    static std::vector<std::vector<SheetFrame>> groups(std::vector<SheetFrame> frames, const SheetOptions& options,
                                                       int pageSize);
    // The name an animation's frames share: "smoke0003.png" and "smoke0000.png" are "smoke".
    static std::string animationOf(const std::string& frameName);

    PageGrouping(const SheetOptions& options, int pageSize);
    void add(std::vector<SheetFrame> animation);
    std::vector<std::vector<SheetFrame>> finish();

private:
    int width(const SheetFrame& f) const { return f.trimmed().width() + margin_; }
    int height(const SheetFrame& f) const { return f.trimmed().height() + margin_; }
    bool fitsOpenPage(const std::vector<SheetFrame>& frames) const;
    void closePage();

    int pageSize_;
    bool rotate_;
    int margin_;
    std::vector<SheetFrame> open_;
    std::vector<std::vector<SheetFrame>> groups_;
};
