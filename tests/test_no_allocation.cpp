// No heap allocation after start-up: thousands of battle frames through the
// real main loop, drawing included, with every operator new counted.
//
// The global allocation operators of the whole test binary are replaced here;
// they only count while a test asks them to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"
#include "support/game_fixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}

void* AllocateAligned(std::size_t n, std::align_val_t al) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(al);
  const std::size_t size = ((n == 0 ? 1 : n) + a - 1) / a * a;
  return std::aligned_alloc(a, size);
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
  void* p = AllocateAligned(n, a);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n, std::align_val_t a) {
  void* p = AllocateAligned(n, a);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

class NoAllocation : public fixture::GameTest {};

// Straight into a battle through the real transition, as the selection
// screen leaves it.
void EnterBattle(int32_t c1, int32_t c2, int32_t stageCursor) {
  Battle.P1.character = c1;
  Battle.P2.character = c2;
  Battle.P1.controlType = Battle.P1.activeControlType = Keyboard;
  Battle.P2.controlType = Battle.P2.activeControlType = Cpu;
  Select.StageCursor = stageCursor;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

// A keyboard player that walks, shoots, charges, uses specials and items,
// and opens and closes the pause menu, over and over.
constexpr int Script[] = {
    PadUp, 0, PadRight, 0, 0x40, 0, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0, 0x20, 0,
    PadDown, 0, 0x10, 0, PadLeft, 0, 0x100, 0, 0x80, 0, 0x200, 0, 0x2000, 0, 0x2000, 0,
    PadDown, 0, PadRight, 0, PadUp, 0, 0x40, 0, PadLeft, 0, 0x100, 0,
};
constexpr int ScriptLength = sizeof Script / sizeof Script[0];

}  // namespace

TEST_F(NoAllocation, ThousandsOfBattleFramesAllocateNothing) {
  fixture::Passes(3);  // start-up: everything loaded, the title shown
  platform::SetRecording(false);
  EnterBattle(Magnarian, AsshukuKeishiki, 6);

  // The counter itself works.
  counting = true;
  ::operator delete(::operator new(16));
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1);

  int battleFrames = 0;
  int battles = 0;
  counting = true;
  for (int pass = 0; pass < 5000; ++pass) {
    fixture::Keys(Script[(pass / 3) % ScriptLength]);
    fixture::Pass();
    if (Shell.CurrentScene == SceneBattle) {
      ++battleFrames;
    } else if (Shell.FadeOutRequest == 0) {
      // The battle ended or was left: go into the next one.
      EnterBattle(Gears, Kaguya, 7);
      ++battles;
    }
  }
  counting = false;

  EXPECT_EQ(allocations.load(), 0) << "allocations after start-up";
  EXPECT_GT(battleFrames, 3000);
  RecordProperty("battleFrames", battleFrames);
  RecordProperty("battlesEntered", battles);
}
