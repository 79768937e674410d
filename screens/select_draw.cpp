#include "screens/select_draw.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace {

constexpr int HelpRows = 7;  // y 360 .. 450, every 15 pixels

// The controls of each control type, shown under the type line. Empty rows
// are left blank.
constexpr const char* HelpColumn[3][HelpRows] = {
    {
        "ショット　　　　　　　 ：Cキー",
        "チャージショット　　　 ：Cキー長押し",
        "特殊攻撃　　　　　　　 ：Xキー",
        "必殺技　　　　　　　　 ：Zキー",
        "アイテム使用　　　　　 ：Sキー",
        "アイテム切替　　　　　 ：Aキー、Dキー",
        "スタートボタン　　　　 ：スペースキー",
    },
    {
        "ショット　　　　　　　 ：□ﾎﾞﾀﾝ",
        "チャージショット　　　 ：□ﾎﾞﾀﾝ長押し",
        "特殊攻撃　　　　　　　 ：×ﾎﾞﾀﾝ",
        "必殺技　　　　　　　　 ：○ﾎﾞﾀﾝ",
        "アイテム使用　　　　　 ：△ﾎﾞﾀﾝ",
        "アイテム切替　　　　　 ：Lﾎﾞﾀﾝ、Rﾎﾞﾀﾝ",
        "",
    },
    {
        "",
        "※両方が「CPU」を選択した場合",
        "ポーズなどの入力は",
        "「キーボード」と同じになります",
        "",
        "",
        "",
    },
};

// The type line above the help column, by player and control type.
constexpr const char* TypeLine[2][3] = {
    {"プレイヤー1の操作タイプ：キーボード", "プレイヤー1の操作タイプ：PS2", "プレイヤー1の操作タイプ：CPU"},
    {"プレイヤー2の操作タイプ：キーボード", "プレイヤー2の操作タイプ：PS2", "プレイヤー2の操作タイプ：CPU"},
};

// The name and description of each stage entry, at y 300, 315 and 330.
constexpr const char* StageLines[8][3] = {
    {"ノーマルステージ", "パネルの種類:ノーマル", "説明　　　　:状態異常のパネルが無いので楽に戦えます"},
    {"炎ステージ", "パネルの種類:炎", "説明　　　　:パネルの上に乗り続けている間、微量のダメージ受けます"},
    {"水ステージ", "パネルの種類:水", "説明　　　　:パネルに乗った直後、少しの間操作できなくなります"},
    {"鉄ステージ", "パネルの種類:鉄", "説明　　　　:パネルの上に乗り続けている間、稀に痺れます"},
    {"光ステージ", "パネルの種類:光", "説明　　　　:パネルの上に乗り続けている間、自分が受けるダメージを半減します"},
    {"闇ステージ", "パネルの種類:闇", "説明　　　　:パネルの上に乗り続けている間、自分が受けるダメージを倍にします"},
    {"変ステージ", "パネルの種類:ランダム", "説明　　　　:全てのパネル、背景がランダムになります"},
    {"ランダム", "説明　　　　:ステージがランダムで選ばれます", ""},
};

int White() { return Shell.ColorWhite; }

// Blank cells of the tables draw nothing.
void Text(int x, int y, const char* text, int color) {
  if (text[0] != '\0') DrawString(x, y, text, color);
}

int TypeIndex(const Fighter& f) {
  return f.activeControlType >= Keyboard && f.activeControlType <= Cpu ? f.activeControlType : Cpu;
}

void HelpColumnOf(const Fighter& f, int player, int x) {
  const int type = TypeIndex(f);
  Text(x, 345, TypeLine[player][type], White());
  for (int row = 0; row < HelpRows; ++row) Text(x, 360 + 15 * row, HelpColumn[type][row], White());
}

void ControlTypePanel() {
  DrawGraph(0, 0, Assets.ControlSelectImage, 1);
  Text(0, 75, "操作のタイプを選択してください(キーボードでの操作になります)", White());
  Text(0, 90, "「←」「→」で操作のタイプを切替　「スペースキー」で決定　「ESCキー」で戻る", White());
  if (Select.SelectStep == 0) {
    Text(1, 315, "プレイヤー1の操作タイプを選択中", Shell.ColorRed);
  } else {
    Text(321, 315, "プレイヤー2の操作タイプを選択中", Shell.ColorBlue);
    // Two players cannot share the keyboard.
    if (Battle.P1.activeControlType == Keyboard) {
      Text(321, 330, "※ｷｰﾎﾞｰﾄﾞを選択することはできません", White());
    }
  }
  HelpColumnOf(Battle.P1, 0, 1);
  HelpColumnOf(Battle.P2, 1, 321);
}

void StagePanel() {
  DrawGraph(0, 0, Assets.StageSelectImage, 1);
  Text(0, 75, "ステージを選択してください", White());
  const int entry = Select.StageCursor >= 0 && Select.StageCursor < 8 ? Select.StageCursor : 0;
  for (int line = 0; line < 3; ++line) Text(0, 300 + 15 * line, StageLines[entry][line], White());
  DrawGraph(Select.StageCursorX, 168, Assets.SelectCursorImages[2], 1);
}

int IconCell(const Fighter& f) {
  return f.character >= 0 && f.character < CharacterCount ? f.character : 0;
}

}  // namespace

void SelectDraw() {
  SetFontSize(15);
  DrawGraph(0, 0, Assets.CharacterSelectImage, 1);

  SetDrawBlendMode(BlendAlpha, Battle.P1.selectIconAlpha);
  DrawGraph(3, 283, Assets.CharacterIconImages[IconCell(Battle.P1)], 1);
  SetDrawBlendMode(BlendAlpha, Battle.P2.selectIconAlpha);
  DrawGraph(323, 283, Assets.CharacterIconImages[15 + IconCell(Battle.P2)], 1);

  // The control-type panel belongs to steps 0-1 and the stage panel to step
  // 3: a panel vanishes at once when its step is left, while the alpha fades.
  SetDrawBlendMode(BlendAlpha, Select.SelectOverlayAlpha);
  if (Select.SelectStep == 0 || Select.SelectStep == 1) {
    ControlTypePanel();
  } else if (Select.SelectStep == 3) {
    StagePanel();
  }
  SetDrawBlendMode(BlendNone, 0);

  if (Select.SelectStep >= 0 && Select.SelectStep <= 2) {
    DrawGraph(Battle.P1.selectCursorX, Battle.P1.selectCursorY, Assets.SelectCursorImages[0], 1);
    DrawGraph(Battle.P2.selectCursorX, Battle.P2.selectCursorY, Assets.SelectCursorImages[1], 1);
  }
}
