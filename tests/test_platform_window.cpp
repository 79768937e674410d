// The windowed mode, run on SDL's dummy video and audio drivers: window
// closing, and game pads through virtual joysticks (mapping, raw-joystick
// fallback, hot-plug and pad numbering).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

class PlatformWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    DxLib_End();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The dummy window never has focus; pads are read anyway.
    SDL_SetHintWithPriority(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", SDL_HINT_OVERRIDE);
    platform::UseOffscreen(false);
    platform::ResetForTests();
    if (DxLib_Init() == -1) {
      platform::UseOffscreen(true);
      GTEST_SKIP() << "no video driver for a window";
    }
  }
  void TearDown() override {
    DxLib_End();
    platform::UseOffscreen(true);
    platform::ResetForTests();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  }

  // Plugs in a virtual pad; returns its joystick for setting inputs.
  SDL_Joystick* Plug(SDL_JoystickType type, int axes, int buttons, int hats) {
    const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    EXPECT_GE(index, 0) << SDL_GetError();
    ProcessMessage();  // the platform notices the new device
    SDL_Joystick* j = SDL_JoystickOpen(index);
    EXPECT_NE(j, nullptr);
    return j;
  }
  void Unplug(SDL_Joystick* j) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(j);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) {
        SDL_JoystickClose(j);
        SDL_JoystickDetachVirtual(i);
        break;
      }
    }
    ProcessMessage();
  }
};

TEST_F(PlatformWindow, OpensWindowedAndEndsWhenClosed) {
  EXPECT_FALSE(platform::IsOffscreen());
  EXPECT_EQ(ProcessMessage(), 0);
  SDL_Window* window = SDL_GetKeyboardFocus();
  if (window == nullptr) window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "KORVANDELIS+");
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  ClearDrawScreen();
  DrawBox(0, 0, 10, 10, GetColor(255, 0, 0), 1);
  EXPECT_EQ(ScreenFlip(), 0);

  // The picture reaches the window through SDL's software renderer, with
  // black bars where the window is wider than 4:3.
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  ASSERT_NE(renderer, nullptr);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  EXPECT_STREQ(info.name, "software");
  auto shown = [renderer](int x, int y) {
    SDL_Rect at{x, y, 1, 1};
    uint32_t p = 0;
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p & 0xFFFFFFu;
  };
  EXPECT_EQ(shown(0, 0), 0xFF0000u);
  EXPECT_EQ(shown(10, 10), 0x000000u);
  SDL_SetWindowSize(window, 800, 480);
  ProcessMessage();
  ScreenFlip();
  EXPECT_EQ(shown(0, 0), 0x000000u) << "the bar on the left";
  EXPECT_EQ(shown(80, 0), 0xFF0000u);
  EXPECT_EQ(shown(799, 0), 0x000000u) << "the bar on the right";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ProcessMessage(), -1);
}

// Game controllers: every button and axis of the classic layout.
TEST_F(PlatformWindow, ControllerButtonsAndDirections) {
  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                           SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_NE(pad, nullptr);
  // Virtual triggers report the whole axis range; released is its bottom.
  auto rest = [](int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT
               ? -32768
               : 0;
  };
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  struct Case {
    const char* name;
    int button;  // SDL_GameControllerButton, or -1 for an axis
    int axis, value;
    int expect;
  };
  const Case cases[] = {
      {"top face (Y)", SDL_CONTROLLER_BUTTON_Y, 0, 0, PadButton(1)},
      {"right face (B)", SDL_CONTROLLER_BUTTON_B, 0, 0, PadButton(2)},
      {"bottom face (A)", SDL_CONTROLLER_BUTTON_A, 0, 0, PadButton(3)},
      {"left face (X)", SDL_CONTROLLER_BUTTON_X, 0, 0, PadButton(4)},
      {"left trigger", -1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, PadButton(5)},
      {"right trigger", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, PadButton(6)},
      {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 0, PadButton(7)},
      {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, 0, PadButton(8)},
      {"start", SDL_CONTROLLER_BUTTON_START, 0, 0, PadButton(9)},
      {"back", SDL_CONTROLLER_BUTTON_BACK, 0, 0, PadButton(10)},
      {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, PadUp},
      {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, PadDown},
      {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, PadLeft},
      {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, PadRight},
      {"stick left", -1, SDL_CONTROLLER_AXIS_LEFTX, -32768, PadLeft},
      {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 32767, PadRight},
      {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -32768, PadUp},
      {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, 32767, PadDown},
      {"stick inside the dead zone", -1, SDL_CONTROLLER_AXIS_LEFTX, 8000, 0},
      {"trigger touched lightly", -1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -28000, 0},
      {"right stick is not used", -1, SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.button >= 0)
      SDL_JoystickSetVirtualButton(pad, c.button, 1);
    else
      SDL_JoystickSetVirtualAxis(pad, c.axis, static_cast<Sint16>(c.value));
    ProcessMessage();
    EXPECT_EQ(GetJoypadInputState(InputPad1), c.expect);
    EXPECT_EQ(GetJoypadInputState(InputKeyboardAndPad1), c.expect);
    EXPECT_EQ(GetJoypadInputState(InputPad2), 0);
    ScreenFlip();  // the frame ends: its presses are forgotten
    if (c.button >= 0)
      SDL_JoystickSetVirtualButton(pad, c.button, 0);
    else
      SDL_JoystickSetVirtualAxis(pad, c.axis, static_cast<Sint16>(rest(c.axis)));
    ProcessMessage();
    EXPECT_EQ(GetJoypadInputState(InputPad1), 0);
  }
  SDL_JoystickClose(pad);
}

// A joystick the controller database does not know: buttons in order, the
// hat or the first two axes for directions.
TEST_F(PlatformWindow, RawJoystickFallback) {
  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
  ASSERT_NE(pad, nullptr);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE("button " + std::to_string(k));
    SDL_JoystickSetVirtualButton(pad, k, 1);
    ProcessMessage();
    EXPECT_EQ(GetJoypadInputState(InputPad1), k < 10 ? PadButton(k + 1) : 0);
    ScreenFlip();
    SDL_JoystickSetVirtualButton(pad, k, 0);
  }
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFTUP);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputPad1), PadLeft | PadUp);
  ScreenFlip();
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_CENTERED);
  SDL_JoystickSetVirtualAxis(pad, 0, 32767);
  SDL_JoystickSetVirtualAxis(pad, 1, 32767);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputPad1), PadRight | PadDown);
  SDL_JoystickClose(pad);
}

// Pads are numbered in the order they arrive; a pad plugged in later takes
// the lowest free number.
TEST_F(PlatformWindow, HotPlugNumbersPads) {
  SDL_Joystick* first = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                             SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* second = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (SDL_Joystick* pad : {first, second}) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  }
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputPad1), PadButton(3));
  EXPECT_EQ(GetJoypadInputState(InputPad2), PadButton(2));

  Unplug(first);
  EXPECT_EQ(GetJoypadInputState(InputPad1), 0);
  EXPECT_EQ(GetJoypadInputState(InputPad2), PadButton(2));

  SDL_Joystick* third = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                             SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_NE(third, nullptr);
  SDL_JoystickSetVirtualAxis(third, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  SDL_JoystickSetVirtualAxis(third, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  SDL_JoystickSetVirtualButton(third, SDL_CONTROLLER_BUTTON_START, 1);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputPad1), PadButton(9));
  EXPECT_EQ(GetJoypadInputState(InputPad2), PadButton(2));
  Unplug(second);
  Unplug(third);
  EXPECT_EQ(GetJoypadInputState(InputPad1), 0);
  EXPECT_EQ(GetJoypadInputState(InputPad2), 0);
}

// With a sound device (the dummy one here) plays are real mixer plays.
TEST_F(PlatformWindow, SoundsPlayOnTheDevice) {
  const std::string dir = fixtures::ScratchDir() + "/";
  const int long_ = LoadSoundMem((dir + fixtures::WriteWav("dev1s.wav", 22050, 22050, 1)).c_str());
  const int short_ = LoadSoundMem((dir + fixtures::WriteWav("dev50ms.wav", 1102, 22050, 1)).c_str());
  ASSERT_GT(long_, 0);
  ASSERT_GT(short_, 0);
  EXPECT_EQ(LoadSoundMem((dir + "missing.wav").c_str()), -1);
  EXPECT_EQ(CheckSoundMem(long_), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PlaySoundMem(long_, PlayBack, 1), 0);
  EXPECT_EQ(CheckSoundMem(long_), 1);
  EXPECT_EQ(ChangeVolumeSoundMem(128, long_), 0);
  EXPECT_EQ(platform::SoundVolume(long_), 128);
  EXPECT_EQ(StopSoundMem(long_), 0);
  EXPECT_EQ(CheckSoundMem(long_), 0);
  EXPECT_EQ(PlaySoundMem(long_, PlayLoop, 1), 0);
  EXPECT_EQ(CheckSoundMem(long_), 1);
  StopSoundMem(long_);
  EXPECT_EQ(CheckSoundMem(long_), 0);

  // A short sound ends by itself.
  PlaySoundMem(short_, PlayBack, 1);
  EXPECT_EQ(CheckSoundMem(short_), 1);
  int flips = 0;
  while (CheckSoundMem(short_) == 1 && flips < 120) {
    ScreenFlip();
    ++flips;
  }
  EXPECT_EQ(CheckSoundMem(short_), 0);
}

// A key going down or up, as the window's own event queue delivers it.
void PushKey(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  SDL_PushEvent(&e);
}

// A tap shorter than a frame, from the window's own events: a key pressed and
// let go before the frame's reads, and a pad button down in one pump and up
// in the next, both read as held for that frame and up after it.
TEST_F(PlatformWindow, TapsBetweenTwoReadsAreSeenOnce) {
  struct Case {
    SDL_Scancode code;
    int bit;
  } keys[] = {{SDL_SCANCODE_SPACE, 0x2000}, {SDL_SCANCODE_C, 0x40}, {SDL_SCANCODE_KP_4, PadLeft}};
  for (const Case& c : keys) {
    SCOPED_TRACE(SDL_GetScancodeName(c.code));
    PushKey(SDL_KEYDOWN, c.code);
    PushKey(SDL_KEYUP, c.code);
    ProcessMessage();
    EXPECT_EQ(GetJoypadInputState(InputKeyboard), c.bit);
    EXPECT_EQ(GetJoypadInputState(InputKeyboardAndPad1), c.bit) << "every read of the frame sees it";
    ScreenFlip();
    ProcessMessage();
    EXPECT_EQ(GetJoypadInputState(InputKeyboard), 0);
  }
  // A key that is not in the table presses nothing.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_B);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputKeyboard), 0);
  ScreenFlip();

  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                           SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  ProcessMessage();
  ScreenFlip();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  ProcessMessage();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0);
  ProcessMessage();
  EXPECT_EQ(GetJoypadInputState(InputPad1), PadButton(2));
  EXPECT_EQ(GetJoypadInputState(InputPad2), 0);
  ScreenFlip();
  EXPECT_EQ(GetJoypadInputState(InputPad1), 0);
  SDL_JoystickClose(pad);
}

// The online program reads the devices on a clock of its own, with frames
// that stall and re-run in between: a tap is taken once by its next read,
// however many frames ended since. (Held keys are read from the keyboard's
// state as for the game's reads; pushed events do not change that state.)
TEST_F(PlatformWindow, ATapWaitsForTheNextTakeWhateverFramesEnd) {
  ProcessMessage();
  platform::TakeLocalDeviceBits(0);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_X);
  PushKey(SDL_KEYUP, SDL_SCANCODE_X);
  ProcessMessage();
  for (int i = 0; i < 3; ++i) ScreenFlip();  // frames re-run before the next read
  EXPECT_EQ(platform::LocalDeviceBits(0), 0) << "the frame-bound read has let it go";
  EXPECT_EQ(platform::TakeLocalDeviceBits(0), 0x20) << "the take still has it";
  EXPECT_EQ(platform::TakeLocalDeviceBits(0), 0) << "taken once";
}

// F11 and Alt+Enter switch to a borderless fullscreen of the display and
// back; Enter alone does not.
TEST_F(PlatformWindow, F11AndAltEnterToggleFullscreen) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  auto press = [](SDL_Scancode code, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    ProcessMessage();
  };
  auto fullscreen = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP; };
  ASSERT_FALSE(fullscreen());
  press(SDL_SCANCODE_F11, KMOD_NONE);
  EXPECT_TRUE(fullscreen());
  EXPECT_TRUE(platform::IsFullscreen());
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop), 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h);
  ScreenFlip();  // presents letterboxed without trouble
  press(SDL_SCANCODE_F11, KMOD_NONE);
  EXPECT_FALSE(fullscreen());
  EXPECT_FALSE(platform::IsFullscreen());
  press(SDL_SCANCODE_RETURN, KMOD_NONE);
  EXPECT_FALSE(fullscreen()) << "Enter alone";
  press(SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_TRUE(fullscreen());
  press(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  EXPECT_FALSE(fullscreen());
  EXPECT_EQ(GetJoypadInputState(InputKeyboard), 0) << "the toggle keys press no game button";
}

}  // namespace
