// Keyboard and game pads as one bit set per device.
//
// Bits: 0x1 down, 0x2 left, 0x4 right, 0x8 up, pad buttons 1..10 as 0x10..0x2000.
//
// Keyboard (the default key table):
//   0x1 down arrow or keypad 2    0x2 left arrow or keypad 4
//   0x4 right arrow or keypad 6   0x8 up arrow or keypad 8
//   0x10 Z   0x20 X   0x40 C   0x80 A   0x100 S   0x200 D
//   0x400 Q  0x800 W  0x1000 Esc  0x2000 Space
//
// Pads are shown to the player like a classic pad with four face buttons:
//   button 1 (0x10)   top face     (triangle / Y)
//   button 2 (0x20)   right face   (circle / B)
//   button 3 (0x40)   bottom face  (cross / A)
//   button 4 (0x80)   left face    (square / X)
//   button 5 (0x100)  left trigger  (L2)
//   button 6 (0x200)  right trigger (R2)
//   button 7 (0x400)  left shoulder  (L1)
//   button 8 (0x800)  right shoulder (R1)
//   button 9 (0x1000) Start
//   button 10 (0x2000) Back / Select
//   directions: d-pad, or the left stick pushed past a dead zone.
// Pads the game-controller database does not know are read as raw
// joysticks: joystick button k (counting from 0) is pad button k + 1, and the
// directions come from the first hat or from axes 0 and 1.
//
// Pads are numbered in the order they are plugged in; a pad plugged in later
// takes the lowest free number. Input types: 0x1000 keyboard, 0x1001 keyboard
// and pad 1 together, 1 pad 1, 2 pad 2, anything else (0) reads nothing.
//
// A press is never lost: a key or button that went down since the last frame
// is reported by every read of this frame, even when it is already up again
// (a tap shorter than a frame). A key that is held reads exactly as it is.
// The record of such presses is kept per device, filled from the window's
// key and pad events and from scripted input, and emptied by ScreenFlip.
//
// In offscreen mode only scripted bits are reported, and both pads count as
// plugged in unless a test unplugs one.
#include <SDL.h>

#include <algorithm>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr int MaxPads = 2;
constexpr int StickDeadZone = 16000;    // of 32767
constexpr int TriggerThreshold = 8000;  // of 32767

struct PadSlot {
  SDL_GameController* controller;
  SDL_Joystick* joystick;  // the controller's own joystick, or a raw one
  SDL_JoystickID id;
};

struct InputState {
  int32_t offscreen;
  int32_t started;
  int32_t scripted[3];         // keyboard, pad 1, pad 2
  int32_t wentDown[3];         // bits pressed since the last frame, same devices
  int32_t scriptedUnplugged[MaxPads];  // offscreen: 1 while a test has unplugged the pad
  int32_t scriptedOnly;        // online: the game reads scripted bits alone
  int32_t realDown[3];         // presses of the real devices since the last frame
  int32_t notTaken[3];         // presses of the real devices not yet taken (online)
  PadSlot pads[MaxPads];
};

InputState I;

struct KeyBit {
  SDL_Scancode key;
  int bit;
};

const KeyBit KeyTable[] = {
    {SDL_SCANCODE_DOWN, PadDown},   {SDL_SCANCODE_KP_2, PadDown},
    {SDL_SCANCODE_LEFT, PadLeft},   {SDL_SCANCODE_KP_4, PadLeft},
    {SDL_SCANCODE_RIGHT, PadRight}, {SDL_SCANCODE_KP_6, PadRight},
    {SDL_SCANCODE_UP, PadUp},       {SDL_SCANCODE_KP_8, PadUp},
    {SDL_SCANCODE_Z, 0x10},         {SDL_SCANCODE_X, 0x20},
    {SDL_SCANCODE_C, 0x40},         {SDL_SCANCODE_A, 0x80},
    {SDL_SCANCODE_S, 0x100},        {SDL_SCANCODE_D, 0x200},
    {SDL_SCANCODE_Q, 0x400},        {SDL_SCANCODE_W, 0x800},
    {SDL_SCANCODE_ESCAPE, 0x1000},  {SDL_SCANCODE_SPACE, 0x2000},
};

struct ButtonBit {
  SDL_GameControllerButton button;
  int bit;
};

const ButtonBit ControllerTable[] = {
    {SDL_CONTROLLER_BUTTON_Y, PadButton(1)},
    {SDL_CONTROLLER_BUTTON_B, PadButton(2)},
    {SDL_CONTROLLER_BUTTON_A, PadButton(3)},
    {SDL_CONTROLLER_BUTTON_X, PadButton(4)},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton(7)},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton(8)},
    {SDL_CONTROLLER_BUTTON_START, PadButton(9)},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton(10)},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
};

int StickBits(int x, int y) {
  int bits = 0;
  if (y > StickDeadZone) bits |= PadDown;
  if (y < -StickDeadZone) bits |= PadUp;
  if (x < -StickDeadZone) bits |= PadLeft;
  if (x > StickDeadZone) bits |= PadRight;
  return bits;
}

int HatBits(Uint8 hat);

int KeyboardBits() {
  int numKeys = 0;
  const Uint8* keys = SDL_GetKeyboardState(&numKeys);
  if (keys == nullptr) return 0;
  int bits = 0;
  for (const KeyBit& k : KeyTable)
    if (k.key < numKeys && keys[k.key]) bits |= k.bit;
  return bits;
}

int PadBits(const PadSlot& pad) {
  int bits = 0;
  if (pad.controller != nullptr) {
    SDL_GameController* c = pad.controller;
    for (const ButtonBit& b : ControllerTable)
      if (SDL_GameControllerGetButton(c, b.button)) bits |= b.bit;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > TriggerThreshold)
      bits |= PadButton(5);
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TriggerThreshold)
      bits |= PadButton(6);
    bits |= StickBits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                      SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    return bits;
  }
  if (pad.joystick != nullptr) {
    SDL_Joystick* j = pad.joystick;
    const int buttons = SDL_JoystickNumButtons(j);
    for (int k = 0; k < buttons && k < 10; ++k)
      if (SDL_JoystickGetButton(j, k)) bits |= PadButton(k + 1);
    if (SDL_JoystickNumHats(j) > 0) bits |= HatBits(SDL_JoystickGetHat(j, 0));
    if (SDL_JoystickNumAxes(j) >= 2)
      bits |= StickBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  }
  return bits;
}

bool PadOpen(const PadSlot& pad) { return pad.controller != nullptr || pad.joystick != nullptr; }

void ClosePad(PadSlot& pad) {
  if (pad.controller != nullptr)
    SDL_GameControllerClose(pad.controller);
  else if (pad.joystick != nullptr)
    SDL_JoystickClose(pad.joystick);
  pad = PadSlot{};
}

// Opens the device at a joystick index into the lowest free pad number.
void OpenPad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const PadSlot& pad : I.pads)
    if (PadOpen(pad) && pad.id == id) return;  // already ours
  PadSlot* free = nullptr;
  for (PadSlot& pad : I.pads)
    if (!PadOpen(pad)) {
      free = &pad;
      break;
    }
  if (free == nullptr) return;
  PadSlot pad{};
  if (SDL_IsGameController(deviceIndex)) {
    pad.controller = SDL_GameControllerOpen(deviceIndex);
    if (pad.controller != nullptr) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
  }
  if (pad.controller == nullptr) pad.joystick = SDL_JoystickOpen(deviceIndex);
  if (pad.joystick == nullptr) return;
  pad.id = SDL_JoystickInstanceID(pad.joystick);
  *free = pad;
}

// The device number (1 pad 1, 2 pad 2) of an open pad, or 0.
int DeviceOf(SDL_JoystickID id, bool rawOnly) {
  for (int n = 0; n < MaxPads; ++n) {
    const PadSlot& pad = I.pads[n];
    if (PadOpen(pad) && pad.id == id && !(rawOnly && pad.controller != nullptr)) return n + 1;
  }
  return 0;
}

int HatBits(Uint8 hat) {
  int bits = 0;
  if (hat & SDL_HAT_DOWN) bits |= PadDown;
  if (hat & SDL_HAT_LEFT) bits |= PadLeft;
  if (hat & SDL_HAT_RIGHT) bits |= PadRight;
  if (hat & SDL_HAT_UP) bits |= PadUp;
  return bits;
}

// One stick axis pushed past the dead zone (axis 0 across, 1 down).
int AxisBits(int axis, int value) {
  if (axis == 0) return StickBits(value, 0);
  if (axis == 1) return StickBits(0, value);
  return 0;
}

// Notes the bits a key or pad event presses. Controllers send joystick
// events too; those are read only for raw joysticks.
void NotePressBits(const SDL_Event& event);

// Every press counts once for the frame it falls in, and once more for the
// online program's own reads, which run to a clock of their own.
void NotePress(const SDL_Event& event) {
  int32_t before[3];
  std::copy(I.realDown, I.realDown + 3, before);
  NotePressBits(event);
  for (int d = 0; d < 3; ++d) I.notTaken[d] |= I.realDown[d] & ~before[d];
}

void NotePressBits(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      for (const KeyBit& k : KeyTable)
        if (k.key == event.key.keysym.scancode) I.realDown[0] |= k.bit;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const int d = DeviceOf(event.cbutton.which, false)) {
        for (const ButtonBit& b : ControllerTable)
          if (b.button == event.cbutton.button) I.realDown[d] |= b.bit;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const int d = DeviceOf(event.caxis.which, false)) {
        const int v = event.caxis.value;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT && v > TriggerThreshold)
          I.realDown[d] |= PadButton(5);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT && v > TriggerThreshold)
          I.realDown[d] |= PadButton(6);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) I.realDown[d] |= AxisBits(0, v);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) I.realDown[d] |= AxisBits(1, v);
      }
      break;
    case SDL_JOYBUTTONDOWN:
      if (const int d = DeviceOf(event.jbutton.which, true)) {
        if (event.jbutton.button < 10) I.realDown[d] |= PadButton(event.jbutton.button + 1);
      }
      break;
    case SDL_JOYHATMOTION:
      if (const int d = DeviceOf(event.jhat.which, true)) {
        if (event.jhat.hat == 0) I.realDown[d] |= HatBits(event.jhat.value);
      }
      break;
    case SDL_JOYAXISMOTION:
      if (const int d = DeviceOf(event.jaxis.which, true)) {
        I.realDown[d] |= AxisBits(event.jaxis.axis, event.jaxis.value);
      }
      break;
    default:
      break;
  }
}

void RemovePad(SDL_JoystickID id) {
  for (int n = 0; n < MaxPads; ++n) {
    if (PadOpen(I.pads[n]) && I.pads[n].id == id) {
      ClosePad(I.pads[n]);
      I.realDown[n + 1] = 0;  // an unplugged pad presses nothing
      I.notTaken[n + 1] = 0;
    }
  }
}

int RealBits(int device) {
  if (I.offscreen || !I.started) return 0;
  const int held = device == 0 ? KeyboardBits() : PadBits(I.pads[device - 1]);
  return held | I.realDown[device];
}

int DeviceBits(int device) {
  const int bits = I.scripted[device] | I.wentDown[device];
  if (I.scriptedOnly) return bits;
  return bits | RealBits(device);
}

}  // namespace

void InputInit(bool offscreen) {
  I.offscreen = offscreen ? 1 : 0;
  I.started = 1;
  if (offscreen) return;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) OpenPad(i);
}

void InputShutdown() {
  for (PadSlot& pad : I.pads)
    if (PadOpen(pad)) ClosePad(pad);
  I.started = 0;
}

void InputReset() {
  for (int32_t& bits : I.scripted) bits = 0;
  for (int32_t& bits : I.wentDown) bits = 0;
  for (int32_t& bits : I.realDown) bits = 0;
  for (int32_t& bits : I.notTaken) bits = 0;
  I.scriptedOnly = 0;
  for (int32_t& unplugged : I.scriptedUnplugged) unplugged = 0;
}

void InputFrameEnd() {
  for (int32_t& bits : I.wentDown) bits = 0;
  for (int32_t& bits : I.realDown) bits = 0;
}

void InputHandleEvent(const SDL_Event& event) {
  NotePress(event);
  switch (event.type) {
    case SDL_JOYDEVICEADDED:  // also sent for game controllers
      OpenPad(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      RemovePad(event.jdevice.which);
      break;
    default:
      break;
  }
}

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int GetJoypadInputState(int inputType) {
  switch (inputType) {
    case InputKeyboard:
      return DeviceBits(0);
    case InputKeyboardAndPad1:
      return DeviceBits(0) | DeviceBits(1);
    case InputPad1:
      return DeviceBits(1);
    case InputPad2:
      return DeviceBits(2);
    default:
      return 0;
  }
}

int CheckPadConnected(int inputType) {
  if (inputType != InputPad1 && inputType != InputPad2) return 0;
  const int n = inputType - InputPad1;
  if (I.offscreen || I.scriptedOnly) return I.scriptedUnplugged[n] ? 0 : 1;
  return I.started && PadOpen(I.pads[n]) ? 1 : 0;
}

namespace platform {

void SetScriptedInput(int device, int bits) {
  if (device < 0 || device > 2) return;
  I.wentDown[device] |= bits & ~I.scripted[device];
  I.scripted[device] = bits;
}

void UseScriptedInputOnly(bool on) { I.scriptedOnly = on ? 1 : 0; }

int LocalDeviceBits(int device) {
  if (device < 0 || device > 2) return 0;
  return RealBits(device);
}

int TakeLocalDeviceBits(int device) {
  if (device < 0 || device > 2 || I.offscreen || !I.started) return 0;
  const int held = device == 0 ? KeyboardBits() : PadBits(I.pads[device - 1]);
  const int bits = held | I.notTaken[device];
  I.notTaken[device] = 0;
  return bits;
}

void SetScriptedPadConnected(int pad, bool connected) {
  if (pad < 1 || pad > MaxPads) return;
  I.scriptedUnplugged[pad - 1] = connected ? 0 : 1;
}

}  // namespace platform
