/*
 * Connects the machine to the platform's root, timer and stage. construct attaches everything and
 * detach undoes the timer and listeners; between them, events go straight to the shared keyboard
 * and mouse in InputManager. Touches are turned into mouse input, with the newest touch leading
 * the pointer.
 */
#include "qor/FlashBox.h"

#include <algorithm>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "qor/flash/display/ScreenEntity.h"

namespace qor {

// Weak, so this static does not keep the machine alive; lock() gives null once it is gone.
std::weak_ptr<FlashBox> FlashBox::fb;
CORE_RESET([] { FlashBox::fb.reset(); });

std::shared_ptr<FlashBox> FlashBox::create(int w, int h) {
    auto box = std::make_shared<FlashBox>();
    box->construct(w, h);
    return box;
}

// Without a root it returns before Machine::construct, so there is no timer, no listener, and
// active is not set here.
void FlashBox::construct(int w, int h) {
    touches.clear();
    const auto root = platform::Lib::current();
    if (!root) {
        CORE_TRACE("null Lib.current");
        return;
    }
    fb = self<FlashBox>();
    Machine::construct(w, h);
    frameDisplayObject = platform::Bitmap::create();
    flash::display::ScreenEntity::RenderParent = frameDisplayObject;
    root->addChild(frameDisplayObject);
    timer = platform::Timer::create(10);
    // The timer and the listeners capture a bare this, so detach must run before the object goes;
    // the destructor sees to that.
    timer->run = [this] { handleTimer(); };
    timer->start();
    if (const auto stage = platform::Lib::stage()) {
        const auto listen = [&](const char* type, void (FlashBox::*handler)(const platform::Event&)) {
            // The returned id is kept with its type because removal needs both. Calling through
            // the member pointer still reaches a subclass's override.
            listeners_.emplace_back(type, stage->addEventListener(type, [this, handler](const platform::Event& e) {
                (this->*handler)(e);
            }));
        };
        listen(platform::Event::KEY_DOWN, &FlashBox::onKeyDown);
        listen(platform::Event::KEY_UP, &FlashBox::onKeyUp);
        listen(platform::Event::MOUSE_DOWN, &FlashBox::onMouseDown);
        listen(platform::Event::MOUSE_UP, &FlashBox::onMouseUp);
        listen(platform::Event::MOUSE_MOVE, &FlashBox::onMouseMove);
        listen(platform::Event::MOUSE_WHEEL, &FlashBox::onMouseWheel);
    }
    active = true;
}

FlashBox::~FlashBox() { detach(); }

// May run twice, once by hand and once from the destructor: the list is empty the second time, so
// no listener is removed again.
void FlashBox::detach() {
    if (timer) {
        timer->stop();
        timer->run = nullptr;
    }
    if (const auto stage = platform::Lib::stage())
        for (const auto& [type, id] : listeners_) stage->removeEventListener(type, id);
    listeners_.clear();
}

namespace {
int pixel(double v) { return core::toInt32(v); }
}  // namespace

void FlashBox::onKeyDown(const platform::Event& e) { InputManager::keyboard->HandleKeyDown(e.keyCode); }

void FlashBox::onKeyUp(const platform::Event& e) { InputManager::keyboard->HandleKeyUp(e.keyCode); }

void FlashBox::onMouseDown(const platform::Event& e) {
    InputManager::mouse->handleMouseDown();
    InputManager::mouse->handleMouseClick(pixel(e.localX), pixel(e.localY));
    runMouseDownCallback();
}

void FlashBox::onMouseUp(const platform::Event&) { InputManager::mouse->handleMouseUp(); }

void FlashBox::onMouseMove(const platform::Event& e) {
    InputManager::mouse->handleMouseMove(pixel(e.localX), pixel(e.localY));
}

void FlashBox::onMouseWheel(const platform::Event& e) { InputManager::mouse->handleMouseWheel(e.delta); }

void FlashBox::onTouchBegin(const platform::Event& e) {
    InputManager::mouse->handleMouseDown();
    InputManager::mouse->handleMouseClick(pixel(e.localX), pixel(e.localY));
    touches.push_back(e);
    runMouseDownCallback();
}

void FlashBox::onTouchEnd(const platform::Event& e) {
    for (auto it = touches.rbegin(); it != touches.rend(); ++it) {
        if (it->touchPointID == e.touchPointID) {
            // A reverse iterator's base() is one past its element, so std::next(it).base() points
            // at the element itself. The erase invalidates the iterator, hence the break.
            touches.erase(std::next(it).base());
            break;
        }
    }
    // The mouse button is released only when no touch is left, so lifting one of two fingers keeps
    // it down.
    if (touches.empty()) InputManager::mouse->handleMouseUp();
}

void FlashBox::onTouchMove(const platform::Event& e) {
    for (auto& t : touches)
        if (t.touchPointID == e.touchPointID) t = e;
}

void FlashBox::runMouseDownCallback() {
    // An action set in tick 100 runs on a press in tick 100 or 101. At 102 it is too old and stays
    // stored, unused, until replaced.
    if (mouseDownCallback && internalTicks - mouseDownCallbackTime < 2) {
        const auto action = std::move(mouseDownCallback);
        // Cleared before the call, so an action that sets a new callback does not have it wiped
        // afterwards.
        mouseDownCallback = nullptr;
        action();
    }
}

// The action is dropped when the current machine is null or not a FlashBox.
void FlashBox::setMouseDownCallback(std::function<void()> action) {
    const auto box = std::dynamic_pointer_cast<FlashBox>(Machine::singleton);
    if (!box) return;
    box->mouseDownCallback = std::move(action);
    box->mouseDownCallbackTime = box->internalTicks;
}

void FlashBox::internalCycle() {
    // Moves the mouse to the newest touch before the base cycle runs, so that cycle works with the
    // current position.
    if (!touches.empty())
        InputManager::mouse->handleMouseMove(pixel(touches.back().localX), pixel(touches.back().localY));
    Machine::internalCycle();
}

CORE_REGISTER(FlashBox) {
    b.field("frame", &FlashBox::frame);
    b.field("frameDisplayObject", &FlashBox::frameDisplayObject);
    b.field("mouseDownCallback", &FlashBox::mouseDownCallback);
    b.field("mouseDownCallbackTime", &FlashBox::mouseDownCallbackTime);
    b.property("fb", +[](const FlashBox&) { return FlashBox::fb.lock(); });
}

}  // namespace qor
