// The record of draw and sound calls, and switching drawing off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "support/platform_fixtures.h"

namespace {

using platform::Call;
using platform::Recorded;
using platform::RecordedCount;

// The record must start empty in every test: the first test expects a count of 0 before any call,
// so the fixture begins with recording off and nothing kept.
class PlatformRecording : public fixtures::OffscreenPlatform {};

// Seven draw calls give seven records, so SetDrawBlendMode and SetFontSize add none of their own;
// instead each draw carries the blend mode, blend value and font size in force when it ran.
TEST_F(PlatformRecording, RecordsEveryDrawWithItsArgumentsAndBlendState) {
  const int img = LoadGraph(fixtures::WritePng("r.png", 4, 4, [](int, int) {
                              return 0xFFFFFFFFu;
                            }).c_str());
  ASSERT_GT(img, 0);
  EXPECT_EQ(RecordedCount(), 0);
  DrawGraph(1, 2, img, 1);  // not recording yet
  EXPECT_EQ(RecordedCount(), 0);

  platform::SetRecording(true);
  SetDrawBlendMode(BlendAlpha, 127);
  // The corners are kept exactly as passed, here (640, 480) to (0, 0), not put in order.
  DrawBox(640, 480, 0, 0, 0x123456, 1);
  SetDrawBlendMode(BlendNone, 0);
  DrawGraph(1, 2, img, 1);
  DrawTurnGraph(3, 4, img, 1);
  DrawRectGraph(5, 6, -7, 8, 9, 10, img, 1, 1);
  DrawRotaGraph(11, 12, -1.0, 0.5, img, 1, 0);
  SetFontSize(30);
  DrawString(13, 14, "起動中...", 0xFFFFFF);
  DrawGraph(0, 0, -1, 1);  // failed loads are still recorded as asked
  ASSERT_EQ(RecordedCount(), 7);

  // Index 0 is the first call made after SetRecording(true); the earlier DrawGraph left nothing
  // behind.
  const auto& box = Recorded(0);
  EXPECT_EQ(box.call, Call::DrawBox);
  // A call that draws no picture records handle -1.
  EXPECT_EQ(box.handle, -1);
  EXPECT_EQ(box.x, 640);
  EXPECT_EQ(box.y, 480);
  EXPECT_EQ(box.x2, 0);
  EXPECT_EQ(box.y2, 0);
  EXPECT_EQ(box.color, 0x123456);
  EXPECT_EQ(box.filled, 1);
  EXPECT_EQ(box.blendMode, BlendAlpha);
  EXPECT_EQ(box.blendValue, 127);

  const auto& graph = Recorded(1);
  EXPECT_EQ(graph.call, Call::DrawGraph);
  EXPECT_EQ(graph.handle, img);
  EXPECT_EQ(graph.x, 1);
  EXPECT_EQ(graph.y, 2);
  EXPECT_EQ(graph.mirrored, 0);
  EXPECT_EQ(graph.blendMode, BlendNone);

  EXPECT_EQ(Recorded(2).call, Call::DrawTurnGraph);
  EXPECT_EQ(Recorded(2).mirrored, 1);

  const auto& rect = Recorded(3);
  EXPECT_EQ(rect.call, Call::DrawRectGraph);
  EXPECT_EQ(rect.x, 5);
  EXPECT_EQ(rect.y, 6);
  EXPECT_EQ(rect.srcX, -7);
  EXPECT_EQ(rect.srcY, 8);
  EXPECT_EQ(rect.w, 9);
  EXPECT_EQ(rect.h, 10);
  EXPECT_EQ(rect.mirrored, 1);

  const auto& rota = Recorded(4);
  EXPECT_EQ(rota.call, Call::DrawRotaGraph);
  EXPECT_EQ(rota.x, 11);
  EXPECT_EQ(rota.y, 12);
  // A negative scale is kept as given, not clamped or flipped.
  EXPECT_EQ(rota.scale, -1.0);
  EXPECT_EQ(rota.angle, 0.5);

  const auto& text = Recorded(5);
  EXPECT_EQ(text.call, Call::DrawString);
  EXPECT_EQ(text.x, 13);
  EXPECT_EQ(text.y, 14);
  EXPECT_EQ(text.color, 0xFFFFFF);
  EXPECT_EQ(text.fontSize, 30);
  EXPECT_STREQ(text.text, "起動中...");

  EXPECT_EQ(Recorded(6).call, Call::DrawGraph);
  EXPECT_EQ(Recorded(6).handle, -1);
  // CallName turns a Call value into the function's name as text.
  EXPECT_STREQ(platform::CallName(Call::DrawRectGraph), "DrawRectGraph");
  // Out-of-range indices give a blank record instead of failing.
  EXPECT_EQ(Recorded(99).handle, 0);
}

// Thirty three-byte UTF-8 characters make 90 bytes. The kept text stops at 63 bytes, a multiple of
// 3, so only whole characters (21) remain and no split character is left at the end.
TEST_F(PlatformRecording, LongTextIsCutOnACharacterBoundary) {
  platform::SetRecording(true);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "あ";  // 90 bytes
  DrawString(0, 0, text.c_str(), 0xFFFFFF);
  ASSERT_EQ(RecordedCount(), 1);
  const char* kept = Recorded(0).text;
  EXPECT_EQ(std::strlen(kept), 63u);  // 21 whole characters
  EXPECT_EQ(std::string(kept), text.substr(0, 63));
}

// Six calls give three records: a stop on a silent sound and a volume set to its current value
// (255 at load, then 200 twice) change nothing, so they are skipped.
TEST_F(PlatformRecording, SoundCallsAreRecordedWhenTheyChangeSomething) {
  const int h = LoadSoundMem(fixtures::WriteWav("rec.wav", 2205, 22050, 1).c_str());
  ASSERT_GT(h, 0);
  platform::SetRecording(true);
  StopSoundMem(h);               // silent: nothing stopped, not recorded
  ChangeVolumeSoundMem(255, h);  // unchanged: not recorded
  PlaySoundMem(h, PlayLoop, 1);
  ChangeVolumeSoundMem(200, h);
  ChangeVolumeSoundMem(200, h);  // unchanged again
  StopSoundMem(h);
  ASSERT_EQ(RecordedCount(), 3);
  EXPECT_EQ(Recorded(0).call, Call::PlaySoundMem);
  EXPECT_EQ(Recorded(0).handle, h);
  EXPECT_EQ(Recorded(0).playType, PlayLoop);
  EXPECT_EQ(Recorded(0).fromStart, 1);
  EXPECT_EQ(Recorded(1).call, Call::ChangeVolumeSoundMem);
  EXPECT_EQ(Recorded(1).volume, 200);
  EXPECT_EQ(Recorded(2).call, Call::StopSoundMem);
  EXPECT_EQ(Recorded(2).handle, h);
}

// With MaxRecordedCalls + 5 boxes, the first MaxRecordedCalls are kept and the last 5 are only
// counted as dropped. The last kept record has x = MaxRecordedCalls - 1, so the oldest calls stay
// in the record. ClearRecording empties both counts but leaves recording on.
TEST_F(PlatformRecording, FixedCapacityCountsWhatDoesNotFit) {
  platform::SetRecording(true);
  for (int i = 0; i < platform::MaxRecordedCalls + 5; ++i) DrawBox(i, 0, i + 1, 1, 0, 1);
  EXPECT_EQ(RecordedCount(), platform::MaxRecordedCalls);
  EXPECT_EQ(platform::DroppedCount(), 5);
  EXPECT_EQ(Recorded(platform::MaxRecordedCalls - 1).x, platform::MaxRecordedCalls - 1);
  platform::ClearRecording();
  EXPECT_EQ(RecordedCount(), 0);
  EXPECT_EQ(platform::DroppedCount(), 0);
  DrawBox(0, 0, 1, 1, 0, 1);  // still recording after a clear
  EXPECT_EQ(RecordedCount(), 1);
  platform::SetRecording(false);
  DrawBox(0, 0, 1, 1, 0, 1);
  EXPECT_EQ(RecordedCount(), 1);
}

// A green box is drawn and presented first. With drawing off, the clear, the box, the text and the
// flip leave both the drawing and the presented pixels as they were, and nothing is recorded.
TEST_F(PlatformRecording, DrawingSwitchedOffDoesNothingAtAll) {
  platform::SetRecording(true);
  DrawBox(0, 0, 4, 4, 0x00FF00, 1);
  ScreenFlip();
  platform::ClearRecording();
  platform::SetDrawingEnabled(false);
  ClearDrawScreen();
  DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
  DrawString(0, 0, "x", 0xFFFFFF);
  ScreenFlip();
  EXPECT_EQ(RecordedCount(), 0);
  EXPECT_EQ(fixtures::Pixel(2, 2), 0x00FF00u) << "not even cleared";
  EXPECT_EQ(fixtures::Pixel(5, 5), 0u);
  // Presented pixels hold the full ARGB value with opaque alpha, while fixtures::Pixel is compared
  // against 24-bit colours.
  EXPECT_EQ(platform::PresentedPixels()[2 * 640 + 2], 0xFF00FF00u);
  platform::SetDrawingEnabled(true);
  DrawBox(0, 0, 10, 10, 0xFFFFFF, 1);
  EXPECT_EQ(RecordedCount(), 1);
  EXPECT_EQ(fixtures::Pixel(5, 5), 0xFFFFFFu);
}

// Once a close is requested, every later ProcessMessage returns -1 until ResetForTests clears the
// request.
TEST_F(PlatformRecording, CloseRequestEndsTheLoop) {
  EXPECT_EQ(ProcessMessage(), 0);
  platform::RequestClose();
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ProcessMessage(), -1);
  platform::ResetForTests();
  EXPECT_EQ(ProcessMessage(), 0);
}

}  // namespace
