// The asset generator: draws every picture and synthesises every sound of the
// game's catalogue into "画像" and "音楽" under the output folder.
//
//   korvandelis-assetgen <output folder>
//   korvandelis-assetgen --preview <asset folder> <preview folder>
//
// The second form composes screen previews from the files the first wrote
// (preview.cpp), to judge the pictures where the screens put them.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/catalogue.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/files.h"
#include "tools/assetgen/text.h"

namespace assetgen {

// Defined in preview.cpp; composes screen previews from the files already written.
int RunPreview(const std::string& assets, const std::string& out);

namespace {

struct MakerRow {
  const char* handle;  // catalogue handle name, or its prefix for the character sheets
  ImageMaker make;
};

// FindMaker returns the first row that matches, so each handle must match only one row here.
const MakerRow Makers[] = {
    {"TitleBackgroundImage", MakeTitleBackground},
    {"TitleLogoImage", MakeTitleLogo},
    {"TitleTextImage", MakeTitleText},
    {"ControlSelectImage", MakeControlSelect},
    {"CharacterSelectImage", MakeCharacterSelect},
    {"SelectCursorImages", MakeSelectCursor},
    {"CharacterIconImages", MakeCharacterIcons},
    {"StageSelectImage", MakeStageSelect},
    {"BattleUiImage", MakeBattleUi},
    {"PanelImages", MakePanels},
    {"HitAreaImage", MakeHitArea},
    {"BattleReadyImage", MakeBattleReady},
    {"ReadyGaugeImage", MakeReadyGauge},
    {"BattleStartImage", MakeBattleStart},
    {"BattleEndImage", MakeBattleEnd},
    {"CharacterWindowImages", MakeCharacterWindows},
    {"CharacterNameImages", MakeCharacterNames},
    {"ShadowImage", MakeShadow},
    {"ItemIconImages", MakeItemIcons},
    {"ItemCursorImage", MakeItemCursor},
    {"MagnumImage", MakeMagnum},
    {"CharacterSheets", MakeCharacterSheet},
    {"ChargeEffectImages", MakeChargeEffect},
    {"ExplosionImages", MakeExplosion},
    {"KoImages", MakeKo},
    {"ShotDamageImages", MakeShotDamage},
    {"HealEffectImages", MakeHealEffect},
    {"BarrierImages", MakeBarrier},
    {"PoisonEffectImages", MakePoison},
    {"ConfusionEffectImages", MakeConfusion},
    {"PanelChangeEffectImages", MakePanelChange},
    {"HalfDamageEffectImages", MakeHalfDamage},
    {"BombImages", MakeBomb},
    {"LongSwordImages", MakeLongSword},
    {"BlockImages", MakeBlock},
    {"SmashImages", MakeSmash},
    {"KogarashiImages", MakeKogarashi},
    {"BambooSpearImage", MakeBambooSpear},
    {"Missile1Images", MakeMissile1},
    {"Missile2Images", MakeMissile2},
    {"WaveImages", MakeWave},
    {"WideSwordImages", MakeWideSword},
    {"SpecialChargeShotImages", MakeSpecialChargeShot},
    {"RitasizeImages", MakeRitasize},
    {"DreamSwordImages", MakeDreamSword},
    {"ShurikenImages", MakeShuriken},
    {"HpDigitImages", MakeHpDigits},
    {"SpDigitImages", MakeSpDigits},
    {"SpMaxImages", MakeSpMax},
    {"ComboDigitImages", MakeComboDigits},
    {"ComboTextImage", MakeComboText},
    {"ItemDigitImages", MakeItemDigits},
    {"HpGaugeImage", MakeHpGauge},
    {"SpGaugeImage", MakeSpGauge},
    {"ChargeGaugeImages", MakeChargeGauge},
    {"PauseBackgroundImage", MakePauseBackground},
    {"PauseCursorImages", MakePauseCursor},
    {"StageNormal1Image", MakeStageNormal1},
    {"StageNormal2Image", MakeStageNormal2},
    {"StageFireImages", MakeStageFire},
    {"StageWaterImages", MakeStageWater},
    {"StageIron1Image", MakeStageIron1},
    {"StageIron2Image", MakeStageIron2},
    {"StageLightImage", MakeStageLight},
    {"StageDarkImage", MakeStageDark},
    {"ResultUiImage", MakeResultUi},
    {"ResultCursorImages", MakeResultCursor},
    {"ResultTextImages", MakeResultText},
    {"ResultCharacterImages", MakeResultCharacters},
};

ImageMaker FindMaker(const char* handle) {
  for (const MakerRow& row : Makers) {
    size_t n = std::strlen(row.handle);
    // The catalogue handle must equal the row's name or continue with "[", so "CharacterSheets"
    // matches "CharacterSheets[2][0]" while a name that merely starts with a row's name does not.
    if (std::strncmp(handle, row.handle, n) == 0 && (handle[n] == 0 || handle[n] == '[')) return row.make;
  }
  return nullptr;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int Generate(const std::string& out, const char* only) {
  auto start = std::chrono::steady_clock::now();
  int failures = 0;
  for (int i = 0; i < CatalogueImageCount; ++i) {
    const ImageEntry& e = CatalogueImages[i];
    // The optional filter keeps only the entries whose handle name contains it, for images and
    // sounds alike.
    if (only && !std::strstr(e.handleName, only)) continue;
    ImageMaker make = FindMaker(e.handleName);
    // A catalogue image with no maker counts as a failure, and the run goes on with the next
    // entry.
    if (!make) {
      std::fprintf(stderr, "assetgen: no maker for %s\n", e.handleName);
      ++failures;
      continue;
    }
    Canvas c = make(e);
    // Each file lands at its catalogue path under the output folder.
    if (!WritePng(out + "/" + e.path, c)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", e.path);
      ++failures;
    }
  }
  double imageTime = Seconds(start);
  for (int i = 0; i < CatalogueSoundCount; ++i) {
    const SoundEntry& e = CatalogueSounds[i];
    if (only && !std::strstr(e.handleName, only)) continue;
    // An empty sample vector means no sound is known for that handle.
    std::vector<float> samples = MakeSound(e.handleName);
    if (samples.empty()) {
      std::fprintf(stderr, "assetgen: no sound for %s\n", e.handleName);
      ++failures;
      continue;
    }
    if (!WriteWav(out + "/" + e.path, samples, SampleRate)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", e.path);
      ++failures;
    }
  }
  // The sound time is the total elapsed time minus the image time.
  std::printf("assetgen: images %.2f s, sounds %.2f s, %d failures\n", imageTime, Seconds(start) - imageTime,
              failures);
  // Any failure at all gives exit code 1.
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [only]\n       %s --preview <assets> <out>\n", argv[0], argv[0]);
    // Exit code 2 marks a usage error, apart from 1 for failures.
    return 2;
  }
  // SDL is started with no subsystems, before anything calls SDL or SDL_image.
  if (SDL_Init(0) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  // Text drawing needs its font loaded before any maker runs; without it nothing is generated.
  if (!assetgen::InitText()) {
    std::fprintf(stderr, "assetgen: the IPA Gothic font was not found (fonts-ipafont-gothic)\n");
    return 1;
  }
  int rc;
  // Only with both folders given is "--preview" taken as the preview form; otherwise argv[1] is
  // the output folder and argv[2], if present, the filter.
  if (std::strcmp(argv[1], "--preview") == 0 && argc >= 4) {
    rc = assetgen::RunPreview(argv[2], argv[3]);
  } else {
    rc = assetgen::Generate(argv[1], argc >= 3 ? argv[2] : nullptr);
  }
  // Shutdown runs in the reverse order of start-up.
  assetgen::QuitText();
  IMG_Quit();
  SDL_Quit();
  return rc;
}
