// The image store: loading picture files into what the drawing needs, and
// nothing more.
//
// A picture is decoded once, cut into its cells, and each cell keeps per row
// only its stretches of visible pixels (3 bytes a pixel where a long stretch
// is fully opaque, 4 bytes elsewhere); rows alike within one picture share
// their data. The kept pixels live in one arena of 2 MiB pages; the decoded
// file is gone as soon as its cells are made, and the decode buffers once
// the loading is over.
//
// The catalogue is loaded as a batch: every picture is named first, then
// decoded on every processor the machine offers, largest first (so the
// largest decode buffers are needed while little is kept yet), and the game
// takes the results in its own order, handing out handles as always.
//
// The arena is never given back during a run: images are loaded once. Tools
// and tests that start the game many times find a picture loaded again
// unchanged (the same bytes and the same cut) already in the store.
#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/internal.h"

// Kept pixels are the low three bytes of an ARGB8888 word, blue first.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the image store assumes a little-endian machine");

namespace platform::detail {
namespace {

// Opaque stretches shorter than this stay in the stretch around them:
// short copies do not pay for the extra stretch.
constexpr int MinOpaqueRun = 16;
constexpr size_t Page = size_t{2} << 20;
// Row offsets are 32-bit, so the arena spans at most 4 GiB of addresses
// (reserved, not used).
constexpr size_t ArenaReserve = size_t{4} << 30;
// Beyond this the store empties itself at the next reset (tests and tools).
constexpr size_t StoreBudget = size_t{512} << 20;
constexpr int MaxEntries = 4096;
constexpr int MaxBatch = 512;
constexpr int MaxPath = 1024;
constexpr int MaxThreads = 2;

// ---------------------------------------------------------------------------
// The arena
// ---------------------------------------------------------------------------

struct Arena {
  uint8_t* base;
  size_t reserved;
  std::atomic<size_t> used;  // whole pages handed to the threads
};

Arena A;

bool ArenaReady() {
  if (A.base != nullptr) return true;
  // Reserve address space only; pages are made as they are first written.
  for (size_t size = ArenaReserve; size >= (size_t{64} << 20); size /= 2) {
    uint8_t* base = MapAligned(size, Page, MAP_NORESERVE);
    if (base == nullptr) continue;
    A.base = base;
    A.reserved = size;
    A.used = 0;
    return true;
  }
  return false;
}

// Each thread fills pages of its own, so threads never wait for each other.
struct Allocator {
  size_t at, end;  // arena offsets
};

// Row data needs 4-byte alignment; records holding pointers ask for more.
// Pages start on a page boundary, so any power of two up to a page holds.
uint8_t* Take(Allocator& a, size_t n, size_t align = 4) {
  n = (n + 3) & ~size_t{3};
  a.at = (a.at + align - 1) & ~(align - 1);
  if (a.end < a.at || a.end - a.at < n) {
    const size_t size = (n + Page - 1) / Page * Page;
    const size_t start = A.used.fetch_add(size);
    if (start + size > A.reserved) return nullptr;
    a.at = start;
    a.end = start + size;
  }
  uint8_t* p = A.base + a.at;
  a.at += n;
  return p;
}

// Gives back the last n bytes taken.
void GiveBack(Allocator& a, size_t n) { a.at -= (n + 3) & ~size_t{3}; }

// ---------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------

inline uint32_t LoadWord(const uint8_t* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// A pixel of a decoded picture as an ARGB8888 word.
inline uint32_t SourcePixel(const uint8_t* p, bool redFirst) {
  const uint32_t w = LoadWord(p);
  if (!redFirst) return w;
  return (w & 0xFF00FF00u) | ((w & 0xFFu) << 16) | ((w >> 16) & 0xFFu);
}

// Finding stretches: the first pixel in [x, end) whose alpha is (or, with
// `differs`, is not) `alpha`, four pixels at a time where the machine can.
template <bool differs>
int FindAlpha(const uint8_t* row, int x, int end, uint8_t alpha) {
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i want = _mm_set1_epi32(static_cast<int>(uint32_t{alpha} << 24));
  for (; x + 4 <= end; x += 4) {
    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x)), mask);
    int hits = _mm_movemask_epi8(_mm_cmpeq_epi32(a, want));
    if (differs) hits ^= 0xFFFF;
    if (hits != 0) return x + __builtin_ctz(static_cast<unsigned>(hits)) / 4;
  }
#endif
  for (; x < end; ++x)
    if ((row[4 * x + 3] == alpha) != differs) return x;
  return end;
}

// Walks the stretches of one row of 4-byte pixels (alpha in the fourth
// byte); emit(x, len, opaque) for each.
template <typename Emit>
void ScanRow(const uint8_t* row, int w, Emit emit) {
  int x = 0;
  while (x < w) {
    x = FindAlpha<true>(row, x, w, 0);  // the next visible pixel
    if (x >= w) break;
    const int start = x;
    x = FindAlpha<false>(row, x, w, 0);  // the end of the visible run
    // Split the visible run into blended parts and long opaque parts.
    int pending = start;  // first pixel not yet emitted
    int p = start;
    while (p < x) {
      p = FindAlpha<false>(row, p, x, 255);  // the next opaque pixel
      if (p >= x) break;
      const int q = FindAlpha<true>(row, p, x, 255);  // the end of its run
      if (q - p >= MinOpaqueRun) {
        if (p > pending) emit(pending, p - pending, false);
        emit(p, q - p, true);
        pending = q;
      }
      p = q;
    }
    if (x > pending) emit(pending, x - pending, false);
  }
}

// The spans of one row, and the bytes they keep.
struct RowPlan {
  Span* spans;  // room for w spans
  uint32_t count;
  size_t pixelBytes;
};

void PlanRow(const uint8_t* row, int w, RowPlan& plan) {
  plan.count = 0;
  plan.pixelBytes = 0;
  ScanRow(row, w, [&plan](int x, int len, bool opaque) {
    const Span s{static_cast<uint16_t>(x), static_cast<uint16_t>(len | (opaque ? SpanOpaque : 0))};
    plan.spans[plan.count++] = s;
    plan.pixelBytes += static_cast<size_t>(SpanBytes(s));
  });
}

// Writes a planned row: its spans, then their pixels.
void WriteRow(uint8_t* out, const uint8_t* row, const RowPlan& plan, bool redFirst) {
  std::memcpy(out, plan.spans, plan.count * sizeof(Span));
  uint8_t* px = out + plan.count * sizeof(Span);
  for (uint32_t k = 0; k < plan.count; ++k) {
    const Span s = plan.spans[k];
    const uint8_t* src = row + 4 * s.x;
    const int n = SpanLength(s);
    if (SpanIsOpaque(s)) {
      // Four bytes a pixel are written and the next pixel overwrites the
      // fourth; the last pixel writes its three alone.
      for (int i = 0; i < n - 1; ++i, px += 3) {
        const uint32_t c = SourcePixel(src + 4 * i, redFirst);
        std::memcpy(px, &c, 4);
      }
      const uint32_t c = SourcePixel(src + 4 * (n - 1), redFirst);
      px[0] = static_cast<uint8_t>(c);
      px[1] = static_cast<uint8_t>(c >> 8);
      px[2] = static_cast<uint8_t>(c >> 16);
      px += 3;
    } else if (!redFirst) {
      std::memcpy(px, src, static_cast<size_t>(n) * 4);
      px += 4 * n;
    } else {
      for (int i = 0; i < n; ++i, px += 4) {
        const uint32_t c = SourcePixel(src + 4 * i, redFirst);
        std::memcpy(px, &c, 4);
      }
    }
  }
}

// Rows already kept for the picture being loaded, by the hash of their bytes.
struct RowSlot {
  uint64_t hash;
  uint32_t offset;
  uint32_t count;  // 0: a free slot (empty rows are never kept)
  uint32_t bytes;
};

struct RowTable {
  RowSlot* slots;
  size_t size;  // a power of two
};

bool ClearRowTable(RowTable& t, size_t rows) {
  size_t size = 64;
  while (size < rows * 2) size *= 2;
  if (size > t.size) {
    std::free(t.slots);
    t.slots = static_cast<RowSlot*>(std::malloc(size * sizeof(RowSlot)));
    t.size = t.slots != nullptr ? size : 0;
    if (t.slots == nullptr) return false;
  }
  std::memset(t.slots, 0, t.size * sizeof(RowSlot));
  return true;
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

// What one loading thread works with.
struct Worker {
  DecodeBuffers* buffers;
  Allocator alloc;
  RowTable rows;
  Span* spans;  // one row's spans
  int32_t spanRoom;
  uint8_t* file;
  size_t fileRoom;
};

// Pictures in the store, for loading them again.
struct Entry {
  uint64_t hash;
  int64_t size;
  PictureCut cut;
  int32_t imageCount;
  const Image* images;
};

struct BatchJob {
  char path[MaxPath];  // as the game named it
  char full[MaxPath];  // resolved against the asset root
  PictureCut cut;
  uint64_t weight;  // decoded bytes, to take the largest first
  int32_t taken;
  int32_t imageCount;
  const Image* images;  // null when the load failed
};

struct StoreState {
  Entry entries[MaxEntries];
  std::atomic<int32_t> entryCount;
  int32_t entriesBefore;  // entries a batch's threads may look up
  BatchJob jobs[MaxBatch];
  int32_t order[MaxBatch];
  int32_t jobCount;
  int32_t batchOpen;
  std::atomic<int32_t> nextJob;
  Worker workers[MaxThreads];
};

StoreState St;

bool SameCut(const PictureCut& a, const PictureCut& b) {
  return a.cells == b.cells && a.columns == b.columns && a.rows == b.rows && a.w == b.w &&
         a.h == b.h;
}

bool ReadFile(const char* full, Worker& wk, size_t* size) {
  const int fd = open(full, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            st.st_size <= 0x7FFFFFFF;
  const size_t n = ok ? static_cast<size_t>(st.st_size) : 0;
  if (ok && n > wk.fileRoom) {
    std::free(wk.file);
    wk.file = static_cast<uint8_t*>(std::malloc(n));
    wk.fileRoom = wk.file != nullptr ? n : 0;
    ok = wk.file != nullptr;
  }
  size_t got = 0;
  while (ok && got < n) {
    const ssize_t r = read(fd, wk.file + got, n - got);
    if (r <= 0) ok = false;
    got += r > 0 ? static_cast<size_t>(r) : 0;
  }
  close(fd);
  *size = n;
  return ok;
}

// One cell of a decoded picture into the arena.
bool BuildImage(Worker& wk, const DecodedPicture& pic, int cx, int cy, int w, int h, Image& image) {
  if (wk.spanRoom < w) {
    std::free(wk.spans);
    wk.spans = static_cast<Span*>(std::malloc(static_cast<size_t>(w) * sizeof(Span)));
    wk.spanRoom = wk.spans != nullptr ? w : 0;
    if (wk.spans == nullptr) return false;
  }
  auto* rows = reinterpret_cast<ImageRow*>(
      Take(wk.alloc, static_cast<size_t>(h) * sizeof(ImageRow), alignof(ImageRow)));
  if (rows == nullptr) return false;
  RowPlan plan{wk.spans, 0, 0};
  const size_t mask = wk.rows.size - 1;
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = pic.first + static_cast<size_t>(cy + y) * pic.pitch + static_cast<size_t>(cx) * 4;
    PlanRow(src, w, plan);
    rows[y] = ImageRow{0, 0};
    if (plan.count == 0) continue;
    const size_t bytes = plan.count * sizeof(Span) + plan.pixelBytes;
    uint8_t* out = Take(wk.alloc, bytes);
    if (out == nullptr) return false;
    WriteRow(out, src, plan, pic.redFirst);
    const uint64_t hash = libdeflate_crc32(0, out, bytes);
    const uint32_t offset = static_cast<uint32_t>(out - A.base);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      RowSlot& slot = wk.rows.slots[i];
      if (slot.count == 0) {  // a new row: keep it
        slot = RowSlot{hash, offset, plan.count, static_cast<uint32_t>(bytes)};
        rows[y] = ImageRow{offset, plan.count};
        break;
      }
      if (slot.hash == hash && slot.bytes == bytes && std::memcmp(A.base + slot.offset, out, bytes) == 0) {
        GiveBack(wk.alloc, bytes);  // the same as a row kept before
        rows[y] = ImageRow{slot.offset, slot.count};
        break;
      }
    }
  }
  image = Image{w, h, rows, A.base, nullptr};
  return true;
}

// Reads, decodes and cuts one picture; null on failure. A picture already
// in the store among the first `known` entries is taken from there.
const Image* LoadOne(Worker& wk, const char* full, const PictureCut& cut, int known, int* count) {
  if (!ArenaReady()) return nullptr;
  size_t size = 0;
  if (!ReadFile(full, wk, &size)) return nullptr;
  const uint64_t hash = uint64_t{libdeflate_crc32(0, wk.file, size)} << 32 |
                        libdeflate_adler32(1, wk.file, size);
  for (int i = 0; i < known; ++i) {
    const Entry& e = St.entries[i];
    if (e.hash == hash && e.size == static_cast<int64_t>(size) && SameCut(e.cut, cut)) {
      *count = e.imageCount;
      return e.images;
    }
  }
  DecodedPicture pic{};
  if (!DecodePicture(wk.file, size, *wk.buffers, &pic)) return nullptr;
  const bool whole = cut.cells == 0;
  if (!whole && (static_cast<int64_t>(cut.columns) * cut.w > pic.w ||
                 static_cast<int64_t>(cut.rows) * cut.h > pic.h))
    return nullptr;
  const int n = whole ? 1 : cut.cells;
  if (!ClearRowTable(wk.rows, static_cast<size_t>(whole ? pic.h : n * cut.h))) return nullptr;
  auto* images = reinterpret_cast<Image*>(
      Take(wk.alloc, static_cast<size_t>(n) * sizeof(Image), alignof(Image)));
  if (images == nullptr) return nullptr;
  for (int i = 0; i < n; ++i) {
    const int x = whole ? 0 : (i % cut.columns) * cut.w;
    const int y = whole ? 0 : (i / cut.columns) * cut.h;
    if (!BuildImage(wk, pic, x, y, whole ? pic.w : cut.w, whole ? pic.h : cut.h, images[i]))
      return nullptr;
  }
  const int index = St.entryCount.fetch_add(1);
  if (index < MaxEntries) {
    St.entries[index] = Entry{hash, static_cast<int64_t>(size), cut, n, images};
  } else {
    St.entryCount = MaxEntries;  // the store forgets at the next reset
  }
  *count = n;
  return images;
}

bool StartWorker(Worker& wk) {
  if (wk.buffers == nullptr) wk.buffers = NewDecodeBuffers();
  return wk.buffers != nullptr;
}

// Every decode buffer goes back to the system; the pages the worker was
// filling stay with the arena.
void StopWorker(Worker& wk) {
  FreeDecodeBuffers(wk.buffers);
  std::free(wk.rows.slots);
  std::free(wk.spans);
  std::free(wk.file);
  const Allocator alloc = wk.alloc;
  wk = Worker{};
  wk.alloc = alloc;
}

void RunJobs(Worker& wk) {
  for (;;) {
    const int i = St.nextJob.fetch_add(1);
    if (i >= St.jobCount) return;
    BatchJob& job = St.jobs[St.order[i]];
    int count = 0;
    job.images = LoadOne(wk, job.full, job.cut, St.entriesBefore, &count);
    job.imageCount = count;
  }
}

int WorkerThread(void*) {
  RunJobs(St.workers[1]);
  return 0;
}

// Decoded bytes of a picture, from its header; 0 when unknown.
uint64_t Weight(const char* full) {
  const int fd = open(full, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  uint8_t head[24];
  const bool ok = read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head);
  close(fd);
  int w = 0, h = 0;
  if (!ok || !PictureSize(head, sizeof head, &w, &h)) return 0;
  return static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
}

}  // namespace

void BeginPictureBatch(const char* const* paths, const PictureCut* cuts, int count) {
  EndPictureBatch();
  if (count <= 0 || !ArenaReady()) return;
  count = std::min(count, MaxBatch);
  for (int i = 0; i < count; ++i) {
    BatchJob& job = St.jobs[i];
    job = BatchJob{};
    CopyText(job.path, MaxPath, paths[i]);
    if (!ResolvePath(paths[i], job.full, MaxPath)) job.full[0] = '\0';
    job.cut = cuts[i];
    job.weight = Weight(job.full);
    St.order[i] = i;
  }
  St.jobCount = count;
  St.batchOpen = 1;
  std::stable_sort(St.order, St.order + count,
                   [](int32_t a, int32_t b) { return St.jobs[a].weight > St.jobs[b].weight; });
  St.entriesBefore = std::min<int32_t>(St.entryCount.load(), MaxEntries);
  St.nextJob = 0;
  if (!StartWorker(St.workers[0])) return;
  SDL_Thread* helper = nullptr;
  if (SDL_GetCPUCount() > 1 && StartWorker(St.workers[1]))
    helper = SDL_CreateThread(WorkerThread, "pictures", nullptr);
  RunJobs(St.workers[0]);
  if (helper != nullptr) SDL_WaitThread(helper, nullptr);
  StopWorker(St.workers[0]);
  StopWorker(St.workers[1]);
}

void EndPictureBatch() {
  // What nobody took stays in the store (a later load of the same picture
  // finds it); only the batch is closed.
  St.jobCount = 0;
  St.batchOpen = 0;
}

const Image* LoadPicture(const char* path, const PictureCut& cut, int* imageCount) {
  *imageCount = 0;
  if (path == nullptr) return nullptr;
  if (St.batchOpen) {
    for (int i = 0; i < St.jobCount; ++i) {
      BatchJob& job = St.jobs[i];
      if (job.taken || !SameCut(job.cut, cut) || std::strcmp(job.path, path) != 0) continue;
      job.taken = 1;
      *imageCount = job.imageCount;
      return job.images;
    }
  }
  char full[MaxPath];
  if (!ResolvePath(path, full, MaxPath)) return nullptr;
  Worker& wk = St.workers[0];
  if (!StartWorker(wk)) return nullptr;
  const int known = std::min<int32_t>(St.entryCount.load(), MaxEntries);
  const Image* images = LoadOne(wk, full, cut, known, imageCount);
  StopWorker(wk);
  return images;
}

void ForgetPictures() {
  EndPictureBatch();
  if (A.base == nullptr) return;
  if (A.used.load() <= StoreBudget && St.entryCount.load() < MaxEntries) return;
  madvise(A.base, A.used.load(), MADV_DONTNEED);
  A.used = 0;
  St.entryCount = 0;
  for (Worker& wk : St.workers) wk.alloc = Allocator{};
}

uint32_t ImagePixel(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.w || y >= image.h) return 0;
  const ImageRow& row = image.rows[y];
  const Span* spans = RowSpans(image, row);
  const uint8_t* px = RowPixels(image, row);
  for (uint32_t k = 0; k < row.count; ++k) {
    const Span s = spans[k];
    const int n = SpanLength(s);
    if (x < s.x) return 0;
    if (x < s.x + n) {
      if (!SpanIsOpaque(s)) return LoadWord(px + 4 * (x - s.x));
      return OpaqueWord(px + 3 * (x - s.x));
    }
    px += SpanBytes(s);
  }
  return 0;
}

void SpreadImage(const Image& image, uint32_t* out) {
  for (int y = 0; y < image.h; ++y) {
    uint32_t* row = out + static_cast<size_t>(y) * image.w;
    std::fill(row, row + image.w, 0u);
    const ImageRow& r = image.rows[y];
    const Span* spans = RowSpans(image, r);
    const uint8_t* px = RowPixels(image, r);
    for (uint32_t k = 0; k < r.count; ++k) {
      const Span s = spans[k];
      const int n = SpanLength(s);
      if (SpanIsOpaque(s)) {
        for (int i = 0; i < n; ++i, px += 3)
          row[s.x + i] = OpaqueWord(px);
      } else {
        std::memcpy(row + s.x, px, static_cast<size_t>(n) * 4);
        px += 4 * n;
      }
    }
  }
}

bool MakeImage(Image& image, const uint32_t* argb, int w, int h, int pitch) {
  image = Image{};
  if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF || argb == nullptr) return false;
  auto rowAt = [&](int y) {
    return reinterpret_cast<const uint8_t*>(argb + static_cast<size_t>(y) * pitch);
  };
  Span* spans = static_cast<Span*>(std::malloc(static_cast<size_t>(w) * sizeof(Span)));
  if (spans == nullptr) return false;
  RowPlan plan{spans, 0, 0};
  size_t total = static_cast<size_t>(h) * sizeof(ImageRow);
  for (int y = 0; y < h; ++y) {
    PlanRow(rowAt(y), w, plan);
    total += (plan.count * sizeof(Span) + plan.pixelBytes + 3) & ~size_t{3};
  }
  auto* block = static_cast<uint8_t*>(std::malloc(total));
  if (block == nullptr) {
    std::free(spans);
    return false;
  }
  auto* rows = reinterpret_cast<ImageRow*>(block);
  size_t at = static_cast<size_t>(h) * sizeof(ImageRow);
  for (int y = 0; y < h; ++y) {
    PlanRow(rowAt(y), w, plan);
    rows[y] = ImageRow{static_cast<uint32_t>(at), plan.count};
    WriteRow(block + at, rowAt(y), plan, false);
    at += (plan.count * sizeof(Span) + plan.pixelBytes + 3) & ~size_t{3};
  }
  std::free(spans);
  image = Image{w, h, rows, block, block};
  return true;
}

void FreeImage(Image& image) {
  std::free(image.block);
  image = Image{};
}

}  // namespace platform::detail
