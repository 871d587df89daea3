#pragma once
// The machine bound to the platform: it places an empty bitmap display object in the root,
// starts the repeating 10 ms timer that drives the frame loop, and feeds the stage's key
// and pointer events to the keyboard and the mouse. It also follows touch points and
// offers a one-shot action for the next mouse press.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Event.h"
#include "qor/Machine.h"

namespace qor {

class FlashBox : public Machine {
public:
    CORE_CLASS(FlashBox, "qor.FlashBox", Machine)

    static std::shared_ptr<FlashBox> create(int width, int height);
    void construct(int width = 0, int height = 0);
    ~FlashBox() override;

    std::shared_ptr<platform::BitmapData> frame;
    std::shared_ptr<platform::Bitmap> frameDisplayObject;
    std::function<void()> mouseDownCallback;
    int mouseDownCallbackTime = 0;
    std::vector<platform::Event> touches;  // the touch points down, oldest first

    static std::weak_ptr<FlashBox> fb;

    void run() override {}
    void internalCycle() override;

    virtual void onKeyDown(const platform::Event& e);
    virtual void onKeyUp(const platform::Event& e);
    virtual void onTouchBegin(const platform::Event& e);
    virtual void onTouchEnd(const platform::Event& e);
    virtual void onTouchMove(const platform::Event& e);
    virtual void onMouseDown(const platform::Event& e);
    virtual void onMouseUp(const platform::Event& e);
    virtual void onMouseMove(const platform::Event& e);
    virtual void onMouseWheel(const platform::Event& e);

    // The action runs on a press in the tick it was set or the next one, once.
    static void setMouseDownCallback(std::function<void()> action);

    // Stops the timer and takes the stage listeners away.
    void detach() override;

private:
    void runMouseDownCallback();
    std::vector<std::pair<const char*, int>> listeners_;
};

}  // namespace qor
