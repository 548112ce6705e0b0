// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Whether a window manager runs on a window's display. Its own file: the X headers' macros stay
// out of the rest of the platform.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// A window manager that follows the desktop's conventions names itself on the X display's root
// window (_NET_SUPPORTING_WM_CHECK); without that name, none runs. Any other kind of display
// counts as managed.
bool windowManagerRuns(SDL_Window* window);

}  // namespace platform::sdl
