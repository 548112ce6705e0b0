// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// How long a window takes to show a picture after an input, seen from outside: the window is
// captured over and over (MIT-SHM when the server has it, a plain GetImage otherwise) and every
// capture is timed, until one is the wanted picture.
//
//   frame_watch INPUT [options] WINDOW WANT.ppm
//     WINDOW       the window's id (decimal or 0x hex), or name=TITLE: the first viewable window
//                  of that name, waited for (a window that is not there yet)
//     WANT.ppm     the picture to wait for (binary PPM of the window's size)
//   INPUT, one of:
//     --click X,Y[,RX,RY]  the pointer to X,Y in the window, button 1 pressed and released there
//                  (XTest), then the pointer to RX,RY; the input time is the release's arrival
//                  at the server
//     --resize WxH the window resized; the input time is the request's arrival at the server
//     --key NAME   the key of that X keysym name (F11) pressed and released (XTest) in the
//                  focused window; the input time is the release's arrival at the server
//     --since US   the input time given, in microseconds of the wall clock (bash's
//                  $EPOCHREALTIME without its point), e.g. the moment a program was started
//   options:
//     --timeout S  give up after S seconds (10)
//     --fuzz N     a channel differing by more than N of 255 makes a pixel differ (5)
//     --allow N    at most N pixels may differ (20)
//     --mask M.ppm only the pixels that are white in M are compared
//     --keep O.ppm on a time-out, the last capture is written there
//     --dump DIR   every distinct picture seen is written there as NNN_MS.ppm
//
// Prints one line, times in milliseconds from the input:
//   shown T first_change T longest_stretch T pictures N resolution R later_stretch T
//   later_at_least T input_mono US shown_mono US
// shown: the first capture of the wanted picture; first_change: the first capture that differs
// from the last one before the input (with --since: the first capture at all); longest_stretch:
// the longest time the window kept one picture on the way to the wanted one, from the input on
// (so a direct change has one stretch, the whole wait; with --since, from the first capture on);
// pictures: the distinct pictures seen on the way, the wanted one included; resolution: the
// median time between two captures; later_stretch: the longest stretch after the first change
// (0 when there is only one); later_at_least: the most that one of those stretches certainly
// lasted, each less the uncertainty of its two ends. A change is placed halfway between the
// capture that saw it and the one before, so it is known to half their gap either way.
// input_mono and shown_mono: the input and the end of the capture that showed the wanted picture
// on CLOCK_MONOTONIC, in microseconds, to be set beside the presents' own times. Exit
// status 1 on a time-out, 2 on bad arguments.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowUs() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<double>(tv.tv_sec) * 1e6 + static_cast<double>(tv.tv_usec);
}

// CLOCK_MONOTONIC in microseconds: the clock of the present logs (SPROUT_PRESENT_LOG).
double monoUs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // w * h * 3
};

std::optional<Picture> readPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic;
  auto skip = [&] {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string line;
      std::getline(in, line);
      in >> std::ws;
    }
  };
  skip();
  in >> w;
  skip();
  in >> h;
  skip();
  in >> max;
  in.get();
  if (!in || magic != "P6" || w <= 0 || h <= 0 || max != 255) return std::nullopt;
  Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  if (!in) return std::nullopt;
  return p;
}

void writePpm(const std::string& path, const Picture& p) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << p.w << " " << p.h << "\n255\n";
  out.write(reinterpret_cast<const char*>(p.rgb.data()),
            static_cast<std::streamsize>(p.rgb.size()));
}

bool xFailed = false;
int onXError(Display*, XErrorEvent*) {
  xFailed = true;
  return 0;
}

// Captures of one window; a capture fails while the window is unmapped or gone.
class Capturer {
 public:
  explicit Capturer(Display* d) : d_(d) { shm_ = XShmQueryExtension(d) != 0; }
  ~Capturer() { drop(); }

  // The window's contents in `out` (RGB); false when the window cannot be captured now.
  bool capture(Window win, Picture& out) {
    XWindowAttributes a{};
    xFailed = false;
    if (!XGetWindowAttributes(d_, win, &a) || xFailed || a.map_state != IsViewable) return false;
    XImage* img = nullptr;
    if (shm_) {
      if (!img_ || img_->width != a.width || img_->height != a.height) make(a);
      if (img_ && XShmGetImage(d_, win, img_, 0, 0, AllPlanes) && !xFailed) img = img_;
      XSync(d_, False);
      if (xFailed) img = nullptr;
    }
    XImage* plain = nullptr;
    if (!img && !shm_) {
      plain = XGetImage(d_, win, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
      XSync(d_, False);
      if (xFailed || !plain) {
        if (plain) XDestroyImage(plain);
        return false;
      }
      img = plain;
    }
    if (!img) return false;
    out.w = img->width;
    out.h = img->height;
    out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
    const bool fast = img->bits_per_pixel == 32 && img->red_mask == 0xff0000 &&
                      img->green_mask == 0xff00 && img->blue_mask == 0xff &&
                      img->byte_order == LSBFirst;
    uint8_t* o = out.rgb.data();
    for (int y = 0; y < out.h; ++y) {
      if (fast) {
        const auto* row = reinterpret_cast<const uint8_t*>(img->data + y * img->bytes_per_line);
        for (int x = 0; x < out.w; ++x, o += 3) {
          o[0] = row[4 * x + 2];
          o[1] = row[4 * x + 1];
          o[2] = row[4 * x];
        }
      } else {
        for (int x = 0; x < out.w; ++x, o += 3) {
          unsigned long px = XGetPixel(img, x, y);
          o[0] = static_cast<uint8_t>((px & img->red_mask) >> shift(img->red_mask));
          o[1] = static_cast<uint8_t>((px & img->green_mask) >> shift(img->green_mask));
          o[2] = static_cast<uint8_t>((px & img->blue_mask) >> shift(img->blue_mask));
        }
      }
    }
    if (plain) XDestroyImage(plain);
    return true;
  }

 private:
  static int shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  }
  void make(const XWindowAttributes& a) {
    drop();
    img_ = XShmCreateImage(d_, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &info_,
                           static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    if (!img_) return;
    info_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(img_->bytes_per_line) * img_->height,
                         IPC_CREAT | 0600);
    info_.shmaddr = img_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    XShmAttach(d_, &info_);
    XSync(d_, False);
    shmctl(info_.shmid, IPC_RMID, nullptr);  // gone once both sides have let go
  }
  void drop() {
    if (!img_) return;
    XShmDetach(d_, &info_);
    XSync(d_, False);
    shmdt(info_.shmaddr);
    img_->data = nullptr;
    XDestroyImage(img_);
    img_ = nullptr;
  }

  Display* d_;
  bool shm_ = false;
  XImage* img_ = nullptr;
  XShmSegmentInfo info_{};
};

// XTest from libXtst, looked up when the program runs (its runtime library comes with xdotool;
// its headers are not needed for two calls).
struct XTest {
  int (*button)(Display*, unsigned, Bool, unsigned long) = nullptr;
  int (*motion)(Display*, int, int, int, unsigned long) = nullptr;
  int (*key)(Display*, unsigned, Bool, unsigned long) = nullptr;
  bool load() {
    void* lib = dlopen("libXtst.so.6", RTLD_NOW);
    if (!lib) return false;
    button = reinterpret_cast<decltype(button)>(dlsym(lib, "XTestFakeButtonEvent"));
    motion = reinterpret_cast<decltype(motion)>(dlsym(lib, "XTestFakeMotionEvent"));
    key = reinterpret_cast<decltype(key)>(dlsym(lib, "XTestFakeKeyEvent"));
    return button && motion && key;
  }
};

// Moves the pointer to X,Y of the window.
void pointerTo(Display* d, const XTest& xt, Window win, int x, int y) {
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(d, win, DefaultRootWindow(d), x, y, &rx, &ry, &child);
  xt.motion(d, DefaultScreen(d), rx, ry, CurrentTime);
}

// The first viewable window named `name` under `parent` (depth first); 0 when none.
Window findNamed(Display* d, Window parent, const std::string& name) {
  Window root = 0, up = 0, *kids = nullptr;
  unsigned n = 0;
  xFailed = false;
  if (!XQueryTree(d, parent, &root, &up, &kids, &n) || xFailed) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    char* title = nullptr;
    XWindowAttributes a{};
    if (XFetchName(d, kids[i], &title) && title) {
      if (name == title && XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable)
        found = kids[i];
      XFree(title);
    }
    if (!found) found = findNamed(d, kids[i], name);
  }
  if (kids) XFree(kids);
  return found;
}

// The number of pixels of `a` and `b` (same size) differing by more than `fuzz` in a channel,
// among those white in `mask` (when given).
long differing(const Picture& a, const Picture& b, int fuzz, const Picture* mask) {
  long n = 0;
  const size_t count = a.rgb.size() / 3;
  for (size_t i = 0; i < count; ++i) {
    if (mask && mask->rgb[3 * i] < 128) continue;
    for (int c = 0; c < 3; ++c) {
      if (std::abs(int(a.rgb[3 * i + c]) - int(b.rgb[3 * i + c])) > fuzz) {
        ++n;
        break;
      }
    }
  }
  return n;
}

int usage() {
  std::fprintf(
      stderr,
      "usage: frame_watch --click X,Y[,RX,RY] | --resize WxH | --key NAME | --since US [--timeout "
      "S] "
      "[--fuzz N] [--allow N] [--mask M.ppm] [--keep O.ppm] [--dump DIR] WINDOW WANT.ppm\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double since = -1, timeout = 10;
  int fuzz = 5;
  long allow = 20;
  std::string maskPath, keepPath;
  std::vector<std::string> plain;
  int click[4] = {-1, -1, -1, -1}, resize[2] = {0, 0};
  std::string dumpDir, keyName;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--click" && (v = next())) {
      if (std::sscanf(v, "%d,%d,%d,%d", &click[0], &click[1], &click[2], &click[3]) < 2)
        return usage();
    } else if (a == "--resize" && (v = next())) {
      if (std::sscanf(v, "%dx%d", &resize[0], &resize[1]) != 2 || resize[0] <= 0 || resize[1] <= 0)
        return usage();
    } else if (a == "--key" && (v = next())) {
      keyName = v;
    } else if (a == "--dump" && (v = next())) {
      dumpDir = v;
    } else if (a == "--since" && (v = next())) {
      since = std::atof(v);
    } else if (a == "--timeout" && (v = next())) {
      timeout = std::atof(v);
    } else if (a == "--fuzz" && (v = next())) {
      fuzz = std::atoi(v);
    } else if (a == "--allow" && (v = next())) {
      allow = std::atol(v);
    } else if (a == "--mask" && (v = next())) {
      maskPath = v;
    } else if (a == "--keep" && (v = next())) {
      keepPath = v;
    } else if (a.rfind("--", 0) == 0) {
      return usage();
    } else {
      plain.push_back(a);
    }
  }
  const int inputs = (since >= 0) + (click[0] >= 0) + (resize[0] > 0) + !keyName.empty();
  if (plain.size() != 2 || inputs != 1) return usage();
  auto want = readPpm(plain[1]);
  if (!want) {
    std::fprintf(stderr, "frame_watch: cannot read %s\n", plain[1].c_str());
    return 2;
  }
  std::optional<Picture> mask;
  if (!maskPath.empty()) {
    mask = readPpm(maskPath);
    if (!mask || mask->w != want->w || mask->h != want->h) {
      std::fprintf(stderr, "frame_watch: the mask %s does not fit\n", maskPath.c_str());
      return 2;
    }
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "frame_watch: no X display\n");
    return 2;
  }
  XSetErrorHandler(onXError);
  auto cap = std::make_unique<Capturer>(d);
  std::string name;
  Window win = 0;
  if (plain[0].rfind("name=", 0) == 0)
    name = plain[0].substr(5);
  else
    win = static_cast<Window>(std::strtoul(plain[0].c_str(), nullptr, 0));

  Picture before, now;
  bool haveBefore = false;
  if (since < 0) {
    // The picture before the input, then the input, sent and waited for.
    if (!win) win = findNamed(d, DefaultRootWindow(d), name);
    haveBefore = win && cap->capture(win, before);
    if (!haveBefore) {
      std::fprintf(stderr, "frame_watch: no window to send the input to\n");
      return 2;
    }
    if (!keyName.empty()) {
      XTest xt;
      KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keyName.c_str()));
      if (!xt.load() || !code) {
        std::fprintf(stderr, "frame_watch: no XTest (libXtst.so.6) or no key %s\n",
                     keyName.c_str());
        return 2;
      }
      xt.key(d, code, True, CurrentTime);
      xt.key(d, code, False, CurrentTime);
      XSync(d, False);
      since = nowUs();
    } else if (click[0] >= 0) {
      XTest xt;
      if (!xt.load()) {
        std::fprintf(stderr, "frame_watch: no XTest (libXtst.so.6)\n");
        return 2;
      }
      pointerTo(d, xt, win, click[0], click[1]);
      xt.button(d, 1, True, CurrentTime);
      xt.button(d, 1, False, CurrentTime);
      XSync(d, False);
      since = nowUs();
      if (click[2] >= 0) pointerTo(d, xt, win, click[2], click[3]);
      XSync(d, False);
    } else {
      XResizeWindow(d, win, static_cast<unsigned>(resize[0]), static_cast<unsigned>(resize[1]));
      XSync(d, False);
      since = nowUs();
    }
  }

  // The input's time on the monotonic clock (an input given in wall-clock time taken across).
  const double sinceMono = monoUs() - (nowUs() - since);
  // The times of the changes; the input is one, when there was a picture before it.
  std::vector<double> gaps, changes;
  std::vector<double> doubt;  // for each change, how far off its time can be
  if (haveBefore) {
    changes.push_back(since);
    doubt.push_back(0);  // the input's own time is known
  }
  const size_t given = changes.size();
  double lastAt = -1, firstChange = -1;
  Picture last = before;
  bool haveLast = haveBefore;
  const double deadline = since + timeout * 1e6;
  for (;;) {
    double t = nowUs();
    if (t > deadline) break;
    if (!win && !name.empty()) win = findNamed(d, DefaultRootWindow(d), name);
    double t0 = nowUs();
    bool got = win && cap->capture(win, now);
    const double doneMono = monoUs();
    double at = (t0 + nowUs()) / 2;
    if (!got) {
      usleep(1000);
      continue;
    }
    if (lastAt >= 0) gaps.push_back(at - lastAt);
    const double seen = lastAt >= 0 ? (at + lastAt) / 2 : at;
    lastAt = at;
    bool changed = !haveLast || now.w != last.w || now.h != last.h || now.rgb != last.rgb;
    if (changed && seen >= since) {
      if (firstChange < 0) firstChange = seen;
      changes.push_back(seen);
      doubt.push_back(lastAt >= 0 && !gaps.empty() ? gaps.back() / 2 : 0);
      if (!dumpDir.empty()) {
        char file[64];
        std::snprintf(file, sizeof file, "/%03zu_%.1f.ppm", changes.size() - given,
                      (seen - since) / 1000);
        writePpm(dumpDir + file, now);
      }
    }
    if (changed && now.w == want->w && now.h == want->h) {
      long diff = differing(now, *want, fuzz, mask ? &*mask : nullptr);
      if (diff <= allow && seen >= since) {
        double longest = 0, later = 0, laterCertain = 0;
        for (size_t i = 1; i < changes.size(); ++i) {
          longest = std::max(longest, changes[i] - changes[i - 1]);
          if (i < 2) continue;
          later = std::max(later, changes[i] - changes[i - 1]);
          laterCertain =
              std::max(laterCertain, changes[i] - changes[i - 1] - doubt[i] - doubt[i - 1]);
        }
        std::sort(gaps.begin(), gaps.end());
        double resolution = gaps.empty() ? 0 : gaps[gaps.size() / 2];
        std::printf(
            "shown %.1f first_change %.1f longest_stretch %.1f pictures %zu resolution %.1f "
            "later_stretch %.1f later_at_least %.1f input_mono %.0f shown_mono %.0f\n",
            (seen - since) / 1000, (firstChange - since) / 1000, longest / 1000,
            changes.size() - given, resolution / 1000, later / 1000, laterCertain / 1000, sinceMono,
            doneMono);
        cap.reset();
        XCloseDisplay(d);
        return 0;
      }
    }
    if (changed) {
      std::swap(last, now);
      haveLast = true;
    }
    usleep(1000);
  }
  std::fprintf(stderr, "frame_watch: no capture of the wanted picture within %.1f s (%s)\n",
               timeout,
               !haveLast ? "no capture at all"
               : last.w != want->w || last.h != want->h
                   ? (std::to_string(last.w) + "x" + std::to_string(last.h) + " captured").c_str()
                   : (std::to_string(differing(last, *want, fuzz, mask ? &*mask : nullptr)) +
                      " pixels differ in the last one")
                         .c_str());
  if (haveLast && !keepPath.empty()) writePpm(keepPath, last);
  cap.reset();
  XCloseDisplay(d);
  return 1;
}
