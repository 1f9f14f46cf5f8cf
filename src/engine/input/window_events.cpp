/*
 * Turns SDL events into input for the current world and into news about the window. Poll makes an
 * empty WindowNews and hands each event it gets from the window to Translate, which pushes keys,
 * text and fingers to Input, sends window events to Note and leaves the rest to TranslateMouse.
 * The last mouse position is the one thing kept from one event to the next.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/graphics/display.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"

namespace pelora {
namespace {

// Keys without a name of their own are numbered upwards from FirstOther. Keyboard scancodes and
// the extra mouse buttons share this range.
KeyboardKey OtherKey(int number) {
    return static_cast<KeyboardKey>(static_cast<int>(KeyboardKey::FirstOther) + number);
}

KeyboardKey KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return KeyboardKey::Backspace;
        case SDLK_DELETE: return KeyboardKey::Delete;
        case SDLK_LEFT: return KeyboardKey::Left;
        case SDLK_RIGHT: return KeyboardKey::Right;
        case SDLK_HOME: return KeyboardKey::Home;
        case SDLK_END: return KeyboardKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyboardKey::Enter;
        case SDLK_ESCAPE: return KeyboardKey::Escape;
        // Named keys go by symbol, the others by scancode, which is the place on the keyboard and
        // does not change with the layout.
        default: return OtherKey(key.scancode);
    }
}

void PushFinger(PointerAction action, const SDL_TouchFingerEvent& finger) {
    // The copy of the mouse that some systems send would be a second finger.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL's finger ids have 64 bits. The low 24 fit an int and are never negative, so finger 0
    // becomes kMousePointer + 1 and no finger takes the mouse's own number.
    constexpr SDL_FingerID kIdBits = 0xFFFFFF;
    const Display& display = Display::Ins();
    // SDL gives finger positions as fractions of the window: x = 0.5 on a display 1920 wide is
    // pixel 960.
    Input::Ins().Push(PointerInput{action, display.PixelToScreen(Vec2(finger.x, finger.y) * display.Size()),
                                   kMousePointer + 1 + static_cast<int>(finger.fingerId & kIdBits)});
}

void Note(const SDL_WindowEvent& event, WindowNews& news) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: news.quit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: news.resized = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: news.minimized = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Later events overwrite earlier ones, so a window minimized and restored within one poll
        // reports false. Without such an event the value stays empty.
        case SDL_WINDOWEVENT_RESTORED: news.minimized = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: news.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            news.focused = false;
            // The releases will go to another window.
            Input::Ins().ReleaseAll();
            break;
        default: break;
    }
}

}  // namespace

void WindowEvents::Wait(double seconds) {
    // The null pointer leaves the event in the queue for Poll. Rounding up keeps a short wait from
    // becoming none: 0.0004 seconds gives 1 millisecond, not 0.
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, RoundToInt(std::ceil(seconds * 1000)));
}

WindowNews WindowEvents::Poll(Window& window) {
    // An on-screen keyboard or an input method should show only while there is a field to type into.
    if (const bool wanted = Input::Ins().WantsText(); wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    WindowNews news;
    window.PollEvents([&](const SDL_Event& event) { Translate(event, news); });
    return news;
}

void WindowEvents::Translate(const SDL_Event& event, WindowNews& news) {
    // Set before the type is looked at, so events that nothing below handles count too.
    news.anyEvent = true;
    switch (event.type) {
        case SDL_QUIT: news.quit = true; break;
        case SDL_WINDOWEVENT: Note(event.window, news); break;
        case SDL_KEYDOWN:
        // SDL repeats the key-down event while a key is held, and each repeat is pushed as another
        // press.
        case SDL_KEYUP: Input::Ins().Push(KeyInput{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN}); break;
        case SDL_TEXTINPUT: Input::Ins().Push(TextInput{event.text.text}); break;
        case SDL_FINGERDOWN: PushFinger(PointerAction::Down, event.tfinger); break;
        case SDL_FINGERMOTION: PushFinger(PointerAction::Move, event.tfinger); break;
        case SDL_FINGERUP: PushFinger(PointerAction::Up, event.tfinger); break;
        default: TranslateMouse(event); break;
    }
}

// The mouse events that the system makes of a finger are passed over, since the finger itself is heard.
void WindowEvents::TranslateMouse(const SDL_Event& event) {
    Input& input = Input::Ins();
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
        mouse_ = Display::Ins().PixelToScreen(Vec2(event.motion.x, event.motion.y));
        input.Push(PointerInput{PointerAction::Move, mouse_});
    } else if ((down || event.type == SDL_MOUSEBUTTONUP) && event.button.which != SDL_TOUCH_MOUSEID) {
        mouse_ = Display::Ins().PixelToScreen(Vec2(event.button.x, event.button.y));
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Push(PointerInput{down ? PointerAction::Down : PointerAction::Up, mouse_});
        } else {
            // Other buttons are passed on as keys, placed after the last scancode so that they
            // cannot collide with a keyboard key: the right button, 3, becomes OtherKey(512 + 3).
            input.Push(KeyInput{OtherKey(SDL_NUM_SCANCODES + event.button.button), down});
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.Push(WheelInput{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
    }
}

}  // namespace pelora
