/*
 * Constant start data of the characters: the HP values the random character draws from, and the
 * animation table, whose first six rows are shared and last two differ per character.
 */
#include "battle/state/tables.h"

const int32_t RandomHpTable[10] = {1000, 1000, 800, 1400, 1000, 1000, 1000, 800, 1000, 800};

namespace {
// Stand, Hit, Down, Step, Shot and Throw are the same for everyone.
constexpr AnimationRow StandRow{1, 1, 1, 0};
// Three frames per cell over four cells fill the twelve frames: at actionFrame 7 the sprite shows
// cell 1 + (7 / 3 mod 4) = 3.
constexpr AnimationRow HitRow{12, 3, 4, 1};
constexpr AnimationRow DownRow{1, 1, 1, 5};
constexpr AnimationRow StepRow{6, 2, 3, 6};
constexpr AnimationRow ShotRow{5, 1, 5, 10};
constexpr AnimationRow ThrowRow{10, 2, 5, 15};
}  // namespace

// Lays out one character's eight rows in ActionId order; each row argument is wrapped in
// parentheses so the commas inside its braces do not split it into several macro arguments.
#define KV_ROWS(sa, sm) {StandRow, HitRow, DownRow, StepRow, ShotRow, ThrowRow, sa, sm}

const AnimationRow InitialAnimationTable[CharacterTotal][ActionCount] = {
    KV_ROWS((AnimationRow{20, 2, 10, 20}), (AnimationRow{10, 1, 10, 30})),  // JohnDoe
    KV_ROWS((AnimationRow{30, 3, 10, 20}), (AnimationRow{10, 1, 10, 30})),  // Knuckrow
    KV_ROWS((AnimationRow{30, 3, 10, 20}), (AnimationRow{10, 1, 10, 30})),  // Kaguya
    KV_ROWS((AnimationRow{30, 3, 10, 20}), (AnimationRow{10, 1, 10, 30})),  // Magnarian
    KV_ROWS((AnimationRow{40, 4, 10, 20}), (AnimationRow{20, 2, 10, 30})),  // Mk21
    KV_ROWS((AnimationRow{40, 4, 10, 20}), (AnimationRow{20, 2, 10, 30})),  // SotaiKun
    KV_ROWS((AnimationRow{20, 2, 10, 20}), (AnimationRow{8, 1, 8, 30})),    // Gunmar
    KV_ROWS((AnimationRow{20, 2, 10, 30}), (AnimationRow{10, 1, 10, 20})),  // Gears
    KV_ROWS((AnimationRow{30, 3, 10, 20}), (AnimationRow{8, 1, 8, 30})),    // Go
    KV_ROWS((AnimationRow{20, 2, 10, 20}), (AnimationRow{10, 1, 10, 30})),  // ShigotoShinobi
    KV_ROWS((AnimationRow{30, 3, 10, 20}), (AnimationRow{20, 2, 10, 30})),  // AsshukuKeishiki
};

#undef KV_ROWS
