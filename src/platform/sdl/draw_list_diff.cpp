// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The shortest way from one list of copies to the next (removals and additions), and the boxes
// of the output it leaves to redraw.
#include "platform/sdl/draw_list_diff.h"

#include <algorithm>
#include <cstddef>

namespace platform::sdl {

bool listDifferences(const std::vector<ListedCopy>& a, const std::vector<ListedCopy>& b,
                     int maxEdits, std::vector<char>& gone, std::vector<char>& added) {
  gone.assign(a.size(), 0);
  added.assign(b.size(), 0);
  // The same start and end are common: only the middle is searched.
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const int n = static_cast<int>(a.size() - head - tail);
  const int m = static_cast<int>(b.size() - head - tail);
  auto same = [&](int x, int y) { return a[head + x] == b[head + y]; };
  const int most = std::min(n + m, maxEdits);
  const int mid = most + 1;
  // The edit graph's diagonals walked one edit at a time: far[mid + k] is how far along a the
  // walk on diagonal k (x - y = k) has got.
  std::vector<int> far(static_cast<std::size_t>(2 * most + 3), 0);
  std::vector<std::vector<int>> before;  // far as each round of edits found it
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    before.push_back(far);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && far[mid + k - 1] < far[mid + k + 1])) ? far[mid + k + 1]
                                                                           : far[mid + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      far[mid + k] = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return false;
  // Back from the end, one edit at a time: each came down (an addition) or across (a removal)
  // from the diagonal walked in the round before.
  int x = n, y = m;
  for (int d = edits; d > 0; --d) {
    const std::vector<int>& prev = before[static_cast<std::size_t>(d)];
    int k = x - y;
    bool down = k == -d || (k != d && prev[mid + k - 1] < prev[mid + k + 1]);
    int fromK = down ? k + 1 : k - 1;
    int fromX = prev[mid + fromK];
    int fromY = fromX - fromK;
    if (down)
      added[head + static_cast<std::size_t>(fromY)] = 1;
    else
      gone[head + static_cast<std::size_t>(fromX)] = 1;
    x = fromX;
    y = fromY;
  }
  return true;
}

std::optional<std::vector<PixelBox>> changedBoxes(const std::vector<ListedCopy>& earlier,
                                                  const std::vector<ListedCopy>& now,
                                                  const DiffLimits& limits) {
  std::vector<char> gone, added;
  if (!listDifferences(earlier, now, limits.mostEdits, gone, added)) return std::nullopt;
  const int reach = limits.reach;
  std::vector<PixelBox> boxes;
  auto add = [&](PixelBox box) {
    // Boxes whose clips would meet are drawn as one.
    for (std::size_t i = 0; i < boxes.size();) {
      if (overlap(inflate(boxes[i], 2 * reach), box)) {
        box = unite(box, boxes[i]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    boxes.push_back(box);
  };
  for (std::size_t i = 0; i < gone.size(); ++i)
    if (gone[i]) add(inflate(earlier[i].box, 1));
  for (std::size_t i = 0; i < added.size(); ++i)
    if (added[i]) add(inflate(now[i].box, 1));
  if (boxes.empty()) return boxes;
  for (;;) {
    // Any stretched copy that a clip could touch is taken in whole.
    for (bool grown = true; grown;) {
      grown = false;
      for (const ListedCopy& c : now) {
        if (!c.scaled) continue;
        PixelBox whole = inflate(c.box, 1);
        for (const PixelBox& box : boxes) {
          if (overlap(inflate(box, reach), whole) && !holds(box, whole)) {
            add(whole);
            grown = true;
            break;
          }
        }
      }
    }
    if (boxes.size() <= limits.mostBoxes) break;
    // Many boxes are drawn as a few: each time the two that together add least.
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        long long extra = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    PixelBox merged = unite(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bi));
    add(merged);
  }
  const PixelBox output{0, 0, limits.outputW, limits.outputH};
  long long covered = 0;
  for (const PixelBox& box : boxes) covered += area(intersect(box, output));
  if (covered * 2 > area(output)) return std::nullopt;
  return boxes;
}

}  // namespace platform::sdl
